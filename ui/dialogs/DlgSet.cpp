#include "ui/dialogs/DlgSet.h"

#include "core/state/ChallengeState.h"
#include "platform/MediaCommands.h"
#include "resources/ResourceIds.h"
#include "ui/dialogs/ThinkingClockSetting.h"

#include <QCheckBox>

DlgSet::DlgSet(QWidget* owner) : TemplateDialog(dialog::kSettings, owner) {
    connect(controlAs<QCheckBox>(control::kMusic), &QCheckBox::clicked, this,
            [this] { OnMusicClicked(); });
    OnInitDialog();
}

// Preset from the choices as they stood when the last challenge ended, not the current ones.
void DlgSet::OnInitDialog() {
    const ChallengeState& s = challengeState();
    checkRadio(control::kLevelBeginner + s.shownLevel);
    checkRadio(s.shownDivisionSign == 0 ? control::kSlashSign : control::kDivisionSign);
    checkRadio(s.shownCardFace == 0 ? control::kPokerFaces : control::kDigitFaces);
    controlAs<QCheckBox>(control::kMusic)->setChecked(s.musicOn);
    controlAs<QCheckBox>(control::kShowClock)->setChecked(thinkingClockShown());
}

void DlgSet::OnMusicClicked() {
    challengeState().musicOn = controlAs<QCheckBox>(control::kMusic)->isChecked();
}

void DlgSet::onOk() {
    if (challengeState().musicOn) {
        mediaCommands().send(QStringLiteral("open Eternity.mp3 alias start"));
        mediaCommands().send(QStringLiteral("play start repeat"));
    } else {
        mediaCommands().send(QStringLiteral("close start"));
    }
    m_level = checkedOffset(control::kLevelBeginner);
    m_divisionSign = checkedOffset(control::kSlashSign);
    m_cardFace = checkedOffset(control::kPokerFaces);
    setThinkingClockShown(controlAs<QCheckBox>(control::kShowClock)->isChecked());
    accept();
}
