/*
 * Draws the framed court picture for values 11 to 13. drawCourtPanel fills the panel, moves the
 * origin to its top-left and calls drawHalf twice, the second time turned half round so the upper
 * half lands in the lower one. drawHalf clips to the top half, scales the figure's 48-unit
 * coordinates to the panel's width, and paints robe, attribute, hand, head, headwear and pip in
 * that order, each covering the ones before. Colours come from colours(), which depends only on
 * suit and value, so both halves match.
 */
#include "CourtFigures.h"

#include "CardFrame.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Panel in card coordinates. With a 1-wide pen, the half-pixel offsets put its outer border on
// whole pixels; width 49 is what drawHalf scales the figure's 48 units up to.
const QRectF kPanel(15.5, 8.5, 49, 106);
const QColor kGold(226, 176, 38);
const QColor kGoldDark(150, 104, 16);
const QColor kSkin(248, 216, 178);
const QColor kInk(30, 26, 30);
const QColor kRed(196, 32, 38);
const QColor kBlue(36, 72, 156);

// Four colours a court wears: robe fill, trim (brocade, front opening, cuff), collar (also the
// jack's cap) and hair (also fringe, beard and moustache).
struct CourtColours {
    QColor robe;
    QColor robeTrim;
    QColor collar;
    QColor hair;
};

// Each suit dresses its courts a little differently so that no two of the twelve look alike.
CourtColours colours(Suit suit, int value) {
    // "pointed" pairs spades with diamonds, so each colour has one pointed and one plain suit.
    // Example: jack of hearts, red and not pointed, gives a gold robe, blue trim and collar, and
    // light hair. King of spades takes the default branch and gets a blue robe, gold trim, white
    // collar and grey hair. The default case covers every value other than 11 and 12.
    const bool red = isRedSuit(suit);
    const bool pointed = suit == Suit::Spades || suit == Suit::Diamonds;
    const QColor mainRobe = red ? kRed : kBlue;
    const QColor otherRobe = red ? kBlue : kRed;
    switch (value) {
        case 11:
            return {pointed ? mainRobe : kGold, pointed ? kGold : otherRobe, otherRobe,
                    pointed ? QColor(120, 72, 30) : QColor(200, 140, 50)};
        case 12:
            return {pointed ? otherRobe : mainRobe, kGold, Qt::white,
                    pointed ? QColor(90, 56, 30) : QColor(232, 186, 70)};
        default:
            return {mainRobe, kGold, Qt::white,
                    pointed ? QColor(210, 210, 214) : QColor(150, 96, 48)};
    }
}

// The robe reaches y 53. Scaling by 49/48 puts that near 54.1, just past drawHalf's clip at the
// panel's middle (53), so the two halves meet with no gap.
void drawRobe(QPainter& p, const CourtColours& c, int value) {
    QPainterPath robe;
    robe.moveTo(2, 53);
    robe.lineTo(2.5, 43);
    robe.cubicTo(3, 37, 9, 33.5, 17, 32);
    robe.lineTo(31, 32);
    robe.cubicTo(39, 33.5, 45, 37, 45.5, 43);
    robe.lineTo(46, 53);
    robe.closeSubpath();
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(c.robe);
    p.drawPath(robe);

    // Brocade: small lozenges of the trim colour woven over the cloth.
    p.save();
    // IntersectClip keeps drawHalf's half-panel clip as well, so lozenges crossing the robe's edge
    // are cut at its outline. restore drops this clip before the front opening and collar are
    // drawn.
    p.setClipPath(robe, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    QColor weave = c.robeTrim;
    weave.setAlpha(170);
    p.setBrush(weave);
    for (int row = 0; row < 5; ++row) {
        // Rows are 4.5 apart from y 37. Even rows start at x 8 and odd rows at 5, a shift of half
        // the 6-unit step, which staggers the lozenges.
        const double y = 37 + row * 4.5;
        for (double x = (row % 2 ? 5.0 : 8.0); x < 46; x += 6) {
            p.drawPolygon(QPolygonF({{x, y - 1.5}, {x + 1.2, y}, {x, y + 1.5}, {x - 1.2, y}}));
        }
    }
    p.restore();

    // A trimmed front opening down the middle of the robe.
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(c.robeTrim);
    p.drawPolygon(QPolygonF({{20.5, 33}, {27.5, 33}, {29.5, 53}, {18.5, 53}}));
    p.setPen(QPen(kInk, 0.5));
    // Short diagonal stitches every 4 units, at y 37, 41, 45 and 49.
    for (double y = 37; y < 53; y += 4) p.drawLine(QPointF(22.5, y), QPointF(25.5, y + 2));

    // Ermine collar for the crowned courts, a plain coloured one for the jack.
    QPainterPath collar;
    collar.moveTo(12, 33.8);
    collar.cubicTo(18, 40, 30, 40, 36, 33.8);
    collar.cubicTo(30, 31, 18, 31, 12, 33.8);
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(c.collar);
    p.drawPath(collar);
    // Any value but 11 gets the ermine spots, which here means queen and king.
    if (value != 11) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (double x : {16.0, 20.5, 27.5, 32.0}) p.drawEllipse(QPointF(x, 35), 0.7, 0.9);
    }
}

// The hand that holds the court's attribute, with the sleeve's cuff.
void drawHand(QPainter& p, const CourtColours& c, QPointF at) {
    // The cuff is drawn first so the hand's ellipse covers the cuff's upper edge.
    p.setPen(QPen(kInk, 0.5));
    p.setBrush(c.robeTrim);
    p.drawRoundedRect(QRectF(at.x() - 3.4, at.y() + 1.6, 6.8, 2.6), 1, 1);
    p.setBrush(kSkin);
    p.drawEllipse(at, 2.6, 2.2);
}

void drawHead(QPainter& p, const CourtColours& c, int value) {
    // Parts are layered back to front: hair, neck, face, the jack's fringe or the king's beard,
    // then the features, so each one paints over the last.
    const QPointF centre(24, 21);
    // Hair behind the face: long for the queen, full for the king, short for the jack.
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(c.hair);
    // The else branch covers every value other than 12 and 13, which here means the jack.
    if (value == 12) {
        QPainterPath hair;
        hair.moveTo(15, 16);
        hair.cubicTo(12, 24, 12, 30, 15, 34);
        hair.lineTo(33, 34);
        hair.cubicTo(36, 30, 36, 24, 33, 16);
        hair.closeSubpath();
        p.drawPath(hair);
    } else if (value == 13) {
        p.drawEllipse(QRectF(15, 12, 18, 20));
    } else {
        // The jack's page-boy bob, cut straight at the jaw.
        QPainterPath bob;
        bob.moveTo(15.5, 27);
        bob.cubicTo(13.5, 12, 34.5, 12, 32.5, 27);
        bob.cubicTo(31, 28.5, 29, 28.5, 28, 27.5);
        bob.lineTo(20, 27.5);
        bob.cubicTo(19, 28.5, 17, 28.5, 15.5, 27);
        bob.closeSubpath();
        p.drawPath(bob);
    }

    // The neck keeps the 0.6 ink pen set above and is drawn before the face, so the face ellipse
    // covers its top edge.
    p.setBrush(QColor(236, 196, 156));
    p.drawRect(QRectF(21.5, 27, 5, 5));
    p.setBrush(kSkin);
    p.drawEllipse(centre, 7, 8.5);

    if (value == 11) {
        // The fringe under the cap.
        p.setBrush(c.hair);
        QPainterPath fringe;
        fringe.moveTo(17, 18);
        fringe.cubicTo(18, 12, 30, 12, 31, 18);
        fringe.cubicTo(27, 15.5, 21, 15.5, 17, 18);
        fringe.closeSubpath();
        p.drawPath(fringe);
    }
    if (value == 13) {
        // The king's beard and moustache.
        QPainterPath beard;
        beard.moveTo(17.5, 22);
        beard.cubicTo(17.5, 31, 21, 33.5, 24, 33.5);
        beard.cubicTo(27, 33.5, 30.5, 31, 30.5, 22);
        beard.cubicTo(28, 27.5, 20, 27.5, 17.5, 22);
        p.setBrush(c.hair);
        p.drawPath(beard);
        // The moustache line is a darker shade of the hair colour, so it shows against the beard
        // behind it.
        p.setPen(QPen(c.hair.darker(140), 1.0));
        p.drawLine(QPointF(21, 25.3), QPointF(27, 25.3));
    }

    // Face: brows, eyes, nose and mouth.
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(QPointF(19.8, 17.6), QPointF(22.4, 17.2));
    p.drawLine(QPointF(25.6, 17.2), QPointF(28.2, 17.6));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(21.2, 19.6), 0.9, 0.8);
    p.drawEllipse(QPointF(26.8, 19.6), 0.9, 0.8);
    p.setPen(QPen(QColor(170, 110, 80), 0.6));
    p.drawLine(QPointF(24, 20), QPointF(23.3, 23));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(24, 25.4), 1.6, 0.75);
    if (value == 12) {
        // Alpha 150 lets the skin show through the queen's cheeks.
        p.setBrush(QColor(240, 150, 140, 150));
        p.drawEllipse(QPointF(19.8, 23), 1.4, 1.0);
        p.drawEllipse(QPointF(28.2, 23), 1.4, 1.0);
    }
}

void drawHeadwear(QPainter& p, const CourtColours& c, Suit suit, int value) {
    // This gold pen and brush serve both crowns; the jack's branch sets its own.
    p.setPen(QPen(kGoldDark, 0.6));
    p.setBrush(kGold);
    if (value == 13) {
        QPainterPath crown;
        crown.moveTo(15.5, 14);
        crown.lineTo(14.5, 3.5);
        crown.lineTo(19, 8.5);
        crown.lineTo(21.5, 1.5);
        crown.lineTo(24, 7.5);
        crown.lineTo(26.5, 1.5);
        crown.lineTo(29, 8.5);
        crown.lineTo(33.5, 3.5);
        crown.lineTo(32.5, 14);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(24, 11.3), 1.4, 1.4);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(19, 11.5), 1.0, 1.0);
        p.drawEllipse(QPointF(29, 11.5), 1.0, 1.0);
    } else if (value == 12) {
        QPainterPath crown;
        crown.moveTo(16.5, 14);
        crown.cubicTo(16, 9, 18.5, 6, 20, 9);
        crown.cubicTo(21, 5, 27, 5, 28, 9);
        crown.cubicTo(29.5, 6, 32, 9, 31.5, 14);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // One pearl tops each of the queen's three arches.
        for (const QPointF& pearl : {QPointF(20, 7.8), QPointF(24, 4.8), QPointF(28, 7.8)})
            p.drawEllipse(pearl, 1.2, 1.2);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(24, 11), 1.3, 1.5);
    } else {
        // The jack's flat cap with a feather in the suit's colour.
        QPainterPath feather;
        // The feather is drawn before the cap so the cap covers its base. It is red for red suits
        // and green otherwise.
        feather.moveTo(29, 10);
        feather.cubicTo(34, 2, 40, 1, 42, 2);
        feather.cubicTo(38, 5, 34, 9, 30, 12);
        feather.closeSubpath();
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(isRedSuit(suit) ? kRed : QColor(60, 120, 70));
        p.drawPath(feather);
        p.setBrush(c.collar);
        p.drawEllipse(QRectF(13.5, 7.5, 21, 7.5));
        p.setBrush(kGold);
        p.drawRect(QRectF(16.5, 12.2, 15, 2.4));
    }
}

// What each court holds at its side: the king's sceptre, the queen's flower, the jack's halberd.
void drawAttribute(QPainter& p, Suit suit, int value) {
    // The king's sceptre and the queen's flower stand at the left (x 7 to 9.5), and the jack's
    // halberd at the right (x 41). drawHalf puts the hand and the pip to match.
    if (value == 13) {
        p.setPen(QPen(kGoldDark, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 53), QPointF(7, 17));
        p.setPen(QPen(kGoldDark, 0.6));
        p.setBrush(kGold);
        p.drawEllipse(QPointF(7, 15), 2.6, 2.6);
        p.drawLine(QPointF(7, 12.4), QPointF(7, 9.5));
        p.drawLine(QPointF(5.6, 10.8), QPointF(8.4, 10.8));
    } else if (value == 12) {
        p.setPen(QPen(QColor(40, 120, 50), 1.1));
        p.drawLine(QPointF(8, 46), QPointF(9.5, 30));
        p.setPen(QPen(kInk, 0.4));
        p.setBrush(isRedSuit(suit) ? kRed : QColor(240, 200, 60));
        for (int petal = 0; petal < 5; ++petal) {
            p.save();
            p.translate(9.5, 28);
            // Five petals 72° apart make one full turn. translate and rotate sit inside
            // save/restore, so each petal starts from the flower's centre.
            p.rotate(petal * 72);
            p.drawEllipse(QPointF(0, -2.1), 1.4, 2.0);
            p.restore();
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(9.5, 28), 1.1, 1.1);
    } else {
        p.setPen(QPen(QColor(110, 70, 30), 1.3));
        p.drawLine(QPointF(41, 53), QPointF(41, 14));
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(QColor(200, 204, 212));
        QPainterPath blade;
        blade.moveTo(41, 8);
        blade.lineTo(43, 15);
        blade.cubicTo(46.5, 14, 47, 19, 46, 21);
        blade.lineTo(41, 18);
        blade.lineTo(36, 21);
        blade.cubicTo(35, 19, 35.5, 14, 39, 15);
        blade.closeSubpath();
        p.drawPath(blade);
    }
}

void drawHalf(QPainter& p, Suit suit, int value) {
    const CourtColours c = colours(suit, value);
    p.save();
    // The clip is set before scaling, so it is in panel units: the top 49 x 53 of the panel.
    p.setClipRect(QRectF(0, 0, kPanel.width(), kPanel.height() / 2));
    // 49 / 48 ≈ 1.021, so the figure's x 48 meets the panel's right edge.
    const qreal scale = kPanel.width() / 48.0;
    p.scale(scale, scale);
    drawRobe(p, c, value);
    drawAttribute(p, suit, value);
    // The hand is drawn after the attribute so it covers the shaft. It sits at x 41 on the jack's
    // halberd, x 7 on the king's sceptre, and x 8.5 near the queen's stem.
    drawHand(p, c, value == 11 ? QPointF(41, 44) : QPointF(value == 12 ? 8.5 : 7, 44));
    drawHead(p, c, value);
    drawHeadwear(p, c, suit, value);
    // The pip goes on the side away from the attribute: left for the jack, right for queen and
    // king.
    const bool pipOnLeft = value == 11;
    drawPip(p, suit, QPointF(pipOnLeft ? 7 : 41, 7), 9);
    p.restore();
}

}  // namespace

void drawCourtPanel(QPainter& painter, Suit suit, int value) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(253, 246, 226));
    // The panel is filled before the origin moves, so kPanel is still in card coordinates here.
    painter.drawRect(kPanel);

    painter.translate(kPanel.topLeft());
    drawHalf(painter, suit, value);
    painter.save();
    // Translating to (w, h) and then rotating 180° maps (x, y) to (w - x, h - y). drawHalf's
    // top-half clip therefore covers the bottom half.
    painter.translate(kPanel.width(), kPanel.height());
    painter.rotate(180);
    drawHalf(painter, suit, value);
    painter.restore();

    // The middle line is drawn after both halves so it covers their join.
    painter.setPen(QPen(suitColor(suit), 0.6));
    painter.drawLine(QPointF(1.5, kPanel.height() / 2),
                     QPointF(kPanel.width() - 1.5, kPanel.height() / 2));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(suitColor(suit), 1.0));
    // From here on, rectangles are relative to the panel's top-left because of the translate at
    // the top.
    painter.drawRect(QRectF(0, 0, kPanel.width(), kPanel.height()));
    painter.setPen(QPen(kGold, 0.7));
    painter.drawRect(QRectF(1.5, 1.5, kPanel.width() - 3, kPanel.height() - 3));
    painter.restore();
}
