#include "platform/MessageResponder.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace {

// A box is named by its title over assistive technology: the title of the window it belongs to
// ("Zorbanix"), rather than the program's file name.
QString boxTitle(const QWidget* owner, const QString& caption) {
    if (!caption.isEmpty()) return caption;
    if (owner && !owner->window()->windowTitle().isEmpty()) return owner->window()->windowTitle();
    return QStringLiteral("Zorbanix");
}

}  // namespace

MessageAnswer MessageBoxes::answer(QWidget* owner, const QString& text, MessageKind kind,
                                   const QString& caption) {
    const QString title = boxTitle(owner, caption);
    if (kind == MessageKind::Question) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                        owner);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    const QMessageBox::Icon icon =
        kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.exec();
    return MessageAnswer::Ok;
}

MessageAnswer MessagesToStandardError::answer(QWidget*, const QString& text, MessageKind kind,
                                              const QString& caption) {
    const QString title = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    std::fflush(stderr);
    return kind == MessageKind::Question ? MessageAnswer::No : MessageAnswer::Ok;
}

void postQuitMessage() {
    // exit() rather than quit(): quit() would send the windows a close request first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
