/*
 * Draws the head and face of a portrait's bust from a PortraitLook, with drawHead as the entry
 * point. It paints the ears, then the head ellipse over their inner half, then eyes, nose and
 * cheeks, beard, mouth, moustache and glasses, each later layer covering the earlier ones.
 * Optional features follow the look's booleans. Positions are fixed frame coordinates around
 * kHeadCentre and the head radii, and every helper sets its own pen and brush before drawing.
 */
#include "PortraitParts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawEars(QPainter& p, const PortraitLook& look) {
    p.setPen(QPen(look.skin.darker(130), 0.9));
    p.setBrush(look.skin);
    // side is -1 for the left ear and 1 for the right. x then falls on the head's edge, at 58 or
    // 104 with the shared head geometry.
    for (int side : {-1, 1}) {
        const double x = kHeadCentre.x() + side * kHeadRadiusX;
        if (look.pointedEars) {
            // A pointed ear rises from just inside the head edge to a tip 15 units out at y 36,
            // then curves back down to y 72.
            QPainterPath ear;
            ear.moveTo(x - side * 2, 56);
            ear.cubicTo(x + side * 8, 50, x + side * 14, 38, x + side * 15, 36);
            ear.cubicTo(x + side * 12, 52, x + side * 8, 70, x - side * 1, 72);
            ear.closeSubpath();
            p.drawPath(ear);
        } else {
            p.drawEllipse(QPointF(x, 64), 4.5, 7);
        }
        if (look.earrings) {
            p.setPen(QPen(QColor(200, 150, 30), 1.2));
            p.setBrush(QColor(250, 210, 70));
            p.drawEllipse(QPointF(x + side * 0.5, 74), 2.4, 2.4);
            // Puts back the skin pen and brush, because the loop's second pass draws the other ear
            // with them.
            p.setPen(QPen(look.skin.darker(130), 0.9));
            p.setBrush(look.skin);
        }
    }
}

void drawEyes(QPainter& p, const PortraitLook& look) {
    // Very light hair (lightness above 180) gives grey brows instead of an even paler shade of the
    // hair.
    const QColor brow =
        look.hairColour.lightness() > 180 ? QColor(150, 150, 156) : look.hairColour.darker(120);
    for (int side : {-1, 1}) {
        // The eyes sit 10 units either side of the head centre, at x 71 and 91.
        const QPointF eye(kHeadCentre.x() + side * 10, 61);
        p.setPen(QPen(brow, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath arch;
        arch.moveTo(eye + QPointF(-side * 6, -6));
        arch.quadTo(eye + QPointF(0, -10), eye + QPointF(side * 6, -6.5));
        p.drawPath(arch);

        p.setPen(QPen(QColor(60, 40, 30), 0.8));
        // White, iris, pupil and highlight are stacked in that order, each one smaller and drawn
        // over the last.
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 5, 3.4);
        p.setPen(Qt::NoPen);
        p.setBrush(look.eyes);
        p.drawEllipse(eye, 2.8, 2.8);
        p.setBrush(QColor(20, 16, 16));
        p.drawEllipse(eye, 1.4, 1.4);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(0.9, -0.9), 0.7, 0.7);
        p.setPen(QPen(QColor(50, 30, 20), 1.1));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so 20 to 160 degrees traces the upper lid.
        p.drawArc(QRectF(eye.x() - 5, eye.y() - 3.6, 10, 7.2), 20 * 16, 140 * 16);
    }
}

void drawNoseAndCheeks(QPainter& p, const PortraitLook& look) {
    QPainterPath nose;
    nose.moveTo(81, 64);
    nose.quadTo(78, 71, 79, 73);
    nose.quadTo(81, 74.5, 84, 73);
    p.setPen(QPen(look.skin.darker(140), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
    p.setPen(Qt::NoPen);
    // Translucent pink blush ovals sit under each eye.
    p.setBrush(QColor(240, 110, 110, 60));
    p.drawEllipse(QPointF(67, 72), 5, 3.2);
    p.drawEllipse(QPointF(95, 72), 5, 3.2);
    if (look.freckles) {
        p.setBrush(QColor(170, 90, 50, 170));
        const QPointF dots[] = {{64, 69}, {68, 71}, {66, 74}, {70, 68},
                                {92, 68}, {96, 71}, {94, 74}, {98, 69}};
        for (const QPointF& dot : dots) p.drawEllipse(dot, 0.8, 0.8);
    }
}

void drawBeard(QPainter& p, const PortraitLook& look) {
    // The outline runs from the head's sides (58 and 104) down to the chin at y 106. It comes back
    // along an upper edge at y 77, leaving the area above for the moustache. The mouth is drawn
    // after the beard and shows on top of it.
    QPainterPath beard;
    beard.moveTo(58, 60);
    beard.cubicTo(57, 92, 70, 104, 81, 106);
    beard.cubicTo(92, 104, 105, 92, 104, 60);
    beard.cubicTo(100, 72, 96, 76, 88, 77);
    beard.lineTo(74, 77);
    beard.cubicTo(66, 76, 62, 72, 58, 60);
    beard.closeSubpath();
    p.setPen(QPen(look.hairColour.darker(140), 0.9));
    p.setBrush(look.hairColour);
    p.drawPath(beard);
    p.setPen(QPen(look.hairColour.darker(125), 0.7));
    // Five lower-half arcs (start 180 degrees, span 180) step 6 units to the right, with every odd
    // one lowered by 4.
    for (int curl = 0; curl < 5; ++curl)
        p.drawArc(QRectF(66 + curl * 6, 88 + (curl % 2) * 4, 6, 5), 180 * 16, 180 * 16);
}

void drawMoustache(QPainter& p, const PortraitLook& look) {
    p.setPen(QPen(look.hairColour.darker(140), 0.8));
    // Very light hair is darkened by 10% for the moustache fill.
    p.setBrush(look.hairColour.lightness() > 180 ? look.hairColour.darker(110) : look.hairColour);
    for (int side : {-1, 1}) {
        QPainterPath half;
        half.moveTo(81, 75);
        // Each half runs from under the nose at x 81 out to a tip 13 units to the side at y 80.
        // side mirrors it for the other half.
        half.cubicTo(81 + side * 4, 73, 81 + side * 10, 74, 81 + side * 13, 80);
        half.cubicTo(81 + side * 9, 78, 81 + side * 4, 78.5, 81, 78);
        half.closeSubpath();
        p.drawPath(half);
    }
}

void drawMouth(QPainter& p) {
    QPainterPath smile;
    smile.moveTo(73, 80);
    smile.quadTo(81, 87, 89, 80);
    smile.quadTo(81, 84, 73, 80);
    p.setPen(QPen(QColor(150, 50, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(200, 80, 80));
    p.drawPath(smile);
}

void drawGlasses(QPainter& p) {
    p.setPen(QPen(QColor(120, 80, 30), 1.6));
    p.setBrush(QColor(255, 255, 255, 40));
    // The lens centres sit on the eye centres, 71 and 91. The arc between them is the bridge, and
    // the two lines run toward the head edges at 58 and 104.
    p.drawEllipse(QPointF(71, 61), 8, 7);
    p.drawEllipse(QPointF(91, 61), 8, 7);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(77, 57, 8, 6), 20 * 16, 140 * 16);
    p.drawLine(QPointF(63, 60), QPointF(58, 58));
    p.drawLine(QPointF(99, 60), QPointF(104, 58));
}

}  // namespace

void drawHead(QPainter& p, const PortraitLook& look) {
    // The ears come before the head ellipse so that it hides their inner part.
    drawEars(p, look);
    p.setPen(QPen(look.skin.darker(130), 1.0));
    p.setBrush(look.skin);
    p.drawEllipse(kHeadCentre, kHeadRadiusX, kHeadRadiusY);
    drawEyes(p, look);
    drawNoseAndCheeks(p, look);
    // Beard before mouth, and mouth before moustache, decides which one overlaps the other.
    if (look.beard) drawBeard(p, look);
    drawMouth(p);
    if (look.moustache) drawMoustache(p, look);
    if (look.glasses) drawGlasses(p);
}
