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

/// A file dialog asking where to save an export: its title, the proposed
/// path and the type filter; empty when the user cancels. It does not ask
/// about a file that exists: the window does, through `confirm`.
QString AskSavePath(const QString& title, const QString& proposed, const QString& filter);

/// What a window asks before it acts: two answers, the first one acting.
struct Question {
    enum class Look {
        Warning, // a warning icon over OK and Cancel
        Choice,  // a question mark over the two answers, named by first and second
    };
    Look look = Look::Warning;
    QString title;
    QString text;
    QString first = {};  // Choice: the default button, unless safeDefault
    QString second = {}; // Choice: also the answer of Escape
    /// A line under the text: what the first answer does, in numbers.
    QString detail = {};
    /// The second answer (Cancel) is the default button, so Enter never acts:
    /// for a question that deletes or replaces readings. Escape is it always.
    bool safeDefault = false;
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
    /// Where an export goes (see AskSavePath); tests answer it themselves.
    std::function<QString(const QString& title, const QString& proposed, const QString& filter)> askSavePath =
        AskSavePath;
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
