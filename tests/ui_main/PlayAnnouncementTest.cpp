// What a screen reader hears of the play, as the window tells it through QAccessible: each piece
// of news shows the window's status line again as a notification named by the news (what Orca
// speaks), and the focus goes to the button of the next move, named as it reads.
#include "platform/LiveStatusLabel.h"
#include "resources/ResourceIds.h"
#include "support/AccessibilityBus.h"
#include "support/ChallengeTable.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ThinkingClockLabel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

using namespace play;

namespace {

// One event as assistive technology receives it: what happened, to which object, and the
// object's role and name at that moment.
struct Heard {
    QAccessible::Event type;
    const QObject* object;
    QAccessible::Role role;
    QString name;
};

std::vector<Heard> heard;

void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    heard.push_back({event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole,
                     iface ? iface->text(QAccessible::Name) : QString()});
}

class PlayAnnouncement : public PlayedWindow {
protected:
    PlayAnnouncement() {
        EXPECT_TRUE(waitForAccessibilityBus()) << "no accessibility bus";
        m_previous = QAccessible::installUpdateHandler(recordEvent);
    }
    ~PlayAnnouncement() override {
        QAccessible::installUpdateHandler(m_previous);
        heard.clear();
    }

    void startActive(std::array<int, 4> values) {
        dealOnly(values);
        if (::testing::Test::HasFatalFailure()) return;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The news told since the last call: the names the status line was shown with, as a
    // notification.
    QStringList takeNews() {
        QStringList news;
        for (const Heard& h : heard)
            if (h.object == window->announcer() && h.type == QAccessible::ObjectShow &&
                h.role == QAccessible::Notification)
                news << h.name;
        m_alerts = 0;
        for (const Heard& h : heard)
            if (h.object == window->announcer() && h.type == QAccessible::Alert) ++m_alerts;
        heard.clear();
        return news;
    }
    int alertsTaken() const { return m_alerts; }

    // The control the focus is on, by number, with the name it is read by.
    std::pair<int, QString> focused() const {
        QWidget* f = QApplication::focusWidget();
        if (!f) return {0, QString()};
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f);
        return {f->objectName().toInt(), iface ? iface->text(QAccessible::Name) : QString()};
    }
    bool checked(int id) const {
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(window->buttonControl(id));
        return iface && iface->state().checkable && iface->state().checked;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, key, modifiers);
    }

private:
    QAccessible::UpdateHandler m_previous = nullptr;
    int m_alerts = 0;
};

// A challenge played by keys to the focused button, as a screen-reader user plays it: the start
// with the profile, level and cards, each step with its result, a hint, undo, a right answer
// with its note, the next deal, a wrong answer (urgent) and the end.
TEST_F(PlayAnnouncement, everyPieceOfNewsIsShownAsANotification) {
    startActive({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> c = game.state.card;
    const QString dealt =
        QStringLiteral("新题：%1，%2，%3，%4").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]);
    EXPECT_EQ(takeNews(), QStringList{QStringLiteral("挑战开始：Orlantis，难度：") +
                                      QString::fromUtf8(game.state.currentLevel == 0   ? "初级"
                                                        : game.state.currentLevel == 1 ? "中级"
                                                                                       : "高级") +
                                      QStringLiteral("。") + dealt});
    EXPECT_EQ(focused().first, control::kNumber1);

    // 3 ÷ 4 by the number keys, sent to whichever button has the focus.
    const auto key = [&c](int value) {
        return static_cast<Qt::Key>(Qt::Key_1 + (cardButton(c, value) - control::kNumber1));
    };
    press(key(3));
    EXPECT_EQ(focused().first, control::kPlus);
    EXPECT_TRUE(checked(cardButton(c, 3)));
    press(Qt::Key_Slash);
    EXPECT_TRUE(checked(control::kDivide));
    EXPECT_FALSE(checked(cardButton(c, 3)));
    EXPECT_TRUE(takeNews().isEmpty());
    press(key(4));
    EXPECT_EQ(takeNews(), QStringList{QStringLiteral("步骤一：3 ÷ 4 = 3/4")});
    // The first card left on offer.
    EXPECT_EQ(focused().first, std::min(cardButton(c, 1), cardButton(c, 6)));

    press(Qt::Key_H);
    const QStringList hint = takeNews();
    ASSERT_EQ(hint.size(), 1);
    EXPECT_EQ(hint[0], window->statusPaneText(CMyZorbanixDlg::kLevelPane));

    press(key(1));
    press(Qt::Key_Minus);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(takeNews(), QStringList{QStringLiteral("已撤销上一个选择")});
    EXPECT_TRUE(checked(cardButton(c, 1)));
    EXPECT_EQ(focused().first, control::kPlus);

    press(Qt::Key_Minus);
    press(Qt::Key_5);
    EXPECT_EQ(takeNews(), QStringList{QStringLiteral("步骤二：1 - 3/4 = 1/4")});
    press(key(6));
    press(Qt::Key_Slash);
    press(Qt::Key_6);
    // The answer's words are play's (tests/play); heard here as one notification that ends with
    // the note the status bar shows.
    const QStringList answer = takeNews();
    ASSERT_EQ(answer.size(), 1);
    EXPECT_TRUE(answer[0].startsWith(QStringLiteral("步骤三：")));
    EXPECT_TRUE(answer[0].endsWith(QStringLiteral("。") +
                                   window->statusPaneText(CMyZorbanixDlg::kLevelPane)));
    EXPECT_EQ(alertsTaken(), 0);
    // The next move is the next question.
    EXPECT_EQ(focused().first, control::kNext);
    EXPECT_EQ(focused().second, QStringLiteral("下一题"));
}

// A wrong answer is urgent; the end of the challenge is told after the table is put away.
TEST_F(PlayAnnouncement, wrongAnswerIsAnAlertAndTheEndIsTold) {
    startActive({1, 11, 12, 13});
    ASSERT_FALSE(HasFatalFailure());
    const std::array<int, 4> c = game.state.card;
    takeNews();
    clickAll({cardButton(c, 1), control::kPlus, cardButton(c, 11), control::kStepResult1,
              control::kPlus, cardButton(c, 12), control::kStepResult2, control::kPlus,
              cardButton(c, 13)});
    const QStringList news = takeNews();
    ASSERT_EQ(news.size(), 3);
    EXPECT_EQ(news[2], QStringLiteral("步骤三：24 + 13 = 37。答错了：") +
                           window->controlText(control::kFormula).simplified());
    EXPECT_EQ(alertsTaken(), 1);
    EXPECT_EQ(focused().first, control::kNext);

    press(Qt::Key_F4);
    EXPECT_EQ(takeNews(), QStringList{QStringLiteral("挑战结束")});
}

// The table's buttons in reading order by Tab and by the arrow keys; the number buttons read
// as their cards.
TEST_F(PlayAnnouncement, tabAndArrowsGoThroughTheTableInReadingOrder) {
    startActive({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(focused().first, control::kNumber1);
    EXPECT_EQ(focused().second, QString::number(game.state.card[0]));
    std::vector<int> tabbed;
    for (int k = 0; k < 4; ++k) {
        press(Qt::Key_Tab);
        tabbed.push_back(focused().first);
    }
    // As dealt only the numbers and 下一题 and 结束 can be used.
    EXPECT_EQ(tabbed, (std::vector<int>{control::kNumber2, control::kNumber3, control::kNumber4,
                                        control::kNext}));
    press(Qt::Key_Right);
    EXPECT_EQ(focused().first, control::kEnd);
    press(Qt::Key_Down);
    EXPECT_EQ(focused().first, control::kNumber1);
    press(Qt::Key_Up);
    EXPECT_EQ(focused().first, control::kEnd);
    press(Qt::Key_Left);
    EXPECT_EQ(focused().first, control::kNext);
    // Space presses the focused button; the number keys still choose their card.
    press(Qt::Key_Left);
    press(Qt::Key_Space);
    EXPECT_TRUE(checked(control::kNumber4));
    EXPECT_EQ(focused().first, control::kPlus);
    press(Qt::Key_Plus);
    EXPECT_TRUE(checked(control::kPlus));
    EXPECT_EQ(focused().first, control::kNumber1);
}

// The clock changes its text ten times a second but tells assistive technology nothing of it;
// asked, it reads the time it shows.
TEST_F(PlayAnnouncement, theClockTellsNothingUntilAsked) {
    game.settings.setShowsThinkingClock(true);
    startActive({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    ThinkingClockLabel* clock = window->thinkingClockLabel();
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(clock->isVisible());
    heard.clear();
    for (int tick = 0; tick < 5; ++tick) {
        game.thinkingClock.advance(std::chrono::milliseconds(100));
        clock->refresh();
    }
    int fromClock = 0;
    for (const Heard& h : heard)
        if (h.object == clock) ++fromClock;
    EXPECT_EQ(fromClock, 0);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(clock);
    EXPECT_EQ(iface->text(QAccessible::Name), clock->text());
    EXPECT_TRUE(clock->text().startsWith(QStringLiteral("用时 "))) << clock->text().toStdString();
}

}  // namespace
