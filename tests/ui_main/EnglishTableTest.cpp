// The English table at its size on a screen 800 pixels high, with the thinking clock on: each
// text the play puts in the level, progress and count labels stands on one line with room to
// spare before the next label, and each text of the status bar stays whole in its pane.
#include "core/game/ChallengeTexts.h"
#include "core/game/TableHints.h"
#include "core/history/ThinkingTimeText.h"
#include "core/state/InterfaceLocale.h"
#include "core/state/Level.h"
#include "platform/PaneStatusBar.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"
#include "support/ChallengeTable.h"
#include "support/EnglishInterface.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/QuestionChoices.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

using namespace play;

namespace {

// Every test here starts with the thinking clock on and the card 1, 11, 12, 13 dealt, and the
// clock is switched off again afterwards.
class EnglishTable : public PlayedWindow {
protected:
    void SetUp() override {
        game.settings.setShowsThinkingClock(true);
        // This is the same card later passed to thinkingTimeText, so the time text measured
        // matches a question that was really dealt.
        dealOnly({1, 11, 12, 13});
    }
    void TearDown() override { game.settings.setShowsThinkingClock(false); }

    EnglishInterface english;
};

TEST_F(EnglishTable, levelProgressAndStatusTextsFitTheirPanes) {
    // Returns early if dealing the card in SetUp failed fatally, because the window's labels would
    // not be there to measure.
    if (HasFatalFailure()) return;
    // The checks below only mean something for the English texts, so a Chinese interface stops the
    // test.
    ASSERT_FALSE(interfaceIsChinese());
    std::vector<std::pair<int, QString>> labelTexts;
    // For each level, the level label, the progress at zero and at the full levelSize, the restart
    // percentage and the starting count are all measured. A full level gives the longest progress
    // number.
    for (int level = 0; level < kLevelCount; ++level) {
        labelTexts.emplace_back(control::kLevelLabel, challengeText(levelTexts(level).levelLabel));
        labelTexts.emplace_back(control::kProgressPercent, formatProgressPercent(level, 0));
        labelTexts.emplace_back(control::kProgressPercent,
                                formatProgressPercent(level, levelSize(level)));
        labelTexts.emplace_back(control::kProgressPercent, restartPercentText(0, level));
        labelTexts.emplace_back(control::kSolvedNow,
                                formatChallengeCount(kStartCountFormat, levelSize(level)));
    }
    // Practice progress is measured at ten and at one, giving a two-digit and a one-digit count.
    labelTexts.emplace_back(control::kProgressPercent,
                            playFormat(text::kPracticeProgressFormat, 10));
    labelTexts.emplace_back(control::kProgressPercent,
                            playFormat(text::kPracticeProgressFormat, 1));
    // A label's text on one line, two blanks short of the next label.
    for (const auto& [id, text] : labelTexts) {
        window->setControlText(id, text);
        const QLabel* label = window->textControl(id);
        const QFontMetrics metrics = label->fontMetrics();
        // Two blanks are added to the text as spare room. For example, a 110-pixel text with
        // 10-pixel blanks needs 130 pixels, so it fails in a label whose contents are 120 pixels
        // wide.
        EXPECT_LE(metrics.horizontalAdvance(text + QStringLiteral("  ")),
                  label->contentsRect().width())
            << text.toStdString() << " in " << label->width();
        // Font height within the label's height means the text stands on one line that is not
        // clipped.
        EXPECT_LE(metrics.height(), label->height()) << text.toStdString();
    }

    // A long time such as 123456 ms makes one of the widest time texts. The check that follows
    // confirms it is the English form that includes the median.
    const QString time =
        thinkingTimeText(std::chrono::milliseconds(123456), std::array<int, 4>{1, 11, 12, 13});
    ASSERT_TRUE(time.contains(QStringLiteral("median"))) << time.toStdString();
    // The time and the solution class are joined by two blanks, as they appear in the status bar,
    // so that the widest level-pane text is measured. A count of 9999 fills the query pane.
    std::vector<std::pair<int, QString>> paneTexts = {
        {CMyZorbanixDlg::kCreditPane, QCoreApplication::translate("Strings", text::kCreditCaption)},
        {CMyZorbanixDlg::kLevelPane, QCoreApplication::translate("Strings", text::kWelcome)},
        {CMyZorbanixDlg::kLevelPane, playFormat(text::kPracticeStatusFormat, 10)},
        {CMyZorbanixDlg::kLevelPane,
         time + QStringLiteral("  ") +
             QuestionChoices::solutionClassText(QuestionChoices::FoundClass{12, 12})},
        {CMyZorbanixDlg::kLevelPane,
         QCoreApplication::translate("TableHints", kNoWayToTwentyFourText)},
        {CMyZorbanixDlg::kLevelPane,
         QCoreApplication::translate("TablePlay", "因为已经显示了完整解法，本题答对不计入成绩")},
        {CMyZorbanixDlg::kQueryPane, translatedCount("Strings", text::kQueryCountFormat, 9999)},
    };
    for (int level = 0; level < kLevelCount; ++level)
        paneTexts.emplace_back(CMyZorbanixDlg::kLevelPane,
                               challengeText(levelTexts(level).statusText));
    for (const auto& [pane, text] : paneTexts) {
        window->setStatusPaneText(pane, text);
        const QLabel* label = window->paneStatusBar()->pane(pane);
        // Unlike the labels, a pane is given no spare room: the text only has to fit inside the
        // pane's contents width.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
            << text.toStdString() << " in pane " << pane << " of " << label->width();
    }
}

}  // namespace
