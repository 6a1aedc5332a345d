// Every numbered picture and icon is built into the game at its size, and the card picture
// rule turns card face, position and value into the number of the right picture.
#include "resources/Pictures.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PictureRange {
    int first;
    int last;
    QSize size;
};

const PictureRange kPictures[] = {
    {143, 194, {80, 123}},   // playing cards
    {280, 292, {80, 123}},   // digit cards
    {258, 266, {162, 135}},  // portraits
    {272, 272, {60, 37}},    // cheering face
    {273, 273, {49, 30}},    // sad face
    {274, 274, {70, 42}},    // neutral picture
    {278, 278, {280, 282}},  // logo
};

bool hasRedInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
        }
    return false;
}

}  // namespace

TEST(Pictures, everyNumberedPictureIsAnOpaqueBitmapOfItsSize) {
    for (const PictureRange& range : kPictures)
        for (int id = range.first; id <= range.last; ++id) {
            const QImage image = resourcePicture(id);
            EXPECT_EQ(image.size(), range.size) << "picture " << id;
            EXPECT_FALSE(image.hasAlphaChannel()) << "picture " << id;
        }
}

TEST(Pictures, numbersBesideTheTableGiveNoPicture) {
    for (int id : {-1, 0, 142, 195, 225, 257, 267, 271, 275, 277, 279, 293})
        EXPECT_TRUE(resourcePicture(id).isNull()) << "picture " << id;
}

TEST(Pictures, noTwoPicturesAreTheSame) {
    std::vector<std::pair<int, QImage>> seen;
    for (const PictureRange& range : kPictures)
        for (int id = range.first; id <= range.last; ++id) {
            const QImage image = resourcePicture(id);
            for (const auto& [other, earlier] : seen)
                EXPECT_NE(image, earlier) << "pictures " << other << " and " << id;
            seen.emplace_back(id, image);
        }
}

TEST(Pictures, pipCardsAreRedForHeartsAndDiamondsOnly) {
    struct SuitRange {
        int ace;
        bool red;
    };
    for (const SuitRange suit :
         {SuitRange{143, false}, SuitRange{156, false}, SuitRange{169, true}, SuitRange{182, true}})
        for (int value = 1; value <= 10; ++value) {
            const int id = suit.ace + value - 1;
            EXPECT_EQ(hasRedInk(resourcePicture(id)), suit.red) << "picture " << id;
        }
}

TEST(Pictures, iconsAreThirtyTwoPixelsSquare) {
    for (int id = 225; id <= 234; ++id) {
        const QIcon icon = resourceIcon(id);
        ASSERT_FALSE(icon.isNull()) << "icon " << id;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32))) << "icon " << id;
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << "icon " << id;
        EXPECT_TRUE(image.hasAlphaChannel()) << "icon " << id;
    }
    for (int id : {0, 224, 235, 143}) EXPECT_TRUE(resourceIcon(id).isNull()) << "icon " << id;
}

TEST(Pictures, rotatingPictureBesideTheGameIsASquareOnAClearBackground) {
    // The game opens it from its working directory, where the build puts it.
    const QImage wheel(QStringLiteral("rotate.png"));
    ASSERT_FALSE(wheel.isNull());
    EXPECT_EQ(wheel.width(), wheel.height());
    ASSERT_TRUE(wheel.hasAlphaChannel());
    const int last = wheel.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(wheel.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
}

TEST(Pictures, cardPictureRule) {
    struct Case {
        int cardFace;
        int position;
        int value;
        int picture;
    };
    const Case cases[] = {
        // Poker faces: spades, hearts, clubs, diamonds at positions 1 to 4.
        {0, 1, 1, 156},
        {0, 1, 13, 168},
        {0, 2, 1, 182},
        {0, 2, 13, 194},
        {0, 3, 1, 143},
        {0, 3, 13, 155},
        {0, 4, 1, 169},
        {0, 4, 13, 181},
        {0, 2, 7, 188},
        // Digit faces: the same picture at every position, for any non-zero setting.
        {1, 1, 1, 280},
        {1, 2, 7, 286},
        {1, 4, 7, 286},
        {1, 3, 13, 292},
        {2, 1, 5, 284},
        // No picture for a card without a value or outside the four positions.
        {0, 1, 0, 0},
        {1, 1, 0, 0},
        {0, 4, 14, 0},
        {1, 2, 14, 0},
        {0, 0, 5, 0},
        {0, 5, 5, 0},
        {1, 0, 5, 0},
        {1, 5, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardPictureResource(c.cardFace, c.position, c.value), c.picture)
            << "face " << c.cardFace << " position " << c.position << " value " << c.value;
}
