/*
 * Tests for the summary dialog. Each case sets ChallengeState fields on a TestGame, then either
 * runs the summary command or builds CDlgReport directly. It compares the shown text with the log
 * plus the count line that summaryCountLine derives from profile, level, solved counts and
 * questionSolved. The log is written with "\r\n" breaks but the dialog shows "\n", so every
 * expectation passes through shownForm. Reading the summary must leave the log as it was.
 */
#include "DialogTestSupport.h"
#include "core/profiles/ProfileTable.h"
#include "resources/ResourceIds.h"
#include "support/TestGame.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/SummaryCountLine.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CDlgReportTest : public ::testing::Test {
protected:
    TestGame game;

    // Runs the summary command and returns the text its dialog showed.
    QString showSummary() {
        // The handler is registered before runSummaryCommand opens the dialog; it copies the text
        // and clicks OK so the command returns. A failed ASSERT inside the lambda only leaves the
        // lambda, so shown stays empty and the comparison below fails.
        QString shown;
        whenModalOpens([&shown](QWidget* w) {
            auto* dialog = qobject_cast<CDlgReport*>(w);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->shownText();
            dialog->controlAs<QPushButton>(control::kOk)->click();
        });
        runSummaryCommand(nullptr, game.services());
        return shown;
    }
};

// Already in shown form: a "\n" break, six blanks before the hyphens, and n as the count.
QString usualCountLine(int n) {
    return QStringLiteral("\n      ----------共 有 %1 个（不含重复）----------").arg(n);
}

QString shownForm(QString text) {
    // Works on the copy taken by value and replaces every "\r\n", not only the first.
    return text.replace(QStringLiteral("\r\n"), "\n");
}

TEST_F(CDlgReportTest, rightAfterStartShowsTheHeaderAndACountOfZero) {
    ChallengeState& s = game.state;
    s.currentProfile = 0;
    s.solvedLog = summaryHeader(0);
    // Right after start the log holds only the header and nothing is solved, so the count is 0.
    EXPECT_EQ(showSummary(), shownForm(summaryHeader(0)) + usualCountLine(0));
}

// A practice round books nothing: the summary shows the round's answers as not counted and
// the level's saved progress, which the round's record holds, never the round as progress.
TEST_F(CDlgReportTest, practiceRoundShowsTheSavedProgress) {
    ChallengeState& s = game.state;
    s.currentProfile = 3;
    s.currentLevel = 1;
    s.practiceRound = true;
    s.currentLeftEasy = 10;
    s.currentLeftMid = 400;
    s.progress[3].solvedNowMid = 2;
    s.questionSolved = true;
    const QString line = QStringLiteral("中级第1题：(1+2+3)×4=24\r\n");
    s.solvedLog = summaryHeader(3) + line;
    // Worked numbers: the two booked mid questions plus the solved current one give 3 answered,
    // and the saved progress shows 79 done with 400 left, since currentLeftMid is 400 of the
    // level's 479.
    EXPECT_EQ(showSummary(),
              shownForm(summaryHeader(3) + line) +
                  QStringLiteral("\n      ----------本轮练习答对 3 个，不计入进度----------"
                                 "\n      已保存的进度：本阶段已完成 79 题，还剩 400 题"));
    // The practice summary reads the log without appending the count line to it.
    EXPECT_EQ(s.solvedLog, summaryHeader(3) + line);
}

// A solved question counts before the player moves on, and its line is in the log already.
TEST_F(CDlgReportTest, questionSolvedButNotMovedOnFromIsCounted) {
    ChallengeState& s = game.state;
    s.currentProfile = 2;
    s.currentLevel = 0;
    s.progress[2].solvedNowEasy = 2;
    s.progress[2].solvedNowMid = 7;
    const QString line = QStringLiteral("初级第5题：(1+2+3)×4=24\r\n");
    s.solvedLog = summaryHeader(2) + line;
    s.questionSolved = true;
    // The count is 3: solvedNowEasy 2 plus one for the solved question at level 0; solvedNowMid 7
    // belongs to another level and plays no part.
    EXPECT_EQ(showSummary(), shownForm(summaryHeader(2) + line) + usualCountLine(3));
}

// Opening the summary leaves the log as it was, so a second opening shows the same text.
TEST_F(CDlgReportTest, logIsUnchangedAfterClosing) {
    ChallengeState& s = game.state;
    s.solvedLog = summaryHeader(5);
    const QString first = showSummary();
    EXPECT_EQ(s.solvedLog, summaryHeader(5));
    EXPECT_EQ(showSummary(), first);
}

TEST_F(CDlgReportTest, countLineFormatDependsOnProfileLevelAndSolvedQuestion) {
    const QString fiveBlanks =
        QStringLiteral("\r\n     ----------共 有 %1 个（不含重复）----------");
    const QString sixBlanks =
        QStringLiteral("\r\n      ----------共 有 %1 个（不含重复）----------");
    const QString elevenHyphens =
        QStringLiteral("\r\n      ----------共 有 %1 个（不含重复）-----------");
    struct Case {
        int profile, level;
        bool solved;
        QString format;
    };
    // Each case stores 4 solved at its own level, so the expected count is 5 with a solved
    // question and 4 without. Only profile 0 at level 1 and profile 8 at level 2 drop to five
    // blanks, and only profile 6 at level 2 gains an eleventh hyphen, all with questionSolved;
    // every unsolved case and each neighbouring profile or level keeps six blanks.
    const Case cases[] = {
        {0, 1, true, fiveBlanks}, {8, 2, true, fiveBlanks}, {6, 2, true, elevenHyphens},
        {0, 1, false, sixBlanks}, {8, 2, false, sixBlanks}, {6, 2, false, sixBlanks},
        {0, 0, true, sixBlanks},  {8, 1, true, sixBlanks},  {6, 1, true, sixBlanks},
        {1, 1, true, sixBlanks},  {7, 2, true, sixBlanks},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh state, so a solvedNow value set by an earlier case cannot
        // raise this count.
        game.state = ChallengeState{};
        ChallengeState& s = game.state;
        s.currentProfile = c.profile;
        s.currentLevel = c.level;
        s.questionSolved = c.solved;
        s.progress[static_cast<std::size_t>(c.profile)].solvedNow(c.level) = 4;
        EXPECT_EQ(summaryCountLine(s), c.format.arg(c.solved ? 5 : 4))
            << c.profile << " " << c.level << " " << c.solved;
    }
}

TEST_F(CDlgReportTest, textIsBlueReadOnlyInTheLargerSongti) {
    game.state.solvedLog = QStringLiteral("x");
    // Built directly rather than through the command, so its controls can be checked without a
    // modal loop.
    CDlgReport dialog(game.state);
    const auto* edit = dialog.controlAs<QPlainTextEdit>(control::kSummaryLog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据汇总"));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(edit->font().pointSizeF(), 12.8);
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
}

}  // namespace
