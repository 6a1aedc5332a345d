#pragma once

#include "core/bank/PuzzleBank.h"
#include "core/state/ChallengeState.h"
#include "core/store/KeyValueStore.h"
#include "core/store/ProgressStore.h"
#include "platform/PictureWidget.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/ExpectedTableStates.h"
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

// Helpers for tests that play the game through its main window: a store seeded with a known
// progress, the real bank from the working directory, clicks on the table and a search for
// the clicks that reach a wanted result.
namespace play {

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

    // A click on an enabled button; a disabled one fails the test.
    void click(int id) {
        QPushButton* button = window->buttonControl(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << "button " << id << " is disabled";
        button->click();
    }
    bool enabled(int id) const { return window->control(id)->isEnabled(); }
    bool visible(int id) const { return window->control(id)->isVisibleTo(window.get()); }
    QString controlText(int id) const { return window->controlText(id); }

    // Writes the profile's three progress texts and the status value, as an earlier run would
    // have left them.
    void seedStore(int profile, int level, const std::array<QString, 3>& texts) {
        play::seedStore(game.store, profile, level, texts);
    }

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

    QString storedValue(const QString& key, const char* name) {
        return game.store.readValue(key, QString::fromLatin1(name)).value_or(QString());
    }

    TempDataHome home;
    TestGame game;
    ScriptedMessages& messages = game.messages;
    RecordingSounds& sounds = game.sounds;
    std::unique_ptr<CMyZorbanixDlg> window;
};

}  // namespace play
