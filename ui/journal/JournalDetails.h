// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/count.h"
#include "model/JournalIndex.h"
#include "ui/Services.h"

#include <QWidget>

#include <array>

class QLabel;

namespace ui {

class CardView;

/// Shows `text` in a label that has an accessible name of its own: AT-SPI
/// gives only that name, so the text is its description too, for a screen reader.
void ShowNamedLabelText(QLabel& label, const QString& text);

/// The reading the journal's current row holds: its ten cards as the main
/// window counts them (with the kept blossom number), small, with their
/// captions; the date and the whole remark.
class JournalDetails : public QWidget {
    Q_OBJECT
public:
    JournalDetails(const Services& services, QWidget* parent);

    /// Line `line` of the index; -1: nothing to show.
    void showReading(const model::JournalIndex& index, qsizetype line);

private:
    const Services& m_services;
    std::array<CardView*, layout::PositionCount> m_views{};
    std::array<QLabel*, layout::PositionCount> m_captions{};
    QLabel* m_date = nullptr;
    QLabel* m_kept = nullptr;
    QLabel* m_remark = nullptr;
};

} // namespace ui
