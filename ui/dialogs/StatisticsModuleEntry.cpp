#include "ui/dialogs/StatisticsModuleEntry.h"

#include "ui/dialogs/StatisticsDialog.h"

void StatisticsModuleEntry::run(QWidget* owner, HistoryStore& history, MessageResponder& messages,
                                int profile, int level) {
    {
        StatisticsDialog dialog(history, messages, profile, level, owner);
        dialog.exec();
    }
    giveBackClosedWindowMemory();
}
