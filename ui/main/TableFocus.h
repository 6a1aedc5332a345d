#pragma once

#include "resources/ResourceIds.h"
#include "ui/play/TableValue.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QPushButton;
class QWidget;

// The table's buttons in reading order: the number row, the operator row, then each step row
// with its result and the command button beside it.
inline constexpr std::array<int, 14> kTableReadingOrder = {
    control::kNumber1,     control::kNumber2, control::kNumber3,     control::kNumber4,
    control::kPlus,        control::kMinus,   control::kTimes,       control::kDivide,
    control::kStepResult1, control::kNext,    control::kStepResult2, control::kReset,
    control::kStepResult3, control::kEnd};

// The game table by keyboard, as a screen-reader user moves on it. Its buttons take the focus
// in reading order with Tab, and the arrow keys go along the same order; the operand and
// operator buttons are checkable, and the one the selection frame surrounds is checked, so that
// assistive technology (and the eye, as a pressed button) tells the choice without the frame's
// colour. After each change of the table the focus goes where the next move is: the first
// button that can be chosen, the next question after an answer, the end when nothing else is
// left. The game's own keys (KeyboardPlay) keep working whichever button has the focus.
class TableFocus : public QObject {
    Q_OBJECT
public:
    using Buttons = std::function<QPushButton*(int id)>;

    TableFocus(QWidget& table, Buttons buttons);

    // Before the window shows the next value: a focused button the value takes away lets go of
    // the focus, so that it goes once, to where follow() puts it.
    void prepare(const TableValue& next);
    // After the window showed the value that followed was: the checked button, and the focus.
    void follow(const TableValue& shown, const TableValue& was);

    // The button the focus belongs on for a table value; none while the table is put away.
    static std::optional<int> focusTarget(const TableValue& table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next (or previous) button in reading order that can take the focus, round the end.
    QPushButton* neighbour(int id, bool forward) const;

    QWidget& m_table;
    Buttons m_buttons;
};
