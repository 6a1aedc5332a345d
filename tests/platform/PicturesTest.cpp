// Every numbered picture and icon is built into the game at its size, and the card picture
// rule turns card face, position and value into the number of the right picture.
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"

#include <QColor>
#include <QFile>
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
    bool clearCorners;  // transparent round the card, face or logo, so no light square shows
};

const PictureRange kPictures[] = {
    {picture::kClubsAce, picture::kHeartsKing, {80, 123}, true},           // playing cards
    {picture::kDigitOne, picture::kDigitThirteen, {80, 123}, true},        // digit cards
    {picture::kFirstPortrait, picture::kLastPortrait, {162, 135}, false},  // portraits
    {picture::kRightAnswer, picture::kRightAnswer, {60, 37}, true},        // cheering face
    {picture::kWrongAnswer, picture::kWrongAnswer, {49, 30}, true},        // sad face
    {picture::kNeutral, picture::kNeutral, {70, 42}, false},               // neutral picture
    {picture::kLogo, picture::kLogo, {280, 282}, true},                    // logo
};

bool hasRedInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
        }
    return false;
}

bool imageFormatPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

// Qt's own PNG reader reads the built-in pictures: no image format plugin is loaded for them.
// First in this program, before anything else reads a picture.
TEST(Pictures, builtInPicturesLoadNoImageFormatPlugin) {
    ASSERT_FALSE(imageFormatPluginLoaded());
    for (const PictureRange& range : kPictures)
        for (int id = range.first; id <= range.last; ++id)
            ASSERT_FALSE(resourcePicture(id).isNull()) << id;
    ASSERT_FALSE(resourceIcon(icon::kApplication).isNull());
    EXPECT_FALSE(imageFormatPluginLoaded());
}

// Each picture has its size, and a copy of twice as many pixels each way for a screen of
// twice the density, drawn at the same size; cards, faces and the logo have transparent
// corners, the portraits and the neutral picture none.
TEST(Pictures, everyNumberedPictureHasItsSizeAtBothDensities) {
    for (const PictureRange& range : kPictures)
        for (int id = range.first; id <= range.last; ++id) {
            const QImage image = resourcePicture(id);
            EXPECT_EQ(image.size(), range.size) << "picture " << id;
            EXPECT_EQ(image.devicePixelRatio(), 1.0) << "picture " << id;
            for (const qreal ratio : {1.5, 2.0, 3.0}) {
                const QImage sharp = resourcePicture(id, ratio);
                EXPECT_EQ(sharp.size(), range.size * 2) << "picture " << id;
                EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(range.size)) << "picture " << id;
            }
            const QImage sharp = resourcePicture(id, 2.0);
            for (const QImage& picture : {image, sharp}) {
                const int corner = picture.pixelColor(0, 0).alpha();
                const int centre =
                    picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha();
                EXPECT_EQ(corner, range.clearCorners ? 0 : 255) << "picture " << id;
                if (!range.clearCorners) {
                    EXPECT_EQ(centre, 255) << "picture " << id;
                }
            }
        }
}

TEST(Pictures, numbersBesideTheTableGiveNoPicture) {
    for (int id : {-1, 0, picture::kClubsAce - 1, picture::kHeartsKing + 1, icon::kApplication,
                   picture::kFirstPortrait - 1, picture::kLastPortrait + 1,
                   picture::kRightAnswer - 1, picture::kNeutral + 1, picture::kLogo - 1,
                   picture::kLogo + 1, picture::kDigitThirteen + 1})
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
         {SuitRange{picture::kClubsAce, false}, SuitRange{picture::kSpadesAce, false},
          SuitRange{picture::kDiamondsAce, true}, SuitRange{picture::kHeartsAce, true}})
        for (int value = 1; value <= 10; ++value) {
            const int id = suit.ace + value - 1;
            EXPECT_EQ(hasRedInk(resourcePicture(id)), suit.red) << "picture " << id;
        }
}

TEST(Pictures, iconsAreThirtyTwoPixelsSquare) {
    for (int id = icon::kApplication; id <= icon::kLastProfile; ++id) {
        const QIcon icon = resourceIcon(id);
        ASSERT_FALSE(icon.isNull()) << "icon " << id;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32))) << "icon " << id;
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << "icon " << id;
        EXPECT_TRUE(image.hasAlphaChannel()) << "icon " << id;
    }
    for (int id : {0, icon::kApplication - 1, icon::kLastProfile + 1, picture::kClubsAce})
        EXPECT_TRUE(resourceIcon(id).isNull()) << "icon " << id;
}

// Profile i shows the i-th profile icon and the i-th portrait; the nine fill their ranges.
TEST(Pictures, profilesTakeIconAndPortraitInProfileOrder) {
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(icon::profile(i), icon::kFirstProfile + i);
        EXPECT_EQ(picture::portrait(i), picture::kFirstPortrait + i);
    }
    EXPECT_EQ(icon::profile(8), icon::kLastProfile);
    EXPECT_EQ(picture::portrait(8), picture::kLastPortrait);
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
        {0, 1, 1, picture::kSpadesAce},
        {0, 1, 13, picture::kSpadesAce + 12},
        {0, 2, 1, picture::kHeartsAce},
        {0, 2, 13, picture::kHeartsKing},
        {0, 3, 1, picture::kClubsAce},
        {0, 3, 13, picture::kClubsAce + 12},
        {0, 4, 1, picture::kDiamondsAce},
        {0, 4, 13, picture::kDiamondsAce + 12},
        {0, 2, 7, picture::kHeartsAce + 6},
        // Digit faces: the same picture at every position, for any non-zero setting.
        {1, 1, 1, picture::kDigitOne},
        {1, 2, 7, picture::kDigitOne + 6},
        {1, 4, 7, picture::kDigitOne + 6},
        {1, 3, 13, picture::kDigitThirteen},
        {2, 1, 5, picture::kDigitOne + 4},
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
