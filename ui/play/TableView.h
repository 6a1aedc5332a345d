#pragma once

#include "platform/GameSounds.h"
#include "platform/MessageResponder.h"

#include <QRect>
#include <QString>

#include <functional>

// What the play on the table asks of the window that shows it. Controls, pictures and menu
// commands are addressed by their numbers; a number the window does not have is ignored.
class TableView {
public:
    enum class FontSize { Large, Small };
    enum StatusPane { kCreditPane = 0, kLevelPane = 1, kQueryPane = 2 };

    virtual ~TableView() = default;

    virtual void showControl(int id, bool show = true) = 0;
    virtual void enableControl(int id, bool enable = true) = 0;
    virtual void setControlText(int id, const QString& text) = 0;
    virtual void setControlFont(int id, FontSize size) = 0;
    // The control's rectangle in the table's coordinates (those of the selection frame).
    virtual QRect controlRect(int id) const = 0;
    // A picture by resource number, kept by the control, or drawn stretched over it until it is
    // set again.
    virtual void setPicture(int id, int resource) = 0;
    virtual void drawPicture(int id, int resource) = 0;
    // The cards go on showing what they show now, stretched over the card, after the question
    // was cleared.
    virtual void keepCardsAtTableSize() = 0;
    // Redraws the table from the game's record: cards, portrait, result, logo and frame.
    virtual void requestRepaint() = 0;
    // The table blank but for the logo in its middle, until the next repaint request.
    virtual void showLogoCentred() = 0;

    virtual void setStatusPaneText(int pane, const QString& text) = 0;
    // A note of play in the level pane over the pane's own text, until endPlayNote.
    virtual void showPlayNote(const QString& text) = 0;
    virtual void endPlayNote() = 0;

    // A menu command by its command number; a disabled command and its shortcut send nothing.
    virtual void setCommandEnabled(int command, bool enabled) = 0;

    // The rotating picture of a running challenge.
    virtual void startRotation() = 0;
    virtual void stopRotation() = 0;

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
