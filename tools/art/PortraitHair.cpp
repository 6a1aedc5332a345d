/*
 * Draws a portrait's hair in two passes around the body and head. drawHairBehind paints the masses
 * the head must cover, and drawHairInFront paints the crown and fringe over the face. Both choose
 * shapes from look.hair in a switch and use the look's hair colour with a darker outline. A braid
 * is split across both passes: a back mass behind the head and a plait over the shoulder in front.
 */
#include "PortraitParts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void useHair(QPainter& p, const PortraitLook& look) {
    p.setPen(QPen(look.hairColour.darker(150), 1.0));
    p.setBrush(look.hairColour);
}

// Long hair is one closed outline. It runs from the crown at (81, 28) down the left side to y 124,
// across, and back up the right side. wavy swaps the straight sides for S-curves.
QPainterPath longHair(bool wavy) {
    QPainterPath hair;
    hair.moveTo(81, 28);
    hair.cubicTo(50, 28, 46, 56, 49, 86);
    if (wavy) {
        hair.cubicTo(44, 96, 54, 104, 46, 114);
        hair.cubicTo(42, 120, 50, 124, 48, 128);
    } else {
        hair.lineTo(46, 124);
    }
    hair.lineTo(114, 124);
    if (wavy) {
        hair.cubicTo(112, 124, 120, 120, 116, 114);
        hair.cubicTo(108, 104, 118, 96, 113, 86);
    } else {
        hair.lineTo(113, 86);
    }
    hair.cubicTo(116, 56, 112, 28, 81, 28);
    hair.closeSubpath();
    return hair;
}

// Hair over the crown with a fringe swept from the parting at `parting`.
QPainterPath cap(double parting, double fringeLow) {
    // A dome from the left temple (57, 66) over the crown to the right temple (105, 66). It is
    // closed by a fringe edge that dips to fringeLow on either side of the parting point at y 42.
    QPainterPath hair;
    hair.moveTo(57, 66);
    hair.cubicTo(52, 16, 110, 16, 105, 66);
    hair.cubicTo(103, 52, 96, fringeLow, parting, 42);
    hair.cubicTo(68, fringeLow, 59, 52, 57, 66);
    hair.closeSubpath();
    return hair;
}

QPainterPath spikes() {
    QPainterPath hair;
    hair.moveTo(57, 64);
    hair.cubicTo(52, 18, 110, 18, 105, 64);
    // The fringe is a zigzag from right to left through points that alternate higher and lower.
    const QPointF teeth[] = {{101, 50}, {98, 58}, {93, 46}, {88, 52}, {82, 44},
                             {77, 51},  {71, 45}, {67, 54}, {62, 49}, {60, 60}};
    for (const QPointF& tooth : teeth) hair.lineTo(tooth);
    hair.closeSubpath();
    return hair;
}

void drawStrands(QPainter& p, const PortraitLook& look, double parting) {
    p.setPen(QPen(look.hairColour.darker(125), 0.8));
    p.setBrush(Qt::NoBrush);
    // Five strokes fan out from around the parting, spreading wider as they fall from y 36 to y
    // 48.
    for (int strand = -2; strand <= 2; ++strand) {
        QPainterPath line;
        line.moveTo(parting + strand * 3, 36);
        line.quadTo(parting + strand * 6, 40, parting + strand * 7, 48);
        p.drawPath(line);
    }
}

}  // namespace

void drawHairBehind(QPainter& p, const PortraitLook& look) {
    useHair(p, look);
    switch (look.hair) {
        case Hair::LongStraight:
        case Hair::LongWavy:
            p.drawPath(longHair(look.hair == Hair::LongWavy));
            break;
        case Hair::Bun:
            p.drawEllipse(QPointF(81, 29), 14, 12);
            break;
        case Hair::Braid:
            p.drawEllipse(QPointF(81, 54), 28, 30);
            break;
        // Short, spiky and covered hair has nothing behind the head.
        default:
            break;
    }
}

void drawHairInFront(QPainter& p, const PortraitLook& look) {
    useHair(p, look);
    switch (look.hair) {
        case Hair::ShortNeat:
            p.drawPath(cap(70, 44));
            // The neat cut's cap parts at x 70, and its strands fan from x 74.
            drawStrands(p, look, 74);
            break;
        case Hair::LongStraight:
        case Hair::LongWavy:
        case Hair::Braid:
            p.drawPath(cap(81, 46));
            drawStrands(p, look, 81);
            break;
        case Hair::Bun:
            p.drawPath(cap(81, 40));
            drawStrands(p, look, 81);
            break;
        case Hair::Spiky:
            p.drawPath(spikes());
            break;
        case Hair::Covered:
            break;
    }
    // useHair is called again inside this block because drawStrands left the pen darker and the
    // brush empty.
    if (look.hair == Hair::Braid) {
        // The braid falls forward over the right shoulder.
        useHair(p, look);
        // The seven links step from (103, 80) to about (112.6, 123.2), and their horizontal radius
        // narrows from 5.5 to 4.
        for (int link = 0; link < 7; ++link) {
            const QPointF at(103 + link * 1.6, 80 + link * 7.2);
            p.drawEllipse(at, 5.5 - link * 0.25, 4.6);
        }
        // A red tie sits under the last link.
        p.setBrush(QColor(230, 60, 90));
        p.drawRect(QRectF(110, 128, 7, 3.5));
    }
}
