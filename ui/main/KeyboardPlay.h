#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

// Keys of the game table: 1 to 4 the number buttons by position, 5 and 6 the results of
// steps one and two, + - * / (and x for ×) the operators, Enter or Space the next question,
// F4 the end of the challenge. A key clicks its button, and does nothing while the button is
// disabled or hidden. Each button's tooltip names its key.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    using Buttons = std::function<QPushButton*(int id)>;

    // Watches the window's keys; buttons finds the window's buttons by number.
    KeyboardPlay(QWidget& window, Buttons buttons);

    // The button a key press stands for, or 0.
    static int buttonForKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    Buttons m_buttons;
};
