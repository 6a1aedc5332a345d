#pragma once

#include "platform/MessageResponder.h"

// The messages as real message boxes, with the standard buttons.
class MessageBoxes final : public MessageResponder {
protected:
    MessageAnswer answer(QWidget* owner, const QString& text, MessageKind kind,
                         const QString& caption) override;
};
