/*
 * Makes the game table workable by keyboard. The constructor walks the buttons in
 * kTableReadingOrder, giving each one strong focus and chaining them into the Tab order. It makes
 * the operand and operator buttons checkable and filters every button's key presses. Around each
 * change of the table, the window calls prepare() with the coming value and then follow() with the
 * shown value and the one before it: prepare() lets go of a focus that the new value disables or
 * hides, and follow() syncs the checked button and moves the focus to focusTarget() only when
 * needed. The Buttons callback may return null for an id; every use skips a null button.
 */
#include "ui/main/TableFocus.h"

#include "ui/play/TableControls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The buttons whose enabling a table value decides, and how.
std::map<int, bool> offeredButtons(const TableValue& table) {
    // Only looks that set an enabled state are recorded, so an id missing from the map is a button
    // this value does not decide.
    std::map<int, bool> offered;
    for (const ControlLook& look : controlLooks(table))
        if (look.enabled) offered[look.id] = *look.enabled;
    return offered;
}

bool isChoiceButton(int id) {
    return operandSourceOf(id).has_value() || operatorSignOf(id).has_value();
}

}  // namespace

TableFocus::TableFocus(QWidget& table, Buttons buttons)
    : QObject(&table), m_table(table), m_buttons(std::move(buttons)) {
    QWidget* previous = nullptr;
    for (const int id : kTableReadingOrder) {
        QPushButton* button = m_buttons(id);
        if (!button) continue;
        button->setFocusPolicy(Qt::StrongFocus);
        // Only choice buttons become checkable, and follow() checks and unchecks only checkable
        // buttons.
        button->setCheckable(isChoiceButton(id));
        button->installEventFilter(this);
        // Ids without a button are skipped, so the Tab chain links each present button to the next
        // present one.
        if (previous) QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

std::optional<int> TableFocus::focusTarget(const TableValue& table) {
    if (!table.shown) return std::nullopt;
    const std::map<int, bool> offered = offeredButtons(table);
    // An id missing from the map counts as not offered.
    const auto isOffered = [&offered](int id) {
        const auto it = offered.find(id);
        return it != offered.end() && it->second;
    };
    // An answered question leaves the next question, or at the end of a round only the end.
    if (table.face == TableValue::Face::Neutral)
        for (const int id : kTableReadingOrder)
            if (isChoiceButton(id) && isOffered(id)) return id;
    // Reached after an answer, or when no choice button is offered: Next is preferred, and End is
    // used only when Next is not offered.
    for (const int id : {control::kNext, control::kEnd})
        if (isOffered(id)) return id;
    return std::nullopt;
}

void TableFocus::prepare(const TableValue& next) {
    QWidget* focused = QApplication::focusWidget();
    // A focus held outside this table's window, or no focus at all, is left alone.
    if (!focused || focused->window() != m_table.window()) return;
    const std::map<int, bool> offered = offeredButtons(next);
    for (const int id : kTableReadingOrder) {
        if (m_buttons(id) != focused) continue;
        const auto it = offered.find(id);
        // The focus is let go only when the table is put away or the value explicitly disables the
        // focused button; a button the value leaves undecided keeps the focus.
        if (!next.shown || (it != offered.end() && !it->second)) focused->clearFocus();
        return;
    }
}

void TableFocus::follow(const TableValue& shown, const TableValue& was) {
    const std::optional<int> chosen = chosenButton(shown);
    // The checked state mirrors chosenButton, so with no choice every checkable button ends
    // unchecked.
    for (const int id : kTableReadingOrder)
        if (QPushButton* button = m_buttons(id); button && button->isCheckable())
            button->setChecked(chosen == id);

    const std::optional<int> target = focusTarget(shown);
    if (!target) return;
    QPushButton* button = m_buttons(*target);
    // Nothing moves if the target button is missing, hidden or disabled at this moment.
    if (!button || !button->isVisible() || !button->isEnabled()) return;
    // The focus stays where the player took it while the table offers what it did; it moves
    // when the next move changes, or when it was let go.
    QWidget* focused = QApplication::focusWidget();
    const bool lost = !focused || focused->window() != m_table.window() || !focused->isEnabled() ||
                      !focused->isVisible();
    // A new deal changes the cards, so the focus moves even when the target is the same button as
    // before.
    if (lost || target != focusTarget(was) || shown.cards != was.cards)
        button->setFocus(Qt::OtherFocusReason);
}

QPushButton* TableFocus::neighbour(int id, bool forward) const {
    const auto at = std::find(kTableReadingOrder.begin(), kTableReadingOrder.end(), id);
    if (at == kTableReadingOrder.end()) return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(kTableReadingOrder.size());
    std::ptrdiff_t k = at - kTableReadingOrder.begin();
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        // Going back adds n - 1 instead of subtracting 1, which keeps k non-negative. For example,
        // from kNumber1 at index 0, going back reaches kEnd at index 13, then kStepResult3 if End
        // is disabled. After n - 1 steps without a usable button, the result is null.
        k = (k + (forward ? 1 : n - 1)) % n;
        QPushButton* button = m_buttons(kTableReadingOrder[static_cast<std::size_t>(k)]);
        if (button && button->isVisible() && button->isEnabled()) return button;
    }
    return nullptr;
}

// The arrow keys go along the reading order: left and up back, right and down on.
bool TableFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // An arrow with any modifier is left to the button and to the other handlers.
    if (key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
                                      Qt::ShiftModifier))
        return false;
    bool forward = false;
    switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            forward = true;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            break;
        default:
            return false;
    }
    for (const int id : kTableReadingOrder) {
        if (m_buttons(id) != watched) continue;
        if (QPushButton* next = neighbour(id, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // An arrow on a table button is consumed even when no neighbour can take the focus, so the
        // button never handles it itself.
        return true;
    }
    return false;
}
