// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <utility>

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

QFont ScalableStandIn(const QFont& font)
{
    const QFontInfo shown(font);
    if (QFontDatabase::isScalable(shown.family(), shown.styleName()))
        return font;
    // Arial's metrics and the grotesque shapes of Microsoft Sans Serif, the outline face Windows
    // itself puts in place of "MS Sans Serif"; sized to the bitmap face's width, so every text
    // fits its control as at 100 %.
    QFont standIn(font);
    standIn.setFamily(ScalableFamily);
    standIn.setPixelSize(shown.pixelSize());
    static const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
    const qreal pixels = shown.pixelSize() * QFontMetricsF(font).horizontalAdvance(sample)
                         / QFontMetricsF(standIn).horizontalAdvance(sample);
    const QScreen* screen = QGuiApplication::primaryScreen();
    standIn.setPointSizeF(pixels * 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0));
    return standIn;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // A bitmap face drawn on a screen of more device pixels than pixels is tiny and widely spaced.
    if (qApp && qGuiApp->devicePixelRatio() > 1.0)
        return ScalableStandIn(font);
    return font;
}

QFont FittingFont(const QFont& font, const QString& text, int room)
{
    const auto fits = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text) <= room; };
    if (fits(font))
        return font;
    const int size = QFontInfo(font).pixelSize();
    // Arial's narrow cut keeps the height of the letters, so it reads better than a smaller size.
    const QFont narrow = [&] {
        QFont f = font;
        f.setFamilies({QFontInfo(font).family() + QStringLiteral(" Narrow")});
        return f;
    }();
    QFont tried = font;
    for (const auto& [base, pixels] : {std::pair{&font, size - 1}, std::pair{&narrow, size}, std::pair{&narrow, size - 1},
                                       std::pair{&narrow, size - 2}}) {
        tried = *base;
        tried.setPixelSize(pixels);
        if (fits(tried))
            return tried;
    }
    return tried;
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
