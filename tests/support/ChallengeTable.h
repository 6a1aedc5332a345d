#pragma once

#include "core/bank/PuzzleBank.h"
#include "core/state/ChallengeState.h"
#include "core/store/KeyValueStore.h"
#include "core/store/ProgressStore.h"
#include "platform/PictureWidget.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/RecordingSounds.h"
#include "support/TableClicks.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixApp.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// Helpers for tests that play the game through its main window: the buttons of the choices,
// clicks on the table, the selection frame and the pictures drawn; the shared helpers of play
// are in TableClicks.h.
namespace play {

// Every control of the game table a round puts out; the result picture, which always shows,
// is not one of them.
inline constexpr std::array<int, 32> kRoundControls = {
    control::kCard1,        control::kCard2,
    control::kCard3,        control::kCard4,
    control::kNumber1,      control::kNumber2,
    control::kNumber3,      control::kNumber4,
    control::kPlus,         control::kMinus,
    control::kTimes,        control::kDivide,
    control::kStepLabel1,   control::kStepLabel2,
    control::kStepLabel3,   control::kStepResult1,
    control::kStepResult2,  control::kStepResult3,
    control::kNext,         control::kReset,
    control::kLevelLabel,   control::kProgressPercent,
    control::kStepText3,    control::kStepText2,
    control::kStepText1,    control::kEnd,
    control::kFormulaLabel, control::kFormula,
    control::kPortrait,     control::kSolvedNow,
    control::kProfileName,  control::kRotatingPicture};

// The button of a choice of the question.
inline int buttonOf(const Choice& c) {
    if (c.operand) {
        constexpr std::array<int, 6> operands = {control::kNumber1,     control::kNumber2,
                                                 control::kNumber3,     control::kNumber4,
                                                 control::kStepResult1, control::kStepResult2};
        return operands[static_cast<std::size_t>(operandSlot(*c.operand))];
    }
    switch (c.sign) {
        case '+':
            return control::kPlus;
        case '-':
            return control::kMinus;
        case '*':
            return control::kTimes;
        default:
            return control::kDivide;
    }
}

// The number button showing the value (the nth one when the value is dealt twice).
inline int cardButton(const std::array<int, 4>& card, int value, int nth = 0) {
    return buttonOf(cardShowing(card, value, nth));
}

// The one selection frame: 3 pixels outside the control on every side.
inline FrameRect frameAround(const CMyZorbanixDlg& dlg, int id) {
    const QRect r = dlg.controlRect(id).adjusted(-3, -3, 3, 3);
    return FrameRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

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

// A user whose store is seeded by the test, the game's message boxes answered, its sounds
// recorded and its clock standing still; the window is opened after the seeding, as a new
// run of the game.
class PlayedWindow : public ::testing::Test, public PlaySteps<PlayedWindow> {
protected:
    ~PlayedWindow() override { window.reset(); }

    CMyZorbanixDlg& openWindow() {
        window = std::make_unique<CMyZorbanixDlg>(game.services());
        window->setDesktopSize(QSize(1280, 800));
        window->OnInitDialog(CMyZorbanixApp::startGame(window->game(), nullptr, window.get()));
        window->show();
        return *window;
    }

public:
    // A new run of the game, then 开始挑战 from the menu.
    void startGame() {
        openWindow();
        window->commandAction(command::kStartChallenge)->trigger();
    }
    const ChallengeState& record() const { return game.state; }

    KeyValueStore& keyStore() { return game.store; }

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
            if (HasFatalFailure()) return;
        }
    }
    // A click on the button of the choice.
    void choose(const Choice& c) { click(buttonOf(c)); }
    bool enabled(int id) const { return window->control(id)->isEnabled(); }
    bool visible(int id) const { return window->control(id)->isVisibleTo(window.get()); }
    QString controlText(int id) const { return window->controlText(id); }

protected:
    // The face drawn over the result picture: none, right, wrong.
    QString resultPictureDrawn() const {
        const QImage& drawing = window->pictureControl(control::kResultPicture)->drawing();
        if (drawing.isNull()) return QStringLiteral("none");
        if (drawing == resourcePicture(picture::kRightAnswer)) return QStringLiteral("right");
        if (drawing == resourcePicture(picture::kWrongAnswer)) return QStringLiteral("wrong");
        return QStringLiteral("other");
    }
    // Shortcuts of the menu reach the window while it is the active one.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, modifiers);
    }

    TempDataHome home;
    TestGame game;
    ScriptedMessages& messages = game.messages;
    RecordingSounds& sounds = game.sounds;
    std::unique_ptr<CMyZorbanixDlg> window;
};

}  // namespace play
