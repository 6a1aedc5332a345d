/*
 * Draws a playing card onto blankCard. An ace gets one large centred pip, 2 to 10 get pips placed
 * from a fixed layout, and courts get the framed court panel. The corner indices are drawn last on
 * every card, over the face.
 */
#include "PokerCards.h"

#include "CardFrame.h"
#include "CourtFigures.h"

#include <QPainter>

#include <vector>

namespace {

// Pip places on the classic grid: column -1 left, 0 centre, 1 right; row 0 top to 1 bottom.
struct PipPlace {
    // column is -1, 0 or 1 and is multiplied by kColumnStep to give an x offset of -15, 0 or 15
    // from the card's centre.
    int column;
    // A fraction of the way from kPipTop to kPipBottom.
    double row;
};

const std::vector<PipPlace>& pipLayout(int value) {
    // The table is indexed by value - 1 and only holds values 1 to 10. Entry 0 is empty because
    // drawAce draws the ace.
    static const std::vector<PipPlace> layouts[] = {
        {},
        {{0, 0}, {0, 1}},
        {{0, 0}, {0, 0.5}, {0, 1}},
        {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}},
        {{-1, 0},
         {1, 0},
         {-1, 1.0 / 3},
         {1, 1.0 / 3},
         {0, 0.5},
         {-1, 2.0 / 3},
         {1, 2.0 / 3},
         {-1, 1},
         {1, 1}},
        {{-1, 0},
         {1, 0},
         {0, 1.0 / 6},
         {-1, 1.0 / 3},
         {1, 1.0 / 3},
         {-1, 2.0 / 3},
         {1, 2.0 / 3},
         {0, 5.0 / 6},
         {-1, 1},
         {1, 1}},
    };
    return layouts[value - 1];
}

constexpr double kPipTop = 24;
constexpr double kPipBottom = 99;
constexpr double kColumnStep = 15;
constexpr double kPipHeight = 14;

void drawPips(QPainter& painter, Suit suit, int value) {
    const double middle = kCardHeight / 2.0;
    // Example, value 3: the middle pip has row 0.5, so y = 24 + 0.5 · 75 = 61.5, which is not
    // above 61.5 + 0.5, and it stays upright. The bottom pip at y 99 is drawn turned. The 0.5
    // margin keeps pips on the exact middle upright.
    for (const PipPlace& place : pipLayout(value)) {
        const QPointF centre(kCardWidth / 2.0 + place.column * kColumnStep,
                             kPipTop + place.row * (kPipBottom - kPipTop));
        drawPip(painter, suit, centre, kPipHeight, centre.y() > middle + 0.5);
    }
}

void drawAce(QPainter& painter, Suit suit) {
    const QPointF centre(kCardWidth / 2.0, kCardHeight / 2.0);
    if (suit == Suit::Spades) {
        // The ace of spades carries the deck's ornament: a large pip in a fine double ring.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(suitColor(suit), 0.8));
        // Two rings 2.5 apart round the large 40-high spade.
        painter.drawEllipse(centre, 30, 30);
        painter.drawEllipse(centre, 27.5, 27.5);
        drawPip(painter, suit, centre, 40);
        return;
    }
    drawPip(painter, suit, centre, 36);
}

}  // namespace

QImage pokerCard(Suit suit, int value) {
    QImage card = blankCard();
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dispatch: 1 is the ace, 2 to 10 get pips, and anything above 10 gets the court panel.
    if (value == 1) {
        drawAce(painter, suit);
    } else if (value <= 10) {
        drawPips(painter, suit, value);
    } else {
        drawCourtPanel(painter, suit, value);
    }
    drawCornerIndices(painter, rankText(value), suit);
    return card;
}
