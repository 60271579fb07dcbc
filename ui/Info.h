// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace ui {

/// The first line of the help text: "Velomira36  -  versie 18.0 voor de
/// Linux-desktop  (15.12.2026)".
QString HelpHeading(const QString& version, QDate released);

/// The lines of the help text, shown unchanged; the heading holds this
/// build's version and release date.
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
