/*
 * Paints the small result pictures: a cheering face and a sad face on transparent images, and a
 * flat-coloured neutral picture. Each face squeezes its x axis about the picture's centre with
 * narrowAbout before drawing, so shapes drawn round come out narrower and look round once
 * stretched on the table. The faces share a shaded disc helper and a four-pointed sparkle helper,
 * and they set their own pens and brushes for each feature.
 */
#include "ResultFaces.h"

#include "Canvas.h"
#include "CardFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The game stretches these pictures over a control about 2.4 times as wide as it is high;
// drawing them narrower by this much keeps the faces round on the table.
constexpr qreal kWidthOnTable = 0.7;
const QColor kInk(70, 40, 20);

// The faces stand on a transparent ground, so they sit on the table seamlessly.
QImage plain(int width, int height) {
    return newPicture(width, height);
}

// Maps x to centreX + 0.7 (x - centreX). In cheeringFace, a sparkle at x -5 lands at 30 + 0.7 x
// (-35) = 5.5, and one at 65 lands at 54.5, so points outside the 60-wide image still fall inside
// it. It must run before anything is drawn.
void narrowAbout(QPainter& painter, qreal centreX) {
    painter.translate(centreX, 0);
    painter.scale(kWidthOnTable, 1);
    painter.translate(-centreX, 0);
}

void drawFaceDisc(QPainter& painter, QPointF centre, qreal radius, QColor light, QColor dark) {
    // The gradient's centre is shifted up and left by about a third of the radius and reaches 1.3
    // radii. The light side therefore sits top left, and the rim stays mostly dark.
    QRadialGradient skin(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
    skin.setColorAt(0, light);
    skin.setColorAt(1, dark);
    painter.setBrush(skin);
    painter.setPen(QPen(dark.darker(140), 0.9));
    painter.drawEllipse(centre, radius, radius);
}

void drawSparkle(QPainter& painter, QPointF at, qreal size, QColor colour) {
    // The same concave four-point star as the backdrop sparkles, with its curves bent through the
    // centre.
    QPainterPath sparkle;
    sparkle.moveTo(at + QPointF(0, -size));
    sparkle.quadTo(at, at + QPointF(size, 0));
    sparkle.quadTo(at, at + QPointF(0, size));
    sparkle.quadTo(at, at + QPointF(-size, 0));
    sparkle.quadTo(at, at + QPointF(0, -size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(sparkle);
}

}  // namespace

QImage cheeringFace() {
    QImage picture = plain(60, 37);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    narrowAbout(p, 30);
    const QPointF c(30, 19);

    // Arms thrown up in cheer behind the face.
    p.setPen(QPen(QColor(214, 150, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The arms are drawn before the face disc, so the disc covers their inner ends. The circles at
    // their outer ends are the hands.
    p.drawLine(QPointF(19, 24), QPointF(10, 9));
    p.drawLine(QPointF(41, 24), QPointF(50, 9));
    p.setPen(QPen(QColor(190, 130, 20), 0.8));
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(QPointF(9.5, 7.5), 3.1, 3.1);
    p.drawEllipse(QPointF(50.5, 7.5), 3.1, 3.1);

    drawFaceDisc(p, c, 15, QColor(255, 236, 120), QColor(250, 186, 30));

    // Eyes shut with joy.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Upper-half arcs (0 to 180 degrees) make closed, upturned eyes.
    p.drawArc(QRectF(21.5, 12, 6, 5), 0, 180 * 16);
    p.drawArc(QRectF(32.5, 12, 6, 5), 0, 180 * 16);

    // An open mouth: a nearly flat upper lip from x 21.5 to 38.5 and a rounded lower edge down to
    // y 31, with a tongue ellipse inside.
    QPainterPath mouth;
    mouth.moveTo(21.5, 21);
    mouth.quadTo(30, 22.5, 38.5, 21);
    mouth.quadTo(37.5, 31, 30, 31);
    mouth.quadTo(22.5, 31, 21.5, 21);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(150, 30, 40));
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 110));
    p.drawEllipse(QPointF(30, 28.6), 4.2, 2.2);

    p.setBrush(QColor(255, 120, 100, 140));
    p.drawEllipse(QPointF(19.5, 21), 2.4, 1.6);
    p.drawEllipse(QPointF(40.5, 21), 2.4, 1.6);

    drawSparkle(p, QPointF(-5, 20), 3.5, QColor(240, 70, 90));
    drawSparkle(p, QPointF(65, 20), 3.5, QColor(60, 150, 230));
    drawSparkle(p, QPointF(5, 5), 2.5, QColor(90, 190, 90));
    drawSparkle(p, QPointF(55, 5), 2.5, QColor(250, 170, 30));
    drawSparkle(p, QPointF(3, 32), 2.2, QColor(160, 90, 220));
    drawSparkle(p, QPointF(57, 32), 2.2, QColor(240, 70, 90));
    return picture;
}

QImage sadFace() {
    QImage picture = plain(49, 30);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    narrowAbout(p, 24.5);
    const QPointF c(24.5, 15);
    drawFaceDisc(p, c, 12.5, QColor(250, 230, 150), QColor(222, 180, 70));

    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    // The brows slope up toward the middle.
    p.drawLine(QPointF(17, 9.5), QPointF(21.5, 8));
    p.drawLine(QPointF(32, 9.5), QPointF(27.5, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(20, 12.5), 1.4, 1.7);
    p.drawEllipse(QPointF(29, 12.5), 1.4, 1.7);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The arc from 20 to 160 degrees is the upper part of the ellipse, so it bows upward into a
    // frown.
    p.drawArc(QRectF(18.5, 19.5, 12, 7), 20 * 16, 140 * 16);

    // One tear running down the cheek.
    QPainterPath tear;
    // A teardrop from a point at y 15 that widens to a round bottom near y 20.6, under the right
    // eye.
    tear.moveTo(31, 15);
    tear.cubicTo(29.5, 18, 29.3, 20.5, 31, 20.6);
    tear.cubicTo(32.7, 20.5, 32.5, 18, 31, 15);
    p.setPen(QPen(QColor(40, 110, 200), 0.6));
    p.setBrush(QColor(110, 180, 250));
    p.drawPath(tear);
    return picture;
}

// The plain face of the window the game's colours were chosen for.
QImage neutralPicture() {
    QImage picture = plain(70, 42);
    // Filled with kTableFace and nothing else, so no narrowing is needed here.
    picture.fill(kTableFace);
    return picture;
}
