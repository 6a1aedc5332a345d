/*
 * Answers messages without a window by printing each one as a single line to standard error.
 */
#include "platform/MessagesToStandardError.h"

#include <QCoreApplication>

#include <cstdio>

MessageAnswer MessagesToStandardError::answer(QWidget*, const QString& text, MessageKind kind,
                                              const QString& caption) {
    const QString title = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    // Flushed at once, so the line appears even if the process ends right after.
    std::fflush(stderr);
    return kind == MessageKind::Question ? MessageAnswer::No : MessageAnswer::Ok;
}
