/*
 * Keeps one drawing scale in file state; newPicture reads it at each call to set both the pixel
 * size and the device pixel ratio of the transparent image it returns.
 */
#include "Canvas.h"

#include <QColor>

namespace {

int scaleNow = 1;

}  // namespace

void setDrawingScale(int scale) {
    scaleNow = scale;
}

int drawingScale() {
    return scaleNow;
}

QImage newPicture(int width, int height) {
    QImage picture(width * scaleNow, height * scaleNow, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scaleNow);
    picture.fill(Qt::transparent);
    return picture;
}
