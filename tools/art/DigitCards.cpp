/*
 * Draws the numbered cards on top of blankCard. Each card has a diagonal gradient band, an inset
 * cream face, a glowing medallion with the large numeral, and the small numeral with a star in two
 * opposite corners. Every colour derives from one hue picked from the value.
 */
#include "DigitCards.h"

#include "CardFrame.h"
#include "TextPaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// Thirteen hues around the colour wheel, so neighbouring values never share a colour.
QColor baseColour(int value) {
    // Steps of 5 around 13 slots, and 5 shares no factor with 13, so values 1 to 13 get 13
    // different hues. Value 1 gives hue 0, 2 gives 5 · 360 / 13 = 138, and 3 gives 10 · 360 / 13 =
    // 276.
    return QColor::fromHsv(((value - 1) * 5 % 13) * 360 / 13, 150, 205);
}

void drawStar(QPainter& painter, QPointF centre, qreal radius) {
    QPolygonF star;
    // Eight corners 45° apart, alternating the full radius and 0.4 of it, make a four-pointed
    // star. Corner 0 has angle 0 and points straight up.
    for (int corner = 0; corner < 8; ++corner) {
        const qreal r = corner % 2 ? radius * 0.4 : radius;
        const qreal angle = corner * 3.14159265 / 4;
        star << centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
    }
    painter.drawPolygon(star);
}

}  // namespace

QImage digitCard(int value) {
    QImage card = blankCard();
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = baseColour(value);
    const QColor deep = base.darker(190);
    const QRectF outer(1, 1, kCardWidth - 2, kCardHeight - 2);

    QLinearGradient band(outer.topLeft(), outer.bottomRight());
    band.setColorAt(0, base.lighter(125));
    band.setColorAt(1, base.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRoundedRect(outer, 5.5, 5.5);

    const QRectF inner = outer.adjusted(5, 5, -5, -5);
    painter.setBrush(QColor(255, 253, 246));
    painter.setPen(QPen(deep, 1.0));
    painter.drawRoundedRect(inner, 4, 4);

    // A soft medallion behind the numeral.
    const QPointF middle(kCardWidth / 2.0, kCardHeight / 2.0);
    QRadialGradient glow(middle, 30);
    glow.setColorAt(0, base.lighter(165));
    glow.setColorAt(1, base.lighter(125));
    painter.setBrush(glow);
    painter.setPen(QPen(base, 1.2));
    painter.drawEllipse(middle, 29, 29);

    const QString numeral = QString::number(value);
    // Two-digit numerals stand a little lower so that they keep their shape inside the medallion.
    const QRectF numeralBox = value < 10 ? QRectF(14, 46, 52, 31) : QRectF(16, 48.5, 48, 26);
    const QPainterPath big = fittedText(numeral, boldSans(), numeralBox);
    // The white stroke is drawn first and the fill then covers its inner half. This leaves a white
    // halo about 1.1 wide round the numeral.
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(big);
    painter.setPen(Qt::NoPen);
    painter.setBrush(deep);
    painter.drawPath(big);

    const QPainterPath corner = fittedText(numeral, boldSans(), QRectF(8, 9, 16, 10));
    painter.setBrush(deep);
    painter.drawPath(corner);
    painter.setBrush(base);
    drawStar(painter, QPointF(64, 15), 5);
    // The second corner numeral and star use the same coordinates turned half round about the
    // card's middle, so they land in the bottom-left.
    painter.save();
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
    painter.setBrush(deep);
    painter.drawPath(corner);
    painter.setBrush(base);
    drawStar(painter, QPointF(64, 15), 5);
    painter.restore();
    return card;
}
