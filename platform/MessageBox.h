#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class MessageKind { Ok, YesNoQuestion };
enum class MessageAnswer { Ok, Yes, No };

// Every message box of the game goes through here: modal over its owner, OK only or Yes/No
// with the question icon. The caption defaults to the application's name (the program
// file's base name).
MessageAnswer showMessage(QWidget* owner, const QString& text, MessageKind kind = MessageKind::Ok,
                          const QString& caption = QString());

// Tests answer the boxes themselves: while a responder is set, no box is shown and the
// responder's answer is returned.
using MessageResponder =
    std::function<MessageAnswer(const QString& text, MessageKind kind, const QString& caption)>;
void setMessageResponder(MessageResponder responder);
