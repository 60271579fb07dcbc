// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ui {

/// The history window; it stays an empty, hidden window until the saved layouts can be listed.
class TVerleden : public QWidget {
    Q_OBJECT
public:
    explicit TVerleden(QWidget* parent = nullptr);
};

} // namespace ui
