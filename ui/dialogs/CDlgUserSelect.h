#pragma once

#include "core/state/ChallengeState.h"
#include "ui/dialogs/TemplateDialog.h"

// Profile selection: a click on a profile's icon makes it the active profile at once.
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
    void showActiveProfile();

    ChallengeState& m_state;
};
