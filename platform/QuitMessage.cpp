#include "platform/QuitMessage.h"

#include <QCoreApplication>
#include <QMetaObject>

void postQuitMessage() {
    // exit() rather than quit(): quit() would send the windows a close request first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
