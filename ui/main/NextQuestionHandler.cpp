// The next-question button: books the question leaving the table and deals the next one.
#include "core/game/NextQuestion.h"
#include "core/state/ChallengeState.h"
#include "platform/MessageBox.h"
#include "resources/MainWindowControls.h"
#include "resources/ResourceIds.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ChallengeHandlers.h"
#include "ui/main/PlayTexts.h"

#include <QString>

void CMyZorbanixDlg::OnNext() {
    ChallengeState& s = challengeState();
    const auto level = static_cast<std::size_t>(s.currentLevel);

    const NextBooking booking = BookLeavingQuestion(s);
    if (booking.counted) {
        setControlText(control::kSolvedNow, s.challengeCountText[level]);
        setControlText(control::kProgressPercent, s.progressPercentText[level]);
    }
    RemoveSelectionFrame(*this);
    if (booking.levelFinished) {
        showMessage(this, QString::fromUtf8(text::kLevelComplete));
        enableControl(control::kNext, false);
        enableControl(control::kReset, false);
        // The cards are cleared: a question replayed after it was solved must not leave its
        // number buttons on offer with nothing behind them.
        for (const int id : kNumberButtons) enableControl(id, false);
        return;
    }

    DealQuestion(s);
    for (const int id : kOperatorButtons) enableControl(id, false);
    enableControl(kResultButtons[0], false);
    enableControl(kResultButtons[1], false);
    enableControl(control::kReset, false);
    ShowQuestion(*this, CardPictureForm::Drawn);
    ShowCardCaptions(*this);
    for (const int id : kNumberButtons) enableControl(id);

    PrepareDealtQuestion(s);
    for (const int id : kResultButtons) setControlText(id, QString());
    for (const int id : kStepTexts) setControlText(id, QString());
    enableControl(kResultButtons[2], false);
    setControlText(control::kFormula, QStringLiteral(" "));
    setPicture(control::kResultPicture, picture::kNeutral);
}
