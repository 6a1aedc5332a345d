// The next-question button: books the question leaving the table and deals the next one.
#include "core/game/NextQuestion.h"
#include "core/history/HistoryRecorder.h"
#include "core/state/ChallengeState.h"
#include "platform/MessageResponder.h"
#include "platform/PictureWidget.h"
#include "resources/MainWindowControls.h"
#include "resources/ResourceIds.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ChallengeHandlers.h"
#include "ui/main/PlayTexts.h"
#include "ui/main/TableStates.h"

#include <QString>

namespace {

// Cleared cards go on showing the last question stretched over the card, as after every
// later deal. Only the first question's cards have no such drawing: without one they would
// fall back to their kept pictures at the pictures' own, smaller size.
void keepCardsAtTableSize(CMyZorbanixDlg& dlg) {
    for (const int id : kCardPictures) {
        PictureWidget* card = dlg.pictureControl(id);
        if (card && card->drawing().isNull()) card->drawStretched(card->picture());
    }
}

}  // namespace

void CMyZorbanixDlg::OnNext() {
    ChallengeState& s = m_game.state;
    const auto level = static_cast<std::size_t>(s.currentLevel);

    recordLeavingQuestion(true);
    endPlayNote();
    const NextBooking booking = BookLeavingQuestion(s);
    if (booking.counted) {
        setControlText(control::kSolvedNow, s.challengeCountText[level]);
        setControlText(control::kProgressPercent, s.progressPercentText[level]);
    }
    RemoveSelectionFrame(*this);
    if (booking.levelFinished) {
        m_game.messages.show(
            this,
            QString::fromUtf8(s.practiceRound ? text::kPracticeComplete : text::kLevelComplete),
            MessageKind::Information);
        // The cards are cleared: nothing of a question replayed after it was solved (a step
        // result, an operator after a chosen card) may stay on offer with nothing behind it.
        ApplyTableState(*this, TableState::Congratulated);
        keepCardsAtTableSize(*this);
        return;
    }

    DealQuestion(s, m_game.clock);
    m_history->questionDealt();
    ShowQuestion(*this, CardPictureForm::Drawn);
    ShowCardCaptions(*this);
    PrepareDealtQuestion(s);
    ApplyTableState(*this, TableState::Dealt);
}
