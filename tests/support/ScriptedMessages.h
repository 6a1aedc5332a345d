#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <QStringList>

#include <deque>

// Answers the game's message boxes without showing them and records their texts. Yes/No
// questions take the queued answers in order (No when the queue is empty).
class ScriptedMessages {
public:
    ScriptedMessages() {
        setMessageResponder([this](const QString& text, MessageKind kind, const QString&) {
            texts << text;
            if (kind == MessageKind::Ok) return MessageAnswer::Ok;
            if (answers.empty()) return MessageAnswer::No;
            const MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    ~ScriptedMessages() { setMessageResponder(nullptr); }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    QStringList texts;
    std::deque<MessageAnswer> answers;
};
