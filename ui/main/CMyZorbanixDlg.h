#pragma once

#include "ui/dialogs/GameServices.h"

#include <QFont>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class HistoryRecorder;
class MainTable;
class PlayAssist;
class PaneStatusBar;
class PictureWidget;
class PuzzleBankPreload;
class ThinkingClockLabel;
class ThinkingPauseFilter;
class ThinkingStopwatch;
class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QPushButton;
enum class TableState;

// The game's main window: the table of cards and buttons, the menu and the status bar. All
// controls are addressed by their numbers; the handlers of play work through the helpers
// below.
class CMyZorbanixDlg : public QMainWindow {
    Q_OBJECT
public:
    enum class FontSize { Large, Small };
    enum StatusPane { kCreditPane = 0, kLevelPane = 1, kQueryPane = 2 };

    // The window works with the application's record, store, clock, sounds and message boxes,
    // which outlive it, and hands them on to the dialogs it opens.
    explicit CMyZorbanixDlg(const GameServices& game, QWidget* parent = nullptr);
    ~CMyZorbanixDlg() override;

    // Loads the bank, prepares the store, sizes the window, lays out the controls and adds
    // the status bar. A bank or store failure is reported and stops it early: the window
    // keeps its first size and gets no status bar.
    bool OnInitDialog();
    // Initialises, shows the window and runs the game until it ends; the exit code.
    int DoModal();

    const GameServices& game() const { return m_game; }
    ChallengeState& state() const { return m_game.state; }

    // The desktop the geometry is computed for, instead of the window's screen.
    void setDesktopSize(QSize size) { m_desktopSize = size; }
    // A bank already being read, taken by the initialisation instead of reading it there.
    void setBankPreload(PuzzleBankPreload* preload) { m_bankPreload = preload; }

    // Controls by number; nullptr for a number the window does not have.
    QWidget* control(int id) const;
    PictureWidget* pictureControl(int id) const;
    QPushButton* buttonControl(int id) const;
    QLabel* textControl(int id) const;
    void showControl(int id, bool show = true);
    void enableControl(int id, bool enable = true);
    void setControlText(int id, const QString& text);
    QString controlText(int id) const;
    void setControlFont(int id, FontSize size);
    // The control's rectangle in client coordinates (those of highlightRect).
    QRect controlRect(int id) const;

    // Pictures by resource number: set as the picture the control keeps, or drawn stretched
    // over it until it is set again.
    void setPicture(int id, int resource);
    void drawPicture(int id, int resource);

    // The window's own surface. A repaint request redraws everything from the game state:
    // the cards, the portrait, the result picture, the logo while idle and the selection
    // frame. Pictures drawn on the table last until then.
    void requestRepaint();
    void drawOnTable(int resource, QPoint topLeft);
    MainTable* table() const { return m_table; }
    int clientWidth() const { return m_clientWidth; }
    int clientHeight() const { return m_clientHeight; }

    // The status bar's panes; nothing happens while there is no status bar.
    PaneStatusBar* paneStatusBar() const { return m_statusBar; }
    void setStatusPaneText(int pane, const QString& text);
    QString statusPaneText(int pane) const;
    // A note of play (a hint, the time and class of a right answer) in the wide level pane,
    // over the pane's own text until the question changes; endPlayNote puts that text back.
    void showPlayNote(const QString& text);
    void endPlayNote();

    // Menu items by drop-down and position; a disabled item and its shortcut send nothing.
    QMenu* dropDown(int menu) const;
    QAction* menuItem(int menu, int position) const;
    void setMenuItemEnabled(int menu, int position, bool enabled);

    // The rotating picture of a running challenge.
    void startRotation();
    void stopRotation();
    bool isTimerRunning(int id) const;

    // Menu commands and button clicks by number.
    void OnCommand(int id);

    // Play: filled in ChallengeHandlers.cpp.
    void OnStartChallenge();
    void OnNext();
    void OnReset();
    void OnEnd();
    void SelectOperand(int id);
    void SelectOperator(int id);

    // Undo, hints and the record of the choices of the question on the table.
    PlayAssist& playAssist() const { return *m_assist; }
    // Told by ApplyTableState after the table was put into a whole state.
    void tableStateApplied(TableState state);

    // Leaving the game: the exit command; the close request is closeEvent().
    void OnExit();

    // The thinking time of the question on the table and the history the question goes into
    // when it leaves the table.
    ThinkingStopwatch& stopwatch() const { return *m_stopwatch; }
    HistoryRecorder& history() const { return *m_history; }
    // Before the question on the table is cleared: with 下一题 (leftWithNext), or at the end of
    // the challenge or the closing of the game.
    void recordLeavingQuestion(bool leftWithNext);
    // In the status bar while the setting asks for it; nullptr before there is a status bar.
    ThinkingClockLabel* thinkingClockLabel() const { return m_clockLabel; }
    void followThinkingClockSetting();

    // A practice round of the active profile's hardest questions at the active level, from
    // its history (filled in ChallengeStartHandler.cpp).
    void OnPractice();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void nameControl(int id);
    // The cards by the pictures the game state shows, and the table by the logo while idle.
    void nameTable();
    void createMenu();
    void createCommandMap();
    void placeControls(int clientWidth, int clientHeight);
    void lockItemsWithoutBank();
    void createStatusBar();
    void OnTimer(int id);
    // The end of a challenge after its progress was saved: the menu, the picture and the
    // status bar of an idle window.
    void returnToIdle();

    GameServices m_game;
    MainTable* m_table = nullptr;
    std::unique_ptr<PlayAssist> m_assist;
    std::unique_ptr<ThinkingStopwatch> m_stopwatch;
    std::unique_ptr<HistoryRecorder> m_history;
    ThinkingPauseFilter* m_pauseFilter = nullptr;
    ThinkingClockLabel* m_clockLabel = nullptr;
    std::map<int, QWidget*> m_controls;
    std::array<QMenu*, 3> m_menus{};
    std::map<int, std::function<void()>> m_commands;
    PaneStatusBar* m_statusBar = nullptr;
    bool m_playNoteShown = false;
    QString m_paneTextUnderNote;
    QFont m_largeFont;
    QFont m_smallFont;
    QTimer m_rotationTimer;
    QTimer m_firstFrameTimer;
    std::optional<QSize> m_desktopSize;
    PuzzleBankPreload* m_bankPreload = nullptr;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
};
