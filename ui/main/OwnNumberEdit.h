// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace ui {

/// The own-number field: typing accepts digits only, at most three. Pasted or
/// dropped text is let through to the change handler, which judges it.
class OwnNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit OwnNumberEdit(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ui
