/*
 * Builds the 280 x 282 logo on a picture sized by the drawing scale. The order is felt, then the
 * fan of four poker cards, then the title, and each layer paints over the last. The big "24"
 * therefore sits across the lower part of the fanned cards.
 */
#include "Logo.h"

#include "Canvas.h"
#include "CardFrame.h"
#include "PokerCards.h"
#include "TextPaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 282;
const QColor kGold(240, 196, 64);
const QColor kGoldDark(150, 100, 16);

void drawFelt(QPainter& p) {
    const QRectF table(3, 3, kWidth - 6, kHeight - 6);
    // The glow is centred at 40 % of the height with a radius of 0.75 of the width, so the felt
    // darkens towards the corners.
    QRadialGradient felt(QPointF(kWidth / 2.0, kHeight * 0.4), kWidth * 0.75);
    felt.setColorAt(0, QColor(46, 140, 88));
    felt.setColorAt(1, QColor(12, 64, 40));
    p.setPen(QPen(kGoldDark, 3));
    p.setBrush(felt);
    p.drawRoundedRect(table, 26, 26);
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(table.adjusted(8, 8, -8, -8), 19, 19);
}

// 8, 3, 8, 3 is the classic hard 24: 8 / (3 - 8 / 3).
void drawCardFan(QPainter& p) {
    // Each card in the fan is a suit, a value and a turn in degrees about the shared pivot.
    struct FanCard {
        Suit suit;
        int value;
        qreal angle;
    };
    // The angles step by 18°, symmetric about upright.
    const FanCard fan[] = {{Suit::Spades, 8, -27},
                           {Suit::Hearts, 3, -9},
                           {Suit::Clubs, 8, 9},
                           {Suit::Diamonds, 3, 27}};
    // The pivot lies below the cards. Each card spans y -128 to -5 relative to it, so turning
    // about the pivot spreads the tops apart like a held hand.
    const QPointF pivot(kWidth / 2.0, 150);
    for (const FanCard& card : fan) {
        p.save();
        p.translate(pivot);
        p.rotate(card.angle);
        const QRectF place(-kCardWidth * 0.5, -128, kCardWidth, kCardHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow is drawn before the clip is set, so it can fall outside the card's outline.
        p.drawRoundedRect(place.translated(3, 3), 6, 6);
        // Clip to the card's own rounded outline so the table face at its corners stays off the
        // felt.
        QPainterPath outline;
        outline.addRoundedRect(place.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setClipPath(outline);
        // The target rectangle is in logical units, so card pictures made at any drawing scale
        // fill the same place.
        p.drawImage(place, pokerCard(card.suit, card.value));
        p.restore();
    }
}

void drawTitle(QPainter& p) {
    const QPainterPath number =
        fittedText(QStringLiteral("24"), boldSerif(), QRectF(70, 116, 140, 64));
    // A 7-wide dark outline is drawn under the gold fill, which then covers its inner half and
    // leaves a thick dark edge.
    p.setPen(QPen(QColor(60, 20, 10), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(number);
    // The gradient runs top to bottom over the number's own box, y 116 to 180.
    QLinearGradient gold(0, 116, 0, 180);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1, QColor(200, 120, 20));
    p.setPen(QPen(QColor(255, 250, 220), 1.2));
    p.setBrush(gold);
    p.drawPath(number);

    const QPainterPath name =
        fittedText(QStringLiteral("Zorbanix"), boldSerif(), QRectF(45, 202, 190, 28));
    p.setPen(QPen(QColor(10, 40, 24), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 225));
    p.drawPath(name);

    p.setPen(QPen(kGold, 1.2));
    p.drawLine(QPointF(50, 193), QPointF(230, 193));
    p.drawLine(QPointF(50, 239), QPointF(230, 239));
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int k = 0; k < 4; ++k) {
        // Four badges 30 apart from x 95 to 185, centred on 140, the logo's middle.
        const QPointF at(95 + k * 30, 254);
        p.setPen(QPen(kGoldDark, 1));
        p.setBrush(QColor(255, 252, 240));
        p.drawEllipse(at, 8.5, 8.5);
        drawPip(p, suits[k], at, 10);
    }
}

}  // namespace

QImage logo() {
    QImage picture = newPicture(kWidth, kHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawFelt(p);
    drawCardFan(p);
    drawTitle(p);
    return picture;
}
