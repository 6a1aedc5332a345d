// What the game's window initialisation spends its time on, part by part, in one process that
// starts with fresh per-user directories (set by the caller): the bank, the store's first and
// later start, the fonts and the pictures shown at start.
#include "core/bank/PuzzleBank.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "core/store/SqliteKeyValueStore.h"
#include "platform/Fonts.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>

#include <cstdio>
#include <functional>

namespace {

double timed(const std::function<void()>& part) {
    QElapsedTimer timer;
    timer.start();
    part();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ChallengeState s;
    SqliteKeyValueStore store;
    const double bank = timed([&] { loadPuzzleBank(s.levelList); });
    const double first = timed([&] {
        firstStart(s, store);
        LoadStatus(s, store);
    });
    const double later = timed([&] {
        firstStart(s, store);
        LoadStatus(s, store);
    });
    const double fonts = timed([] {
        QFontMetrics(songtiFont(19.2)).horizontalAdvance(QStringLiteral("开始挑战"));
        QFontMetrics(songtiFont(15.6)).horizontalAdvance(QStringLiteral("开始挑战"));
    });
    const double pictures = timed([] {
        resourcePicture(picture::kNeutral);
        resourceIcon(icon::kApplication).pixmap(32, 32);
    });
    std::printf(
        "parts bank-ms=%.1f store-first-ms=%.1f store-later-ms=%.1f fonts-ms=%.1f "
        "pictures-ms=%.1f\n",
        bank, first, later, fonts, pictures);
    return 0;
}
