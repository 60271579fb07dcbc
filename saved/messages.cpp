// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/messages.h"

namespace saved {

// Builds the Dutch texts that the windows show: refusals, questions before a change, and captions
// for copies of the list. Each function turns counts, file names and lines into a QString and
// touches no file or shared state, so calls may come in any order. readingsCount and
// groupedReadingsCount choose singular or plural for texts that count readings, and moreFilesText
// ends both panel captions. Lines and file names go in by concatenation or in the last arg call,
// so a percent sign in them is not taken for a placeholder.
QString cardCodeMessage(CardCodeError error, QStringView line)
{
    QString reason;
    // The limits in these texts are written out, while parseCardCode checks against
    // catalogue::DeckCount and catalogue::CardCount, so a new limit there needs new text here. A
    // value outside the enum would leave reason empty.
    switch (error) {
    case CardCodeError::TooShort:
        reason = QStringLiteral("De regel is te kort voor een kaartcode.");
        break;
    case CardCodeError::NotANumber:
        reason = QStringLiteral("Het spelnummer of een kaartnummer aan het eind van de regel is geen getal.");
        break;
    case CardCodeError::DeckOutOfRange:
        reason = QStringLiteral("Het spelnummer moet 0 tot en met 6 zijn.");
        break;
    case CardCodeError::CardOutOfRange:
        reason = QStringLiteral("Een kaartnummer moet 01 tot en met 36 zijn.");
        break;
    }
    return QStringLiteral("Deze legging kan niet worden geopend:\n\n") + line.toString() + QStringLiteral("\n\n") + reason;
}

QString remarkTooShortMessage(QStringView line)
{
    return QStringLiteral("Deze regel is te kort om de omschrijving te bewerken:\n\n") + line.toString();
}

QString yearNotANumberMessage(QStringView text)
{
    return QStringLiteral("\"") + text.toString() + QStringLiteral("\" is geen geldig jaartal. Typ een jaar als 24 of 2024.");
}

QString listChangedMessage()
{
    return QStringLiteral("De lijst is intussen buiten dit venster gewijzigd en opnieuw ingelezen. Kies de regel opnieuw.");
}

// Differs from listChangedMessage only in its last sentence: clearing takes no row, so there is
// none to choose again.
QString listChangedNothingClearedMessage()
{
    return QStringLiteral("De lijst is intussen buiten dit venster gewijzigd en opnieuw ingelezen. Er is niets gewist.");
}

QString noBackupMessage()
{
    return QStringLiteral("Niets Hersteld - VelomiraLijst.bak niet gevonden!");
}

QString unstorableMessage(const QString& characters)
{
    return QStringLiteral("Let op: VelomiraLijst.txt kan deze tekens niet bewaren; ze staan er als \"?\" in: ")
           + characters;
}

QString readingsCount(qsizetype count)
{
    // Zero takes the plural, and the number is not grouped: 5000 gives "5000 leggingen".
    return count == 1 ? QStringLiteral("1 legging") : QStringLiteral("%1 leggingen").arg(count);
}

QString groupedReadingsCount(qsizetype count)
{
    QString digits = QString::number(count);
    // Works from the right, so an insertion leaves the positions still to come valid: 1234567 gets
    // a space at 4, then at 1, and becomes "1 234 567". With three digits or fewer the loop does
    // not run.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return count == 1 ? QStringLiteral("1 legging") : digits + QStringLiteral(" leggingen");
}

QString clearListDetail(qsizetype count)
{
    // A single reading needs its own sentence, as "Alle 1 legging" is not good Dutch.
    return count == 1 ? QStringLiteral("De enige legging wissen?")
                      : QStringLiteral("Alle %1 wissen?").arg(groupedReadingsCount(count));
}

QString deleteSelectionDetail(qsizetype count)
{
    return QStringLiteral("%1 wissen?").arg(groupedReadingsCount(count));
}

QString restoreDetail(qsizetype backupCount, qsizetype listCount)
{
    // The verb follows listCount, not backupCount: 3 and 1 give "3 leggingen uit VelomiraLijst.bak
    // terugzetten? Nu staat er 1 legging in de lijst."
    return QStringLiteral("%1 uit VelomiraLijst.bak terugzetten? Nu %2 er %3 in de lijst.")
        .arg(groupedReadingsCount(backupCount), listCount == 1 ? QStringLiteral("staat") : QStringLiteral("staan"),
             groupedReadingsCount(listCount));
}

QString mergeOfferDetail(qsizetype count)
{
    return QStringLiteral("%1 samenvoegen?").arg(groupedReadingsCount(count));
}

namespace {

// The end of a panel's caption: the other files waiting, and the colon.
QString moreFilesText(qsizetype moreFiles)
{
    // Zero or less leaves just the colon; 1 gives " (en nog 1 bestand):". The leading blank
    // belongs to this text, as the captions append it directly.
    if (moreFiles <= 0)
        return QStringLiteral(":");
    return QStringLiteral(" (en nog %1 %2):")
        .arg(moreFiles)
        .arg(moreFiles == 1 ? QStringLiteral("bestand") : QStringLiteral("bestanden"));
}

} // namespace

QString copiesOfferMessage(const QList<std::pair<QString, qsizetype>>& filesAndCounts, const QStringList& unreadable)
{
    // This ends in a line break and each entry below starts with one, which puts a blank line
    // before the first entry.
    QString text = QStringLiteral("Er staan leggingen naast VelomiraLijst.txt die niet in de lijst staan, "
                                  "bijvoorbeeld omdat een synchronisatieprogramma ze apart heeft gezet:\n");
    for (const auto& [fileName, count] : filesAndCounts)
        text += QStringLiteral("\n%1 in %2").arg(readingsCount(count), fileName);
    for (const QString& file : unreadable)
        text += QLatin1Char('\n') + file;
    return text
           + QStringLiteral("\n\nNu samenvoegen? Het bestand blijft bewaard. U kunt ook later samenvoegen, of de "
                            "leggingen negeren, in het lijstvenster (\"Open Lijst\").");
}

QString unreadableCopiesMessage(const QStringList& unreadable)
{
    return QStringLiteral("Naast VelomiraLijst.txt staan bestanden die het programma niet kan lezen; er kunnen "
                          "leggingen in staan:\n\n")
           + unreadable.join(QLatin1Char('\n'))
           + QStringLiteral("\n\nEr is niets gewijzigd. Het lijstvenster (\"Open Lijst\") toont ze ook.");
}

QString unreadableCopyText(const QString& fileName, const QString& reason)
{
    return QStringLiteral("%1 kan niet gelezen worden: %2").arg(fileName, reason);
}

QString copyPanelOthersCaption(const QString& fileName, qsizetype moreFiles)
{
    return QStringLiteral("In %1 staan andere regels dan in de lijst").arg(fileName) + moreFilesText(moreFiles);
}

QString damagedLinesText(qsizetype count, const QString& fileName)
{
    // The count fills %1 first; the second call then fills %2 and %3 in one pass.
    return QStringLiteral("%1 %2 in %3, niet samengevoegd")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("beschadigde regel") : QStringLiteral("beschadigde regels"), fileName);
}

QString moreLinesText(qsizetype count)
{
    return QStringLiteral("en nog %1 %2").arg(count).arg(count == 1 ? QStringLiteral("regel") : QStringLiteral("regels"));
}

QString olderVersionMark()
{
    return QStringLiteral("oudere versie");
}

QString deletedLineMark()
{
    return QStringLiteral("eerder verwijderd");
}

QString copyPanelCaption(const QString& fileName, qsizetype count, qsizetype moreFiles)
{
    // Noun and verb both follow count: 1 with two more files gives "1 legging in X staat niet in
    // de lijst (en nog 2 bestanden):".
    QString text = QStringLiteral("%1 in %2 %3 niet in de lijst")
                       .arg(readingsCount(count), fileName,
                            count == 1 ? QStringLiteral("staat") : QStringLiteral("staan"));
    return text + moreFilesText(moreFiles);
}

} // namespace saved
