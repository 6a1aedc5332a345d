/*
 * Builds the four card suit shapes as paths in a unit box centred on the origin, about -0.5 to 0.5
 * on each axis. drawPip paints one of them: it moves, optionally turns and scales the painter so
 * the path becomes height units tall at centre. It then fills the path in the suit's colour with
 * no outline and restores the painter.
 */
#include "Suits.h"

#include <QPainter>

namespace {

QPainterPath heart() {
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.16, 0.3, -0.5, 0.08, -0.5, -0.2);
    path.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
    path.cubicTo(-0.1, -0.5, -0.02, -0.4, 0, -0.3);
    path.cubicTo(0.02, -0.4, 0.1, -0.5, 0.24, -0.5);
    path.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
    path.cubicTo(0.5, 0.08, 0.16, 0.3, 0, 0.5);
    path.closeSubpath();
    return path;
}

QPainterPath diamond() {
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.16, -0.2, 0.38, 0);
    path.quadTo(0.16, 0.2, 0, 0.5);
    path.quadTo(-0.16, 0.2, -0.38, 0);
    path.quadTo(-0.16, -0.2, 0, -0.5);
    path.closeSubpath();
    return path;
}

QPainterPath stem(qreal top) {
    QPainterPath path;
    path.moveTo(-0.035, top);
    path.quadTo(-0.04, 0.4, -0.2, 0.5);
    path.lineTo(0.2, 0.5);
    path.quadTo(0.04, 0.4, 0.035, top);
    path.closeSubpath();
    return path;
}

QPainterPath spade() {
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(0.16, -0.3, 0.48, -0.12, 0.48, 0.12);
    body.cubicTo(0.48, 0.28, 0.36, 0.36, 0.24, 0.36);
    body.cubicTo(0.12, 0.36, 0.04, 0.3, 0, 0.2);
    body.cubicTo(-0.04, 0.3, -0.12, 0.36, -0.24, 0.36);
    body.cubicTo(-0.36, 0.36, -0.48, 0.28, -0.48, 0.12);
    body.cubicTo(-0.48, -0.12, -0.16, -0.3, 0, -0.5);
    body.closeSubpath();
    // The body is merged with a stem reaching up to y 0.1 inside it, then simplified into one
    // outline without overlaps.
    return body.united(stem(0.1)).simplified();
}

QPainterPath club() {
    // Each leaf circle has radius 0.215, so the top circle touches y -0.5 and the side circles
    // touch x -0.5 and 0.5.
    constexpr qreal r = 0.215;
    QPainterPath leaves;
    leaves.addEllipse(QPointF(0, -0.5 + r), r, r);
    leaves.addEllipse(QPointF(-0.5 + r, 0.1), r, r);
    leaves.addEllipse(QPointF(0.5 - r, 0.1), r, r);
    QPainterPath heartOfClub;
    heartOfClub.addEllipse(QPointF(0, 0.0), 0.12, 0.14);
    leaves.setFillRule(Qt::WindingFill);
    return leaves.united(heartOfClub).united(stem(0.05)).simplified();
}

}  // namespace

QPainterPath suitPath(Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return club();
        case Suit::Spades:
            return spade();
        case Suit::Diamonds:
            return diamond();
        case Suit::Hearts:
            return heart();
    }
    // Reached only for a value outside the four suits, and gives an empty path.
    return {};
}

bool isRedSuit(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor suitColor(Suit suit) {
    return isRedSuit(suit) ? QColor(204, 20, 32) : QColor(24, 24, 30);
}

void drawPip(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upsideDown) {
    // save and restore keep the move, turn and scale from reaching the caller's later drawing.
    painter.save();
    painter.translate(centre);
    if (upsideDown) painter.rotate(180);
    painter.scale(height, height);
    // No pen, so no outline is drawn at the pip's scale and only the fill shows.
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColor(suit));
    painter.drawPath(suitPath(suit));
    painter.restore();
}
