/*
 * Draws one frame of a rotating picture on a transparent canvas with one QPainter: move to the
 * pivot, rotate, move back, then stretch the whole picture over the box.
 */
#include "platform/TurnedPicture.h"

#include <QPainter>
#include <QPointF>
#include <QRect>

QImage turnedPicture(const QImage& picture, QSize box, int angle) {
    QImage frame(box, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    if (picture.isNull() || box.isEmpty()) return frame;

    const int cx = box.width() / 2;
    const int cy = box.height() / 2;
    const int x = cx - picture.width() / 2;
    const int y = cy - picture.height() / 2;
    // Example: box 100x100 and picture 51x40 give x 25, y 30 and pivot (50.5, 50).
    const QPointF pivot(static_cast<float>(x) + static_cast<float>(picture.width()) / 2.0f,
                        static_cast<float>(y) + static_cast<float>(picture.height()) / 2.0f);

    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(pivot);
    painter.rotate(angle);
    painter.translate(-pivot);
    painter.drawImage(QRect(QPoint(0, 0), box), picture, picture.rect());
    return frame;
}
