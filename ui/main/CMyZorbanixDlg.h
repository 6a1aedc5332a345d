#pragma once

#include "platform/PictureFile.h"
#include "ui/dialogs/GameServices.h"
#include "ui/main/MainTable.h"
#include "ui/play/TableView.h"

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

class LiveStatusLabel;
class MainTable;
class PaneStatusBar;
class PictureWidget;
class TableFocus;
class ThinkingClockLabel;
class ThinkingPauseFilter;
class TablePlay;
class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QPushButton;

// What the application's start made of the game's data before the window is laid out; each
// failure was told in a message over the window already.
enum class GameStart {
    Ready,         // the bank read, the store started and the last profile and level restored
    WithoutBank,   // nothing to deal: the commands that need the bank or the store are locked
    WithoutStore,  // the store could not be started or read
    Stopped,       // the data folder cannot be made or written: the game cannot go on
};

// The game's main window: the table of cards and buttons, the menu and the status bar. All
// controls are addressed by their numbers. The play on the table (TablePlay) runs the
// handlers of play and describes the table in one value, which the window draws in
// showTable.
class CMyZorbanixDlg : public QMainWindow, public TableView {
    Q_OBJECT
public:
    // The window works with the application's record, store, clock, sounds, message boxes
    // and thread of reads, which outlive it, and hands them on to the dialogs it opens.
    explicit CMyZorbanixDlg(const GameServices& game, QWidget* parent = nullptr);
    ~CMyZorbanixDlg() override;

    // After the application's start of the game's data: sizes the window, lays out the
    // controls and adds the status bar. After a failed start the window keeps its first size
    // and gets no status bar, and without a bank the commands that need it are locked. False
    // when the game cannot go on at all.
    bool OnInitDialog(GameStart started);
    // Initialises, shows the window and runs the game until it ends; the exit code, 1 when
    // the initialisation could not go on.
    int DoModal(GameStart started);

    const GameServices& game() const { return m_game; }
    ChallengeState& state() const { return m_game.state; }

    // The desktop the geometry is computed for, instead of the window's screen.
    void setDesktopSize(QSize size) { m_desktopSize = size; }

    // Controls by number; nullptr for a number the window does not have.
    QWidget* control(int id) const;
    PictureWidget* pictureControl(int id) const;
    QPushButton* buttonControl(int id) const;
    QLabel* textControl(int id) const;
    void showControl(int id, bool show = true);
    void enableControl(int id, bool enable = true);
    void setControlText(int id, const QString& text);
    QString controlText(int id) const;
    // The control's rectangle in client coordinates (those of highlightRect).
    QRect controlRect(int id) const;

    // The table as play describes it: the controls of a round, their texts and what they
    // offer, the cards, the portrait, the answer's face, the selection frame, the turning
    // picture, status pane 1 and the menu commands of play. A table never put out keeps the
    // texts and enablings of its template.
    void showTable(const TableValue& table) override;
    // The value drawn last.
    const TableValue& shownTable() const { return m_shownTable; }
    // The one red 3-pixel frame, 3 pixels outside the control of the last choice, in client
    // coordinates; empty, and noHighlight true, while there is none.
    FrameRect highlightRect;
    bool noHighlight = true;
    // The angle of the next frame of the rotating picture, in degrees.
    int rotateAngle = 0;

    // Pictures by resource number: set as the picture the control keeps, or drawn stretched
    // over it until it is set again.
    void setPicture(int id, int resource);
    void drawPicture(int id, int resource);

    // The window's own surface. A repaint request redraws everything from the game state:
    // the cards, the portrait, the result picture, the logo while idle and the selection
    // frame. Pictures drawn on the table last until then.
    void requestRepaint() override;
    void drawOnTable(int resource, QPoint topLeft);
    void showLogoCentred() override;
    MainTable* table() const { return m_table; }
    int clientWidth() const { return m_clientWidth; }
    int clientHeight() const { return m_clientHeight; }

    // The status bar's panes; nothing happens while there is no status bar.
    enum StatusPane { kCreditPane = 0, kLevelPane = 1, kQueryPane = 2 };
    PaneStatusBar* paneStatusBar() const { return m_statusBar; }
    void setStatusPaneText(int pane, const QString& text);
    QString statusPaneText(int pane) const;

    // The drop-down menus, 0 to 2, and the menu items by their command numbers; a disabled
    // item and its shortcut send nothing.
    QMenu* dropDown(int menu) const;
    QAction* commandAction(int command) const;
    void setCommandEnabled(int command, bool enabled);

    // The rotating picture of a running round.
    void startRotation();
    void stopRotation();
    bool isTimerRunning(int id) const;

    void playSound(GameSound sound) override;
    // Through a status line that nobody sees, whose every change assistive technology hears.
    void announce(const QString& text, Urgency urgency = Urgency::Polite) override;
    LiveStatusLabel* announcer() const { return m_announcer; }
    MessageAnswer showMessage(const QString& text, MessageKind kind) override;
    // On the application's thread of reads.
    void readAside(std::function<void()> read, std::function<void()> done) override;

    // The buttons of the table and the menu commands of play go straight to it.
    // Asks for the length and level of a timed round, then starts it, unless a round runs.
    void OnTimedRound();
    TablePlay& play() const { return *m_play; }

    // Leaving the game: the exit command; the close request is closeEvent().
    void OnExit();

    // In the status bar while the setting asks for it; nullptr before there is a status bar.
    ThinkingClockLabel* thinkingClockLabel() const { return m_clockLabel; }
    void followThinkingClockSetting();
    // The time left of a round against the clock, large, in the status bar while it runs;
    // nullptr before there is a status bar.
    QLabel* roundClockLabel() const { return m_roundClock; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void nameControl(int id);
    std::optional<QString> numberButtonName(int id) const;
    // The cards by the pictures the game state shows, and the table by the logo while idle.
    void nameTable();
    void createMenu();
    void createCommandMap();
    // What a click on a button of the table runs; nothing for other controls.
    std::function<void()> buttonClick(int id);
    void placeControls(int clientWidth, int clientHeight);
    void lockItemsWithoutBank();
    // The cards of the value, from the one drawn before.
    void showCards(const TableValue& table, const TableValue& was);
    // Cleared cards go on showing the last question stretched over the card, as after every
    // later deal. Only the first question's cards have no such drawing: without one they would
    // fall back to their kept pictures at the pictures' own, smaller size.
    void keepCardsAtTableSize();
    void showFace(TableValue::Face face);
    void moveSelectionFrame(std::optional<int> chosenButton);
    void createStatusBar();
    void OnTimer(int id);
    // The round clock in the status bar, and the ticks of play that keep it, as the value has
    // a round's time or none.
    void showRoundTime(const TableValue& table);
    void showInStatusBar(QWidget* clock, bool shown);

    GameServices m_game;
    MainTable* m_table = nullptr;
    std::unique_ptr<TablePlay> m_play;
    ThinkingPauseFilter* m_pauseFilter = nullptr;
    TableFocus* m_tableFocus = nullptr;
    ThinkingClockLabel* m_clockLabel = nullptr;
    QLabel* m_roundClock = nullptr;
    QTimer m_roundTicks;
    std::map<int, QWidget*> m_controls;
    std::array<QMenu*, 3> m_menus{};
    std::map<int, QAction*> m_commandActions;
    // The menu commands' handlers, by command number.
    std::map<int, std::function<void()>> m_commands;
    PaneStatusBar* m_statusBar = nullptr;
    LiveStatusLabel* m_announcer = nullptr;
    TableValue m_shownTable;
    QFont m_largeFont;
    QFont m_smallFont;
    QTimer m_rotationTimer;
    PictureFile m_rotatePicture;
    QTimer m_firstFrameTimer;
    std::optional<QSize> m_desktopSize;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
};
