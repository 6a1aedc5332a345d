/*
 * Builds the parts every card face shares: a white rounded card on a transparent picture, the
 * corner indices drawn once and then again half a turn round, and the rank label for a value.
 */
#include "CardFrame.h"

#include "Canvas.h"
#include "TextPaths.h"

#include <QPainter>

QImage blankCard() {
    // Transparent round the corners, so the card sits on any window face.
    QImage card = newPicture(kCardWidth, kCardHeight);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 120, 128), 1.0));
    painter.setBrush(Qt::white);
    // Inset by half a pixel so the 1-wide border covers whole pixels at scale 1 instead of
    // blurring across two.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 6, 6);
    return card;
}

void drawCornerIndices(QPainter& painter, const QString& rank, Suit suit) {
    const QPainterPath rankShape = fittedText(rank, boldSerif(), QRectF(2.5, 4, 11, 11));
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        // Translating to the far corner and then rotating 180° maps (x, y) to (80 - x, 123 - y).
        // The same shapes therefore land upside down in the bottom-right, and restore undoes the
        // turn.
        if (turn == 1) {
            painter.translate(kCardWidth, kCardHeight);
            painter.rotate(180);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(suitColor(suit));
        painter.drawPath(rankShape);
        drawPip(painter, suit, QPointF(8, 22.5), 9);
        painter.restore();
    }
}

QString rankText(int value) {
    static const char* const ranks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
    // value must be 1 to 13: 1 gives "A", 10 gives "10", 13 gives "K".
    return QString::fromLatin1(ranks[value - 1]);
}
