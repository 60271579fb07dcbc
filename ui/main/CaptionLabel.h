// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ui {

/// The caption under a card picture: a one-line label drawn with the pixels
/// QLabel draws, from a text layout kept for each text. The captions of a walk
/// through the list show the same card names again and again, and laying a
/// text out costs as much as drawing it. Any other kind of text (rich, more
/// than one line, right to left, with a shortcut) is left to QLabel.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent = nullptr);
    ~CaptionLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawnAsQLabel() const;
};

} // namespace ui
