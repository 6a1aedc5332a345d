// What the play tells assistive technology reaches it from the window: a wrong answer as a
// changed name of the window's status line and an alert, with the formula.
#include "platform/LiveStatusLabel.h"
#include "resources/ResourceIds.h"
#include "support/AccessibilityBus.h"
#include "support/ChallengeTable.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using namespace play;

namespace {

std::vector<std::pair<QAccessible::Event, QString>> announcerEvents;
const QObject* announcerWatched = nullptr;

void recordAnnouncerEvent(QAccessibleEvent* event) {
    if (event->object() != announcerWatched) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    announcerEvents.emplace_back(event->type(), iface ? iface->text(QAccessible::Name) : QString());
}

class PlayAnnouncement : public PlayedWindow {
protected:
    PlayAnnouncement() {
        EXPECT_TRUE(waitForAccessibilityBus()) << "no accessibility bus";
        m_previous = QAccessible::installUpdateHandler(recordAnnouncerEvent);
    }
    ~PlayAnnouncement() override {
        QAccessible::installUpdateHandler(m_previous);
        announcerEvents.clear();
    }

    bool sent(QAccessible::Event type, const QString& name) const {
        for (const auto& [t, n] : announcerEvents)
            if (t == type && n == name) return true;
        return false;
    }

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

TEST_F(PlayAnnouncement, wrongAnswerIsAnAlertWithItsFormula) {
    dealOnly({1, 11, 12, 13});
    if (HasFatalFailure()) return;
    announcerWatched = window->announcer();
    announcerEvents.clear();
    const std::array<int, 4> c = game.state.card;
    clickAll({cardButton(c, 1), control::kPlus, cardButton(c, 11), control::kStepResult1,
              control::kPlus, cardButton(c, 12), control::kStepResult2, control::kPlus,
              cardButton(c, 13)});

    const QString told = QStringLiteral("答错了：") + window->controlText(control::kFormula);
    EXPECT_EQ(window->announcer()->accessibleName(), told);
    EXPECT_TRUE(sent(QAccessible::NameChanged, told));
    EXPECT_TRUE(sent(QAccessible::Alert, told));
}

}  // namespace
