#pragma once

#include <QImage>
#include <QPainter>

// A square picture of four coloured quadrants, so a turn shows in which colour lands where:
// red top-left, green top-right, blue bottom-left, yellow bottom-right.
inline QImage quadrantPicture(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const int half = side / 2;
    p.fillRect(0, 0, half, half, Qt::red);
    p.fillRect(half, 0, side - half, half, Qt::green);
    p.fillRect(0, half, half, side - half, Qt::blue);
    p.fillRect(half, half, side - half, side - half, Qt::yellow);
    return image;
}
