#include "core/state/ChallengeState.h"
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

// The logo square shows on the idle table and goes while a challenge runs.
TEST_F(Painting, logoWhileNoChallengeRuns) {
    ASSERT_FALSE(resourcePicture(picture::kLogo).isNull());
    const QRect logo = logoRect(dlg.clientWidth(), dlg.clientHeight());
    const QImage idle = table();
    const QImage expected = stretched(logo.size(), picture::kLogo);
    EXPECT_TRUE(sameOpaquePixels(idle.copy(logo), expected));

    game.state.challengeRunning = true;
    const QImage running = table();
    const QColor background = running.pixelColor(5, dlg.clientHeight() - 40);
    for (const QPoint p : {logo.center(), logo.topLeft() + QPoint(10, 10)})
        EXPECT_EQ(running.pixelColor(p), background);
}

// The red frame of highlightRect is painted around the selection, its inside untouched, and
// goes when the rectangle is emptied.
TEST_F(Painting, selectionFrameFromHighlightRect) {
    game.state.challengeRunning = true;
    const QColor background = table().pixelColor(300, 150);
    game.state.highlightRect = FrameRect{100, 100, 200, 150};
    game.state.noHighlight = false;
    const QImage framed = table();
    for (const QPoint p :
         {QPoint(100, 125), QPoint(199, 125), QPoint(150, 100), QPoint(150, 149), QPoint(101, 125)})
        EXPECT_EQ(framed.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(150, 125), QPoint(95, 125), QPoint(205, 125)})
        EXPECT_EQ(framed.pixelColor(p), background) << p.x() << "," << p.y();

    removeFrameState(game.state);
    EXPECT_EQ(table().pixelColor(100, 125), background);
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
    ChallengeState& s = game.state;
    s.challengeRunning = true;
    s.cardFace = c.cardFace;
    s.card = c.card;
    for (int k = 0; k < 4; ++k) {
        dlg.showControl(control::kCard1 + k);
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

// The portrait follows the current profile; the result picture follows answerState, the
// neutral one at its own size.
TEST_F(Painting, portraitAndResultPicture) {
    ChallengeState& s = game.state;
    s.challengeRunning = true;
    s.currentProfile = 4;
    dlg.showControl(control::kPortrait);
    dlg.requestRepaint();
    QImage portrait = shown(dlg.control(control::kPortrait));
    EXPECT_TRUE(sameOpaquePixels(portrait, stretched(portrait.size(), picture::portrait(4))));

    struct Result {
        int answerState;
        int resource;
    };
    for (const Result r : {Result{1, picture::kRightAnswer}, Result{0, picture::kWrongAnswer}}) {
        s.answerState = r.answerState;
        dlg.requestRepaint();
        const QImage image = shown(dlg.control(control::kResultPicture));
        EXPECT_TRUE(sameOpaquePixels(image, stretched(image.size(), r.resource))) << r.resource;
    }
    s.answerState = -1;
    dlg.requestRepaint();
    const QImage neutral = resourcePicture(picture::kNeutral);
    ASSERT_FALSE(neutral.isNull());
    const QImage image = shown(dlg.control(control::kResultPicture));
    EXPECT_EQ(image.pixelColor(5, 5), neutral.pixelColor(5, 5));
    EXPECT_EQ(image.pixelColor(60, 35), neutral.pixelColor(60, 35));
}
