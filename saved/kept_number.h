// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/blossom.h"

#include <QString>
#include <QStringView>

#include <optional>

// The blossom number a reading was read with, kept at the very end of its
// remark: "05.mrt.24 (Vogels,Boom,Sleutel ‹Toekomst 30›) [0] 12 05 33".
// The single guillemets are in Windows-1252 and UTF-8 alike, and nobody types
// them by accident; a line without a number stays as it always was.
namespace saved {

/// What a marker says. `number` is 1..999; the rule is Future..DayCard, or
/// OwnNumber for "Getal", or None for "‹Geen›", which closes a remark whose
/// own text happens to end in something that reads as a marker.
struct KeptNumber {
    layout::BlossomRule rule = layout::BlossomRule::None;
    int number = 0;
    friend bool operator==(const KeptNumber&, const KeptNumber&) = default;
};

/// The marker's name of a rule: "Toekomst", "Jaarkaart", "Maandkrt", "Velomira", "Getal", "Geen".
QStringView keptRuleName(layout::BlossomRule rule);

/// The remark a save or an edit stores: the reader's remark, and after one
/// blank the marker of a number other than 0. The reader's remark comes back
/// unchanged from `splitKeptNumber`, whatever it ends in.
QString remarkWithKeptNumber(const QString& readersRemark, layout::BlossomRule rule, int number);

/// A remark taken apart: the reader's part, and the number when the remark
/// ends in a marker that parses. Anything else is remark text.
struct SplitRemark {
    QStringView readers;
    std::optional<KeptNumber> kept;
};
SplitRemark splitKeptNumber(QStringView remark);

/// The number kept in a line's remark, if any. Reopening a line counts with
/// it as an own number; "‹Geen›" and no marker both count with 0.
std::optional<KeptNumber> keptNumberOfLine(QStringView line);

} // namespace saved
