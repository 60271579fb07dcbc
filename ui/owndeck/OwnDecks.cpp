// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/owndeck/OwnDecks.h"

#include "catalogue/card_image.h"
#include "catalogue/card_pictures.h"
#include "catalogue/own_deck_import.h"
#include "ui/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace ui {

namespace {

// No imported card is near this; a larger file is no card of ours.
constexpr qint64 MaxPictureBytes = 8 * 1024 * 1024;

// Decks count from 0 in the code and from 1 in the settings, so deck 0 is kept under
// "EigenAfbeeldingen/kaartspel1". The constructor and write() share this name; changing it would
// lose sight of the pictures already recorded.
QString groupOf(int deck)
{
    return QStringLiteral("EigenAfbeeldingen/kaartspel%1").arg(deck + 1);
}

// Card n is bit n - 1: bits 0 and 4 become "1,5", and an empty set becomes an empty text.
// cardsOf() reads the same form back.
QString cardsText(const std::bitset<catalogue::CardCount>& cards)
{
    QStringList numbers;
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        if (cards.test(static_cast<size_t>(card - 1)))
            numbers << QString::number(card);
    }
    return numbers.join(QLatin1Char(','));
}

std::bitset<catalogue::CardCount> cardsOf(const QString& text)
{
    std::bitset<catalogue::CardCount> cards;
    for (const QString& number : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // toInt() gives 0 for a text that is no number, and the range check drops it. So "3,x,,0"
        // sets only bit 2.
        const int card = number.toInt();
        if (card >= 1 && card <= catalogue::CardCount)
            cards.set(static_cast<size_t>(card - 1));
    }
    return cards;
}

// Only a plain name of the data root, so a changed setting cannot point anywhere else.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

bool isImportFolder(const QString& path)
{
    const QStringList files = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    static const QRegularExpression cardFile(QStringLiteral("^\\d\\d(@2x)?\\.jpg$"));
    return !files.isEmpty()
        && std::all_of(files.begin(), files.end(), [](const QString& f) { return cardFile.match(f).hasMatch(); });
}

} // namespace

OwnDecks::OwnDecks(QString settingsFile, QString dataRoot)
    : m_settingsFile(std::move(settingsFile))
    , m_dataRoot(std::move(dataRoot))
{
    const QSettings settings(m_settingsFile, QSettings::IniFormat);
    for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
        const QString group = groupOf(deck);
        const QString folder = settings.value(group + QStringLiteral("/map")).toString();
        // A deck without a setting gives an empty name and ends here too, so it keeps its empty
        // entry and counts as having no own pictures.
        if (!isPlainName(folder))
            continue;
        Deck& entry = m_decks[static_cast<size_t>(deck)];
        entry.folder = folder;
        entry.cards = cardsOf(settings.value(group + QStringLiteral("/kaarten")).toString());
    }
}

QString OwnDecks::standardSettingsFile()
{
    return ProgramSettings().fileName();
}

QString OwnDecks::standardDataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool OwnDecks::hasOwnPictures(int deck) const
{
    // Tells only that a folder is recorded; whether its files can be read shows in load().
    return !folder(deck).isEmpty();
}

QString OwnDecks::folder(int deck) const
{
    if (deck < 0 || deck >= catalogue::DeckCount)
        return {};
    QMutexLocker lock(&m_mutex);
    const Deck& entry = m_decks[static_cast<size_t>(deck)];
    return entry.folder.isEmpty() ? QString() : m_dataRoot + QLatin1Char('/') + entry.folder;
}

QImage OwnDecks::load(catalogue::PictureDecoder& decoder, int imageId, bool twice) const
{
    if (imageId < 1 || imageId > catalogue::ImageCount)
        return {};
    // Image numbers start at 1 and run through the decks one after another: number CardCount + 1
    // gives deck 1 and bit 0, its first card.
    const int deck = (imageId - 1) / catalogue::CardCount;
    const auto bit = static_cast<size_t>((imageId - 1) % catalogue::CardCount);
    QString path;
    {
        // The lock covers only the look at the entry and the making of the path, so that reading
        // and decoding a file keep nobody else waiting.
        QMutexLocker lock(&m_mutex);
        const Deck& entry = m_decks[static_cast<size_t>(deck)];
        // A picture that failed once is not tried again until record() or forget() replaces the
        // entry, which clears its broken marks.
        if (entry.folder.isEmpty() || !entry.cards.test(bit) || entry.broken.test(bit))
            return {};
        path = m_dataRoot + QLatin1Char('/') + entry.folder + QLatin1Char('/')
             + catalogue::ownPictureFileName(static_cast<int>(bit) + 1, twice);
    }
    QFile file(path);
    QByteArray data;
    // A file that does not open or is too large leaves data empty, and the decoder is then given
    // zero bytes.
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaxPictureBytes)
        data = file.readAll();
    QImage image = catalogue::decodeImage(
        decoder, {reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size())});
    if (!image.isNull()) {
        // With a ratio of 2 an image 200 pixels wide is drawn 100 wide, at the size of the single
        // one but sharper.
        if (twice)
            image.setDevicePixelRatio(2.0);
        return image;
    }
    bool report = false;
    {
        QMutexLocker lock(&m_mutex);
        Deck& entry = m_decks[static_cast<size_t>(deck)];
        entry.broken.set(bit);
        // Read and set under one lock, so two threads that fail together still give a single
        // report for the deck.
        report = !entry.reported;
        entry.reported = true;
    }
    // Emitted after the lock is released, as a directly connected slot that calls folder() would
    // otherwise wait for it forever.
    if (report)
        emit const_cast<OwnDecks*>(this)->pictureBroken(deck, path);
    return {};
}

std::optional<QString> OwnDecks::write(int deck, const Deck& entry)
{
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    const QString group = groupOf(deck);
    if (entry.folder.isEmpty()) {
        settings.remove(group);
    } else {
        settings.setValue(group + QStringLiteral("/map"), entry.folder);
        settings.setValue(group + QStringLiteral("/kaarten"), cardsText(entry.cards));
    }
    // QSettings may put off its writing; sync() does it now, so that status() can tell whether it
    // succeeded.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("De instelling kan niet bewaard worden in %1.").arg(QDir::toNativeSeparators(m_settingsFile));
    return std::nullopt;
}

std::optional<QString> OwnDecks::record(int deck, const QString& folder, const QList<int>& cards)
{
    Deck entry;
    // Only the last part of the path is kept, and folder() puts the data root before it again. The
    // new folder must therefore lie directly in that root.
    entry.folder = QFileInfo(folder).fileName();
    // Cards must run from 1 to CardCount: bitset::set() throws for a position outside the set.
    for (int card : cards)
        entry.cards.set(static_cast<size_t>(card - 1));
    // Taken before the entry is replaced, since afterwards folder() gives the new path.
    const QString old = this->folder(deck);
    // On failure the new folder goes, and the deck keeps its old entry and pictures.
    if (std::optional<QString> error = write(deck, entry)) {
        QDir(folder).removeRecursively();
        return error;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_decks[static_cast<size_t>(deck)] = entry;
    }
    // Only once the new folder is recorded: a crash before leaves the old one named and whole.
    if (!old.isEmpty() && old != this->folder(deck))
        QDir(old).removeRecursively();
    emit changed(deck);
    return std::nullopt;
}

std::optional<QString> OwnDecks::forget(int deck)
{
    const QString old = folder(deck);
    // The setting goes first: if that fails, the entry in memory and the files are left as they
    // were.
    if (std::optional<QString> error = write(deck, Deck{}))
        return error;
    {
        QMutexLocker lock(&m_mutex);
        m_decks[static_cast<size_t>(deck)] = Deck{};
    }
    if (!old.isEmpty())
        QDir(old).removeRecursively();
    emit changed(deck);
    return std::nullopt;
}

void OwnDecks::removeLeftovers(std::chrono::seconds age) const
{
    QStringList named;
    {
        QMutexLocker lock(&m_mutex);
        for (const Deck& entry : m_decks)
            named << entry.folder;
    }
    // A folder changed more recently than this is spared, as it may belong to an import that is
    // still running or not yet recorded. An age of 3600 seconds spares the last hour.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    const QDir root(m_dataRoot);
    const QFileInfoList folders = root.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        const QString name = folder.fileName();
        const bool temporary = catalogue::isImportTemporaryName(name);
        // A finished import no setting names holds our card files and nothing else.
        const bool unnamed = !temporary && !named.contains(name) && isImportFolder(folder.filePath());
        if ((temporary || unnamed) && folder.lastModified().toUTC() <= before)
            QDir(folder.filePath()).removeRecursively();
    }
}

QColor DeckFrameColour(catalogue::PictureDecoder& decoder, int deck)
{
    // The outer frame, halfway down the left edge of the deck's first card.
    const QImage first = catalogue::loadCardImage(decoder, deck * catalogue::CardCount + 1);
    if (first.isNull())
        return Qt::black;
    // Column 2 is the third from the left; in an image 300 pixels high the row is 150.
    return first.pixelColor(2, first.height() / 2);
}

} // namespace ui
