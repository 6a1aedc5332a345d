#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

// Whether the game asked to end: a posted quit ends the application's event loop with code 0.
// The application's own loop is used because it also clears the quit flag on its way out.
inline bool quitPosted() {
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeout.start(200);
    return QCoreApplication::exec() == 0;
}
