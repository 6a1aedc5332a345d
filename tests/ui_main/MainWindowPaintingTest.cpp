#include "platform/PictureWidget.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/TableDirectory.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/MainTable.h"
#include "ui/main/MainWindowGeometry.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a picture control shows for a picture stretched over it, the way the game draws it.
QImage stretched(QSize size, int resource) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), resourcePicture(resource));
    return image;
}

QImage shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool sameOpaquePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (b.pixelColor(x, y).alpha() == 255 && a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// The window of a game started in a fresh store, shown on a screen 800 pixels high.
class Painting : public ::testing::Test {
protected:
    Painting() {
        dlg.setDesktopSize(QSize(1280, 800));
        dlg.OnInitDialog();
        dlg.show();
    }

    QImage table() {
        dlg.requestRepaint();
        return shown(dlg.table());
    }

    TempDataHome home;
    TableDirectory folder;
    TestGame game;
    ScriptedMessages& messages = game.messages;
    CMyZorbanixDlg dlg{game.services()};
};

}  // namespace

// The logo square shows on the idle table and goes while a round runs.
TEST_F(Painting, logoWhileNoRoundRuns) {
    ASSERT_FALSE(resourcePicture(picture::kLogo).isNull());
    const QRect logo = logoRect(dlg.clientWidth(), dlg.clientHeight());
    const QImage idle = table();
    const QImage expected = stretched(logo.size(), picture::kLogo);
    EXPECT_TRUE(sameOpaquePixels(idle.copy(logo), expected));

    TableValue value;
    value.running = true;
    dlg.showTable(value);
    const QImage running = table();
    const QColor background = running.pixelColor(5, dlg.clientHeight() - 40);
    for (const QPoint p : {logo.center(), logo.topLeft() + QPoint(10, 10)})
        EXPECT_EQ(running.pixelColor(p), background);
}

// The red frame is painted 3 pixels outside the button of the chosen operand or operator,
// its inside untouched, and goes with the choice. The table's buttons stay put away, so that
// only the window's own painting shows.
TEST_F(Painting, selectionFrameAroundTheChosenButton) {
    TableValue value;
    value.running = true;
    dlg.showTable(value);
    const QColor background = table().pixelColor(5, dlg.clientHeight() - 40);
    const struct {
        Choice chosen;
        int button;
    } cases[] = {{Choice::of(OperandSource::Card2), control::kNumber2},
                 {Choice::of(OperandSource::Step1Result), control::kStepResult1},
                 {Choice::of('/'), control::kDivide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        value.chosen = c.chosen;
        dlg.showTable(value);
        const QRect r = dlg.controlRect(c.button);
        const FrameRect f = dlg.highlightRect;
        EXPECT_EQ(f, (FrameRect{r.left() - 3, r.top() - 3, r.right() + 4, r.bottom() + 4}));
        const QImage framed = table();
        const int midX = (f.left + f.right) / 2;
        const int midY = (f.top + f.bottom) / 2;
        for (const QPoint p : {QPoint(f.left, midY), QPoint(f.right - 1, midY), QPoint(midX, f.top),
                               QPoint(midX, f.bottom - 1), QPoint(f.left + 1, midY)})
            EXPECT_EQ(framed.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
        for (const QPoint p : {QPoint(midX, midY), QPoint(f.left - 5, midY)})
            EXPECT_EQ(framed.pixelColor(p), background) << p.x() << "," << p.y();
        value.chosen.reset();
        dlg.showTable(value);
        EXPECT_TRUE(dlg.highlightRect.isEmpty());
        EXPECT_EQ(table().pixelColor(f.left, midY), background);
    }
}

namespace {
struct CardCase {
    int cardFace;
    std::array<int, 4> card;
    std::array<int, 4> resources;
};
class CardPainting : public Painting, public ::testing::WithParamInterface<CardCase> {};
}  // namespace

// Poker faces take their suit from the position (spades, hearts, clubs, diamonds), digit
// faces show the same card at every position; a card of value 0 shows nothing.
TEST_P(CardPainting, cardsFollowTheCardPictureRule) {
    const CardCase c = GetParam();
    TableValue value;
    value.running = value.shown = true;
    value.cardFace = c.cardFace;
    value.cards = c.card;
    dlg.showTable(value);
    for (int k = 0; k < 4; ++k) {
        dlg.requestRepaint();
        const QImage image = shown(dlg.control(control::kCard1 + k));
        const int resource = c.resources[static_cast<std::size_t>(k)];
        if (resource == 0) {
            EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2),
                      image.pixelColor(0, 0));
            continue;
        }
        ASSERT_FALSE(resourcePicture(resource).isNull()) << resource;
        EXPECT_TRUE(sameOpaquePixels(image, stretched(image.size(), resource))) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, CardPainting,
    ::testing::Values(CardCase{0,
                               {1, 12, 13, 5},
                               {picture::kSpadesAce, picture::kHeartsAce + 11,
                                picture::kClubsAce + 12, picture::kDiamondsAce + 4}},
                      CardCase{1,
                               {1, 12, 13, 5},
                               {picture::digitCard(1), picture::digitCard(12),
                                picture::digitCard(13), picture::digitCard(5)}},
                      CardCase{1, {0, 0, 0, 0}, {0, 0, 0, 0}}));

// The portrait follows the profile of the table; the result picture follows its face, the
// neutral one at its own size.
TEST_F(Painting, portraitAndResultPicture) {
    TableValue value;
    value.running = value.shown = true;
    value.profile = 4;
    dlg.showTable(value);
    dlg.requestRepaint();
    QImage portrait = shown(dlg.control(control::kPortrait));
    EXPECT_TRUE(sameOpaquePixels(portrait, stretched(portrait.size(), picture::portrait(4))));

    struct Result {
        TableValue::Face face;
        int resource;
    };
    for (const Result r : {Result{TableValue::Face::Right, picture::kRightAnswer},
                           Result{TableValue::Face::Wrong, picture::kWrongAnswer}}) {
        value.face = r.face;
        dlg.showTable(value);
        dlg.requestRepaint();
        const QImage image = shown(dlg.control(control::kResultPicture));
        EXPECT_TRUE(sameOpaquePixels(image, stretched(image.size(), r.resource))) << r.resource;
    }
    value.face = TableValue::Face::Neutral;
    dlg.showTable(value);
    dlg.requestRepaint();
    const QImage neutral = resourcePicture(picture::kNeutral);
    ASSERT_FALSE(neutral.isNull());
    const QImage image = shown(dlg.control(control::kResultPicture));
    EXPECT_EQ(image.pixelColor(5, 5), neutral.pixelColor(5, 5));
    EXPECT_EQ(image.pixelColor(60, 35), neutral.pixelColor(60, 35));
}
