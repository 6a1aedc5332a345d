#include "platform/PaneStatusBar.h"

#include <QLabel>

#include <gtest/gtest.h>

// Fixed panes keep their widths, the pane of width 0 takes what is left, and texts keep
// their blanks on screen; assistive technology reads them closed up.
TEST(PaneStatusBar, fixedPanesAndOneStretchingPane) {
    PaneStatusBar bar({145, 485, 0});
    bar.resize(780, 30);
    bar.show();
    ASSERT_EQ(bar.paneCount(), 3);
    EXPECT_EQ(bar.pane(0)->width(), 145);
    EXPECT_EQ(bar.pane(1)->width(), 485);
    EXPECT_GT(bar.pane(2)->width(), 100);
    EXPECT_GT(bar.pane(2)->x(), bar.pane(1)->x() + 485 - 1);

    bar.setPaneText(1, QStringLiteral("   three blanks"));
    EXPECT_EQ(bar.paneText(1), QStringLiteral("   three blanks"));
    EXPECT_EQ(bar.pane(1)->text(), QStringLiteral("   three blanks"));
    EXPECT_EQ(bar.pane(1)->accessibleName(), QStringLiteral("three blanks"));
    bar.setPaneText(0, QStringLiteral("  初 级 共 598 题"));
    EXPECT_EQ(bar.pane(0)->accessibleName(), QStringLiteral("初级共 598 题"));
}

// Panes it does not have are ignored.
TEST(PaneStatusBar, unknownPanesAreIgnored) {
    PaneStatusBar bar({50, 0});
    bar.setPaneText(5, QStringLiteral("x"));
    EXPECT_EQ(bar.pane(5), nullptr);
    EXPECT_EQ(bar.paneText(-1), QString());
}
