#include "core/profiles/ProfileTable.h"
#include "core/state/ChallengeState.h"
#include "core/state/Level.h"
#include "core/store/ProgressStore.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

using namespace play;

namespace {

class ProfileName : public PlayedWindow {};

}  // namespace

// On a screen 800 pixels high the letter-spaced name under the portrait shows on one line in
// the label's own font for every profile: the label breaks no name in two.
TEST_F(ProfileName, everyProfileShowsOnOneLineUnderThePortrait) {
    for (int p = 0; p < kProfileCount; ++p) {
        SCOPED_TRACE(p);
        window.reset();
        game.state = ChallengeState{};
        seedStore(p, 0, {defaultFlagText(0), defaultFlagText(1), defaultFlagText(2)});
        openWindow();
        window->commandAction(command::kStartChallenge)->trigger();
        ASSERT_TRUE(game.state.challengeRunning);

        const auto* label = qobject_cast<const QLabel*>(window->control(control::kProfileName));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), profileInfo(p).spacedName);
        EXPECT_EQ(label->width(), 130);
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
        EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(100000));
    }
}
