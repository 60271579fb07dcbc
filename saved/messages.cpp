// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/messages.h"

namespace saved {

QString cardCodeMessage(CardCodeError error, QStringView line)
{
    QString reason;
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
    return count == 1 ? QStringLiteral("1 legging") : QStringLiteral("%1 leggingen").arg(count);
}

QString groupedReadingsCount(qsizetype count)
{
    QString digits = QString::number(count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return count == 1 ? QStringLiteral("1 legging") : digits + QStringLiteral(" leggingen");
}

QString clearListDetail(qsizetype count)
{
    return count == 1 ? QStringLiteral("De enige legging wissen?")
                      : QStringLiteral("Alle %1 wissen?").arg(groupedReadingsCount(count));
}

QString deleteSelectionDetail(qsizetype count)
{
    return QStringLiteral("%1 wissen?").arg(groupedReadingsCount(count));
}

QString restoreDetail(qsizetype backupCount, qsizetype listCount)
{
    return QStringLiteral("%1 uit VelomiraLijst.bak terugzetten? Nu %2 er %3 in de lijst.")
        .arg(groupedReadingsCount(backupCount), listCount == 1 ? QStringLiteral("staat") : QStringLiteral("staan"),
             groupedReadingsCount(listCount));
}

QString copiesOfferMessage(const QList<std::pair<QString, qsizetype>>& filesAndCounts)
{
    QString text = QStringLiteral("Er staan leggingen naast VelomiraLijst.txt die niet in de lijst staan, "
                                  "bijvoorbeeld omdat een synchronisatieprogramma ze apart heeft gezet:\n");
    for (const auto& [fileName, count] : filesAndCounts)
        text += QStringLiteral("\n%1 in %2").arg(readingsCount(count), fileName);
    return text
           + QStringLiteral("\n\nNu samenvoegen? Het bestand blijft bewaard. U kunt ook later samenvoegen, of de "
                            "leggingen negeren, in het lijstvenster (\"Open Lijst\").");
}

QString copyPanelCaption(const QString& fileName, qsizetype count, qsizetype moreFiles)
{
    QString text = QStringLiteral("%1 in %2 %3 niet in de lijst")
                       .arg(readingsCount(count), fileName,
                            count == 1 ? QStringLiteral("staat") : QStringLiteral("staan"));
    if (moreFiles > 0)
        text += QStringLiteral(" (en nog %1 %2)")
                    .arg(moreFiles)
                    .arg(moreFiles == 1 ? QStringLiteral("bestand") : QStringLiteral("bestanden"));
    return text + QLatin1Char(':');
}

} // namespace saved
