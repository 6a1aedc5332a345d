#pragma once

#include "core/history/ThinkingStopwatch.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QMenu;
class QWidget;

// Holds the thinking time still while the player cannot be thinking about the table: the
// window inactive or minimised, a modal dialog over it, one of its menus open, or the game
// not in the foreground. Each of these is its own pause reason of the stopwatch.
class ThinkingPauseFilter : public QObject {
    Q_OBJECT
public:
    // Watches the window and every menu it holds now; menus added later are watched through
    // watchMenu().
    ThinkingPauseFilter(QWidget& window, ThinkingStopwatch& stopwatch, QObject* parent = nullptr);
    // Tells each reason held (true) or released (false) to hold instead of a stopwatch, which
    // then holds every clock that follows the window.
    using Hold = std::function<void(PauseReason reason, bool held)>;
    ThinkingPauseFilter(QWidget& window, Hold hold, QObject* parent = nullptr);

    void watchMenu(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindowState();
    void followApplicationState(Qt::ApplicationState state);
    void menuShown();
    void menuHidden();

    QPointer<QWidget> m_window;
    Hold m_hold;
    int m_openMenus = 0;
};
