#include "core/state/ChallengeState.h"
#include "platform/PictureWidget.h"
#include "platform/TurnedPicture.h"
#include "resources/ResourceIds.h"
#include "support/QuadrantPicture.h"
#include "support/TableDirectory.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A shown main window whose folder holds a rotate.png of four coloured quadrants.
class RotatingPicture : public ::testing::Test {
protected:
    RotatingPicture() {
        quadrantPicture(40).save(folder.filePath(QStringLiteral("rotate.png")));
        dlg.setDesktopSize(QSize(1280, 800));
        dlg.OnInitDialog();
        dlg.show();
    }

    PictureWidget* picture() { return dlg.pictureControl(control::kRotatingPicture); }
    QImage frameAt(int angle) {
        return turnedPicture(quadrantPicture(40), picture()->size(), angle);
    }

    TempDataHome home;
    TableDirectory folder;
    TestGame game;
    ScriptedMessages& messages = game.messages;
    CMyZorbanixDlg dlg{game.services()};
};

}  // namespace

// Start shows the control and runs both timers; the short one draws the first frame at 0
// degrees and stops itself; the long one turns it 30 degrees a tick, 0 again after 330.
TEST_F(RotatingPicture, turnsThirtyDegreesATick) {
    game.state.rotateAngle = 120;
    dlg.startRotation();
    EXPECT_EQ(game.state.rotateAngle, 0);
    EXPECT_TRUE(dlg.control(control::kRotatingPicture)->isVisible());
    EXPECT_TRUE(dlg.isTimerRunning(timer::kRotation));
    EXPECT_TRUE(dlg.isTimerRunning(timer::kFirstFrame));

    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.isTimerRunning(timer::kFirstFrame); }, 5000));
    EXPECT_EQ(game.state.rotateAngle, 30);
    EXPECT_EQ(picture()->drawing(), frameAt(0));
    EXPECT_TRUE(dlg.isTimerRunning(timer::kRotation));

    game.state.rotateAngle = 360;
    ASSERT_TRUE(QTest::qWaitFor([this] { return game.state.rotateAngle != 360; }, 5000));
    EXPECT_EQ(game.state.rotateAngle, 30);
    EXPECT_EQ(picture()->drawing(), frameAt(0));

    game.state.rotateAngle = 90;
    ASSERT_TRUE(QTest::qWaitFor([this] { return game.state.rotateAngle != 90; }, 5000));
    EXPECT_EQ(picture()->drawing(), frameAt(90));
}

// Stop ends the long timer, wipes the picture and hides the control.
TEST_F(RotatingPicture, stopWipesAndHides) {
    dlg.startRotation();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !picture()->drawing().isNull(); }, 5000));
    dlg.stopRotation();
    EXPECT_FALSE(dlg.isTimerRunning(timer::kRotation));
    EXPECT_TRUE(picture()->drawing().isNull());
    EXPECT_FALSE(dlg.control(control::kRotatingPicture)->isVisible());
}

// A stop right after the start: the short timer still ticks once, into the hidden control,
// and stops itself; no timer is left running.
TEST_F(RotatingPicture, stopBeforeTheFirstFrameLeavesNoTimer) {
    dlg.startRotation();
    dlg.stopRotation();
    EXPECT_TRUE(dlg.isTimerRunning(timer::kFirstFrame));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.isTimerRunning(timer::kFirstFrame); }, 5000));
    EXPECT_FALSE(dlg.isTimerRunning(timer::kRotation));
    EXPECT_EQ(game.state.rotateAngle, 30);
    EXPECT_FALSE(dlg.control(control::kRotatingPicture)->isVisible());
}

// Without rotate.png the control stays blank and the angle still moves on.
TEST_F(RotatingPicture, missingPictureLeavesTheControlBlank) {
    QFile::remove(folder.filePath(QStringLiteral("rotate.png")));
    dlg.startRotation();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.isTimerRunning(timer::kFirstFrame); }, 5000));
    EXPECT_EQ(game.state.rotateAngle, 30);
    const QImage drawing = picture()->drawing();
    ASSERT_FALSE(drawing.isNull());
    EXPECT_EQ(drawing.pixelColor(drawing.width() / 2, drawing.height() / 2).alpha(), 0);
    dlg.stopRotation();
}
