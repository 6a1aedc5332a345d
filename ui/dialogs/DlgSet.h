#pragma once

#include "ui/dialogs/TemplateDialog.h"

// Settings: level, division sign, card face, the background music and whether the status bar
// shows the thinking time (saved at OK).
class DlgSet : public TemplateDialog {
    Q_OBJECT
public:
    explicit DlgSet(QWidget* owner = nullptr);

    // The choices read from the radio groups when OK ends the dialog.
    int chosenLevel() const { return m_level; }
    int chosenDivisionSign() const { return m_divisionSign; }
    int chosenCardFace() const { return m_cardFace; }

protected:
    void onOk() override;

private:
    void OnInitDialog();
    void OnMusicClicked();

    int m_level = 0;
    int m_divisionSign = 0;
    int m_cardFace = 0;
};
