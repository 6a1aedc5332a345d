/*
 * Turns key presses on the main window into clicks of its game buttons, driven by one table that
 * ties each button number to its keys and its tooltip text. The constructor uses the table to put
 * a tooltip on each button the lookup finds, then installs the object as the window's event
 * filter. From then on eventFilter asks buttonForKey which button a key press names, and clicks it
 * through the same lookup. A key that names a button is consumed even when no click follows.
 */
#include "ui/main/KeyboardPlay.h"

#include "resources/ResourceIds.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QString>

#include <array>
#include <utility>

namespace {

// One table entry: a button number and up to three keys that click it.
struct KeyButton {
    int button;
    std::array<int, 3> keys;  // Qt keys; 0 for none
    const char* tip;          // UTF-8
};

// No key appears in more than one entry, so the order of entries never changes which button a key
// finds.
constexpr std::array<KeyButton, 12> kKeyButtons = {{
    {control::kNumber1, {Qt::Key_1, 0, 0}, "快捷键：1"},
    {control::kNumber2, {Qt::Key_2, 0, 0}, "快捷键：2"},
    {control::kNumber3, {Qt::Key_3, 0, 0}, "快捷键：3"},
    {control::kNumber4, {Qt::Key_4, 0, 0}, "快捷键：4"},
    {control::kStepResult1, {Qt::Key_5, 0, 0}, "快捷键：5"},
    {control::kStepResult2, {Qt::Key_6, 0, 0}, "快捷键：6"},
    {control::kPlus, {Qt::Key_Plus, 0, 0}, "快捷键：+"},
    {control::kMinus, {Qt::Key_Minus, 0, 0}, "快捷键：-"},
    {control::kTimes, {Qt::Key_Asterisk, Qt::Key_X, 0}, "快捷键：* 或 x"},
    {control::kDivide, {Qt::Key_Slash, 0, 0}, "快捷键：/"},
    {control::kNext, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, "快捷键：Enter 或空格"},
    {control::kEnd, {Qt::Key_F4, 0, 0}, "快捷键：F4"},
}};

}  // namespace

KeyboardPlay::KeyboardPlay(QWidget& window, Buttons buttons)
    : QObject(&window), m_window(window), m_buttons(std::move(buttons)) {
    // The lookup may return null for a number; such buttons simply get no tooltip.
    for (const KeyButton& k : kKeyButtons)
        if (QPushButton* button = m_buttons(k.button)) button->setToolTip(QString::fromUtf8(k.tip));
    // The window is also this object's QObject parent, so the filter lives exactly as long as the
    // window it watches.
    window.installEventFilter(this);
}

int KeyboardPlay::buttonForKey(const QKeyEvent& event) {
    // Shift is part of + and * on the main row; the keypad sends the same keys.
    if (event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // Zero slots are skipped, and the first entry holding the key wins; for example Qt::Key_X
    // finds kTimes through its second slot.
    for (const KeyButton& k : kKeyButtons)
        for (const int key : k.keys)
            if (key != 0 && key == event.key()) return k.button;
    return 0;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses delivered to the window object itself are examined; every other event
    // passes on untouched.
    if (watched != &m_window || event->type() != QEvent::KeyPress) return false;
    const int id = buttonForKey(*static_cast<QKeyEvent*>(event));
    if (id == 0) return false;
    QPushButton* button = m_buttons(id);
    if (button && button->isEnabled() && button->isVisibleTo(&m_window)) button->click();
    // Returning true swallows a mapped key even when the button is missing, disabled or hidden, so
    // it never reaches the window's own key handling.
    return true;
}
