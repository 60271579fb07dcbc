// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace cardgen {

enum class Face {
    Sans,
    SansBold,
    NarrowBold,
    SerifBold,
    SerifBoldItalic,
    Tahoma,
    TahomaBold,
    Symbols, // DejaVu Sans: the planet and zodiac signs
};

/// Registers the font files the cards use, by path, so fontconfig's choices on
/// this machine cannot change the pictures. False with a message when one is missing.
bool loadFonts(QString* error);

/// A font of that face at an exact pixel size.
QFont font(Face face, int pixelSize);

} // namespace cardgen
