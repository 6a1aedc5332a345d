#include "ui/dialogs/StatisticsModuleEntry.h"

#include "core/history/HistoryStore.h"
#include "ui/dialogs/StatisticsDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// Long enough for the event loop to delete what the closed window left to it.
constexpr int kGiveBackDelayMs = 200;
}  // namespace

std::optional<QDate> StatisticsModuleEntry::run(QWidget* owner, HistoryStore& history,
                                                MessageResponder& messages, int profile, int level,
                                                bool mayPlay) {
    std::optional<QDate> practiceDay;
    {
        StatisticsDialog dialog(history, messages, profile, level, owner, mayPlay);
        dialog.exec();
        practiceDay = dialog.practiceDay();
    }
    // What the charts and figures freed goes back to the system: about 5 ms of work.
    QTimer::singleShot(kGiveBackDelayMs, QCoreApplication::instance(), giveBackFreedMemory);
    return practiceDay;
}
