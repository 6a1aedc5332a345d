#include "ui/dialogs/DlgSet.h"

#include <QCheckBox>

#include "core/state/ChallengeState.h"
#include "platform/MediaCommands.h"

DlgSet::DlgSet(QWidget* owner) : TemplateDialog(211, owner) {
    connect(controlAs<QCheckBox>(1075), &QCheckBox::clicked, this, [this] { OnMusicClicked(); });
    OnInitDialog();
}

// Preset from the choices as they stood when the last challenge ended, not the current ones.
void DlgSet::OnInitDialog() {
    const ChallengeState& s = challengeState();
    checkRadio(1043 + s.shownLevel);
    checkRadio(s.shownDivisionSign == 0 ? 1047 : 1048);
    checkRadio(s.shownCardFace == 0 ? 1050 : 1051);
    controlAs<QCheckBox>(1075)->setChecked(s.musicOn);
}

void DlgSet::OnMusicClicked() {
    challengeState().musicOn = controlAs<QCheckBox>(1075)->isChecked();
}

void DlgSet::onOk() {
    if (challengeState().musicOn) {
        mediaCommands().send(QStringLiteral("open Eternity.mp3 alias start"));
        mediaCommands().send(QStringLiteral("play start repeat"));
    } else {
        mediaCommands().send(QStringLiteral("close start"));
    }
    m_level = checkedOffset(1043);
    m_divisionSign = checkedOffset(1047);
    m_cardFace = checkedOffset(1050);
    accept();
}
