// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/card_painter.h"

#include "catalogue/data.h"
#include "tools/cardgen/card_content.h"
#include "tools/cardgen/deck_looks.h"

#include <QPainter>

namespace cardgen {

QImage paintCard(int deck, int card, int scale)
{
    const CardContent content = cardContent(deck, card);
    const catalogue::PictureSize size = catalogue::pictureSize(catalogue::imageId(deck, card));
    QImage image(size.width * scale, size.height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The same vector drawing at a finer grain: the card is laid out in its own size.
    if (scale != 1)
        p.scale(scale, scale);
    paintCardLook(p, content, QSize(size.width, size.height));
    p.end();
    return image;
}

} // namespace cardgen
