// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/own_deck_import.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

namespace catalogue {

namespace {

// A photo past this many pixels is refused before it is decoded: a phone's
// photo has 50 million at most, a decompression bomb far more.
constexpr qint64 MaxPixels = 120'000'000;
// Any format but JPEG is decoded whole: no more than Qt's own allocation limit
// of 128 MB holds, so that the reason is told, not a failed read.
constexpr qint64 MaxWholePixels = 32'000'000;
constexpr int JpegQuality = 92;
const QString TemporaryPrefix = QStringLiteral(".invoer-");

std::function<void(const QString&)>& stageHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

void stage(const QString& name)
{
    if (stageHook())
        stageHook()(name);
}

bool insideFolder(const QFileInfo& file, const QString& canonicalFolder)
{
    const QString target = file.canonicalFilePath();
    return !target.isEmpty() && target.startsWith(canonicalFolder + QLatin1Char('/'));
}

// No photo of a card comes near this; a larger file is not read at all.
constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

// A JPEG cut short decodes with a grey end and only a warning; its last
// scan must be followed by the end marker. (Entropy-coded data never holds
// FF D9, and an EXIF thumbnail's marker comes before the main scan.)
bool isCutShortJpeg(const QByteArray& data, const QByteArray& format)
{
    if (format != "jpeg" && format != "jpg")
        return false;
    return data.lastIndexOf("\xFF\xD9") < data.lastIndexOf("\xFF\xDA");
}

bool writeJpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(JpegQuality);
    return writer.write(image);
}

} // namespace

void setImportStageHook(std::function<void(const QString& stage)> hook)
{
    stageHook() = std::move(hook);
}

bool isImportTemporaryName(const QString& name)
{
    return name.startsWith(TemporaryPrefix);
}

QString ownPictureFileName(int card, bool twice)
{
    return QStringLiteral("%1%2.jpg").arg(card, 2, 10, QLatin1Char('0')).arg(twice ? QStringLiteral("@2x") : QString());
}

QImage readOwnPicture(const QString& path, QSize size, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("onleesbaar bestand");
        return {};
    }
    if (file.size() > MaxFileBytes) {
        *reason = QStringLiteral("te groot bestand");
        return {};
    }
    // Read once: the decoder and the check for a cut-short JPEG share the bytes.
    return readOwnPictureData(file.readAll(), size, reason);
}

QImage readOwnPictureData(const QByteArray& data, QSize size, QString* reason)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        *reason = data.isEmpty() ? QStringLiteral("leeg bestand") : QStringLiteral("geen afbeelding");
        return {};
    }
    QSize stored = reader.size();
    if (!stored.isValid()) {
        *reason = QStringLiteral("onleesbare afbeelding");
        return {};
    }
    // Only libjpeg decodes scaled down (DCT scaling); the other handlers that take a
    // scaled size decode whole first.
    const bool jpeg = reader.format() == "jpeg" || reader.format() == "jpg";
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (pixels > MaxPixels || (pixels > MaxWholePixels && !jpeg)) {
        *reason = QStringLiteral("te groot (%1 × %2 beeldpunten)").arg(stored.width()).arg(stored.height());
        return {};
    }
    // Sideways orientations swap the sides before the size is compared.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        stored.transpose();
    const QSize needed = stored.scaled(size, Qt::KeepAspectRatio);
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && needed.width() * 2 < stored.width()) {
        // Decode at twice the fitted size so the last smooth step still has pixels to spare.
        QSize decoded = (needed * 2).boundedTo(stored);
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            decoded.transpose();
        reader.setScaledSize(decoded);
    }
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull() || isCutShortJpeg(data, format)) {
        *reason = QStringLiteral("beschadigde afbeelding");
        return {};
    }
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    image.setColorSpace(QColorSpace());
    return image;
}

OwnDeckImport importOwnDeck(const QString& source, const QString& dataRoot, const QString& deckName, QColor frame,
                            QSize cardSize, const std::function<bool(int done, int total)>& progress)
{
    OwnDeckImport out;
    const QDir folder(source);
    const QString canonicalSource = QFileInfo(source).canonicalFilePath();
    if (!folder.exists() || !folder.isReadable() || canonicalSource.isEmpty()) {
        out.error = QStringLiteral("De map %1 kan niet gelezen worden.").arg(QDir::toNativeSeparators(source));
        return out;
    }
    const OwnPictureMatch match = matchOwnPictures(folder.entryList(QDir::Files | QDir::System));
    out.missing = match.missing;
    out.doubles = match.doubles;
    for (const QString& name : match.notACard)
        out.skipped.append({name, QStringLiteral("geen kaartnummer in de naam")});

    if (!QDir().mkpath(dataRoot)) {
        out.error = QStringLiteral("De map %1 kan niet gemaakt worden.").arg(QDir::toNativeSeparators(dataRoot));
        return out;
    }
    QTemporaryDir temporary(dataRoot + QLatin1Char('/') + TemporaryPrefix + QStringLiteral("XXXXXX"));
    if (!temporary.isValid()) {
        out.error = QStringLiteral("In de map %1 kan niet geschreven worden.").arg(QDir::toNativeSeparators(dataRoot));
        return out;
    }

    const int total = match.matched();
    int done = 0;
    for (int card = 1; card <= CardCount; ++card) {
        const QString& name = match.files[static_cast<size_t>(card - 1)];
        if (name.isEmpty())
            continue;
        const QFileInfo file(folder.filePath(name));
        QString reason;
        QImage photo;
        if (!insideFolder(file, canonicalSource))
            reason = QStringLiteral("een koppeling naar buiten de map");
        else
            photo = readOwnPicture(file.filePath(), cardSize * 2, &reason);
        if (photo.isNull()) {
            out.skipped.append({name, reason});
        } else {
            const QImage once = fitToCard(photo, cardSize, frame);
            const QImage twice = fitToCard(photo, cardSize * 2, frame);
            if (!writeJpeg(once, temporary.filePath(ownPictureFileName(card, false)))
                || !writeJpeg(twice, temporary.filePath(ownPictureFileName(card, true)))) {
                out.error = QStringLiteral("In de map %1 kan niet geschreven worden (is de schijf vol?).")
                                .arg(QDir::toNativeSeparators(dataRoot));
                out.imported.clear();
                return out;
            }
            out.imported.append(card);
            stage(QStringLiteral("card %1").arg(card));
        }
        ++done;
        if (progress && !progress(done, total)) {
            out.cancelled = true;
            out.imported.clear();
            return out;
        }
    }
    if (out.imported.isEmpty())
        return out;

    // A fresh name for every import: the folder the settings name now stays
    // whole until the caller has recorded the new one.
    const QString stem = QStringLiteral("%1/%2-").arg(dataRoot, deckName);
    for (int n = 1;; ++n) {
        const QString target = stem + QString::number(n);
        if (QFileInfo::exists(target))
            continue;
        stage(QStringLiteral("before rename"));
        if (!QDir().rename(temporary.path(), target)) {
            out.error = QStringLiteral("In de map %1 kan niet geschreven worden.").arg(QDir::toNativeSeparators(dataRoot));
            out.imported.clear();
            return out;
        }
        temporary.setAutoRemove(false);
        out.folder = target;
        stage(QStringLiteral("renamed"));
        return out;
    }
}

} // namespace catalogue
