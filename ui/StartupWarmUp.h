// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace ui {

// Work every start does for the first time, begun on a thread of its own
// before the QApplication, so it runs beside the toolkit's own start (the
// display connection, the plugins) instead of after it: fontconfig reads its
// configuration and font caches, and the picture decoder's code and tables
// are brought in by decoding one card. Wait before the first font is used,
// or fontconfig loads its configuration twice.
class StartupWarmUp {
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

    void wait();

private:
    std::thread m_thread;
};

} // namespace ui
