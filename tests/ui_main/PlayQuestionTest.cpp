// Playing one question through the main window's buttons: the one red frame on the screen,
// the answer's picture beside its sound, and the step rows and formula as the window shows them.
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MediaCommands.h"
#include "platform/PictureWidget.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/MainTable.h"

#include <QAction>
#include <QColor>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace play;

namespace {

// The ten buttons whose enabling the selection rules decide, in the order of the
// expectation strings below: cards 1 to 4, results of steps 1 and 2, the four operators.
constexpr std::array<int, 10> kChoiceButtons = {
    control::kNumber1,     control::kNumber2,     control::kNumber3, control::kNumber4,
    control::kStepResult1, control::kStepResult2, control::kPlus,    control::kMinus,
    control::kTimes,       control::kDivide};

// Records, with every sound, which result picture is drawn at that moment.
class SoundsBesideResultPicture {
public:
    SoundsBesideResultPicture(RecordingSounds& sounds, std::function<QString()> picture)
        : m_sounds(sounds) {
        m_sounds.onEvent = [this, picture = std::move(picture)](const QString& event) {
            sent << event + " @" + picture();
        };
    }
    ~SoundsBesideResultPicture() { m_sounds.onEvent = nullptr; }
    SoundsBesideResultPicture(const SoundsBesideResultPicture&) = delete;
    SoundsBesideResultPicture& operator=(const SoundsBesideResultPicture&) = delete;

    QStringList sent;

private:
    RecordingSounds& m_sounds;
};

class PlayQuestion : public PlayedWindow {
protected:
    QString enabledChoices() const {
        QString bits;
        for (const int id : kChoiceButtons) bits += enabled(id) ? u'1' : u'0';
        return bits;
    }

    QString resultPictureDrawn() const {
        const QImage& drawing = window->pictureControl(control::kResultPicture)->drawing();
        if (drawing.isNull()) return QStringLiteral("none");
        if (drawing == resourcePicture(picture::kRightAnswer)) return QStringLiteral("right");
        if (drawing == resourcePicture(picture::kWrongAnswer)) return QStringLiteral("wrong");
        return QStringLiteral("other");
    }

    QChar progressMark() const { return game.state.progress[0].flag(dealtLevel)[dealtPosition]; }
};

}  // namespace

// Only the last clicked button is framed on the screen: choosing an operand and then an
// operator leaves one red frame, around the operator.
TEST_F(PlayQuestion, onlyTheLastClickIsFramedOnScreen) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const FrameRect cardFrame = frameAround(*window, control::kNumber1);
    clickAll({control::kNumber1, control::kTimes});
    const FrameRect opFrame = frameAround(*window, control::kTimes);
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
    SoundsBesideResultPicture beside(game.sounds, [this] { return resultPictureDrawn(); });
    const std::array<int, 4> card = game.state.card;
    const QString logBefore = game.state.solvedLog;
    clickAll({cardButton(card, 3), control::kDivide, cardButton(card, 4), cardButton(card, 1),
              control::kMinus, control::kStepResult1, cardButton(card, 6), control::kDivide,
              control::kStepResult2});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = game.state;
    EXPECT_EQ(window->controlText(control::kStepText1), QStringLiteral("3  ÷  4"));
    EXPECT_EQ(window->controlText(control::kStepResult1), QStringLiteral("3/4"));
    EXPECT_EQ(window->controlText(control::kStepText2), QStringLiteral("1  -  3/4"));
    EXPECT_EQ(window->controlText(control::kStepResult2), QStringLiteral("1/4"));
    EXPECT_EQ(window->controlText(control::kStepText3), QStringLiteral("6  ÷  1/4"));
    EXPECT_EQ(window->controlText(control::kStepResult3), QStringLiteral("24"));
    const QString formula = QStringLiteral("6 ÷ (1 - (3  ÷  4)) = 24");
    EXPECT_EQ(window->controlText(control::kFormula), formula);
    EXPECT_EQ(beside.sent, QStringList{"right @none"});
    EXPECT_EQ(resultPictureDrawn(), QStringLiteral("right"));
    EXPECT_EQ(s.answerState, 1);
    EXPECT_TRUE(s.questionSolved);
    EXPECT_EQ(progressMark(), u'0');
    EXPECT_EQ(game.state.currentLeft(dealtLevel), 0);
    EXPECT_EQ(storedValue(profileKeyPath(0), dealtLevel == 0   ? "FlagEasy"
                                             : dealtLevel == 1 ? "FlagMid"
                                                               : "FlagDif")[dealtPosition],
              u'1');
    EXPECT_EQ(s.solvedLog, logBefore + s.questionLabel + formula + QStringLiteral("\r\n"));
    EXPECT_EQ(enabledChoices(), QStringLiteral("0000000000"));
    EXPECT_TRUE(enabled(control::kStepResult3));
    EXPECT_TRUE(enabled(control::kReset));
    EXPECT_EQ(s.highlightRect, frameAround(*window, control::kStepResult2));
}

// A wrong answer shows the sad face before its sound, still shows its formula and changes
// no progress and no log.
TEST_F(PlayQuestion, wrongAnswerShowsItsFormulaAndSadFace) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    SoundsBesideResultPicture beside(game.sounds, [this] { return resultPictureDrawn(); });
    const std::array<int, 4> c = game.state.card;
    const QString logBefore = game.state.solvedLog;
    clickAll({control::kNumber1, control::kPlus, control::kNumber2, control::kStepResult1,
              control::kPlus, control::kNumber3, control::kStepResult2, control::kPlus,
              control::kNumber4});
    ASSERT_FALSE(HasFatalFailure());

    const ChallengeState& s = game.state;
    EXPECT_EQ(window->controlText(control::kStepResult3), QStringLiteral("14"));
    EXPECT_EQ(
        window->controlText(control::kFormula),
        QStringLiteral("((%1  +  %2) + %3) + %4 = 14").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]));
    EXPECT_EQ(beside.sent, QStringList{"wrong @wrong"});
    EXPECT_EQ(s.answerState, 0);
    EXPECT_FALSE(s.questionSolved);
    EXPECT_EQ(progressMark(), u'1');
    EXPECT_EQ(s.solvedLog, logBefore);
}
