// The history of play through the main window: what each way of leaving a question writes,
// play going on when the history cannot be written, the statistics item and practice rounds.
#include "core/bank/PuzzleBank.h"
#include "core/history/HistoryRecorder.h"
#include "core/history/HistoryStore.h"
#include "core/history/ThinkingTimeText.h"
#include "core/solver/SolutionClasses.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "history/HistoryRows.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"
#include "support/ChallengeTable.h"
#include "support/StoreWriteLock.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TablePlay.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

using namespace play;
using namespace std::chrono_literals;

namespace {

class HistoryPlay : public PlayedWindow {
protected:
    QAction* hintItem() const { return window->commandAction(command::kHint); }
    QAction* statisticsItem() const { return window->commandAction(command::kStatistics); }
    QAction* practiceItem() const { return window->commandAction(command::kPractice); }

    // The item reads the history aside; waits until the round began or a message came.
    void askForPractice() {
        const qsizetype messagesBefore = messages.texts.size();
        practiceItem()->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return game.state.practiceRound || messages.texts.size() != messagesBefore; },
            5000));
    }

    // The thinking time counts only while the game's window is the active one.
    void activate() {
        QTest::qWait(20);
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::vector<HistoryRecord> rows() {
        return game.history.rowsFor(0).value_or(std::vector<HistoryRecord>{});
    }

    // A question of profile 5, which the tests here never play.
    static HistoryRecord rowOfOtherProfile() {
        return played(5, 0, {1, 2, 3, 4}, QuestionOutcome::Right, 900);
    }

    QString flagName(int level) const {
        return QString::fromLatin1(level == 0 ? "FlagEasy" : level == 1 ? "FlagMid" : "FlagDif");
    }
};

// Each way a question leaves the table writes one row: its outcome, the thinking time while
// the window was active, the highest hint rung and, for a right answer, the class of the
// solution the steps found. A right answer shows its time beside people's median in the
// status bar; its line in the log is the question and its formula alone.
TEST_F(HistoryPlay, eachQuestionLeavingTheTableIsOneRow) {
    enum class Play { Right, Wrong, Skip, End };
    struct Case {
        Play play;
        int hints;
        QuestionOutcome outcome;
    };
    for (const Case c : {Case{Play::Right, 1, QuestionOutcome::Right},
                         Case{Play::Wrong, 0, QuestionOutcome::Wrong},
                         Case{Play::Skip, 2, QuestionOutcome::Skipped},
                         Case{Play::End, 0, QuestionOutcome::Unanswered}}) {
        SCOPED_TRACE(static_cast<int>(c.play));
        ASSERT_TRUE(game.history.clearProfile(0));
        game.state = ChallengeState{};
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(activate());
        const std::array<int, 4> card = game.state.card;
        const std::string question = game.state.questionText;
        for (int i = 0; i < c.hints; ++i) hintItem()->trigger();
        game.thinkingClock.advance(12'400ms);

        std::optional<QString> solutionClass;
        if (c.play == Play::Right) {
            ASSERT_NO_FATAL_FAILURE(solve());
            // Time after the answer is not thinking time.
            game.thinkingClock.advance(5s);
            const SolutionClasses classes(card);
            const auto found = classes.classOf(*window->play().playedStepsOfQuestion());
            ASSERT_TRUE(found);
            solutionClass = QStringLiteral("第 %1 种").arg(*found + 1);
            const QString time = thinkingTimeText(12'400ms, card);
            EXPECT_TRUE(time.startsWith(QStringLiteral("用时 12.4 秒（玩家中位数 ")));
            EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kLevelPane),
                      time + QStringLiteral("  本题共 %1 种本质不同的解法，这是%2")
                                 .arg(classes.count())
                                 .arg(*solutionClass));
            EXPECT_TRUE(game.state.solvedLog.endsWith(game.state.questionLabel +
                                                      window->controlText(control::kFormula) +
                                                      QStringLiteral("\r\n")))
                << game.state.solvedLog.toStdString();
        } else if (c.play == Play::Wrong) {
            ASSERT_NO_FATAL_FAILURE(answerWrong());
        }
        EXPECT_TRUE(rows().empty()) << "written before the question left the table";

        click(c.play == Play::End ? control::kEnd : control::kNext);
        const std::vector<HistoryRecord> written = rows();
        ASSERT_EQ(written.size(), 1u);
        const HistoryRecord& r = written[0];
        EXPECT_EQ(r.profile, 0);
        EXPECT_EQ(r.level, dealtLevel);
        EXPECT_EQ(r.questionText, question);
        EXPECT_EQ(r.cards, card);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.thinkingMs, 12'400);
        EXPECT_EQ(r.hintRung, c.hints);
        EXPECT_EQ(r.solutionClass, solutionClass);
        window.reset();
    }
}

// A history that cannot be written (its file is a folder) changes nothing of the game: play
// goes on, the progress is saved at the end, no message box appears, and the note of play
// says so once in the run, after 下一题 or 结束, leaving the query counter alone.
TEST_F(HistoryPlay, aFailedHistoryWriteNeverStopsPlay) {
    ASSERT_TRUE(QDir().mkpath(HistoryStore::filePath()));
    for (const int leaveWith : {control::kNext, control::kEnd}) {
        SCOPED_TRACE(leaveWith);
        game.state = ChallengeState{};
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        const QString counter = window->statusPaneText(CMyZorbanixDlg::kQueryPane);
        ASSERT_EQ(counter, QString::asprintf(text::kQueryCountFormat, 0));

        click(leaveWith);
        EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kLevelPane),
                  HistoryRecorder::writeFailedText());
        EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kQueryPane), counter);
        if (leaveWith == control::kNext) {
            ASSERT_NO_FATAL_FAILURE(solve());
            EXPECT_NE(window->statusPaneText(CMyZorbanixDlg::kLevelPane),
                      HistoryRecorder::writeFailedText());
            click(control::kEnd);
            // Told once: the end's failed write leaves the idle table's own text.
            EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kLevelPane),
                      QString::fromUtf8(text::kWelcome));
            EXPECT_EQ(storedValue(profileKeyPath(0), flagName(dealtLevel).toLatin1().constData())
                          .at(dealtPosition),
                      u'0');
        }
        EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kQueryPane), counter);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(" | ").toStdString();
        EXPECT_FALSE(game.state.challengeRunning);
        window.reset();
    }
    EXPECT_TRUE(QFileInfo(HistoryStore::filePath()).isDir());
}

// Another program keeping history.db locked never holds play up: 下一题 goes on to the next
// question while the lock is held, the status bar says once that the history waits, and the
// questions left are written, in their order, when the lock is gone. The query counter stays.
TEST_F(HistoryPlay, aLockedHistoryNeverHoldsPlayUp) {
    HistoryRecord earlier = rowOfOtherProfile();
    ASSERT_TRUE(game.history.record(earlier));
    ASSERT_TRUE(game.history.rowsFor(earlier.profile).has_value());
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> left;
    const QString counter = window->statusPaneText(CMyZorbanixDlg::kQueryPane);
    {
        StoreWriteLock lock(4000ms, HistoryStore::filePath());
        ASSERT_TRUE(lock.isLocked());
        for (int question = 0; question < 2; ++question) {
            left.push_back(game.state.questionText);
            click(control::kNext);
            EXPECT_TRUE(game.state.challengeRunning);
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return window->statusPaneText(CMyZorbanixDlg::kLevelPane) ==
                       HistoryRecorder::fileBusyText();
            },
            3000));
        window->setStatusPaneText(CMyZorbanixDlg::kLevelPane, QString());
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return rows().size() == 2; }, 10000));
    const std::vector<HistoryRecord> written = rows();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].questionText, left[0]);
    EXPECT_EQ(written[1].questionText, left[1]);
    EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kLevelPane), QString());
    EXPECT_EQ(window->statusPaneText(CMyZorbanixDlg::kQueryPane), counter);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// The statistics item opens the statistics of the active profile and level, idle or during
// a challenge.
TEST_F(HistoryPlay, statisticsItemOpensTheActiveProfilesStatistics) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        if (!running) click(control::kEnd);
        ASSERT_TRUE(statisticsItem()->isEnabled());
        int opened = 0;
        int shownLevel = -1;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget())) {
                ++opened;
                shownLevel = dialog->level();
                dialog->reject();
            }
        });
        statisticsItem()->trigger();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(shownLevel, dealtLevel);
    }
    EXPECT_EQ(statisticsItem()->shortcut(), QKeySequence(Qt::Key_F9));
}

// A practice round deals only the profile's hardest questions of the level from its history,
// ends when each was solved, and writes nothing to the store: not a solved question, not at
// its end, not when the game closes during it. Without such questions it does not start.
TEST_F(HistoryPlay, practiceRoundDealsHardQuestionsAndSavesNothing) {
    const int level = 0;
    const QuestionList& bank = bankLists()[level];
    std::set<std::string> practised;
    for (const std::size_t i : {std::size_t{0}, std::size_t{7}, std::size_t{30}}) {
        ASSERT_TRUE(game.history.record(skippedBankQuestion(0, level, i)));
        practised.insert(bank[i]);
    }
    const std::array<QString, 3> texts = {defaultFlagText(0), defaultFlagText(1),
                                          defaultFlagText(2)};
    seedStore(0, level, texts);
    openWindow();
    // Another profile has no history to practise.
    game.state.currentProfile = 1;
    ASSERT_NO_FATAL_FAILURE(askForPractice());
    EXPECT_FALSE(game.state.challengeRunning);
    ASSERT_EQ(messages.texts, QStringList{QString::fromUtf8(text::kNoPractice)});
    EXPECT_EQ(messages.kinds, std::vector<MessageKind>{MessageKind::Information});
    messages.texts.clear();
    messages.kinds.clear();

    game.state.currentProfile = 0;
    const ProfileProgress progressBefore = game.state.progress[0];
    ASSERT_NO_FATAL_FAILURE(askForPractice());
    ASSERT_TRUE(game.state.challengeRunning);
    EXPECT_TRUE(game.state.practiceRound);
    EXPECT_FALSE(practiceItem()->isEnabled());
    std::set<std::string> dealt;
    for (int round = 0; round < 10 && messages.texts.isEmpty(); ++round) {
        ASSERT_TRUE(practised.count(game.state.questionText)) << game.state.questionText;
        dealt.insert(game.state.questionText);
        ASSERT_NO_FATAL_FAILURE(solve());
        click(control::kNext);
    }
    EXPECT_EQ(dealt, practised);
    EXPECT_EQ(messages.texts, QStringList{QString::fromUtf8(text::kPracticeComplete)});
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(game.state.progress[0].flag(l), progressBefore.flag(l)) << "in memory";
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(storedValue(profileKeyPath(0), flagName(l).toLatin1().constData()),
                  texts[static_cast<std::size_t>(l)]);

    click(control::kEnd);
    EXPECT_FALSE(game.state.challengeRunning);
    EXPECT_FALSE(game.state.practiceRound);
    EXPECT_TRUE(practiceItem()->isEnabled());
    EXPECT_EQ(game.state.levelList, game.state.levelMaster);
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(storedValue(profileKeyPath(0), flagName(l).toLatin1().constData()),
                  texts[static_cast<std::size_t>(l)]);
    EXPECT_EQ(storedValue(statusKeyPath(), "FlagStatus"), QStringLiteral("00"));

    // Closing in the middle of a round saves nothing of it either.
    ASSERT_NO_FATAL_FAILURE(askForPractice());
    ASSERT_TRUE(game.state.practiceRound);
    ASSERT_NO_FATAL_FAILURE(solve());
    window->close();
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(storedValue(profileKeyPath(0), flagName(l).toLatin1().constData()),
                  texts[static_cast<std::size_t>(l)]);
    // The questions practised are history like any other: the round's three and the one on
    // the table at the close.
    EXPECT_EQ(rows().size(), 2 * practised.size() + 1);
}

}  // namespace
