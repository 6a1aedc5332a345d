// Starting a challenge: the profile's progress, the pools, the first question and the table.
#include "core/game/ChallengeStart.h"
#include "core/game/ChallengeTexts.h"
#include "core/game/NextQuestion.h"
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

#include <QImage>
#include <QPoint>
#include <QString>

namespace {

enum class Enabling { Keep, Enable, Disable };

// A control of the game table as the start shows it; its font is the one the control table
// gives for the start of a challenge.
struct ShownControl {
    int id;
    Enabling enabling;
};

// The table in the order it appears.
constexpr ShownControl kShownAtStart[] = {
    {control::kCard1, Enabling::Keep},
    {control::kCard2, Enabling::Keep},
    {control::kCard3, Enabling::Keep},
    {control::kCard4, Enabling::Keep},
    {control::kNumber1, Enabling::Enable},
    {control::kNumber2, Enabling::Enable},
    {control::kNumber3, Enabling::Enable},
    {control::kNumber4, Enabling::Enable},
    {control::kStepResult1, Enabling::Disable},
    {control::kStepResult2, Enabling::Disable},
    {control::kStepResult3, Enabling::Disable},
    {control::kFormulaLabel, Enabling::Keep},
    {control::kFormula, Enabling::Keep},
    {control::kStepText1, Enabling::Keep},
    {control::kStepText3, Enabling::Keep},
    {control::kStepText2, Enabling::Keep},
    {control::kStepLabel1, Enabling::Keep},
    {control::kStepLabel2, Enabling::Keep},
    {control::kStepLabel3, Enabling::Keep},
    {control::kReset, Enabling::Disable},
    {control::kNext, Enabling::Enable},
    {control::kLevelLabel, Enabling::Keep},
    {control::kPlus, Enabling::Disable},
    {control::kMinus, Enabling::Disable},
    {control::kTimes, Enabling::Disable},
    {control::kDivide, Enabling::Disable},
    {control::kEnd, Enabling::Keep},
    {control::kPortrait, Enabling::Keep},
    {control::kProfileName, Enabling::Keep},
    {control::kSolvedNow, Enabling::Keep},
    {control::kProgressPercent, Enabling::Keep},
};

ControlFont startFont(int id) {
    for (const ControlSpec& spec : mainWindowControls())
        if (spec.id == id) return spec.font;
    return ControlFont::None;
}

void showTable(CMyZorbanixDlg& dlg) {
    for (const ShownControl& c : kShownAtStart) {
        dlg.showControl(c.id);
        const ControlFont font = startFont(c.id);
        if (font != ControlFont::None)
            dlg.setControlFont(c.id, font == ControlFont::Large ? CMyZorbanixDlg::FontSize::Large
                                                                : CMyZorbanixDlg::FontSize::Small);
        if (c.enabling != Enabling::Keep) dlg.enableControl(c.id, c.enabling == Enabling::Enable);
    }
}

// Declining to restart a complete level leaves the table blank but for the logo, centred.
void showLogoCentred(CMyZorbanixDlg& dlg) {
    const QImage logo = resourcePicture(picture::kLogo);
    dlg.drawOnTable(picture::kLogo, QPoint((dlg.clientWidth() - logo.width()) / 2,
                                           (dlg.clientHeight() - logo.height()) / 2));
}

}  // namespace

void CMyZorbanixDlg::OnStartChallenge() {
    ChallengeState& s = m_game.state;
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

    DealQuestion(s, m_game.clock);
    showTable(*this);
    ShowQuestion(*this, CardPictureForm::Kept);
    setPicture(control::kPortrait, picture::portrait(profile));
    setControlText(control::kProfileName, profileInfo(profile).spacedName);
    ShowCardCaptions(*this);
    LockChallengeMenu(*this, true);
    startRotation();
}
