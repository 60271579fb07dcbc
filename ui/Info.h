// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace ui {

/// The lines of the help text, shown unchanged.
QStringList HelpText();

/// The help window: a fixed, read-only text. Closing it hides it.
class THelpInf : public QWidget {
    Q_OBJECT
public:
    explicit THelpInf(QWidget* parent = nullptr);

    /// Shows the window centred on `owner`, or brings it to the front.
    void showCentredOn(const QWidget* owner);

private:
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
};

} // namespace ui
