#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;
class ThinkingStopwatch;

// Holds the thinking time still while the player cannot be thinking about the table: the
// window inactive or minimised, a modal dialog over it, one of its menus open, or the game
// not in the foreground. Each of these is its own pause reason of the stopwatch.
class ThinkingPauseFilter : public QObject {
    Q_OBJECT
public:
    // Watches the window and every menu it holds now; menus added later are watched through
    // watchMenu().
    ThinkingPauseFilter(QWidget& window, ThinkingStopwatch& stopwatch, QObject* parent = nullptr);

    void watchMenu(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindowState();
    void followApplicationState(Qt::ApplicationState state);
    void menuShown();
    void menuHidden();

    QPointer<QWidget> m_window;
    ThinkingStopwatch& m_stopwatch;
    int m_openMenus = 0;
};
