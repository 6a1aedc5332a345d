#pragma once

#include "platform/MessageResponder.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers the game's message boxes without showing them and records their texts and kinds.
// Yes/No questions take the queued answers in order (No when the queue is empty). A test may
// look at the game while a message is up through onMessage.
class ScriptedMessages : public MessageResponder {
public:
    QStringList texts;
    std::vector<MessageKind> kinds;
    std::deque<MessageAnswer> answers;
    std::function<void(const QString& text)> onMessage;

protected:
    MessageAnswer answer(QWidget*, const QString& text, MessageKind kind, const QString&) override {
        texts << text;
        kinds.push_back(kind);
        if (onMessage) onMessage(text);
        if (kind != MessageKind::Question) return MessageAnswer::Ok;
        if (answers.empty()) return MessageAnswer::No;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};
