/*
 * Draws the game's icon and the profile icons on transparent ARGB canvases at four times their
 * final size, then shrinks them with smooth scaling. The application icon is a tilted card on
 * green felt. The profile icon crops the face of a portrait into a round badge ringed in the
 * profile's colour.
 */
#include "Icons.h"

#include "Portraits.h"
#include "Suits.h"
#include "TextPaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Icons are drawn four times larger and scaled down, which keeps their small edges clean.
constexpr int kIconSide = 32;
// 128 = 4 · kIconSide. Every coordinate in drawApplicationIcon is in this 128-unit box.
constexpr int kDrawSide = 128;

QImage canvas() {
    QImage image(kDrawSide, kDrawSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage shrink(const QImage& image, int side = kIconSide) {
    // The result is converted from premultiplied to plain ARGB32 after scaling.
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void drawApplicationIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient felt(0, 0, 0, kDrawSide);
    felt.setColorAt(0, QColor(50, 150, 92));
    felt.setColorAt(1, QColor(14, 72, 44));
    p.setPen(QPen(QColor(200, 150, 30), 5));
    p.setBrush(felt);
    p.drawRoundedRect(QRectF(3, 3, kDrawSide - 6, kDrawSide - 6), 22, 22);

    p.save();
    // The card is drawn centred on (64, 66) and tilted 12° anticlockwise, so its 72 x 100
    // rectangle extends ±36 and ±50 about that point.
    p.translate(64, 66);
    p.rotate(-12);
    p.setPen(QPen(QColor(90, 90, 100), 3));
    p.setBrush(QColor(255, 253, 246));
    p.drawRoundedRect(QRectF(-36, -50, 72, 100), 10, 10);
    drawPip(p, Suit::Hearts, QPointF(-22, -34), 18);
    // The final true is the same argument pokerCard passes for pips below the card's middle.
    drawPip(p, Suit::Spades, QPointF(22, 34), 18, true);
    const QPainterPath number =
        fittedText(QStringLiteral("24"), boldSans(), QRectF(-32, -20, 64, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 24, 36));
    p.drawPath(number);
    p.restore();
}

QImage applicationIcon(int side) {
    // Four times larger than asked, at the least the drawing's own 128 pixels.
    const int drawSide = std::max(kDrawSide, 4 * side);
    QImage image(drawSide, drawSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(double(drawSide) / kDrawSide, double(drawSide) / kDrawSide);
    drawApplicationIcon(p);
    p.end();
    return shrink(image, side);
}

QImage profileIcon(int profile) {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF badge(6, 6, kDrawSide - 12, kDrawSide - 12);
    QPainterPath round;
    round.addEllipse(badge);
    p.save();
    p.setClipPath(round);
    const QRectF face = portraitFaceBox();
    // The source rectangle is portraitFaceBox doubled, matching the 2 passed to portrait, so only
    // the face fills the clipped badge.
    p.drawImage(badge, portrait(profile, 2), QRectF(face.topLeft() * 2, face.size() * 2));
    p.restore();
    p.setBrush(Qt::NoBrush);
    // A 12-wide dark ring is drawn under a 7-wide ring on the same ellipse, leaving a dark edge
    // 2.5 wide on each side.
    p.setPen(QPen(profileColour(profile).darker(150), 12));
    p.drawEllipse(badge);
    p.setPen(QPen(profileColour(profile), 7));
    p.drawEllipse(badge);
    p.end();
    return shrink(image);
}
