/*
 * Turns text into outlines fitted to a box, and supplies the two bold 100-pixel faces the art
 * draws with. fittedText lays the outline out at the origin, measures it, then maps it into the
 * box with one transform.
 */
#include "TextPaths.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF bounds = raw.boundingRect();
    const qreal capHeight = QFontMetricsF(font).capHeight();
    const qreal scaleY = box.height() / capHeight;
    // The height fixes the scale, and the width can only narrow the text, never stretch it,
    // because scaleX takes the smaller of the two ratios.
    const qreal scaleX = std::min(scaleY, box.width() / bounds.width());
    QTransform place;
    // A QTransform applies its steps to points in the reverse of the order they were added. So the
    // text's centre first moves to x = 0, then it is scaled, then it moves to the box's centre and
    // bottom, where baseline y = 0 lands on the bottom edge.
    place.translate(box.center().x(), box.bottom());
    place.scale(scaleX, scaleY);
    place.translate(-bounds.center().x(), 0);
    return place.map(raw);
}

QFont boldSerif() {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(100);
    font.setBold(true);
    return font;
}

QFont boldSans() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    font.setBold(true);
    return font;
}
