// Playing one question through the main window's buttons: the choices on offer, the
// selection frame, the step rows, the answer's picture, sound and formula, and the reset.
#include "ui/main/CMyZorbanixDlg.h"

#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MediaCommands.h"
#include "platform/PictureWidget.h"
#include "resources/Pictures.h"
#include "support/ChallengeTable.h"
#include "ui/main/MainTable.h"

#include <QAction>
#include <QColor>
#include <QImage>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace play;

namespace {

const QString kDivisionByZero = QStringLiteral("除数不能为 0 ，数据将被重置!");
const QStringList kGoodSound = {"close good.mp3", "open good.mp3", "play good.mp3"};
const QStringList kFailSound = {"close fail.mp3", "open fail.mp3", "play fail.mp3"};

// The ten buttons whose enabling the selection rules decide, in the order of the
// expectation strings below: cards 1 to 4, results of steps 1 and 2, the four operators.
constexpr std::array<int, 10> kChoiceButtons = {1004, 1005, 1006, 1007, 1015,
                                                1016, 1008, 1009, 1010, 1011};

// Records, with every sound command, which result picture is drawn at that moment.
class SoundsBesideResultPicture : public MediaCommands {
public:
    explicit SoundsBesideResultPicture(std::function<QString()> picture)
        : m_picture(std::move(picture)) {
        setMediaCommands(this);
    }
    ~SoundsBesideResultPicture() override { setMediaCommands(nullptr); }

    void send(const QString& command) override { sent << command + " @" + m_picture(); }

    QStringList sent;

private:
    std::function<QString()> m_picture;
};

class PlayQuestion : public PlayedWindow {
protected:
    // A challenge of profile 0 whose only unsolved question has these values, so it is the
    // one dealt.
    void dealOnly(std::array<int, 4> values) {
        for (int level = 0; level < 3; ++level) {
            const std::optional<int> position = findQuestion(level, values);
            if (!position) continue;
            std::array<QString, 3> texts = {defaultFlagText(0), defaultFlagText(1),
                                            defaultFlagText(2)};
            texts[static_cast<std::size_t>(level)] = progressWithUnsolved(level, {*position});
            seedStore(0, level, texts);
            dealtLevel = level;
            dealtPosition = *position;
            openWindow();
            window->menuItem(0, 0)->trigger();
            ASSERT_TRUE(challengeState().challengeRunning);
            return;
        }
        FAIL() << "no question with these values in the bank";
    }

    QString enabledChoices() const {
        QString bits;
        for (const int id : kChoiceButtons) bits += enabled(id) ? u'1' : u'0';
        return bits;
    }

    QString resultPictureDrawn() const {
        const QImage& drawing = window->pictureControl(1018)->drawing();
        if (drawing.isNull()) return QStringLiteral("none");
        if (drawing == resourcePicture(272)) return QStringLiteral("272");
        if (drawing == resourcePicture(273)) return QStringLiteral("273");
        return QStringLiteral("other");
    }

    QChar progressMark() const {
        return challengeState().progress[0].flag(dealtLevel)[dealtPosition];
    }

    // The table of a question as dealt: every card on offer, nothing else to click in it. The
    // first question of the run shows the formula control as the template left it.
    void expectBoardAsDealt(const QString& formula = QStringLiteral(" ")) {
        const ChallengeState& s = challengeState();
        EXPECT_EQ(enabledChoices(), QStringLiteral("1111000000"));
        EXPECT_FALSE(enabled(1017));
        EXPECT_FALSE(enabled(1021));
        EXPECT_TRUE(enabled(1020));
        EXPECT_TRUE(enabled(1028));
        for (const int id : {1027, 1026, 1025, 1015, 1016, 1017})
            EXPECT_EQ(window->controlText(id), QString()) << id;
        EXPECT_EQ(window->controlText(1039), formula);
        EXPECT_TRUE(s.highlightRect.isEmpty());
        EXPECT_TRUE(s.noHighlight);
        EXPECT_EQ(s.answerState, -1);
        EXPECT_EQ(s.operandCount, 0);
        EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
        EXPECT_EQ(window->pictureControl(1018)->picture(), resourcePicture(274));
        EXPECT_TRUE(window->pictureControl(1018)->drawing().isNull());
    }

    int dealtLevel = 0;
    int dealtPosition = 0;
};

struct ClickStep {
    int button;
    const char* enabledAfter;  // kChoiceButtons, 1 enabled
};

struct ChoiceCase {
    const char* name;
    std::vector<ClickStep> clicks;
};

}  // namespace

// Only a valid next choice can be clicked: an operator after a first operand, a free operand
// after an operator, nothing once the third step is done; the red frame sits 3 pixels
// outside the last clicked button and the reset button opens with the first card.
TEST_F(PlayQuestion, onlyValidChoicesAreOfferedAndTheFrameFollowsEveryClick) {
    const std::vector<ChoiceCase> cases = {
        {"step-1 result first in step 2",
         {{1005, "0000001111"},
          {1008, "1011000000"},
          {1006, "1001100000"},
          {1015, "0000001111"},
          {1008, "1001000000"},
          {1004, "0001010000"},
          {1016, "0000001111"},
          {1008, "0001000000"},
          {1007, "0000000000"}}},
        {"two cards in step 2, both results in step 3",
         {{1004, "0000001111"},
          {1008, "0111000000"},
          {1005, "0011100000"},
          {1006, "0000001111"},
          {1008, "0001100000"},
          {1007, "0000110000"},
          {1015, "0000001111"},
          {1008, "0000010000"},
          {1016, "0000000000"}}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        challengeState() = ChallengeState{};
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        expectBoardAsDealt(QString());
        for (const ClickStep& step : c.clicks) {
            click(step.button);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(enabledChoices(), QString::fromLatin1(step.enabledAfter)) << step.button;
            EXPECT_EQ(challengeState().highlightRect, frameAround(*window, step.button));
            EXPECT_FALSE(challengeState().noHighlight);
            EXPECT_TRUE(enabled(1021));
        }
        EXPECT_TRUE(enabled(1017));
        EXPECT_TRUE(enabled(1020));
        EXPECT_TRUE(enabled(1028));
        window.reset();
    }
}

// The first step of the rules' example: card 2, "＋", card 3 shows the step in row 1 and its
// result on 1015.
TEST_F(PlayQuestion, aCompletedStepShowsItsTextAndResult) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> card = challengeState().card;
    clickAll({1005, 1008, 1006});
    EXPECT_EQ(window->controlText(1027), QStringLiteral("%1  +  %2").arg(card[1]).arg(card[2]));
    EXPECT_EQ(window->controlText(1015), QString::number(card[1] + card[2]));
    EXPECT_EQ(window->controlText(1026), QString());
    EXPECT_EQ(window->controlText(1016), QString());
}

// Only the last clicked button is framed on the screen: choosing an operand and then an
// operator leaves one red frame, around the operator.
TEST_F(PlayQuestion, onlyTheLastClickIsFramedOnScreen) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const FrameRect cardFrame = frameAround(*window, 1004);
    clickAll({1004, 1010});
    const FrameRect opFrame = frameAround(*window, 1010);
    const QImage table = window->table()->grab().toImage();
    const auto isRed = [&](int x, int y) { return table.pixelColor(x, y) == QColor(255, 0, 0); };
    const int opMiddle = (opFrame.top + opFrame.bottom) / 2;
    const int cardMiddle = (cardFrame.top + cardFrame.bottom) / 2;
    EXPECT_TRUE(isRed(opFrame.left, opMiddle));
    EXPECT_TRUE(isRed(opFrame.right - 1, opMiddle));
    EXPECT_FALSE(isRed(cardFrame.left, cardMiddle));
    EXPECT_FALSE(isRed(cardFrame.right - 1, cardMiddle));
}

// 24 by way of fractions is right: 3 ÷ 4, 1 - 3/4, 6 ÷ 1/4. The success sound starts before
// the happy face shows, the question is marked solved in memory (the store waits for the
// end) and its line joins the log.
TEST_F(PlayQuestion, rightAnswerThroughFractions) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    SoundsBesideResultPicture sounds([this] { return resultPictureDrawn(); });
    const std::array<int, 4> card = challengeState().card;
    const QString logBefore = challengeState().solvedLog;
    clickAll({cardButton(card, 3), 1011, cardButton(card, 4), cardButton(card, 1), 1009, 1015,
              cardButton(card, 6), 1011, 1016});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = challengeState();
    EXPECT_EQ(window->controlText(1027), QStringLiteral("3  ÷  4"));
    EXPECT_EQ(window->controlText(1015), QStringLiteral("3/4"));
    EXPECT_EQ(window->controlText(1026), QStringLiteral("1  -  3/4"));
    EXPECT_EQ(window->controlText(1016), QStringLiteral("1/4"));
    EXPECT_EQ(window->controlText(1025), QStringLiteral("6  ÷  1/4"));
    EXPECT_EQ(window->controlText(1017), QStringLiteral("24"));
    const QString formula = QStringLiteral("6 ÷ (1 - (3  ÷  4)) = 24");
    EXPECT_EQ(window->controlText(1039), formula);
    EXPECT_EQ(sounds.sent,
              (QStringList{"close good.mp3 @none", "open good.mp3 @none", "play good.mp3 @none"}));
    EXPECT_EQ(resultPictureDrawn(), QStringLiteral("272"));
    EXPECT_EQ(s.answerState, 1);
    EXPECT_TRUE(s.questionSolved);
    EXPECT_EQ(progressMark(), u'0');
    EXPECT_EQ(challengeState().currentLeft(dealtLevel), 0);
    EXPECT_EQ(storedValue(profileKeyPath(0), dealtLevel == 0   ? "FlagEasy"
                                             : dealtLevel == 1 ? "FlagMid"
                                                               : "FlagDif")[dealtPosition],
              u'1');
    EXPECT_EQ(s.solvedLog, logBefore + s.questionLabel + formula + QStringLiteral("\r\n"));
    EXPECT_EQ(enabledChoices(), QStringLiteral("0000000000"));
    EXPECT_TRUE(enabled(1017));
    EXPECT_TRUE(enabled(1021));
    EXPECT_EQ(s.highlightRect, frameAround(*window, 1016));
}

// A wrong answer shows the sad face before its sound, still shows its formula and changes
// no progress and no log.
TEST_F(PlayQuestion, wrongAnswerShowsItsFormulaAndSadFace) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    SoundsBesideResultPicture sounds([this] { return resultPictureDrawn(); });
    const std::array<int, 4> c = challengeState().card;
    const QString logBefore = challengeState().solvedLog;
    clickAll({1004, 1008, 1005, 1015, 1008, 1006, 1016, 1008, 1007});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = challengeState();
    EXPECT_EQ(window->controlText(1017), QStringLiteral("14"));
    EXPECT_EQ(
        window->controlText(1039),
        QStringLiteral("((%1  +  %2) + %3) + %4 = 14").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]));
    EXPECT_EQ(sounds.sent,
              (QStringList{"close fail.mp3 @273", "open fail.mp3 @273", "play fail.mp3 @273"}));
    EXPECT_EQ(s.answerState, 0);
    EXPECT_FALSE(s.questionSolved);
    EXPECT_EQ(progressMark(), u'1');
    EXPECT_EQ(s.solvedLog, logBefore);
}

// A division by zero in step 2 or 3 shows its message and leaves the question exactly as
// dealt, without a sound; the question can then be solved from its first step.
TEST_F(PlayQuestion, divisionByZeroResetsTheQuestion) {
    struct Case {
        const char* name;
        std::function<std::vector<int>(const std::array<int, 4>&)> clicks;
    };
    const std::vector<Case> cases = {
        {"step 2: 8 ÷ (3 - 3)",
         [](const std::array<int, 4>& c) {
             return std::vector<int>{cardButton(c, 3), 1009, cardButton(c, 3, 1),
                                     cardButton(c, 8), 1011, 1015};
         }},
        {"step 3: (8 + 8) ÷ (3 - 3)",
         [](const std::array<int, 4>& c) {
             return std::vector<int>{cardButton(c, 8),
                                     1008,
                                     cardButton(c, 8, 1),
                                     cardButton(c, 3),
                                     1009,
                                     cardButton(c, 3, 1),
                                     1015,
                                     1011,
                                     1016};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        challengeState() = ChallengeState{};
        messages.texts.clear();
        media.commands.clear();
        dealOnly({3, 3, 8, 8});
        ASSERT_FALSE(HasFatalFailure());
        clickAll(c.clicks(challengeState().card));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(messages.texts, QStringList{kDivisionByZero});
        expectBoardAsDealt();
        EXPECT_TRUE(media.commands.isEmpty());
        ASSERT_NO_FATAL_FAILURE(solve());
        EXPECT_EQ(challengeState().answerState, 1);
        EXPECT_EQ(media.commands, kGoodSound);
        window.reset();
    }
}

// The reset button, in the middle of step 2 or after a wrong answer, gives the question back
// as dealt, with no frame left; it can then be solved.
TEST_F(PlayQuestion, resetGivesTheDealtQuestionBack) {
    struct Case {
        const char* name;
        std::function<void(PlayQuestion&)> before;
    };
    const std::vector<Case> cases = {
        {"middle of step 2",
         [](PlayQuestion& t) {
             t.clickAll({1004, 1008, 1005, 1015});
         }},
        {"after a wrong answer", [](PlayQuestion& t) { t.answerWrong(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        challengeState() = ChallengeState{};
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        c.before(*this);
        ASSERT_FALSE(HasFatalFailure());
        click(1021);
        expectBoardAsDealt();
        ASSERT_NO_FATAL_FAILURE(solve());
        EXPECT_EQ(challengeState().answerState, 1);
        window.reset();
    }
}

// A reset after a right answer keeps the success: solving again plays the sound again and
// logs a second, identical line.
TEST_F(PlayQuestion, resetAfterARightAnswerKeepsTheSuccess) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(solve());
    const QString logAfterFirst = challengeState().solvedLog;
    const QString line = challengeState().questionLabel + window->controlText(1039) + "\r\n";
    click(1021);
    expectBoardAsDealt();
    EXPECT_TRUE(challengeState().questionSolved);
    EXPECT_EQ(progressMark(), u'0');
    ASSERT_NO_FATAL_FAILURE(solve());
    EXPECT_EQ(media.commands, kGoodSound + kGoodSound);
    EXPECT_EQ(challengeState().solvedLog, logAfterFirst + line);
}
