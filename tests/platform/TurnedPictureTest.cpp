#include "platform/TurnedPicture.h"
#include "support/QuadrantPicture.h"

#include <QColor>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct TurnCase {
    int angle;
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

class TurnedPictureAngles : public ::testing::TestWithParam<TurnCase> {};

}  // namespace

// The picture is stretched over the box and turned clockwise about the box's centre.
TEST_P(TurnedPictureAngles, quadrantsMoveClockwise) {
    const TurnCase c = GetParam();
    const QImage frame = turnedPicture(quadrantPicture(20), QSize(60, 60), c.angle);
    ASSERT_EQ(frame.size(), QSize(60, 60));
    EXPECT_EQ(frame.pixelColor(15, 15), c.topLeft);
    EXPECT_EQ(frame.pixelColor(45, 15), c.topRight);
    EXPECT_EQ(frame.pixelColor(15, 45), c.bottomLeft);
    EXPECT_EQ(frame.pixelColor(45, 45), c.bottomRight);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedPictureAngles,
                         ::testing::Values(TurnCase{0, Qt::red, Qt::green, Qt::blue, Qt::yellow},
                                           TurnCase{90, Qt::blue, Qt::red, Qt::yellow, Qt::green},
                                           TurnCase{180, Qt::yellow, Qt::blue, Qt::green, Qt::red},
                                           TurnCase{270, Qt::green, Qt::yellow, Qt::red,
                                                    Qt::blue}));

// At 45 degrees the corners of the box lie outside the turned picture and stay clear.
TEST(TurnedPicture, cornersOutsideTheTurnedPictureStayTransparent) {
    const QImage frame = turnedPicture(quadrantPicture(20), QSize(60, 60), 45);
    EXPECT_EQ(frame.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(frame.pixelColor(58, 58).alpha(), 0);
    EXPECT_EQ(frame.pixelColor(30, 30).alpha(), 255);
}

// A picture that could not be loaded gives an empty frame of the box's size.
TEST(TurnedPicture, missingPictureGivesAnEmptyFrame) {
    const QImage frame = turnedPicture(QImage(), QSize(30, 30), 60);
    ASSERT_EQ(frame.size(), QSize(30, 30));
    for (const QPoint p : {QPoint(0, 0), QPoint(15, 15), QPoint(29, 29)})
        EXPECT_EQ(frame.pixelColor(p).alpha(), 0);
}
