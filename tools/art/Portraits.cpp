/*
 * Renders a portrait by painting the look's backdrop and then hair behind, body, head, hair in
 * front and headwear, all in the frame's own 162 x 135 units. scale enlarges the whole image, and
 * a border around the frame is drawn last.
 */
#include "Portraits.h"

#include "PortraitBackdrops.h"
#include "PortraitLooks.h"
#include "PortraitParts.h"

#include <QPainter>

QImage portrait(int profile, int scale) {
    QImage picture(kPortraitWidth * scale, kPortraitHeight * scale, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const PortraitLook& look = portraitLook(profile);
    drawBackdrop(p, look);
    drawHairBehind(p, look);
    drawBody(p, look);
    drawHead(p, look);
    drawHairInFront(p, look);
    drawHeadwear(p, look);
    p.setPen(QPen(look.skyBottom.darker(150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kPortraitWidth - 2, kPortraitHeight - 2));
    return picture;
}

QColor profileColour(int profile) {
    return portraitLook(profile).clothes;
}

QRectF portraitFaceBox() {
    // A 76-unit square centred on the head centre (81, 60).
    return QRectF(43, 22, 76, 76);
}
