#include "core/history/ThinkingStopwatch.h"
#include "platform/Fonts.h"
#include "support/ManualMonotonicClock.h"
#include "ui/main/ThinkingClockLabel.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ThinkingClockLabelTest : public testing::Test {
protected:
    ManualMonotonicClock clock;
    ThinkingStopwatch stopwatch{clock};
    bool questionOnTable = true;
    ThinkingClockLabel label{stopwatch, [this] { return questionOnTable; }};
};

// Nothing before the first deal; the running time in tenths (never ahead of the clock); greyed
// and marked 暂停 while held; the time that stands after the answer; nothing once the question
// has left the table.
TEST_F(ThinkingClockLabelTest, showsTheRunningHeldAndStoppedTime) {
    label.refresh();
    EXPECT_TRUE(label.text().isEmpty());

    stopwatch.start();
    clock.advance(12'490ms);
    label.refresh();
    EXPECT_EQ(label.text(), QStringLiteral("用时 12.4 秒"));
    EXPECT_TRUE(label.isEnabled());
    EXPECT_FALSE(label.showsPaused());

    stopwatch.pause(PauseReason::ModalDialog);
    clock.advance(30s);
    label.refresh();
    EXPECT_EQ(label.text(), QStringLiteral("暂停 12.4 秒"));
    EXPECT_FALSE(label.isEnabled());
    EXPECT_TRUE(label.showsPaused());

    stopwatch.resume(PauseReason::ModalDialog);
    clock.advance(1s);
    stopwatch.stop();
    stopwatch.pause(PauseReason::MenuOpen);
    label.refresh();
    EXPECT_EQ(label.text(), QStringLiteral("用时 13.4 秒"));
    EXPECT_TRUE(label.isEnabled());

    questionOnTable = false;
    label.refresh();
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_TRUE(label.isEnabled());
}

// Every character of both forms has a glyph in the game's fonts, and the label keeps room for
// the wider form at the longest time it is made for.
TEST_F(ThinkingClockLabelTest, textsFitTheFontAndTheLabel) {
    const QFontMetrics game(songtiFont(9));
    for (const bool paused : {false, true}) {
        const QString text = ThinkingClockLabel::clockText(9'999'900ms, paused);
        for (const char32_t c : text.toUcs4())
            EXPECT_TRUE(game.inFontUcs4(c)) << std::hex << static_cast<unsigned>(c);
        EXPECT_GE(label.minimumWidth(), label.fontMetrics().horizontalAdvance(text))
            << text.toStdString();
    }
}

// While shown, the label follows the clock by itself.
TEST_F(ThinkingClockLabelTest, followsTheClockWhileShown) {
    stopwatch.start();
    label.show();
    EXPECT_EQ(label.text(), QStringLiteral("用时 0.0 秒"));
    clock.advance(3s);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return label.text() == QStringLiteral("用时 3.0 秒"); }, 2000));
}

}  // namespace
