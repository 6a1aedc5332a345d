// Starting a challenge: the profile's progress, the pools, the first question and the table.
#include "core/game/ChallengeStart.h"
#include "core/game/ChallengeTexts.h"
#include "core/game/NextQuestion.h"
#include "core/history/HistoryRecorder.h"
#include "core/history/PracticeSelection.h"
#include "core/profiles/ProfileTable.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageResponder.h"
#include "resources/MainWindowControls.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ChallengeHandlers.h"
#include "ui/main/PlayTexts.h"
#include "ui/main/TableStates.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>

namespace {

// The table in the order it appears; what it offers is the state of a dealt question.
constexpr int kShownAtStart[] = {
    control::kCard1,           control::kCard2,       control::kCard3,
    control::kCard4,           control::kNumber1,     control::kNumber2,
    control::kNumber3,         control::kNumber4,     control::kStepResult1,
    control::kStepResult2,     control::kStepResult3, control::kFormulaLabel,
    control::kFormula,         control::kStepText1,   control::kStepText3,
    control::kStepText2,       control::kStepLabel1,  control::kStepLabel2,
    control::kStepLabel3,      control::kReset,       control::kNext,
    control::kLevelLabel,      control::kPlus,        control::kMinus,
    control::kTimes,           control::kDivide,      control::kEnd,
    control::kPortrait,        control::kProfileName, control::kSolvedNow,
    control::kProgressPercent,
};

ControlFont startFont(int id) {
    for (const ControlSpec& spec : mainWindowControls())
        if (spec.id == id) return spec.font;
    return ControlFont::None;
}

void showTable(CMyZorbanixDlg& dlg) {
    for (const int id : kShownAtStart) {
        dlg.showControl(id);
        const ControlFont font = startFont(id);
        if (font != ControlFont::None)
            dlg.setControlFont(id, font == ControlFont::Large ? CMyZorbanixDlg::FontSize::Large
                                                              : CMyZorbanixDlg::FontSize::Small);
    }
    // The first question of a run keeps the texts the table already shows.
    ApplyTableState(dlg, TableState::Dealt, TableTexts::Keep);
}

// Declining to restart a complete level leaves the table blank but for the logo, centred.
void showLogoCentred(CMyZorbanixDlg& dlg) {
    const QImage logo = resourcePicture(picture::kLogo);
    dlg.drawOnTable(picture::kLogo, QPoint((dlg.clientWidth() - logo.width()) / 2,
                                           (dlg.clientHeight() - logo.height()) / 2));
}

// The first question of a challenge or a practice round on the table, the menu locked and the
// picture turning.
void dealFirstQuestion(CMyZorbanixDlg& dlg) {
    ChallengeState& s = dlg.state();
    DealQuestion(s, dlg.game().clock);
    dlg.history().questionDealt();
    showTable(dlg);
    ShowQuestion(dlg, CardPictureForm::Kept);
    dlg.setPicture(control::kPortrait, picture::portrait(s.currentProfile));
    dlg.setControlText(control::kProfileName, profileInfo(s.currentProfile).spacedName);
    ShowCardCaptions(dlg);
    LockChallengeMenu(dlg, true);
    dlg.startRotation();
}

}  // namespace

void CMyZorbanixDlg::OnStartChallenge() {
    ChallengeState& s = m_game.state;
    if (!retryUnreadStatus(s, m_game.store)) {
        m_game.messages.show(this, QString::fromUtf8(text::kRegistryError), MessageKind::Warning);
        return;
    }
    const int profile = s.currentProfile;
    const int level = s.currentLevel;

    requestRepaint();
    ResetChallengeFields(s);
    if (!LoadProfile(s, profile, m_game.store)) {
        m_game.messages.show(this, QString::fromUtf8(text::kRegistryError), MessageKind::Warning);
        s.challengeRunning = false;
        return;
    }
    FormatProgressTexts(s);
    if (s.progress[static_cast<std::size_t>(profile)].left(level) == 0) {
        const QString question = QString::fromUtf8(levelTexts(level).restartQuestion);
        if (m_game.messages.show(this, question, MessageKind::Question) == MessageAnswer::Yes) {
            if (!ResetLevel(s, profile, level, m_game.store)) {
                m_game.messages.show(this, QString::fromUtf8(text::kRegistryError),
                                     MessageKind::Warning);
                s.challengeRunning = false;
                return;
            }
            SetRestartPercentText(s);
        } else {
            s.challengeRunning = false;
            showLogoCentred(*this);
            return;
        }
    }
    BuildPools(s);

    setControlText(control::kLevelLabel, QString::fromUtf8(levelTexts(level).levelLabel));
    setStatusPaneText(kLevelPane, QString::fromUtf8(levelTexts(level).statusText));
    SetStartCountText(s);
    setControlText(control::kSolvedNow, s.challengeCountText[static_cast<std::size_t>(level)]);
    setControlText(control::kProgressPercent,
                   s.progressPercentText[static_cast<std::size_t>(level)]);

    dealFirstQuestion(*this);
}

// Practice plays the hardest questions of the level again without loading or writing the
// profile's progress: nothing of the round reaches the store.
void CMyZorbanixDlg::OnPractice() {
    ChallengeState& s = m_game.state;
    if (s.challengeRunning) return;
    const int level = s.currentLevel;
    QuestionList questions;
    if (const auto hands = m_game.history.practiceHands(s.currentProfile, level))
        for (const PracticeHand& hand : *hands) questions.push_back(hand.questionText);

    const auto L = static_cast<std::size_t>(level);
    // Built aside, so that a history without questions to practise leaves the game as it was.
    auto practice = std::make_unique<ChallengeState>(s);
    ResetChallengeFields(*practice);
    BuildPracticePool(*practice, questions);
    if (practice->levelList[L].empty()) {
        m_game.messages.show(this, QString::fromUtf8(text::kNoPractice), MessageKind::Information);
        return;
    }
    requestRepaint();
    s = std::move(*practice);
    const int count = static_cast<int>(s.poolList[L].size());
    s.progressPercentText[L] = QString::asprintf(text::kPracticeProgressFormat, count);
    SetStartCountText(s);
    setControlText(control::kLevelLabel, QString::fromUtf8(levelTexts(level).levelLabel));
    setStatusPaneText(kLevelPane, QString::asprintf(text::kPracticeStatusFormat, count));
    setControlText(control::kSolvedNow, s.challengeCountText[L]);
    setControlText(control::kProgressPercent, s.progressPercentText[L]);
    dealFirstQuestion(*this);
}
