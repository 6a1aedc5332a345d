#include "platform/LightPalette.h"

#include <QColor>

QPalette lightPalette() {
    // Every other colour follows from the face: black text, white fields, lighter and darker
    // shades for the frames.
    QPalette palette(QColor(239, 239, 239));
    palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    return palette;
}
