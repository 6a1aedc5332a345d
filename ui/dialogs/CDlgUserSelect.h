#pragma once

#include "core/state/ChallengeState.h"
#include "ui/dialogs/TemplateDialog.h"

// Profile selection: a click on a profile's icon, or the arrow keys on the list, make it the
// active profile at once.
class CDlgUserSelect : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgUserSelect(ChallengeState& state, QWidget* owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void layOutFromClientSize();
    void OnListClick();
    // A profile other than the active one is selected in the list.
    bool chosenByKeyboard() const;
    void showActiveProfile();

    ChallengeState& m_state;
};
