// The game's memory before and after one played question with the music on: opens the real
// main window on the real bank and store of the current user, prints the process's memory once
// the window is idle, then turns the music on through the settings dialog, starts a challenge,
// plays one question to its answer (with its sound) and prints the memory again.
#include "app/ProcessMemory.h"
#include "core/game/Clock.h"
#include "core/history/HistoryStore.h"
#include "core/history/MonotonicClock.h"
#include "core/settings/GameSettings.h"
#include "core/state/ChallengeState.h"
#include "core/store/SqliteKeyValueStore.h"
#include "platform/MediaSounds.h"
#include "platform/MessageResponder.h"
#include "platform/SoundModule.h"
#include "ui/dialogs/DlgSet.h"
#include "ui/dialogs/StatisticsModule.h"
#include "ui/main/CMyZorbanixApp.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/play/TablePlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>

#include <cstdio>

namespace {

// Runs the event loop for a while, so that players start and the window settles.
void settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void printMemory(const char* when) {
    const ProcessMemory memory = currentProcessMemory();
    std::printf("memory %s rss-kb=%lld pss-kb=%lld\n", when, memory.rssKb, memory.pssKb);
    std::fflush(stdout);
}

bool click(CMyZorbanixDlg& window, int id) {
    QPushButton* button = window.buttonControl(id);
    if (!button || !button->isEnabled()) {
        std::fprintf(stderr, "button %d cannot be clicked\n", id);
        return false;
    }
    button->click();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int settleMs = qEnvironmentVariableIntValue("ZORBANIX_SETTLE_MS") > 0
                             ? qEnvironmentVariableIntValue("ZORBANIX_SETTLE_MS")
                             : 1500;
    ChallengeState state;
    SqliteKeyValueStore store;
    SystemClock clock;
    SoundModule soundModule(QDir::currentPath());
    MediaSounds sounds(soundModule);
    MessageBoxes messages;
    HistoryStore history;
    SteadyMonotonicClock thinkingClock;
    StatisticsModule statisticsModule;
    GameSettings gameSettings;
    QThreadPool reads;
    reads.setMaxThreadCount(1);
    const GameServices game{state,
                            store,
                            clock,
                            sounds,
                            messages,
                            history,
                            thinkingClock,
                            QDir::currentPath(),
                            statisticsModule,
                            gameSettings,
                            reads};
    CMyZorbanixDlg window(game);
    window.OnInitDialog(CMyZorbanixApp::startGame(game, nullptr, &window));
    window.show();
    settle(settleMs);
    printMemory("idle");

    DlgSet settings(state, sounds, gameSettings, &window);
    if (!settings.controlAs<QCheckBox>(1075)->isChecked())
        settings.controlAs<QCheckBox>(1075)->click();
    settings.controlAs<QPushButton>(1)->click();

    window.play().startChallenge();
    // Card 1 + card 2, then that result + card 3, then that result + card 4: always a
    // complete question, right or wrong.
    constexpr int kPlus = 1008;
    for (const int id : {1004, kPlus, 1005, 1015, kPlus, 1006, 1016, kPlus, 1007})
        if (!click(window, id)) return 1;
    settle(settleMs);
    printMemory("after-question");
    std::printf("answer %s\n", state.answerState == 1 ? "right" : "wrong");
    std::fflush(stdout);
    return 0;
}
