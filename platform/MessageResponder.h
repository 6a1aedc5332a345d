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
