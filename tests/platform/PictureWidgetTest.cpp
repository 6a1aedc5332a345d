#include "platform/PictureWidget.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QColor pixelAt(PictureWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

const QColor kBackground(10, 20, 30);

// A 100 x 80 picture control over a dark background, to tell painted from unpainted pixels.
class PictureControl : public ::testing::Test {
protected:
    PictureControl() {
        QPalette p = widget.palette();
        p.setColor(QPalette::Window, kBackground);
        widget.setPalette(p);
        widget.setAutoFillBackground(true);
        widget.resize(100, 80);
    }
    PictureWidget widget;
};

}  // namespace

// A kept picture shows at its own size from the top-left corner, and survives repaints.
TEST_F(PictureControl, keptPictureShowsAtItsOwnSize) {
    widget.setPicture(filled(30, 20, Qt::red));
    for (int repaint = 0; repaint < 2; ++repaint) {
        EXPECT_EQ(pixelAt(widget, 0, 0), QColor(Qt::red));
        EXPECT_EQ(pixelAt(widget, 29, 19), QColor(Qt::red));
        EXPECT_EQ(pixelAt(widget, 31, 21), kBackground);
    }
}

// The source is asked at every repaint, and its picture covers the whole control.
TEST_F(PictureControl, sourcePictureIsStretchedAndFollowsTheSource) {
    QColor colour = Qt::green;
    widget.setPicture(filled(30, 20, Qt::red));
    widget.setSource([&colour] { return filled(8, 8, colour); });
    EXPECT_EQ(pixelAt(widget, 1, 1), QColor(Qt::green));
    EXPECT_EQ(pixelAt(widget, 98, 78), QColor(Qt::green));
    colour = Qt::blue;
    EXPECT_EQ(pixelAt(widget, 50, 40), QColor(Qt::blue));
}

// A source without a picture leaves the kept picture visible.
TEST_F(PictureControl, nullSourcePictureShowsNothing) {
    widget.setPicture(filled(30, 20, Qt::red));
    widget.setSource([] { return QImage(); });
    EXPECT_EQ(pixelAt(widget, 5, 5), QColor(Qt::red));
    EXPECT_EQ(pixelAt(widget, 60, 60), kBackground);
}

// A drawing covers the control until the picture is set again or the drawing is cleared.
TEST_F(PictureControl, drawingLastsUntilThePictureIsSetOrTheDrawingCleared) {
    widget.setPicture(filled(30, 20, Qt::red));
    widget.drawStretched(filled(4, 4, Qt::yellow));
    EXPECT_EQ(pixelAt(widget, 5, 5), QColor(Qt::yellow));
    EXPECT_EQ(pixelAt(widget, 95, 75), QColor(Qt::yellow));

    widget.setPicture(filled(30, 20, Qt::red));
    EXPECT_TRUE(widget.drawing().isNull());
    EXPECT_EQ(pixelAt(widget, 5, 5), QColor(Qt::red));

    widget.drawStretched(filled(4, 4, Qt::yellow));
    widget.clearDrawing();
    EXPECT_EQ(pixelAt(widget, 95, 75), kBackground);
}

// Nothing set: the control shows only its background.
TEST_F(PictureControl, nullPicturesPaintNothing) {
    widget.setPicture(QImage());
    widget.drawStretched(QImage());
    EXPECT_EQ(pixelAt(widget, 0, 0), kBackground);
    EXPECT_EQ(pixelAt(widget, 99, 79), kBackground);
}
