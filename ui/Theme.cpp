// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Theme.h"

#include <QFontDatabase>

namespace ui {

void LoadFonts()
{
    static const bool loaded = [] {
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"})
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file));
        return true;
    }();
    (void)loaded;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace ui
