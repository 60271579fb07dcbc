// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace saved {
class ListStore;
}

namespace ui {

class OwnDecks;

/// A modal input dialog with a caption, a prompt and one pre-filled field;
/// no value when the user cancels or closes it. A `characterLimit` above 0 is
/// the most characters the field takes, typed or pasted (ui::CharacterLimit);
/// 0: any length.
std::optional<QString> AskText(const QString& caption, const QString& prompt, const QString& text,
                               int characterLimit = 0);

/// What a window asks before it acts: two answers, the first one acting.
struct Question {
    enum class Look {
        Warning, // a warning icon over OK and Cancel
        Choice,  // a question mark over the two answers, named by first and second
    };
    Look look = Look::Warning;
    QString title;
    QString text;
    QString first = {};  // Choice: the default button
    QString second = {}; // Choice: also the answer of Escape
};

/// The modal box the running program asks a Question in, owned by no window;
/// true for the first answer.
bool ConfirmBox(const Question& question);

/// What the windows take from the world outside them, made once for the
/// program and handed to each window; tests replace each part.
struct Services {
    std::function<QImage(int imageId)> loadImage;      // null image: no such picture
    /// The picture drawn at twice the size (device pixel ratio 2), for a
    /// window on a screen with more than one device pixel to a pixel; empty: none.
    std::function<QImage(int imageId)> loadImage2x;
    /// When set, pictures are checked at once but decoded only when first shown.
    std::function<bool(int imageId)> hasImage;
    /// The loaders above may run on worker threads, several at once: the
    /// pictures of a layout are then decoded beside the main thread.
    bool loadsOnAnyThread = false;
    std::function<void(const QString& text)> showMessage; // a plain modal message
    /// Asks a Question; true for the first answer. Not set: nothing is asked,
    /// and the answer is the second.
    std::function<bool(const Question& question)> confirm;
    std::function<QDateTime()> now;
    std::function<std::uint64_t()> drawSeed;           // read anew on every draw
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& text)> askText =
        [](const QString& caption, const QString& prompt, const QString& text) { return AskText(caption, prompt, text); };
    /// As askText, with a field that takes at most `characterLimit` characters:
    /// the save's remark, so that what the reader sees is what is kept.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& text,
                                         int characterLimit)>
        askLimitedText = AskText;
    /// The list files and every change of them, one store shared by all windows.
    std::shared_ptr<saved::ListStore> listStore;
    /// The decks shown with the reader's own pictures, which the loaders above
    /// give instead of the built-in ones; unset: no own pictures, and no menu for them.
    std::shared_ptr<OwnDecks> ownDecks;
};

/// The store of the list files in `folder`.
std::shared_ptr<saved::ListStore> ListStoreIn(const QString& folder);

/// The services of the running program: the embedded pictures (or a deck's own), real message
/// boxes, the local clock, a nanosecond clock for the seed, and the list in
/// the working folder.
Services DefaultServices();

} // namespace ui
