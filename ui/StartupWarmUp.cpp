// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartupWarmUp.h"

#include "catalogue/card_image.h"

#include <fontconfig/fontconfig.h>

namespace ui {

// Starts font and picture set-up on a thread; the destructor joins it through wait(), since
// destroying a joinable std::thread would terminate the program.
StartupWarmUp::StartupWarmUp()
    : m_thread([] {
        FcInit();
        catalogue::PictureDecoder decoder;
        [[maybe_unused]] const QImage card = catalogue::loadCardImage(decoder, 1);
    })
{
}

StartupWarmUp::~StartupWarmUp()
{
    wait();
}

void StartupWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace ui
