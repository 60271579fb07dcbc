// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/data.h"
#include "ui/main/Velomira.h"

#include <QColor>
#include <QImage>

#include <set>
#include <vector>

// Stands in for the world around the main window: pictures whose pixels tell
// their id, recorded messages, a fixed clock and a chosen seed.
struct FormFixture {
    std::vector<int> loads;
    std::vector<QString> messages;
    std::set<int> missing;
    QDateTime now{QDate(2024, 3, 15), QTime(14, 45)};
    int clockReads = 0;
    std::uint64_t seed = 1;

    static QImage picture(int imageId)
    {
        const catalogue::PictureSize size = catalogue::pictureSize(imageId);
        QImage image(size.width, size.height, QImage::Format_RGB888);
        image.fill(QColor(imageId, 40, 200));
        return image;
    }

    ui::Services services()
    {
        ui::Services s;
        s.loadImage = [this](int id) {
            loads.push_back(id);
            return id < 1 || id > 252 || missing.count(id) ? QImage() : picture(id);
        };
        s.showMessage = [this](const QString& text) { messages.push_back(text); };
        s.now = [this] {
            ++clockReads;
            return now;
        };
        s.drawSeed = [this] { return seed; };
        s.listStore = ui::ListStoreIn(QStringLiteral("."));
        return s;
    }
};
