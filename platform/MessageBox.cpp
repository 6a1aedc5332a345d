/*
 * Shows the game's message boxes, or hands them to a responder that tests set. The title falls
 * back to the application name before either path sees it.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
MessageResponder& responder() {
    // One responder serves the whole process and is empty until set. Setting an empty function
    // brings the real boxes back.
    static MessageResponder r;
    return r;
}
}  // namespace

void setMessageResponder(MessageResponder r) {
    responder() = std::move(r);
}

MessageAnswer showMessage(QWidget* owner, const QString& text, MessageKind kind,
                          const QString& caption) {
    const QString title = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    if (responder()) return responder()(text, kind, title);

    if (kind == MessageKind::Ok) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
        box.exec();
        return MessageAnswer::Ok;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
