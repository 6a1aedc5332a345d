// An announcement reaches assistive technology as the label shown again as a notification named
// by the new text, every time, even for the same text again, and an alert only for an urgent one.
#include "platform/LiveStatusLabel.h"
#include "support/AccessibilityBus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct SentEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QAccessible::Role role;
};

std::vector<SentEvent> sent;

void recordEvent(QAccessibleEvent* event) {
    SentEvent e{event->type(), event->object(), {}, QAccessible::NoRole};
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        e.name = iface->text(QAccessible::Name);
        e.role = iface->role();
    }
    sent.push_back(e);
}

class LiveStatusLabelTest : public ::testing::Test {
protected:
    LiveStatusLabelTest() {
        EXPECT_TRUE(waitForAccessibilityBus()) << "no accessibility bus";
        m_previous = QAccessible::installUpdateHandler(recordEvent);
        label.show();
        sent.clear();
    }
    ~LiveStatusLabelTest() override {
        QAccessible::installUpdateHandler(m_previous);
        sent.clear();
    }

    std::vector<QAccessible::Event> typesFor(QObject* object) const {
        std::vector<QAccessible::Event> types;
        for (const SentEvent& e : sent)
            if (e.object == object) types.push_back(e.type);
        return types;
    }
    bool sentWith(QAccessible::Event type, const QString& name) const {
        for (const SentEvent& e : sent)
            if (e.object == &label && e.type == type && e.name == name) return true;
        return false;
    }

    LiveStatusLabel label;

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

// Orca speaks a notification that becomes showing, by its name: each announcement shows the
// line again, named by the new text.
TEST_F(LiveStatusLabelTest, politeAnnouncementShowsANotificationNamedByTheText) {
    const QString text = QStringLiteral("最后一步可以凑成 8 × 3");
    label.announce(text);
    EXPECT_EQ(label.text(), text);
    ASSERT_TRUE(sentWith(QAccessible::ObjectShow, text));
    for (const SentEvent& e : sent)
        if (e.type == QAccessible::ObjectShow) {
            EXPECT_EQ(e.role, QAccessible::Notification);
        }
    const auto types = typesFor(&label);
    EXPECT_EQ(std::count(types.begin(), types.end(), QAccessible::ObjectShow), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), QAccessible::Alert), 0);
    // Heard once: no name change besides.
    EXPECT_LE(std::count(types.begin(), types.end(), QAccessible::NameChanged), 1);
}

TEST_F(LiveStatusLabelTest, urgentAnnouncementIsAnAlertAndARepeatIsShownAgain) {
    const QString text = QStringLiteral("除数不能为 0");
    label.announce(text, LiveStatusLabel::Urgency::Alert);
    EXPECT_TRUE(sentWith(QAccessible::ObjectShow, text));
    EXPECT_TRUE(sentWith(QAccessible::Alert, text));
    sent.clear();
    label.announce(text, LiveStatusLabel::Urgency::Alert);
    EXPECT_TRUE(sentWith(QAccessible::ObjectShow, text));
    EXPECT_TRUE(sentWith(QAccessible::Alert, text));
}

// A line not on screen has nothing to show: it keeps the text and tells nothing.
TEST_F(LiveStatusLabelTest, hiddenLineTellsNothing) {
    label.hide();
    sent.clear();
    label.announce(QStringLiteral("挑战结束"));
    EXPECT_EQ(label.text(), QStringLiteral("挑战结束"));
    const auto types = typesFor(&label);
    EXPECT_EQ(std::count(types.begin(), types.end(), QAccessible::ObjectShow), 0);
}

}  // namespace
