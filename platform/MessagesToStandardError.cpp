#include "platform/MessagesToStandardError.h"

#include "platform/MessageBox.h"

#include <cstdio>

void routeMessagesToStandardError() {
    setMessageResponder([](const QString& text, MessageKind kind, const QString& caption) {
        std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
        std::fflush(stderr);
        return kind == MessageKind::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    });
}
