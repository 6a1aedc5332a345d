/*
 * Holds the thinking stopwatch still for each reason the player may be away from the question: the
 * window inactive, minimised or hidden, the application not in the foreground, a modal dialog, or
 * an open menu. Each reason goes to the Hold callback on its own as held or released; the first
 * constructor adapts that callback to a stopwatch's pause(reason) and resume(reason). The second
 * constructor filters the window's events, connects the menus the window already has, follows the
 * application state, and reports every reason except MenuOpen at once.
 */
#include "ui/main/ThinkingPauseFilter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <utility>

ThinkingPauseFilter::ThinkingPauseFilter(QWidget& window, ThinkingStopwatch& stopwatch,
                                         QObject* parent)
    : ThinkingPauseFilter(
          window,
          [&stopwatch](PauseReason reason, bool held) {
              if (held)
                  stopwatch.pause(reason);
              else
                  stopwatch.resume(reason);
          },
          parent) {}

ThinkingPauseFilter::ThinkingPauseFilter(QWidget& window, Hold hold, QObject* parent)
    : QObject(parent), m_window(&window), m_hold(std::move(hold)) {
    window.installEventFilter(this);
    // Only menus that are children of the window at construction are connected here.
    for (QMenu* menu : window.findChildren<QMenu*>()) watchMenu(menu);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { followApplicationState(state); });
    // Reporting the current state right away means a filter made while the window is inactive or a
    // modal is open starts held.
    followWindowState();
    followApplicationState(QGuiApplication::applicationState());
    m_hold(PauseReason::ModalDialog, QGuiApplication::modalWindow() != nullptr);
}

void ThinkingPauseFilter::watchMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this] { menuShown(); });
    connect(menu, &QMenu::aboutToHide, this, [this] { menuHidden(); });
}

bool ThinkingPauseFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
            case QEvent::ActivationChange:
            case QEvent::WindowStateChange:
            case QEvent::Show:
            case QEvent::Hide:
                followWindowState();
                break;
            case QEvent::WindowBlocked:
                m_hold(PauseReason::ModalDialog, true);
                break;
            case QEvent::WindowUnblocked:
                m_hold(PauseReason::ModalDialog, false);
                break;
            default:
                break;
        }
    }
    // The base filter's result is returned, so the window still receives every event it watches.
    return QObject::eventFilter(watched, event);
}

void ThinkingPauseFilter::followWindowState() {
    if (!m_window) return;
    m_hold(PauseReason::WindowInactive, !m_window->isActiveWindow());
    // A hidden window is as far from the player's eyes as a minimised one.
    m_hold(PauseReason::WindowMinimised, m_window->isMinimized() || !m_window->isVisible());
}

void ThinkingPauseFilter::followApplicationState(Qt::ApplicationState state) {
    m_hold(PauseReason::NotInForeground, state != Qt::ApplicationActive);
}

// Moving from one drop-down to the next may show the new one before the old one hides, so
// the open menus are counted.
void ThinkingPauseFilter::menuShown() {
    if (m_openMenus++ == 0) m_hold(PauseReason::MenuOpen, true);
}

void ThinkingPauseFilter::menuHidden() {
    // The guard keeps a hide without a matching show from taking the count below zero. For
    // example, showing A makes the count 1 and holds the clock; showing B makes it 2; hiding A
    // makes it 1 and the clock stays held; hiding B makes it 0 and the hold is released.
    if (m_openMenus > 0 && --m_openMenus == 0) m_hold(PauseReason::MenuOpen, false);
}
