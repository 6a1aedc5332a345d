// The statistics item of the main window's menu.
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTimer>

#include <gtest/gtest.h>

using namespace play;

namespace {

class StatisticsItem : public PlayedWindow {
protected:
    QAction* statisticsItem() const { return window->commandAction(command::kStatistics); }
};

// The statistics item, and F9, open the statistics of the active profile and level, idle or
// during a challenge.
TEST_F(StatisticsItem, opensTheActiveProfilesStatistics) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        if (!running) click(control::kEnd);
        ASSERT_TRUE(statisticsItem()->isEnabled());
        int opened = 0;
        int shownLevel = -1;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget())) {
                ++opened;
                shownLevel = dialog->level();
                dialog->reject();
            }
        });
        statisticsItem()->trigger();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(shownLevel, dealtLevel);
    }
    EXPECT_EQ(statisticsItem()->shortcut(), QKeySequence(Qt::Key_F9));
}

}  // namespace
