#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Qt's AT-SPI bridge connects to the accessibility bus from the event loop; until it has,
// QAccessible sends no events. Runs the loop until it is active, for at most five seconds.
inline bool waitForAccessibilityBus() {
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return QAccessible::isActive();
}
