// An announcement reaches assistive technology as events of the label: the new name and text
// every time, even for the same text again, and an alert only for an urgent one.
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
    QString insertedText;
};

std::vector<SentEvent> sent;

void recordEvent(QAccessibleEvent* event) {
    SentEvent e{event->type(), event->object(), {}, {}};
    if (QAccessibleInterface* iface = event->accessibleInterface())
        e.name = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::TextUpdated)
        e.insertedText = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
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

TEST_F(LiveStatusLabelTest, politeAnnouncementSendsNameAndTextButNoAlert) {
    label.announce(QStringLiteral("最后一步可以凑成 8 × 3"));
    EXPECT_EQ(label.text(), QStringLiteral("最后一步可以凑成 8 × 3"));
    EXPECT_TRUE(sentWith(QAccessible::NameChanged, QStringLiteral("最后一步可以凑成 8 × 3")));
    ASSERT_TRUE(sentWith(QAccessible::TextUpdated, QStringLiteral("最后一步可以凑成 8 × 3")));
    for (const SentEvent& e : sent) {
        if (e.type != QAccessible::TextUpdated) continue;
        EXPECT_EQ(e.insertedText, QStringLiteral("最后一步可以凑成 8 × 3"));
    }
    const auto types = typesFor(&label);
    EXPECT_EQ(std::count(types.begin(), types.end(), QAccessible::Alert), 0);
    // Heard once, not once for the text and again for the name.
    EXPECT_EQ(std::count(types.begin(), types.end(), QAccessible::NameChanged), 1);
}

TEST_F(LiveStatusLabelTest, urgentAnnouncementIsAnAlertAndARepeatIsSentAgain) {
    label.announce(QStringLiteral("除数不能为 0"), LiveStatusLabel::Urgency::Alert);
    EXPECT_TRUE(sentWith(QAccessible::Alert, QStringLiteral("除数不能为 0")));
    sent.clear();
    label.announce(QStringLiteral("除数不能为 0"), LiveStatusLabel::Urgency::Alert);
    EXPECT_TRUE(sentWith(QAccessible::NameChanged, QStringLiteral("除数不能为 0")));
    EXPECT_TRUE(sentWith(QAccessible::Alert, QStringLiteral("除数不能为 0")));
}

}  // namespace
