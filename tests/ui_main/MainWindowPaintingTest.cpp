#include "core/profiles/ProfileTable.h"
#include "platform/PictureWidget.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "support/TableDirectory.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixApp.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/MainTable.h"
#include "ui/main/MainWindowGeometry.h"

#include <QAction>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

using play::kRoundControls;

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
        dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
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
// its inside untouched; it moves with each choice, so that only the last one is framed, and
// goes with the choice. The table's buttons stay put away, so that only the window's own
// painting shows.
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
    std::optional<FrameRect> before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        value.chosen = c.chosen;
        dlg.showTable(value);
        const QRect r = dlg.controlRect(c.button);
        const FrameRect f = dlg.highlightRect;
        EXPECT_EQ(f, (FrameRect{r.left() - 3, r.top() - 3, r.right() + 4, r.bottom() + 4}));
        EXPECT_FALSE(dlg.noHighlight);
        const QImage framed = table();
        const int midX = (f.left + f.right) / 2;
        const int midY = (f.top + f.bottom) / 2;
        for (const QPoint p : {QPoint(f.left, midY), QPoint(f.right - 1, midY), QPoint(midX, f.top),
                               QPoint(midX, f.bottom - 1), QPoint(f.left + 1, midY)})
            EXPECT_EQ(framed.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
        for (const QPoint p : {QPoint(midX, midY), QPoint(f.left - 5, midY)})
            EXPECT_EQ(framed.pixelColor(p), background) << p.x() << "," << p.y();
        if (before) {
            const int beforeY = (before->top + before->bottom) / 2;
            EXPECT_EQ(framed.pixelColor(before->left, beforeY), background);
            EXPECT_EQ(framed.pixelColor(before->right - 1, beforeY), background);
        }
        before = f;
    }
    value.chosen.reset();
    dlg.showTable(value);
    EXPECT_TRUE(dlg.highlightRect.isEmpty());
    EXPECT_TRUE(dlg.noHighlight);
    EXPECT_EQ(table().pixelColor(before->left, (before->top + before->bottom) / 2), background);
}

// The logo of a declined restart stands centred in its own size, and the idle logo does not
// show around it until the next repaint request.
TEST_F(Painting, theCentredLogoStandsAlone) {
    dlg.showLogoCentred();
    const QImage shownTable = shown(dlg.table());
    const int w = dlg.clientWidth();
    const int h = dlg.clientHeight();
    const QImage logo = resourcePicture(picture::kLogo);
    const QRect centred(QPoint((w - logo.width()) / 2, (h - logo.height()) / 2), logo.size());
    const QColor background = shownTable.pixelColor(5, 5);
    EXPECT_NE(shownTable.pixelColor(centred.center()), background);
    const QRect idle = logoRect(w, h);
    int probes = 0;
    for (int y = idle.top(); y <= idle.bottom(); y += 3)
        for (int x = idle.left(); x <= idle.right(); x += 3)
            if (!centred.contains(x, y)) {
                ++probes;
                ASSERT_EQ(shownTable.pixelColor(x, y), background) << x << "," << y;
            }
    EXPECT_GT(probes, 0);
    EXPECT_TRUE(sameOpaquePixels(table().copy(idle), stretched(idle.size(), picture::kLogo)));
}

// Cards dealt onto a table just put out are the pictures their controls keep; later deals are
// drawn over them.
TEST_F(Painting, theFirstDealIsKeptAndLaterDealsAreDrawnOverIt) {
    TableValue value;
    value.running = value.shown = true;
    value.cardFace = 1;
    value.cards = {1, 3, 4, 6};
    dlg.showTable(value);
    for (std::size_t k = 0; k < 4; ++k) {
        const PictureWidget* card = dlg.pictureControl(control::kCard1 + static_cast<int>(k));
        EXPECT_EQ(card->picture(), resourcePicture(picture::digitCard(value.cards[k]))) << k;
        EXPECT_TRUE(card->drawing().isNull()) << k;
    }
    const std::array<int, 4> first = value.cards;
    value.cards = {2, 5, 7, 13};
    dlg.showTable(value);
    for (std::size_t k = 0; k < 4; ++k) {
        const PictureWidget* card = dlg.pictureControl(control::kCard1 + static_cast<int>(k));
        EXPECT_EQ(card->picture(), resourcePicture(picture::digitCard(first[k]))) << k;
        EXPECT_EQ(card->drawing(), resourcePicture(picture::digitCard(value.cards[k]))) << k;
    }
}

// Cards cleared while the table is out keep showing the last question at the cards' size,
// also when it was the first one dealt, whose pictures the controls keep.
TEST_F(Painting, clearedCardsKeepTheirTableSize) {
    TableValue value;
    value.running = value.shown = true;
    value.cards = {1, 3, 4, 6};
    dlg.showTable(value);
    dlg.requestRepaint();
    std::array<QImage, 4> dealt;
    for (std::size_t k = 0; k < dealt.size(); ++k)
        dealt[k] = shown(dlg.control(control::kCard1 + static_cast<int>(k)));
    value.cards = {};
    dlg.showTable(value);
    for (std::size_t k = 0; k < dealt.size(); ++k)
        EXPECT_EQ(shown(dlg.control(control::kCard1 + static_cast<int>(k))), dealt[k]) << k;
}

// A sequence of table values as play hands them over (put out and dealt, a step chosen and
// done with a note over the level pane, covered while a round's time stands still, put away),
// each read onto the controls: whether they show (every control of a round, only while the
// table is out and not covered; the result picture always), whether they can be clicked, their
// texts and fonts, the profile's name, status pane 1, the menu commands and the turning
// picture.
TEST_F(Painting, eachValueFallsOntoItsControls) {
    struct Look {
        int id;
        bool visible;
        bool enabled;
        const char* text;  // nullptr: not looked at
    };
    struct Step {
        const char* name;
        std::function<void(TableValue&)> change;
        std::vector<Look> looks;
        const char* pane;
        QString menu;  // 开始挑战, 用户选择, 设置, 恢复, 汇总, 练习, 撤销, 提示, 每日一题, 限时赛
        bool rotating;
        bool tableInView;
    };
    TableValue value;
    value.levelPane = QStringLiteral("welcome");
    const std::vector<Step> steps = {
        {"idle",
         [](TableValue&) {},
         {{control::kNumber1, false, true, ""},
          {control::kStepText1, false, true, ""},
          {control::kReset, false, true, "重  置"},
          {control::kResultPicture, true, true, nullptr}},
         "welcome",
         QStringLiteral("1111010011"),
         false,
         false},
        {"dealt",
         [](TableValue& t) {
             t.running = t.shown = t.rotating = true;
             t.levelLabel = QStringLiteral("难度：初 级");
             t.solvedNow = QStringLiteral("本次完成：0 ");
             t.progressPercent = QStringLiteral("阶段进度：0.33 %");
             t.profile = 2;
             t.cards = {1, 3, 4, 6};
             t.numbers = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("6")};
             t.numberOffered.fill(true);
             t.formula = QStringLiteral(" ");
             t.nextOffered = true;
             t.levelPane = QStringLiteral("level");
             // A round locks the commands that would start another and opens the summary.
             TableValue::Commands& c = t.commands;
             c.startChallenge = c.userSelect = c.settings = c.restore = c.practice = c.daily =
                 c.timedRound = false;
             c.summary = c.hint = true;
         },
         {{control::kNumber1, true, true, "1"},
          {control::kNumber4, true, true, "6"},
          {control::kPlus, true, false, "＋"},
          {control::kStepResult1, true, false, ""},
          {control::kStepText1, true, true, ""},
          {control::kReset, true, false, "重  置"},
          {control::kNext, true, true, "下一题"},
          {control::kEnd, true, true, "结  束"},
          {control::kLevelLabel, true, true, "难度：初 级"},
          {control::kSolvedNow, true, true, "本次完成：0 "},
          {control::kProgressPercent, true, true, "阶段进度：0.33 %"},
          {control::kFormula, true, true, " "},
          {control::kRotatingPicture, true, true, nullptr}},
         "level",
         QStringLiteral("0000100100"),
         true,
         true},
        {"a step done, a note over the pane",
         [](TableValue& t) {
             t.numberOffered = {false, true, false, true};
             t.steps[0] = {QStringLiteral("1 + 3 = 4"), QStringLiteral("4"), true};
             t.resetOffered = true;
             t.chosen = Choice::of(OperandSource::Card2);
             t.note = QStringLiteral("note");
             t.commands.undo = true;
         },
         {{control::kNumber1, true, false, "1"},
          {control::kNumber2, true, true, "3"},
          {control::kStepText1, true, true, "1 + 3 = 4"},
          {control::kStepResult1, true, true, "4"},
          {control::kStepResult2, true, false, ""},
          {control::kReset, true, true, "重  置"}},
         "note",
         QStringLiteral("0000101100"),
         true,
         true},
        {"covered",
         [](TableValue& t) { t.covered = true; },
         {{control::kStepText1, false, true, "1 + 3 = 4"},
          {control::kResultPicture, true, true, nullptr}},
         "note",
         QStringLiteral("0000101100"),
         true,
         false},
        {"put away",
         [](TableValue& t) {
             t.running = t.shown = t.rotating = t.covered = false;
             t.cards = {};
             for (QString& number : t.numbers) number.clear();
             t.steps = {};
             t.chosen.reset();
             t.note.reset();
             t.levelPane = QStringLiteral("welcome");
             t.commands = TableValue::Commands{};
         },
         {{control::kNumber1, false, false, ""},
          {control::kNumber2, false, true, ""},
          {control::kStepText1, false, true, ""},
          {control::kStepResult1, false, false, ""},
          {control::kEnd, false, true, "结  束"},
          {control::kRotatingPicture, false, true, nullptr},
          {control::kResultPicture, true, true, nullptr}},
         "welcome",
         QStringLiteral("1111010011"),
         false,
         false},
    };
    const std::vector<int> menu = {
        command::kStartChallenge, command::kUserSelect, command::kSettings, command::kRestore,
        command::kSummary,        command::kPractice,   command::kUndo,     command::kHint,
        command::kDailyHand,      command::kTimedRound};
    // Play's notes go over the level pane, never over the query counter.
    const QString queryPane = dlg.statusPaneText(CMyZorbanixDlg::kQueryPane);
    ASSERT_FALSE(queryPane.isEmpty());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(value);
        dlg.showTable(value);
        EXPECT_EQ(dlg.shownTable(), value);
        for (const Look& look : step.looks) {
            const QWidget* widget = dlg.control(look.id);
            EXPECT_EQ(widget->isVisibleTo(&dlg), look.visible) << look.id;
            EXPECT_EQ(widget->isEnabled(), look.enabled) << look.id;
            if (look.text) {
                EXPECT_EQ(dlg.controlText(look.id), QString::fromUtf8(look.text)) << look.id;
            }
        }
        for (const int id : kRoundControls) {
            // The turning picture is not the question's to cover.
            if (id == control::kRotatingPicture && value.covered) continue;
            const bool shows = id == control::kRotatingPicture ? step.rotating : step.tableInView;
            EXPECT_EQ(dlg.control(id)->isVisibleTo(&dlg), shows) << id;
        }
        EXPECT_TRUE(dlg.control(control::kResultPicture)->isVisibleTo(&dlg));
        if (value.shown) {
            EXPECT_EQ(dlg.controlText(control::kProfileName),
                      profileInfo(value.profile).spacedName);
        }
        EXPECT_EQ(dlg.statusPaneText(CMyZorbanixDlg::kLevelPane), QString::fromUtf8(step.pane));
        EXPECT_EQ(dlg.statusPaneText(CMyZorbanixDlg::kQueryPane), queryPane);
        QString commands;
        for (const int command : menu)
            commands += dlg.commandAction(command)->isEnabled() ? u'1' : u'0';
        EXPECT_EQ(commands, step.menu);
        EXPECT_EQ(dlg.isTimerRunning(timer::kRotation), step.rotating);
        if (value.shown) {
            // The fonts of the control table: large on the buttons of numbers, operators and
            // results, small on the texts and the buttons of a question.
            for (const int id : {control::kNumber1, control::kPlus, control::kStepResult1})
                EXPECT_NEAR(dlg.control(id)->font().pointSizeF(), 19.2, 0.05) << id;
            for (const int id : {control::kStepText1, control::kFormula, control::kNext,
                                 control::kLevelLabel, control::kProfileName})
                EXPECT_NEAR(dlg.control(id)->font().pointSizeF(), 15.6, 0.05) << id;
        }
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
