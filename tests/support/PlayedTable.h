#pragma once

#include "core/history/HistoryStore.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
#include "support/FailingKeyStore.h"
#include "support/FakeTableView.h"
#include "support/FixedClock.h"
#include "support/ManualMonotonicClock.h"
#include "support/TableClicks.h"
#include "support/TempDataHome.h"
#include "ui/play/TableControls.h"
#include "ui/play/TablePlay.h"
#include "ui/play/TableStates.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace play {

// The play on the table over a fake view: the real bank from the working directory, the real
// store and history of a test user, a clock standing still and a thinking clock that moves
// only when the test advances it. Clicks go to the button's handler of play, and only while
// the view shows the button enabled.
class PlayedTable : public ::testing::Test {
protected:
    // The game as a new run opens it: the bank loaded, the store prepared and its status read.
    void openGame() {
        state.levelList = bankLists();
        state.levelMaster = state.levelList;
        ASSERT_TRUE(FirstStart(state, store));
        ASSERT_TRUE(LoadStatus(state, store));
        table = std::make_unique<TablePlay>(
            view, PlayServices{state, store, clock, history, thinkingClock});
        table->refreshActions();
        // As the window's initialisation leaves its menu: no summary before a challenge.
        view.setCommandEnabled(command::kSummary, false);
    }

public:
    // Writes the profile's progress texts and the status value, as an earlier run left them.
    void seedStore(int profile, int level, const std::array<QString, 3>& texts) {
        play::seedStore(store, profile, level, texts);
    }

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
            ASSERT_NO_FATAL_FAILURE(openGame());
            table->startChallenge();
            ASSERT_TRUE(state.challengeRunning);
            return;
        }
        FAIL() << "no question with these values in the bank";
    }

    // A fresh run of the game for the next case of a table of cases.
    void newRun() {
        table.reset();
        state = ChallengeState{};
        view = FakeTableView();
    }

    // A click on an enabled, shown button; a disabled or hidden one fails the test.
    void click(int id) {
        ASSERT_TRUE(view.controls.count(id)) << id;
        ASSERT_TRUE(view.visible(id)) << "button " << id << " is hidden";
        ASSERT_TRUE(view.enabled(id)) << "button " << id << " is disabled";
        if (id == control::kNext)
            table->nextQuestion();
        else if (id == control::kReset)
            table->resetQuestion();
        else if (id == control::kEnd)
            table->endChallenge();
        else if (std::find(kOperatorButtons.begin(), kOperatorButtons.end(), id) !=
                 kOperatorButtons.end())
            table->chooseOperator(id);
        else
            table->chooseOperand(id);
    }
    void clickAll(const std::vector<int>& ids) {
        for (const int id : ids) {
            click(id);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    void solve() {
        const auto clicks = findClicks(state.card, isTwentyFour);
        ASSERT_TRUE(clicks.has_value());
        clickAll(*clicks);
    }
    void answerWrong() {
        const auto clicks = findClicks(state.card, [](double v) { return !isTwentyFour(v); });
        ASSERT_TRUE(clicks.has_value());
        clickAll(*clicks);
    }

protected:
    bool enabled(int id) const { return view.enabled(id); }
    bool visible(int id) const { return view.visible(id); }
    QString controlText(int id) const { return view.text(id); }
    QString levelPane() const {
        const auto it = view.panes.find(TableView::kLevelPane);
        return it == view.panes.end() ? QString() : it->second;
    }
    QString storedValue(const QString& key, const char* name) {
        return store.readValue(key, QString::fromLatin1(name)).value_or(QString());
    }
    QChar progressMark() const { return state.progress[0].flag(dealtLevel)[dealtPosition]; }

    // The one selection frame: 3 pixels outside the control on every side.
    static FrameRect frameAround(int id) {
        const QRect r = FakeTableView::rectOf(id).adjusted(-3, -3, 3, 3);
        return FrameRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }

    // Every enabling, text and hidden control the table state names, as the view shows it.
    void expectTableState(TableState s, TableTexts texts = TableTexts::Set) {
        const TableStateSpec& spec = tableState(s);
        for (const int id : spec.hidden) EXPECT_FALSE(visible(id)) << id;
        for (const int id : spec.disabled) EXPECT_FALSE(enabled(id)) << id;
        for (const int id : spec.enabled) EXPECT_TRUE(enabled(id)) << id;
        if (texts == TableTexts::Set) {
            for (const ControlText& t : spec.texts)
                EXPECT_EQ(controlText(t.id), QString::fromUtf8(t.text)) << t.id;
        }
    }

    int dealtLevel = 0;
    int dealtPosition = 0;

    TempDataHome home;
    ChallengeState state;
    FailingKeyStore store;
    FixedClock clock{1700000000};
    HistoryStore history;
    ManualMonotonicClock thinkingClock;
    FakeTableView view;
    std::unique_ptr<TablePlay> table;
};

}  // namespace play
