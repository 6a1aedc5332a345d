#pragma once

#include <QString>

class QWidget;

// What a message says, which decides its icon and buttons: a failure (warning icon, OK), good
// news (information icon, OK) or a question (question icon, Yes and No).
enum class MessageKind { Warning, Information, Question };
enum class MessageAnswer { Ok, Yes, No };

// Every message box of the game goes through here, modal over its owner. The caption
// defaults to the application's name (the program file's base name).
class MessageResponder {
public:
    virtual ~MessageResponder() = default;

    MessageAnswer show(QWidget* owner, const QString& text, MessageKind kind,
                       const QString& caption = QString()) {
        return answer(owner, text, kind, caption);
    }

protected:
    virtual MessageAnswer answer(QWidget* owner, const QString& text, MessageKind kind,
                                 const QString& caption) = 0;
};

// The messages as real message boxes, with the standard buttons.
class MessageBoxes final : public MessageResponder {
protected:
    MessageAnswer answer(QWidget* owner, const QString& text, MessageKind kind,
                         const QString& caption) override;
};

// Prints every message to standard error ("caption: text") instead of showing it, and
// answers OK or No. For runs without anyone at the screen, such as the game's own tests of
// the program as a whole; the game uses it when ZORBANIX_MESSAGES_TO_STDERR is set.
class MessagesToStandardError final : public MessageResponder {
protected:
    MessageAnswer answer(QWidget* owner, const QString& text, MessageKind kind,
                         const QString& caption) override;
};

// The quit message, which the game posts once the player has been told why it ends or has
// chosen to leave: ends the game's event loop after the current handler returns, with exit
// code 0. The windows get no close request on this path, so nothing is saved by it.
void postQuitMessage();
