// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace cardgen {

namespace {

// Registers a fixed set of font files with Qt and hands out fonts built from them. loadFonts fills
// families with the name Qt reports for each file, and font later looks up that name together with
// the weight and slant in FaceFiles. Both arrays are indexed by the numeric value of Face, so the
// table rows must stay in the order of the enum. loadFonts has to succeed before font is called.
struct FaceFile {
    Face face;
    const char* path;
    bool bold;
    bool italic;
};

// Liberation and DejaVu come from fonts-liberation and fonts-dejavu-core; Tahoma
// from fonts-wine, outside fontconfig's search path.
constexpr std::array<FaceFile, 8> FaceFiles{{
    {Face::Sans, "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", false, false},
    {Face::SansBold, "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", true, false},
    {Face::NarrowBold, "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf", true, false},
    {Face::SerifBold, "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf", true, false},
    {Face::SerifBoldItalic, "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf", true, true},
    {Face::Tahoma, "/usr/share/wine/fonts/tahoma.ttf", false, false},
    {Face::TahomaBold, "/usr/share/wine/fonts/tahomabd.ttf", true, false},
    {Face::Symbols, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false, false},
}};

// Runs parallel to FaceFiles, and stays filled for the life of the process.
std::array<QString, FaceFiles.size()> families;

} // namespace

bool loadFonts(QString* error)
{
    for (size_t i = 0; i < FaceFiles.size(); ++i) {
        const QString path = QString::fromUtf8(FaceFiles[i].path);
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        // A failed registration gives id -1 and a file without usable families gives an empty
        // list; both end here, before names.first() could be called on an empty list.
        if (names.isEmpty()) {
            if (error)
                *error = QStringLiteral("cannot load font %1 (run scripts/install-deps)").arg(path);
            return false;
        }
        families[i] = names.first();
    }
    return true;
}

QFont font(Face face, int pixelSize)
{
    const size_t i = static_cast<size_t>(face);
    QFont f(families[i]);
    f.setPixelSize(pixelSize);
    f.setBold(FaceFiles[i].bold);
    f.setItalic(FaceFiles[i].italic);
    f.setKerning(true);
    // Fixed choices instead of the desktop's: the same pixels on every machine.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

} // namespace cardgen
