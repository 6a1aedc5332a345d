/*
 * Paints the portrait's background: a vertical sky gradient from the look's skyTop to skyBottom
 * over the whole frame, then one motif picked by the look's backdrop value through a table of
 * drawing functions. Each motif function works in the 162 x 135 frame units and sets its own pen
 * and brush, so the motifs share nothing but the painter. The scattered motifs seed their own
 * QRandomGenerator with a fixed number, so a given backdrop gets the same layout on every render.
 */
#include "PortraitBackdrops.h"

#include "Portraits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

// Takes the colour by value, so the caller's colour keeps its own alpha.
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Eight wedges fan out from the head centre. The circle is cut into 16 slices of pi/8, and only
// the even slices are filled, so rays alternate with sky. The 200-unit arms reach past the
// farthest frame corner, about 110 units from (81, 60), so every wedge runs off the picture.
void drawRays(QPainter& p, const PortraitLook& look) {
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(look.skyTop.lighter(120), 120));
    const QPointF centre(81, 60);
    for (int ray = 0; ray < 16; ray += 2) {
        const double a0 = ray * kPi / 8;
        const double a1 = (ray + 1) * kPi / 8;
        p.drawPolygon(QPolygonF({centre, centre + 200 * QPointF(std::cos(a0), std::sin(a0)),
                                 centre + 200 * QPointF(std::cos(a1), std::sin(a1))}));
    }
}

void drawLeaves(QPainter& p, const PortraitLook& look) {
    // The fixed seed keeps all 34 leaves in the same places on each render. Their y is drawn from
    // 0 to 109.
    QRandomGenerator random(7);
    for (int leaf = 0; leaf < 34; ++leaf) {
        p.save();
        p.translate(random.bounded(162), random.bounded(110));
        p.rotate(random.bounded(360));
        p.setPen(Qt::NoPen);
        p.setBrush(
            withAlpha(leaf % 2 ? look.skyTop.lighter(115) : look.skyBottom.darker(110), 170));
        // A pointed leaf 18 units long, made of two quadratic curves meeting at its tips. It is
        // drawn in the translated and rotated local frame, which restore then undoes.
        QPainterPath shape;
        shape.moveTo(0, -9);
        shape.quadTo(6, 0, 0, 9);
        shape.quadTo(-6, 0, 0, -9);
        p.drawPath(shape);
        p.restore();
    }
}

void drawSparkles(QPainter& p, const PortraitLook&) {
    QRandomGenerator random(3);
    p.setPen(Qt::NoPen);
    for (int sparkle = 0; sparkle < 22; ++sparkle) {
        const QPointF at(random.bounded(162), random.bounded(120));
        // bounded(n) returns 0 to n-1, so size runs from 2 to 6 and alpha from 120 to 239.
        const double size = 2 + random.bounded(5);
        p.setBrush(QColor(255, 255, 255, 120 + random.bounded(120)));
        // Four points joined by curves bent through the centre give a concave four-pointed star.
        QPainterPath star;
        star.moveTo(at + QPointF(0, -size));
        star.quadTo(at, at + QPointF(size, 0));
        star.quadTo(at, at + QPointF(0, size));
        star.quadTo(at, at + QPointF(-size, 0));
        star.quadTo(at, at + QPointF(0, -size));
        p.drawPath(star);
    }
}

void drawHills(QPainter& p, const PortraitLook& look) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    // The sun is painted first, so both hill layers stay in front of it.
    p.drawEllipse(QPointF(132, 26), 12, 12);
    // The far hill is drawn lighter and then the near hill darker. Both close along y = 135, the
    // frame's bottom, and the near hill covers the far one where they overlap.
    QPainterPath far;
    far.moveTo(0, 80);
    far.cubicTo(40, 60, 70, 90, 110, 70);
    far.cubicTo(130, 60, 150, 66, 162, 72);
    far.lineTo(162, 135);
    far.lineTo(0, 135);
    p.setBrush(look.skyBottom.lighter(105));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 100);
    near.cubicTo(50, 84, 100, 110, 162, 92);
    near.lineTo(162, 135);
    near.lineTo(0, 135);
    p.setBrush(look.skyBottom.darker(125));
    p.drawPath(near);
}

void drawBooks(QPainter& p, const PortraitLook& look) {
    const QColor spines[] = {{150, 40, 40},  {40, 80, 130},  {60, 110, 60},
                             {180, 140, 50}, {110, 60, 120}, {170, 90, 40}};
    QRandomGenerator random(11);
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelf planks lie at y 40, 84 and 128. The last plank ends at 133, inside the 135-unit
        // frame.
        const double base = 40 + shelf * 44;
        double x = 0;
        // The colour cycle starts two places later on each shelf, so the shelves do not begin with
        // the same spine.
        int book = shelf * 2;
        // Books are laid until x reaches 162. The last one can overhang the right edge and is
        // clipped by the image.
        while (x < 162) {
            // Width runs 6 to 11 and height 26 to 35, with each book standing on the plank line at
            // base.
            const double width = 6 + random.bounded(6);
            const double height = 26 + random.bounded(10);
            p.setPen(QPen(QColor(60, 40, 20, 120), 0.6));
            p.setBrush(spines[book++ % 6].lighter(110));
            p.drawRect(QRectF(x, base - height, width, height));
            x += width;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(look.skyBottom.darker(140));
        p.drawRect(QRectF(0, base, 162, 5));
    }
}

void drawClouds(QPainter& p, const PortraitLook&) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Three clouds, each a wide ellipse with two smaller puffs offset left and to the upper right.
    const QPointF clouds[] = {{26, 26}, {136, 40}, {30, 96}};
    for (const QPointF& c : clouds) {
        p.drawEllipse(c, 16, 8);
        p.drawEllipse(c + QPointF(-9, 2), 9, 7);
        p.drawEllipse(c + QPointF(8, -4), 10, 8);
    }
}

void drawStars(QPainter& p, const PortraitLook&) {
    QRandomGenerator random(5);
    p.setPen(Qt::NoPen);
    for (int star = 0; star < 40; ++star) {
        // Alpha 100 to 254 and radius 0.6 to 1.7 vary the stars' brightness and size.
        p.setBrush(QColor(255, 255, 230, 100 + random.bounded(155)));
        const double r = 0.6 + random.bounded(12) / 10.0;
        p.drawEllipse(QPointF(random.bounded(162), random.bounded(135)), r, r);
    }
    // The crescent is a disc with a second disc, shifted up and right, subtracted from it.
    QPainterPath moon;
    moon.addEllipse(QPointF(136, 26), 13, 13);
    QPainterPath bite;
    bite.addEllipse(QPointF(142, 21), 11, 11);
    p.setBrush(QColor(255, 240, 180));
    p.drawPath(moon.subtracted(bite));
}

void drawPetals(QPainter& p, const PortraitLook&) {
    QRandomGenerator random(9);
    for (int petal = 0; petal < 26; ++petal) {
        p.save();
        p.translate(random.bounded(162), random.bounded(135));
        p.rotate(random.bounded(360));
        p.setPen(Qt::NoPen);
        // Every third petal, starting with the first, is pink, and the rest are translucent white.
        p.setBrush(petal % 3 ? QColor(255, 255, 255, 150) : QColor(240, 110, 120, 150));
        p.drawEllipse(QPointF(0, 0), 5, 2.6);
        p.restore();
    }
}

void drawBanner(QPainter& p, const PortraitLook& look) {
    p.setPen(Qt::NoPen);
    // stripe takes 0, 2, 4, 6 and 8, giving five 18-wide stripes at x 0, 36, 72, 108 and 144 with
    // sky between them. Nine slots of 18 fill the 162 width.
    for (int stripe = 0; stripe < 9; stripe += 2) {
        p.setBrush(withAlpha(look.skyTop.lighter(115), 110));
        p.drawRect(QRectF(stripe * 18, 0, 18, 135));
    }
    p.setBrush(withAlpha(QColor(240, 200, 70), 170));
    // A 12-unit-thick band shaped like a chevron, peaking at the centre x 81.
    const QPolygonF chevron({{0, 30}, {81, 6}, {162, 30}, {162, 42}, {81, 18}, {0, 42}});
    p.drawPolygon(chevron);
}

}  // namespace

void drawBackdrop(QPainter& painter, const PortraitLook& look) {
    QLinearGradient sky(0, 0, 0, kPortraitHeight);
    sky.setColorAt(0, look.skyTop);
    sky.setColorAt(1, look.skyBottom);
    painter.fillRect(QRectF(0, 0, kPortraitWidth, kPortraitHeight), sky);
    using Draw = void (*)(QPainter&, const PortraitLook&);
    // This list is indexed by the Backdrop enum's value, so it must keep the enum's declaration
    // order.
    static const Draw motifs[] = {drawRays,   drawLeaves, drawSparkles, drawHills, drawBooks,
                                  drawClouds, drawStars,  drawPetals,   drawBanner};
    motifs[static_cast<int>(look.backdrop)](painter, look);
}
