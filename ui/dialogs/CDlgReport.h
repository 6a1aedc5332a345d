#pragma once

#include "core/state/ChallengeState.h"
#include "ui/dialogs/TemplateDialog.h"

// The summary of the running challenge: its log of solved questions, in blue.
class CDlgReport : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgReport(const ChallengeState& state, QWidget* owner = nullptr);

    // The text as shown, lines ended by "\n".
    QString shownText() const;

private:
    void OnInitDialog(const ChallengeState& s);
};
