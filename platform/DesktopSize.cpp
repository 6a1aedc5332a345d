/*
 * Gives the full size of the window's screen, else of the primary screen, and a default, invalid
 * QSize when there is no screen at all.
 */
#include "platform/DesktopSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize desktopSize(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}
