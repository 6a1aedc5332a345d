#include "ui/dialogs/StatisticsModuleEntry.h"

#include "core/history/FreedMemory.h"
#include "ui/dialogs/StatisticsDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// Long enough for the event loop to delete what the closed window left to it.
constexpr int kGiveBackDelayMs = 200;
}  // namespace

void StatisticsModuleEntry::run(QWidget* owner, HistoryStore& history, MessageResponder& messages,
                                int profile, int level) {
    {
        StatisticsDialog dialog(history, messages, profile, level, owner);
        dialog.exec();
    }
    // What the charts and figures freed goes back to the system: about 5 ms of work.
    QTimer::singleShot(kGiveBackDelayMs, QCoreApplication::instance(), giveBackFreedMemory);
}
