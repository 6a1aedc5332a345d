#include "core/state/ChallengeState.h"
#include "platform/PictureWidget.h"
#include "platform/TurnedPicture.h"
#include "resources/ResourceIds.h"
#include "support/QuadrantPicture.h"
#include "support/TableDirectory.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixApp.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QFile>
#include <QPainter>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A shown main window whose folder holds a rotate.png of four coloured quadrants.
class RotatingPicture : public ::testing::Test {
protected:
    RotatingPicture() {
        quadrantPicture(40).save(folder.filePath(QStringLiteral("rotate.png")));
        dlg.setDesktopSize(QSize(1280, 800));
        dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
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
    dlg.rotateAngle = 120;
    dlg.startRotation();
    EXPECT_EQ(dlg.rotateAngle, 0);
    EXPECT_TRUE(dlg.control(control::kRotatingPicture)->isVisible());
    EXPECT_TRUE(dlg.isTimerRunning(timer::kRotation));
    EXPECT_TRUE(dlg.isTimerRunning(timer::kFirstFrame));

    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.isTimerRunning(timer::kFirstFrame); }, 5000));
    EXPECT_EQ(dlg.rotateAngle, 30);
    EXPECT_EQ(picture()->drawing(), frameAt(0));
    EXPECT_TRUE(dlg.isTimerRunning(timer::kRotation));

    dlg.rotateAngle = 360;
    ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.rotateAngle != 360; }, 5000));
    EXPECT_EQ(dlg.rotateAngle, 30);
    EXPECT_EQ(picture()->drawing(), frameAt(0));

    dlg.rotateAngle = 90;
    ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.rotateAngle != 90; }, 5000));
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
    EXPECT_EQ(dlg.rotateAngle, 30);
    EXPECT_FALSE(dlg.control(control::kRotatingPicture)->isVisible());
}

// Without rotate.png the control stays blank and the angle still moves on.
TEST_F(RotatingPicture, missingPictureLeavesTheControlBlank) {
    QFile::remove(folder.filePath(QStringLiteral("rotate.png")));
    dlg.startRotation();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.isTimerRunning(timer::kFirstFrame); }, 5000));
    EXPECT_EQ(dlg.rotateAngle, 30);
    const QImage drawing = picture()->drawing();
    ASSERT_FALSE(drawing.isNull());
    EXPECT_EQ(drawing.pixelColor(drawing.width() / 2, drawing.height() / 2).alpha(), 0);
    dlg.stopRotation();
}

// A pipe named rotate.png never makes the window wait: the first tick draws an empty frame at
// once, with no writer ever coming. (A helper opens the pipe for writing after a while, which lets
// a waiting tick go; the test then fails instead of hanging.)
TEST_F(RotatingPicture, aPipeInThePicturesPlaceNeverMakesTheWindowWait) {
    const QString path = folder.filePath(QStringLiteral("rotate.png"));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    std::atomic<bool> ticked = false;
    std::atomic<bool> hadToRelease = false;
    std::thread releaser([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!ticked && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (ticked) return;
        hadToRelease = true;
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        if (fd >= 0) ::close(fd);
    });
    dlg.startRotation();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dlg.isTimerRunning(timer::kFirstFrame); }, 10000));
    ticked = true;
    releaser.join();
    EXPECT_FALSE(hadToRelease);
    const QImage drawing = picture()->drawing();
    ASSERT_FALSE(drawing.isNull());
    EXPECT_EQ(drawing.pixelColor(drawing.width() / 2, drawing.height() / 2).alpha(), 0);
    dlg.stopRotation();
}

// The picture is decoded once and again only when its file changes: new bytes written with
// the file's size and time kept show the picture read before; a new time shows the new one.
TEST_F(RotatingPicture, thePictureIsReadAgainOnlyWhenItsFileChanges) {
    const QString path = folder.filePath(QStringLiteral("rotate.png"));
    const auto writeBmp = [&path](const QImage& image) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && image.save(&file, "BMP");
    };
    const auto frameOfFile = [this, &path] {
        return turnedPicture(QImage(path), picture()->size(), 0);
    };
    // The frame at 0 degrees the next tick draws.
    const auto drawnNow = [this] {
        dlg.rotateAngle = 360;
        EXPECT_TRUE(QTest::qWaitFor([this] { return dlg.rotateAngle != 360; }, 5000));
        return picture()->drawing();
    };
    const QImage first = quadrantPicture(40).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(writeBmp(first));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    const QImage firstFrame = frameOfFile();
    dlg.startRotation();
    EXPECT_EQ(drawnNow(), firstFrame);

    ASSERT_TRUE(writeBmp(first.transformed(QTransform().rotate(180))));
    const QImage secondFrame = frameOfFile();
    ASSERT_NE(secondFrame, firstFrame);
    const struct timespec kept[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), kept, 0), 0);
    EXPECT_EQ(drawnNow(), firstFrame);

    const struct timespec later[2] = {before.st_atim,
                                      {before.st_mtim.tv_sec + 10, before.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
    EXPECT_EQ(drawnNow(), secondFrame);
    dlg.stopRotation();
}
