// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes handed to the own deck's picture reader: a picture no larger than
// it was asked for, or no picture and a reason; never a crash or a hang.
#include "catalogue/own_deck_import.h"
#include "fuzz/check.h"

#include <QColorSpace>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QSize card(184, 296);
    QString reason;
    const QImage image = catalogue::readOwnPictureData(bytes, card, &reason);
    if (image.isNull()) {
        FUZZ_CHECK(!reason.isEmpty());
        return 0;
    }
    FUZZ_CHECK(reason.isEmpty());
    FUZZ_CHECK(!image.colorSpace().isValid());
    FUZZ_CHECK(qint64(image.width()) * image.height() <= 120'000'000);
    // What the import does next with it.
    const QImage fitted = catalogue::fitToCard(image, card, Qt::black);
    FUZZ_CHECK(fitted.size() == card);
    return 0;
}
