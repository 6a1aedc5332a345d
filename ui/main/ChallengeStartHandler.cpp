// Starting a challenge: the profile's progress, the pools, the first question and the table.
#include "ui/main/CMyZorbanixDlg.h"

#include "core/game/ChallengeStart.h"
#include "core/game/ChallengeTexts.h"
#include "core/game/NextQuestion.h"
#include "core/profiles/ProfileTable.h"
#include "core/state/ChallengeState.h"
#include "core/store/ProgressStore.h"
#include "platform/MessageBox.h"
#include "resources/MainWindowControls.h"
#include "resources/Pictures.h"
#include "resources/Strings.h"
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
    {1000, Enabling::Keep},    {1001, Enabling::Keep},    {1002, Enabling::Keep},
    {1003, Enabling::Keep},    {1004, Enabling::Enable},  {1005, Enabling::Enable},
    {1006, Enabling::Enable},  {1007, Enabling::Enable},  {1015, Enabling::Disable},
    {1016, Enabling::Disable}, {1017, Enabling::Disable}, {1038, Enabling::Keep},
    {1039, Enabling::Keep},    {1027, Enabling::Keep},    {1025, Enabling::Keep},
    {1026, Enabling::Keep},    {1012, Enabling::Keep},    {1013, Enabling::Keep},
    {1014, Enabling::Keep},    {1021, Enabling::Disable}, {1020, Enabling::Enable},
    {1022, Enabling::Keep},    {1008, Enabling::Disable}, {1009, Enabling::Disable},
    {1010, Enabling::Disable}, {1011, Enabling::Disable}, {1028, Enabling::Keep},
    {1059, Enabling::Keep},    {1061, Enabling::Keep},    {1060, Enabling::Keep},
    {1024, Enabling::Keep},
};

constexpr int kLogoPicture = 278;
constexpr int kFirstPortrait = 258;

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
    const QImage logo = resourcePicture(kLogoPicture);
    dlg.drawOnTable(kLogoPicture, QPoint((dlg.clientWidth() - logo.width()) / 2,
                                         (dlg.clientHeight() - logo.height()) / 2));
}

}  // namespace

void CMyZorbanixDlg::OnStartChallenge() {
    ChallengeState& s = challengeState();
    const int profile = s.currentProfile;
    const int level = s.currentLevel;

    requestRepaint();
    ResetChallengeFields(s);
    if (!LoadProfile(s, profile)) {
        showMessage(this, QString::fromUtf8(text::kRegistryError));
        s.challengeRunning = false;
        return;
    }
    FormatProgressTexts(s);
    if (s.progress[static_cast<std::size_t>(profile)].left(level) == 0) {
        const QString question = QString::fromUtf8(levelTexts(level).restartQuestion);
        if (showMessage(this, question, MessageKind::YesNoQuestion) == MessageAnswer::Yes) {
            if (!ResetLevel(s, profile, level)) {
                showMessage(this, QString::fromUtf8(text::kRegistryError));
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

    setControlText(kLevelLabel, QString::fromUtf8(levelTexts(level).levelLabel));
    setStatusPaneText(kLevelPane, QString::fromUtf8(levelTexts(level).statusText));
    SetStartCountText(s);
    setControlText(kChallengeCount, s.challengeCountText[static_cast<std::size_t>(level)]);
    setControlText(kProgressPercent, s.progressPercentText[static_cast<std::size_t>(level)]);

    DealQuestion(s);
    showTable(*this);
    ShowQuestion(*this, CardPictureForm::Kept);
    setPicture(kPortraitId, kFirstPortrait + profile);
    setControlText(kProfileNameId, profileInfo(profile).spacedName);
    ShowCardCaptions(*this);
    LockChallengeMenu(*this, true);
    startRotation();
}
