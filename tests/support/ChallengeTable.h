#pragma once

#include "core/bank/PuzzleBank.h"
#include "core/state/ChallengeState.h"
#include "core/store/KeyValueStore.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
#include "support/TableClicks.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/play/TableStates.h"

#include <QAction>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// Helpers for tests that play the game through its main window: a store seeded with a known
// progress, the real bank from the working directory, clicks on the table and a search for
// the clicks that reach a wanted result.
namespace play {

// The one selection frame: 3 pixels outside the control on every side.
inline FrameRect frameAround(const CMyZorbanixDlg& dlg, int id) {
    const QRect r = dlg.controlRect(id).adjusted(-3, -3, 3, 3);
    return FrameRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A user whose store is seeded by the test, the game's message boxes answered, its sounds
// recorded and its clock standing still; the window is opened after the seeding, as a new
// run of the game.
class PlayedWindow : public ::testing::Test {
protected:
    ~PlayedWindow() override { window.reset(); }

    CMyZorbanixDlg& openWindow() {
        window = std::make_unique<CMyZorbanixDlg>(game.services());
        window->setDesktopSize(QSize(1280, 800));
        window->OnInitDialog();
        window->show();
        return *window;
    }

public:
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
            window->commandAction(command::kStartChallenge)->trigger();
            ASSERT_TRUE(game.state.challengeRunning);
            return;
        }
        FAIL() << "no question with these values in the bank";
    }

    // A click on an enabled button; a disabled one fails the test.
    void click(int id) {
        QPushButton* button = window->buttonControl(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << "button " << id << " is disabled";
        button->click();
    }
    void clickAll(const std::vector<int>& ids) {
        for (const int id : ids) {
            click(id);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    void solve() {
        const auto clicks = findClicks(game.state.card, isTwentyFour);
        ASSERT_TRUE(clicks.has_value());
        clickAll(*clicks);
    }
    void answerWrong() {
        const auto clicks = findClicks(game.state.card, [](double v) { return !isTwentyFour(v); });
        ASSERT_TRUE(clicks.has_value());
        clickAll(*clicks);
    }

protected:
    // Writes the profile's three progress texts and the status value, as an earlier run would
    // have left them.
    void seedStore(int profile, int level, const std::array<QString, 3>& texts) {
        play::seedStore(game.store, profile, level, texts);
    }

    QString storedValue(const QString& key, const char* name) {
        return game.store.readValue(key, QString::fromLatin1(name)).value_or(QString());
    }

    bool enabled(int id) const { return window->control(id)->isEnabled(); }
    bool visible(int id) const { return window->control(id)->isVisibleTo(window.get()); }

    // Every enabling, text and hidden control the table state names, as the window shows it.
    void expectTableState(TableState state, TableTexts texts = TableTexts::Set) {
        const TableStateSpec& spec = tableState(state);
        for (const int id : spec.hidden) EXPECT_FALSE(visible(id)) << id;
        for (const int id : spec.disabled) EXPECT_FALSE(enabled(id)) << id;
        for (const int id : spec.enabled) EXPECT_TRUE(enabled(id)) << id;
        if (texts == TableTexts::Set) {
            for (const ControlText& t : spec.texts)
                EXPECT_EQ(window->controlText(t.id), QString::fromUtf8(t.text)) << t.id;
        }
    }

    int dealtLevel = 0;
    int dealtPosition = 0;

    TempDataHome home;
    TestGame game;
    ScriptedMessages& messages = game.messages;
    RecordingSounds& sounds = game.sounds;
    std::unique_ptr<CMyZorbanixDlg> window;
};

}  // namespace play
