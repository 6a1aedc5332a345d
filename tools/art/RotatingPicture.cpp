/*
 * Paints a 128-pixel square wheel on a transparent image. The origin is moved to the centre, so
 * every layer draws around (0, 0). The layers go rays, gold ring, green face, suit pips and centre
 * star, each covering the inner part of the one before.
 */
#include "RotatingPicture.h"

#include "Suits.h"

#include <QConicalGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int kSide = 128;
const QColor kGold(232, 184, 48);
const QColor kGoldDark(160, 110, 20);

void drawRays(QPainter& p) {
    // Twelve rays at 30-degree steps span radius 34 to 62. Rays 0, 3, 6 and 9 are red, so red
    // falls at the four quarter positions. The ring drawn next hides their inner ends up to radius
    // 44.
    for (int ray = 0; ray < 12; ++ray) {
        p.save();
        p.rotate(ray * 30);
        QPolygonF shape({{0, -62}, {6.5, -40}, {0, -34}, {-6.5, -40}});
        p.setPen(QPen(kGoldDark, 1.0));
        p.setBrush(ray % 3 == 0 ? QColor(214, 40, 50) : kGold);
        p.drawPolygon(shape);
        p.restore();
    }
}

void drawRing(QPainter& p) {
    QConicalGradient metal(0, 0, 45);
    metal.setColorAt(0, QColor(255, 228, 130));
    metal.setColorAt(0.25, kGold);
    metal.setColorAt(0.5, QColor(255, 228, 130));
    metal.setColorAt(0.75, kGold);
    metal.setColorAt(1, QColor(255, 228, 130));
    p.setPen(QPen(kGoldDark, 1.4));
    p.setBrush(metal);
    p.drawEllipse(QPointF(0, 0), 44, 44);
    QRadialGradient face(QPointF(-8, -8), 44);
    face.setColorAt(0, QColor(40, 120, 78));
    face.setColorAt(1, QColor(16, 70, 44));
    p.setBrush(face);
    p.drawEllipse(QPointF(0, 0), 36, 36);
}

void drawSuits(QPainter& p) {
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // Rotating by 90 degrees per suit places each disc at a quarter of the face and turns its pip
    // with it, so every pip points outward.
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.rotate(k * 90);
        p.setPen(QPen(kGoldDark, 1.0));
        p.setBrush(QColor(255, 252, 240));
        p.drawEllipse(QPointF(0, -22), 11, 11);
        drawPip(p, suits[k], QPointF(0, -22), 14);
        p.restore();
    }
}

void drawBoss(QPainter& p) {
    QRadialGradient boss(QPointF(-2, -2), 8);
    boss.setColorAt(0, QColor(255, 240, 170));
    boss.setColorAt(1, kGold);
    p.setPen(QPen(kGoldDark, 1.0));
    p.setBrush(boss);
    QPolygonF star;
    for (int corner = 0; corner < 8; ++corner) {
        // The corners alternate between radius 9 and 3.5 every 45 degrees, giving four long points
        // with short notches between them.
        const qreal r = corner % 2 ? 3.5 : 9;
        star << QTransform().rotate(corner * 45).map(QPointF(0, -r));
    }
    p.drawPolygon(star);
}

}  // namespace

QImage rotatingPicture() {
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kSide / 2.0, kSide / 2.0);
    drawRays(p);
    drawRing(p);
    drawSuits(p);
    drawBoss(p);
    return picture;
}
