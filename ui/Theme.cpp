// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Theme.h"

#include <QFontDatabase>
#include <QWidget>

namespace ui {

// Registers font files with Qt and offers small helpers that set up fonts, control geometry and
// palettes.
void LoadFonts()
{
    // The static's initialiser runs once per process; a file that fails to load is passed over and
    // not tried again.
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

void PlaceControl(QWidget* control, const char* name, int x, int y, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(x, y, width, height);
}

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    // palette() gives no writable access, so a copy is changed and set back, which keeps the other
    // roles.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace ui
