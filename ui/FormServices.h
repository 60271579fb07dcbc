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

/// A modal input dialog with a caption, a prompt and one pre-filled field;
/// no value when the user cancels or closes it.
std::optional<QString> AskText(const QString& caption, const QString& prompt, const QString& text);

/// What the windows take from the world outside them; tests replace each part.
struct FormServices {
    std::function<QImage(int imageId)> loadImage;      // null image: no such picture
    /// The picture drawn at twice the size (device pixel ratio 2), for a
    /// window on a screen with more than one device pixel to a pixel; empty: none.
    std::function<QImage(int imageId)> loadImage2x;
    /// When set, pictures are checked at once but decoded only when first shown.
    std::function<bool(int imageId)> hasImage;
    std::function<void(const QString& text)> showMessage; // a plain modal message
    std::function<QDateTime()> now;
    std::function<std::uint64_t()> drawSeed;           // read anew on every draw
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& text)> askText =
        AskText;
    QString listFolder = QStringLiteral("."); // where the layout list and its backup live
    /// Every change of the list files; made for listFolder when left empty.
    std::shared_ptr<saved::ListStore> listStore;
};

/// The services of the running program: the embedded pictures, real message
/// boxes, the local clock and a nanosecond clock for the seed.
FormServices DefaultFormServices();

} // namespace ui
