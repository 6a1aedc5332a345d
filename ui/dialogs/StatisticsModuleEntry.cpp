// The one symbol the game looks up when it loads the statistics module.
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/dialogs/StatisticsModule.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT void zorbanixRunStatistics(QWidget* owner, HistoryStore& history,
                                                    MessageResponder& messages, int profile,
                                                    int level) {
    StatisticsDialog dialog(history, messages, profile, level, owner);
    dialog.exec();
}

static_assert(std::is_same_v<decltype(&zorbanixRunStatistics), RunStatistics>);
