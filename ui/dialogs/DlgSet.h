#pragma once

#include "core/settings/GameSettings.h"
#include "core/state/ChallengeState.h"
#include "platform/GameSounds.h"
#include "ui/dialogs/TemplateDialog.h"

// Settings: level, division sign, card face, the background music and whether the status bar
// shows the thinking time, and the language of the next start (saved at OK).
class DlgSet : public TemplateDialog {
    Q_OBJECT
public:
    DlgSet(ChallengeState& state, GameSounds& sounds, GameSettings& settings,
           QWidget* owner = nullptr);

    // The choices read from the radio groups when OK ends the dialog.
    int chosenLevel() const { return m_level; }
    int chosenDivisionSign() const { return m_divisionSign; }
    int chosenCardFace() const { return m_cardFace; }

protected:
    void onOk() override;

private:
    void OnInitDialog();
    void OnMusicClicked();

    ChallengeState& m_state;
    GameSounds& m_sounds;
    GameSettings& m_settings;
    int m_level = 0;
    int m_divisionSign = 0;
    int m_cardFace = 0;
};
