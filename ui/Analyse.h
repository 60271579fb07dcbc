// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ui {

/// The analysis window; it stays an empty, hidden window until saved layouts can be counted.
class TAnalyseBox : public QWidget {
    Q_OBJECT
public:
    explicit TAnalyseBox(QWidget* parent = nullptr);
};

} // namespace ui
