#pragma once

#include "core/history/HistoryStore.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
#include "support/ExpectedTableStates.h"
#include "support/FailingKeyStore.h"
#include "support/FakeTableView.h"
#include "support/FixedClock.h"
#include "support/ManualMonotonicClock.h"
#include "support/TableClicks.h"
#include "support/TempDataHome.h"
#include "ui/play/TableControls.h"
#include "ui/play/TablePlay.h"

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
class PlayedTable : public ::testing::Test, public PlaySteps<PlayedTable> {
protected:
    // The game as a new run opens it: the bank loaded, the store prepared and its status read.
    void openGame() {
        state.levelList = bankLists();
        state.levelMaster = state.levelList;
        ASSERT_TRUE(firstStart(state, store));
        ASSERT_TRUE(LoadStatus(state, store));
        table = std::make_unique<TablePlay>(
            view, PlayServices{state, store, clock, history, thinkingClock});
        table->refreshActions();
    }

public:
    // Writes the profile's progress texts and the status value, as an earlier run left them.
    void seedStore(int profile, int level, const std::array<QString, 3>& texts) {
        play::seedStore(store, profile, level, texts);
    }

    // A new run of the game, then 开始挑战.
    void startGame() {
        ASSERT_NO_FATAL_FAILURE(openGame());
        table->startChallenge();
    }
    const ChallengeState& record() const { return state; }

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
            table->OnNext();
        else if (id == control::kReset)
            table->OnReset();
        else if (id == control::kEnd)
            table->OnEnd();
        else if (const std::optional<char> sign = operatorSignOf(id))
            table->SelectOperator(*sign);
        else if (const std::optional<OperandSource> source = operandSourceOf(id))
            table->SelectOperand(*source);
        else
            FAIL() << "button " << id << " is not a button of play";
    }
    bool enabled(int id) const { return view.enabled(id); }
    bool visible(int id) const { return view.visible(id); }
    QString controlText(int id) const { return view.text(id); }
    QString levelPane() const {
        const auto it = view.panes.find(FakeTableView::kLevelPane);
        return it == view.panes.end() ? QString() : it->second;
    }
    QString storedValue(const QString& key, const char* name) {
        return store.readValue(key, QString::fromLatin1(name)).value_or(QString());
    }

protected:
    QChar progressMark() const { return state.progress[0].flag(dealtLevel)[dealtPosition]; }

    // The button the one selection frame surrounds.
    std::optional<int> framed() const { return chosenButton(view.table); }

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
