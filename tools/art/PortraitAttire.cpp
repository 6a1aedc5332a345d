/*
 * Draws the clothes and headgear of a portrait, both chosen by look.headwear. drawBody paints the
 * back of a hood when there is one, then the neck, shoulders and collar. drawHeadwear paints the
 * single headpiece, the hood's rim among them, and the two hood layers share hoodOutline. Figures
 * are centred on x 81, with the shoulders running down to y 135.
 */
#include "PortraitParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kGold(236, 190, 60);
const QColor kSteel(176, 186, 200);

// The hood mirrors about x 81 (40 and 122, 52 and 110). The path is rebuilt on every call.
QPainterPath hoodOutline() {
    QPainterPath hood;
    hood.moveTo(40, 118);
    hood.cubicTo(36, 50, 52, 20, 81, 20);
    hood.cubicTo(110, 20, 126, 50, 122, 118);
    hood.closeSubpath();
    return hood;
}

void drawShoulders(QPainter& p, const PortraitLook& look) {
    QPainterPath body;
    body.moveTo(12, 135);
    body.cubicTo(14, 112, 40, 102, 66, 98);
    body.lineTo(96, 98);
    body.cubicTo(122, 102, 148, 112, 150, 135);
    body.closeSubpath();
    // The cloth gradient runs vertically over the shoulders' own height, from y 98 to 135.
    QLinearGradient cloth(0, 98, 0, 135);
    cloth.setColorAt(0, look.clothes.lighter(115));
    cloth.setColorAt(1, look.clothes.darker(115));
    p.setPen(QPen(look.clothes.darker(160), 1.0));
    p.setBrush(cloth);
    p.drawPath(body);
}

void drawNeck(QPainter& p, const PortraitLook& look) {
    p.setPen(QPen(look.skin.darker(135), 0.9));
    p.setBrush(look.skin.darker(108));
    // The neck runs from y 80 to 104. Any later shape reaching above y 104, such as the shoulders
    // from y 98, covers its foot.
    p.drawRect(QRectF(71, 80, 20, 24));
}

void drawCollar(QPainter& p, const PortraitLook& look) {
    // The trim pen and brush set here serve the hood clasp and the vee. The helmet branch changes
    // the brush for each part.
    p.setPen(QPen(look.clothesTrim.darker(140), 0.9));
    p.setBrush(look.clothesTrim);
    switch (look.headwear) {
        case Headwear::Helmet: {
            // Mail at the throat, a tabard with a golden cross over the armour.
            p.setBrush(kSteel.darker(115));
            p.drawRoundedRect(QRectF(64, 94, 34, 12), 4, 4);
            p.setBrush(look.clothesTrim);
            p.drawPolygon(QPolygonF({{56, 135}, {60, 106}, {102, 106}, {106, 135}}));
            p.setBrush(kGold);
            // The two bars cross at (81, 119) to form the gold cross on the tabard.
            p.drawRect(QRectF(78, 110, 6, 22));
            p.drawRect(QRectF(70, 116, 22, 6));
            p.setBrush(kSteel);
            // Steel ellipses on each shoulder, mirrored about x 81.
            p.drawEllipse(QPointF(34, 112), 17, 11);
            p.drawEllipse(QPointF(128, 112), 17, 11);
            break;
        }
        case Headwear::Hood:
            // A round clasp at the throat with a darker centre.
            p.drawEllipse(QPointF(81, 108), 5, 5);
            p.setBrush(look.clothesTrim.darker(130));
            p.drawEllipse(QPointF(81, 108), 2, 2);
            break;
        default: {
            QPainterPath vee;
            vee.moveTo(62, 99);
            vee.lineTo(81, 122);
            vee.lineTo(100, 99);
            vee.lineTo(94, 98);
            vee.lineTo(81, 114);
            vee.lineTo(68, 98);
            vee.closeSubpath();
            p.drawPath(vee);
            break;
        }
    }
}

void drawCirclet(QPainter& p, QColor metal, QColor gem, bool pointed) {
    QPainterPath band;
    // The band is the strip between two matching curves 4 units apart, with its crest at x 81.
    band.moveTo(58, 47);
    band.quadTo(81, 36, 104, 47);
    band.lineTo(104, 51);
    band.quadTo(81, 40, 58, 51);
    band.closeSubpath();
    p.setPen(QPen(metal.darker(150), 0.8));
    p.setBrush(metal);
    p.drawPath(band);
    if (pointed) {
        for (double x : {64.0, 72.0, 81.0, 90.0, 98.0}) {
            // The middle point rises to y 30 and the others to 36. Each base drops 0.22 per unit
            // from the centre to follow the band's curve; for example, x 64 gives 42 + 17 · 0.22 ≈
            // 45.7.
            const double top = x == 81.0 ? 30 : 36;
            const double base = 42 + std::abs(x - 81) * 0.22;
            p.drawPolygon(QPolygonF({{x - 3.5, base}, {x, top}, {x + 3.5, base}}));
        }
    }
    p.setPen(QPen(gem.darker(150), 0.6));
    p.setBrush(gem);
    p.drawEllipse(QPointF(81, 43), 3, 3.4);
}

void drawHelmet(QPainter& p, const PortraitLook& look) {
    // A red plume streaming back from the crest.
    QPainterPath plume;
    // The plume is drawn first so the helm covers its root.
    plume.moveTo(80, 26);
    plume.cubicTo(92, 6, 120, 8, 132, 28);
    plume.cubicTo(118, 20, 104, 22, 92, 32);
    plume.closeSubpath();
    p.setPen(QPen(look.clothesTrim.darker(140), 0.8));
    p.setBrush(look.clothesTrim);
    p.drawPath(plume);

    QPainterPath helm;
    // The outer shell runs down both sides to y 84. The inner curve between x 61 and 101 leaves
    // the face open.
    helm.moveTo(53, 84);
    helm.lineTo(53, 52);
    helm.cubicTo(53, 18, 109, 18, 109, 52);
    helm.lineTo(109, 84);
    helm.lineTo(101, 86);
    helm.lineTo(101, 56);
    helm.cubicTo(98, 48, 64, 48, 61, 56);
    helm.lineTo(61, 86);
    helm.closeSubpath();
    // The gradient runs horizontally across the helm's width, x 53 to 109. The brightest point at
    // 0.4 sits left of centre.
    QLinearGradient shine(53, 0, 109, 0);
    shine.setColorAt(0, kSteel.darker(120));
    shine.setColorAt(0.4, kSteel.lighter(125));
    shine.setColorAt(1, kSteel.darker(130));
    p.setPen(QPen(QColor(80, 86, 100), 1.0));
    p.setBrush(shine);
    p.drawPath(helm);
    // The raised visor and the rivets along the brow.
    p.drawRoundedRect(QRectF(56, 36, 50, 9), 4, 4);
    p.setPen(QPen(QColor(60, 64, 76), 1.0));
    // Seven ribs at x 62, 68, … 98.
    for (double x = 62; x <= 100; x += 6) p.drawLine(QPointF(x, 38.5), QPointF(x, 42.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 96, 110));
    for (double y : {60.0, 70.0, 80.0}) {
        p.drawEllipse(QPointF(57, y), 1.3, 1.3);
        p.drawEllipse(QPointF(105, y), 1.3, 1.3);
    }
}

void drawCap(QPainter& p, const PortraitLook& look) {
    // Layers are crown, then brim, then a button in the clothes colour with a white centre, then
    // the seam line over the crown.
    QPainterPath crown;
    crown.moveTo(56, 52);
    crown.cubicTo(54, 22, 108, 22, 106, 52);
    crown.quadTo(81, 44, 56, 52);
    crown.closeSubpath();
    p.setPen(QPen(look.clothesTrim.darker(150), 1.0));
    p.setBrush(look.clothesTrim);
    p.drawPath(crown);
    QPainterPath brim;
    brim.moveTo(56, 52);
    brim.quadTo(81, 44, 106, 52);
    brim.quadTo(96, 60, 70, 58);
    brim.quadTo(48, 58, 40, 56);
    brim.quadTo(44, 52, 56, 52);
    p.setBrush(look.clothesTrim.darker(125));
    p.drawPath(brim);
    p.setPen(Qt::NoPen);
    p.setBrush(look.clothes);
    p.drawEllipse(QPointF(84, 38), 5.5, 5.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(84, 38), 2.2, 2.2);
    p.setPen(QPen(look.clothesTrim.darker(150), 0.8));
    p.drawLine(QPointF(81, 26), QPointF(81, 47));
}

void drawHoodRim(QPainter& p, const PortraitLook& look) {
    QPainterPath face;
    // The face opening is 5 wider and 6 taller than the head and moved down 2, so the rim frames
    // the face with room to spare.
    face.addEllipse(kHeadCentre + QPointF(0, 2), kHeadRadiusX + 5, kHeadRadiusY + 6);
    // The rim is the hood outline with the face opening cut out.
    QPainterPath rim = hoodOutline().subtracted(face);
    p.setPen(QPen(look.clothes.darker(170), 1.0));
    p.setBrush(look.clothes.lighter(110));
    p.drawPath(rim);
    // Shade cast by the hood over the brow.
    QLinearGradient shade(0, 32, 0, 56);
    // The shade fades from dark at y 32 to clear at y 56. It is painted only on the part of the
    // face opening inside the hood.
    shade.setColorAt(0, QColor(0, 0, 20, 150));
    shade.setColorAt(1, QColor(0, 0, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(face.intersected(hoodOutline()));
    p.setPen(QPen(look.clothesTrim, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
}

void drawFlower(QPainter& p, const PortraitLook& look) {
    const QPointF centre(101, 38);
    p.setPen(QPen(QColor(200, 80, 100), 0.7));
    p.setBrush(QColor(250, 140, 160));
    // Six petals 60° apart round (101, 38); save/restore resets the turn for each petal.
    for (int petal = 0; petal < 6; ++petal) {
        p.save();
        p.translate(centre);
        p.rotate(petal * 60);
        p.drawEllipse(QPointF(0, -5.5), 3.6, 5.5);
        p.restore();
    }
    p.setBrush(look.clothesTrim);
    p.drawEllipse(centre, 3.2, 3.2);
    p.setPen(QPen(QColor(60, 130, 60), 0.8));
    p.setBrush(QColor(90, 170, 80));
    // A leaf below and to the left of the flower.
    p.drawEllipse(QPointF(91, 44), 5, 2.4);
}

}  // namespace

void drawBody(QPainter& p, const PortraitLook& look) {
    // The hood's back comes first so the neck and shoulders drawn next cover its lower part.
    if (look.headwear == Headwear::Hood) {
        p.setPen(QPen(look.clothes.darker(170), 1.0));
        p.setBrush(look.clothes.darker(140));
        p.drawPath(hoodOutline());
    }
    drawNeck(p, look);
    drawShoulders(p, look);
    drawCollar(p, look);
}

void drawHeadwear(QPainter& p, const PortraitLook& look) {
    switch (look.headwear) {
        // No headwear draws nothing.
        case Headwear::None:
            break;
        case Headwear::GoldCirclet:
            drawCirclet(p, kGold, QColor(200, 30, 50), true);
            break;
        case Headwear::SilverCirclet:
            drawCirclet(p, QColor(220, 226, 236), QColor(40, 170, 150), false);
            break;
        case Headwear::Helmet:
            drawHelmet(p, look);
            break;
        case Headwear::Cap:
            drawCap(p, look);
            break;
        case Headwear::Hood:
            drawHoodRim(p, look);
            break;
        case Headwear::Flower:
            drawFlower(p, look);
            break;
    }
}
