#pragma once

#include "platform/GameSounds.h"
#include "platform/MessageResponder.h"
#include "ui/play/TableValue.h"

#include <QString>

#include <functional>

// What the play on the table asks of the window that shows it: to show the table as one value
// describes it, and the moments between two values that no value holds (a repaint, the logo of
// a declined restart, a sound, an announcement, a message box).
class TableView {
public:
    virtual ~TableView() = default;

    // Shows the table as the value describes it. Cards dealt onto a table just put out are the
    // pictures their controls keep; later deals are drawn stretched over them, and cards cleared
    // while the table is out go on showing the last question at the table's size.
    virtual void showTable(const TableValue& table) = 0;

    // Redraws the table: a picture drawn on the table (the centred logo) goes.
    virtual void requestRepaint() = 0;
    // The table blank but for the logo in its middle, until the next repaint request.
    virtual void showLogoCentred() = 0;

    virtual void playSound(GameSound sound) = 0;
    // Tells assistive technology what happened on the table, as a screen reader would not
    // otherwise hear it; an urgent text (a wrong answer, a division by zero) interrupts.
    enum class Urgency { Polite, Alert };
    virtual void announce(const QString& text, Urgency urgency = Urgency::Polite) = 0;
    // Modal over the window; the player's answer.
    virtual MessageAnswer showMessage(const QString& text, MessageKind kind) = 0;

    // Runs read away from the interface thread, then done on it, so that a long read of the
    // history never holds the window still. done is dropped when the window goes first.
    virtual void readAside(std::function<void()> read, std::function<void()> done) = 0;
};
