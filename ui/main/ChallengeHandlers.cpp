// What several handlers of play show the same way: the dealt question, the selection frame,
// the operands on offer, the reset of the question and the menu of a challenge.
#include "ui/main/ChallengeHandlers.h"

#include "core/game/QuestionDraw.h"
#include "core/game/QuestionReset.h"
#include "resources/MainWindowControls.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/TableStates.h"

#include <QRect>
#include <QString>

#include <cstddef>

namespace {

// Menu items by drop-down and position, in the order they are switched, with their state
// while a challenge runs.
struct MenuLock {
    int menu;
    int position;
    bool enabledInChallenge;
};

constexpr std::array<MenuLock, 6> kChallengeMenu = {{
    {0, 0, false},  // 开始挑战
    {0, 2, false},  // 设置
    {0, 1, false},  // 用户选择
    {1, 3, false},  // 恢复至初始状态
    {1, 2, true},   // 汇总
    {1, 7, false},  // 练习
}};

constexpr int kFrameGap = 3;

}  // namespace

void ShowQuestion(CMyZorbanixDlg& dlg, CardPictureForm form) {
    ChallengeState& s = dlg.state();
    s.questionLabel = questionLabelFor(s.card);
    for (std::size_t k = 0; k < kCardPictures.size(); ++k) {
        const int resource = cardPictureResource(s.cardFace, static_cast<int>(k) + 1, s.card[k]);
        if (form == CardPictureForm::Kept)
            dlg.setPicture(kCardPictures[k], resource);
        else
            dlg.drawPicture(kCardPictures[k], resource);
    }
}

void ShowCardCaptions(CMyZorbanixDlg& dlg) {
    const ChallengeState& s = dlg.state();
    for (std::size_t k = 0; k < kNumberButtons.size(); ++k)
        dlg.setControlText(kNumberButtons[k], QString::asprintf("%d", s.card[k]));
}

void DrawSelectionFrame(CMyZorbanixDlg& dlg, int id) {
    ChallengeState& s = dlg.state();
    const QRect r = dlg.controlRect(id);
    // FrameRect's right and bottom lie just outside the rectangle, as QRect's x + width do.
    s.highlightRect = FrameRect{r.left() - kFrameGap, r.top() - kFrameGap,
                                r.left() + r.width() + kFrameGap, r.top() + r.height() + kFrameGap};
    s.noHighlight = false;
    dlg.requestRepaint();
}

void RemoveSelectionFrame(CMyZorbanixDlg& dlg) {
    dlg.requestRepaint();
}

void EnableAvailableOperands(CMyZorbanixDlg& dlg) {
    const ChallengeState& s = dlg.state();
    for (std::size_t k = 0; k < kNumberButtons.size(); ++k)
        if (s.operandAvailable[k] == 1) dlg.enableControl(kNumberButtons[k]);
    if (s.operandAvailable[4] == 1) dlg.enableControl(kResultButtons[0]);
    if (s.operandAvailable[5] == 1) dlg.enableControl(kResultButtons[1]);
}

void ResetQuestion(CMyZorbanixDlg& dlg) {
    ResetQuestionState(dlg.state());
    dlg.endPlayNote();
    RemoveSelectionFrame(dlg);
    ApplyTableState(dlg, TableState::Dealt);
}

void LockChallengeMenu(CMyZorbanixDlg& dlg, bool locked) {
    for (const MenuLock& item : kChallengeMenu)
        dlg.setMenuItemEnabled(item.menu, item.position,
                               locked ? item.enabledInChallenge : !item.enabledInChallenge);
}

void CMyZorbanixDlg::OnReset() {
    ResetQuestion(*this);
}
