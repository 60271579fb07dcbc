// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace ui {

// Fontconfig reads its configuration and font caches on first use: several
// milliseconds of every start. Begun before the QApplication, that reading
// runs beside the toolkit's own start (the display connection, the plugins)
// instead of after it. Wait before the first font is used, or fontconfig
// loads its configuration twice.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

private:
    std::thread m_thread;
};

} // namespace ui
