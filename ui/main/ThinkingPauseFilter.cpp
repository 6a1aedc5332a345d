#include "ui/main/ThinkingPauseFilter.h"

#include "core/history/ThinkingStopwatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

namespace {

void holdIf(ThinkingStopwatch& stopwatch, PauseReason reason, bool hold) {
    if (hold)
        stopwatch.pause(reason);
    else
        stopwatch.resume(reason);
}

}  // namespace

ThinkingPauseFilter::ThinkingPauseFilter(QWidget& window, ThinkingStopwatch& stopwatch,
                                         QObject* parent)
    : QObject(parent), m_window(&window), m_stopwatch(stopwatch) {
    window.installEventFilter(this);
    for (QMenu* menu : window.findChildren<QMenu*>()) watchMenu(menu);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { followApplicationState(state); });
    followWindowState();
    followApplicationState(QGuiApplication::applicationState());
    holdIf(m_stopwatch, PauseReason::ModalDialog, QGuiApplication::modalWindow() != nullptr);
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
                m_stopwatch.pause(PauseReason::ModalDialog);
                break;
            case QEvent::WindowUnblocked:
                m_stopwatch.resume(PauseReason::ModalDialog);
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ThinkingPauseFilter::followWindowState() {
    if (!m_window) return;
    holdIf(m_stopwatch, PauseReason::WindowInactive, !m_window->isActiveWindow());
    // A hidden window is as far from the player's eyes as a minimised one.
    holdIf(m_stopwatch, PauseReason::WindowMinimised,
           m_window->isMinimized() || !m_window->isVisible());
}

void ThinkingPauseFilter::followApplicationState(Qt::ApplicationState state) {
    holdIf(m_stopwatch, PauseReason::NotInForeground, state != Qt::ApplicationActive);
}

// Moving from one drop-down to the next may show the new one before the old one hides, so
// the open menus are counted.
void ThinkingPauseFilter::menuShown() {
    if (m_openMenus++ == 0) m_stopwatch.pause(PauseReason::MenuOpen);
}

void ThinkingPauseFilter::menuHidden() {
    if (m_openMenus > 0 && --m_openMenus == 0) m_stopwatch.resume(PauseReason::MenuOpen);
}
