// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace ui {

// Loads fontconfig on its own thread; the destructor joins it too, since destroying a joinable
// std::thread ends the program.
FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace ui
