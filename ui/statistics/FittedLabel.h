// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QStringList>

namespace ui {

/// A word-wrapped label of a fixed number of lines: it shows the longest of
/// its texts that fits, so a long text neither grows the window's layout
/// (which moved and drew every part below it again) nor is cut mid-word.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    FittedLabel(int lines, QWidget* parent);

    /// The texts from the longest to the shortest; the last is shown when none fits.
    /// The first is the accessible description, for whoever cannot see the rest.
    void setTexts(const QStringList& texts);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();
    void keepLines();
    bool fits(const QString& text) const;

    int m_lines;
    QStringList m_texts;
};

} // namespace ui
