#pragma once

#include "platform/MessageResponder.h"

// Prints every message to standard error ("caption: text") instead of showing it, and
// answers OK or No. For runs without anyone at the screen, such as the game's own tests of
// the program as a whole; the game uses it when ZORBANIX_MESSAGES_TO_STDERR is set.
class MessagesToStandardError final : public MessageResponder {
protected:
    MessageAnswer answer(QWidget* owner, const QString& text, MessageKind kind,
                         const QString& caption) override;
};
