#include "core/bank/BankWriter.h"
#include "core/bank/PuzzleBank.h"
#include "core/state/ChallengeState.h"
#include "core/state/Level.h"
#include "core/store/ProgressStore.h"
#include "core/store/SqliteKeyValueStore.h"
#include "platform/PaneStatusBar.h"
#include "platform/PictureWidget.h"
#include "resources/MainWindowControls.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "support/FullSizeBank.h"
#include "support/MenuItems.h"
#include "support/QuitPosted.h"
#include "support/StoreWriteLock.h"
#include "support/TableDirectory.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/main/CMyZorbanixApp.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/MainTable.h"
#include "ui/main/MainWindowGeometry.h"
#include "ui/main/ThinkingClockLabel.h"
#include "ui/play/TablePlay.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

const QSize kDesktop800(1280, 800);

// A user with no store yet, the game's folder with a small bank, and message boxes answered.
class MainWindow : public ::testing::Test {
protected:
    TempDataHome home;
    TableDirectory folder;
    TestGame game;
    ScriptedMessages& messages = game.messages;
};

QStringList menuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    return texts;
}

}  // namespace

// On a screen 800 pixels high the window is 780 x 620, centred, fixed in size, with the
// controls at the places of the layout table for its client area below the menu bar.
TEST_F(MainWindow, geometryAndControlTableOnAScreen800High) {
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();

    EXPECT_EQ(dlg.geometry(), QRect(250, 90, 780, 620));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zorbanix"));

    const int menuHeight = dlg.menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(dlg.clientWidth(), 780);
    EXPECT_EQ(dlg.clientHeight(), 620 - menuHeight);
    EXPECT_EQ(dlg.table()->pos(), QPoint(0, menuHeight));

    const std::map<int, QRect> expected = mainWindowControlRects(780, 620 - menuHeight);
    for (const ControlSpec& spec : mainWindowControls())
        EXPECT_EQ(dlg.controlRect(spec.id), expected.at(spec.id)) << spec.id;
    // Spot checks of the formulas, whatever the menu bar's height.
    EXPECT_EQ(dlg.controlRect(control::kCard4).x(), 475);
    EXPECT_EQ(dlg.controlRect(control::kPortrait), QRect(601, 10, 145, 145));
    EXPECT_EQ(dlg.controlRect(control::kProfileName).topLeft(), QPoint(621, 165));
}

// Without a desktop given, the window follows the screen it is on: the offscreen screen of
// the tests is 800 x 800 pixels, so the window is 780 x 620, centred on it.
TEST_F(MainWindow, geometryFollowsTheRealScreen) {
    CMyZorbanixDlg dlg{game.services()};
    ASSERT_EQ(desktopSize(&dlg), QSize(800, 800));
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    EXPECT_EQ(dlg.geometry(), QRect(10, 90, 780, 620));
}

// Outside a challenge only the result picture shows, with its neutral picture; the buttons,
// texts and pictures carry their template texts and colours.
TEST_F(MainWindow, idleWindowShowsOnlyTheResultPicture) {
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    for (const ControlSpec& spec : mainWindowControls()) {
        ASSERT_NE(dlg.control(spec.id), nullptr) << spec.id;
        EXPECT_EQ(dlg.control(spec.id)->isVisibleTo(&dlg), spec.id == control::kResultPicture)
            << spec.id;
    }
    EXPECT_EQ(dlg.pictureControl(control::kResultPicture)->picture(),
              resourcePicture(picture::kNeutral));
    EXPECT_EQ(dlg.controlText(control::kReset), QStringLiteral("重  置"));
    EXPECT_EQ(dlg.controlText(control::kDivide), QStringLiteral("÷"));
    EXPECT_EQ(dlg.controlText(control::kLevelLabel), QStringLiteral("难   度："));
    EXPECT_EQ(dlg.controlText(control::kFormulaLabel), QStringLiteral(" 算 式"));
    EXPECT_EQ(dlg.control(9999), nullptr);

    struct Colour {
        int id;
        QColor text;
    };
    for (const Colour& c : {Colour{control::kLevelLabel, QColor(0, 0, 255)},
                            Colour{control::kStepText3, QColor(0, 0, 255)},
                            Colour{control::kFormula, QColor(255, 0, 255)},
                            Colour{control::kProfileName, QColor(238, 199, 16)}})
        EXPECT_EQ(dlg.textControl(c.id)->palette().color(QPalette::WindowText), c.text) << c.id;
}

// The status bar: 30 pixels at the bottom of the client area, three panes with the credit,
// the welcome text and the query count.
TEST_F(MainWindow, statusBarPanes) {
    game.state.queryCount = 0;
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    dlg.show();
    ASSERT_NE(dlg.paneStatusBar(), nullptr);
    const QRect bar = dlg.paneStatusBar()->geometry();
    EXPECT_EQ(bar, QRect(0, 620 - 30, 780, 30));
    EXPECT_EQ(dlg.paneStatusBar()->pane(0)->width(), 145);
    EXPECT_EQ(dlg.paneStatusBar()->pane(1)->width(), 485);
    EXPECT_FALSE(dlg.statusPaneText(0).trimmed().isEmpty());
    EXPECT_EQ(dlg.statusPaneText(1),
              QStringLiteral("                          欢 迎 来 到 Zorbanix ！"));
    EXPECT_EQ(dlg.statusPaneText(2), QStringLiteral(" 查询次数：0"));
    dlg.setStatusPaneText(2, QStringLiteral("查询次数：3 "));
    EXPECT_EQ(dlg.statusPaneText(2), QStringLiteral("查询次数：3 "));
}

// With the thinking clock on, the 780-pixel window's status bar keeps room for the clock's
// widest text and a four-digit query count; the level pane gives up what they need and has it
// back when the clock goes.
TEST_F(MainWindow, statusBarFitsTheThinkingClock) {
    using namespace std::chrono_literals;
    game.settings.setShowsThinkingClock(true);
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    dlg.show();
    PaneStatusBar* bar = dlg.paneStatusBar();
    ThinkingClockLabel* clock = dlg.thinkingClockLabel();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(clock->isVisible());
    EXPECT_TRUE(clock->text().isEmpty());  // no question on the table

    dlg.setStatusPaneText(2, QStringLiteral(" 查询次数：9999"));
    for (const bool paused : {false, true}) {
        clock->setText(ThinkingClockLabel::clockText(9'999'900ms, paused));
        bar->layout()->activate();
        EXPECT_GE(clock->contentsRect().width(),
                  clock->fontMetrics().horizontalAdvance(clock->text()))
            << clock->text().toStdString();
        EXPECT_LE(clock->geometry().right(), bar->width() - 1);
        const QLabel* query = bar->pane(2);
        EXPECT_GE(query->contentsRect().width(),
                  query->fontMetrics().horizontalAdvance(query->text()));
        EXPECT_LE(query->geometry().right(), clock->geometry().left());
    }
    EXPECT_EQ(bar->pane(0)->width(), 145);
    EXPECT_LE(bar->pane(1)->width(), 485);
    EXPECT_GE(bar->pane(1)->contentsRect().width(),
              bar->pane(1)->fontMetrics().horizontalAdvance(dlg.statusPaneText(1)));

    game.settings.setShowsThinkingClock(false);
    dlg.followThinkingClockSetting();
    bar->layout()->activate();
    EXPECT_FALSE(clock->isVisible());
    EXPECT_EQ(bar->pane(1)->width(), 485);
}

// The menu: three drop-downs in order, every text, "汇总(&R)" greyed at start, the
// shortcuts on their items. Undo and hints come after the original items of 数据 and wait for
// a challenge; statistics, practice and the best timed rounds follow them and are on offer
// while idle, as are the hand of the day and the timed round at the end of 开始.
TEST_F(MainWindow, menuTextsOrderAndEnabling) {
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));

    QStringList titles;
    for (const QAction* action : dlg.menuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{"开始(&G)", "数据(&D)", "帮助(&H)"}));
    EXPECT_EQ(menuTexts(dlg.dropDown(0)),
              (QStringList{"开始挑战(&N)\tCtrl+F2", "用户选择(&S)\tCtrl+F3", "设置(&O)\tCtrl+F5",
                           "退出(&X)", "每日一题(&D)\tCtrl+D", "限时赛(&M)\tCtrl+F8"}));
    EXPECT_EQ(
        menuTexts(dlg.dropDown(1)),
        (QStringList{"排行榜(&P)", "查询(&F)", "汇总(&R)", "恢复至初始状态", "撤销(&U)\tCtrl+Z",
                     "提示(&T)\tH", "统计(&S)\tF9", "练习(&L)", "限时赛最佳成绩(&B)"}));
    EXPECT_EQ(menuTexts(dlg.dropDown(2)), (QStringList{"Zorbanix攻略(V)\tCtrl+T", "关于Zorbanix"}));

    for (int m = 0; m < 3; ++m)
        for (int p = 0; p < dlg.dropDown(m)->actions().size(); ++p)
            EXPECT_EQ(menuItemAt(dlg, m, p)->isEnabled(), !(m == 1 && (p == 2 || p == 4 || p == 5)))
                << m << "," << p;

    struct Shortcut {
        int menu, position;
        QKeySequence keys;
    };
    for (const Shortcut& s :
         {Shortcut{0, 0, QKeySequence("Ctrl+F2")}, Shortcut{0, 1, QKeySequence("Ctrl+F3")},
          Shortcut{0, 2, QKeySequence("Ctrl+F5")}, Shortcut{2, 0, QKeySequence("Ctrl+T")},
          Shortcut{0, 3, {}}, Shortcut{1, 5, QKeySequence("H")}, Shortcut{1, 6, QKeySequence("F9")},
          Shortcut{1, 7, {}}, Shortcut{0, 4, QKeySequence("Ctrl+D")},
          Shortcut{0, 5, QKeySequence("Ctrl+F8")}, Shortcut{1, 8, {}}})
        EXPECT_EQ(menuItemAt(dlg, s.menu, s.position)->shortcut(), s.keys);
    EXPECT_EQ(menuItemAt(dlg, 1, 4)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Backspace")}));

    dlg.setCommandEnabled(command::kSummary, true);
    EXPECT_TRUE(menuItemAt(dlg, 1, 2)->isEnabled());
    dlg.setCommandEnabled(command::kSettings, false);
    EXPECT_FALSE(menuItemAt(dlg, 0, 2)->isEnabled());
    EXPECT_EQ(menuItemAt(dlg, 0, 9), nullptr);
}

// A shortcut reaches its command while the item is enabled and does nothing while it is
// disabled; Escape does not close the window.
TEST_F(MainWindow, shortcutsOfDisabledItemsAndEscapeDoNothing) {
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));

    QAction* start = menuItemAt(dlg, 0, 0);
    QSignalSpy triggered(start, &QAction::triggered);
    dlg.setCommandEnabled(command::kStartChallenge, false);
    QTest::keyClick(&dlg, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 0);

    // Back to the idle state before the command runs for real.
    game.state = ChallengeState{};
    dlg.setCommandEnabled(command::kStartChallenge, true);
    QTest::keyClick(&dlg, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);

    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_TRUE(dlg.isVisible());
}

// The last profile and level come back from the store.
TEST_F(MainWindow, restoresTheLastProfileAndLevel) {
    SqliteKeyValueStore store;
    ASSERT_NE(store.createOrOpen(statusKeyPath()), KeyValueStore::Opened::Failed);
    ASSERT_TRUE(
        store.writeValue(statusKeyPath(), QStringLiteral("FlagStatus"), QStringLiteral("21")));
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    EXPECT_EQ(game.state.currentProfile, 2);
    EXPECT_EQ(game.state.currentLevel, 1);
    EXPECT_EQ(game.state.levelMaster, game.state.levelList);
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(std::ssize(game.state.levelMaster[static_cast<std::size_t>(level)]),
                  levelSize(level));
    EXPECT_EQ(game.state.levelMaster[0][0], "123b3b8b8");
    EXPECT_EQ(game.state.levelMaster[0][1], "121b2b3b4");
    EXPECT_EQ(game.state.levelMaster[1][0], "124b6b8b8");
    EXPECT_EQ(game.state.levelMaster[2][0], "1231b5b5b5");
}

// Another program holds the store's write lock for longer than the game waits at start-up:
// the start reports the registry failure instead of taking the busy store for a new one, and
// the saved profile and level are still there once the lock is gone.
TEST_F(MainWindow, aStoreLockedAtStartIsNoFirstStart) {
    SqliteKeyValueStore store;
    ASSERT_NE(store.createOrOpen(statusKeyPath()), KeyValueStore::Opened::Failed);
    ASSERT_TRUE(
        store.writeValue(statusKeyPath(), QStringLiteral("FlagStatus"), QStringLiteral("52")));
    {
        // Longer than the game's busy wait plus the bank's key derivation before it on a busy
        // machine.
        StoreWriteLock lock(std::chrono::milliseconds(4500));
        ASSERT_TRUE(lock.isLocked());
        CMyZorbanixDlg dlg{game.services()};
        dlg.setDesktopSize(kDesktop800);
        dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
        EXPECT_EQ(messages.texts, QStringList{QStringLiteral("读写注册表错误! ")});
    }
    EXPECT_EQ(store.readValue(statusKeyPath(), QStringLiteral("FlagStatus")), QStringLiteral("52"));
}

// A data folder that cannot be made (its place is a file, or the home folder is missing) or
// written ends the start: the message names the folder on a line of its own, no window is
// shown, the exit code is 1, and nothing is left in the store.
TEST_F(MainWindow, aDataFolderThatCannotBeMadeEndsTheStart) {
    const QString blocked = QDir(home.path()).filePath(QStringLiteral("Zorbanix"));
    const struct {
        const char* name;
        std::function<void()> block;
        QString folder;
    } cases[] = {
        {"a file in its place",
         [&] {
             QFile blocker(blocked);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         blocked},
        {"the home folder is missing",
         [&] {
             qunsetenv("XDG_DATA_HOME");
             qputenv("HOME", QFile::encodeName(home.path() + QStringLiteral("/gone")));
         },
         home.path() + QStringLiteral("/gone/.local/share/Zorbanix")},
        {"HOME and XDG_DATA_HOME unset",
         [] {
             qunsetenv("XDG_DATA_HOME");
             qunsetenv("HOME");
         },
         QStringLiteral("$HOME/.local/share/Zorbanix")},
    };
    const QByteArray oldHome = qgetenv("HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QFile::remove(blocked);
        c.block();
        messages.texts.clear();
        game.state = ChallengeState{};
        CMyZorbanixDlg dlg{game.services()};
        dlg.setDesktopSize(kDesktop800);
        EXPECT_EQ(dlg.DoModal(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg)), 1);
        qputenv("HOME", oldHome);
        EXPECT_EQ(messages.texts, QStringList{QStringLiteral("读写注册表错误! \n") + c.folder});
        EXPECT_FALSE(dlg.isVisible());
        // The store of the start's own folder, not the one HOME names again now.
        EXPECT_FALSE(QFileInfo::exists(c.folder + QStringLiteral("/registry.db")));
        EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/gone")));
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/Zorbanix")));
}

// A start that could not read the busy store never writes what it did not read: closing or
// leaving afterwards keeps the saved profile, level and progress; a challenge started once the
// store can be read again continues from them, and its end saves them as read.
TEST_F(MainWindow, aStartThatCouldNotReadTheStoreWritesNothingItDidNotRead) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QString profileKey = profileKeyPath(2);
    const QString flagMid = QStringLiteral("0") + defaultFlagText(1).mid(1);
    SqliteKeyValueStore store;
    ASSERT_NE(store.createOrOpen(statusKeyPath()), KeyValueStore::Opened::Failed);
    ASSERT_TRUE(
        store.writeValue(statusKeyPath(), QStringLiteral("FlagStatus"), QStringLiteral("21")));
    ASSERT_NE(store.createOrOpen(profileKey), KeyValueStore::Opened::Failed);
    ASSERT_TRUE(store.writeValue(profileKey, QStringLiteral("FlagEasy"), defaultFlagText(0)));
    ASSERT_TRUE(store.writeValue(profileKey, QStringLiteral("FlagMid"), flagMid));
    ASSERT_TRUE(store.writeValue(profileKey, QStringLiteral("FlagDif"), defaultFlagText(2)));

    for (const QString& leaving :
         {QStringLiteral("close"), QStringLiteral("exit"), QStringLiteral("start and end")}) {
        SCOPED_TRACE(leaving.toStdString());
        game.state = ChallengeState{};
        messages.texts.clear();
        CMyZorbanixDlg dlg{game.services()};
        dlg.setDesktopSize(kDesktop800);
        {
            StoreWriteLock lock(std::chrono::milliseconds(4500));
            ASSERT_TRUE(lock.isLocked());
            dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
            EXPECT_EQ(messages.texts, QStringList{QStringLiteral("读写注册表错误! ")});
        }
        if (leaving == QStringLiteral("close")) {
            dlg.close();
        } else if (leaving == QStringLiteral("exit")) {
            dlg.OnExit();
        } else {
            dlg.play().startChallenge();
            EXPECT_TRUE(game.state.challengeRunning);
            EXPECT_EQ(game.state.currentProfile, 2);
            EXPECT_EQ(game.state.currentLevel, 1);
            dlg.play().OnEnd();
            dlg.OnExit();
        }
        EXPECT_TRUE(quitPosted());
        EXPECT_EQ(messages.texts.size(), 1);
        EXPECT_EQ(store.readValue(statusKeyPath(), QStringLiteral("FlagStatus")),
                  QStringLiteral("21"));
        EXPECT_EQ(store.readValue(profileKey, QStringLiteral("FlagMid")), flagMid);
        EXPECT_FALSE(store.keyExists(profileKeyPath(0)));
    }
}

namespace {

struct InitFailure {
    const char* name;
    bool bank;  // the game's folder holds the bank
    const char* message;
    bool summaryGreyed;  // the initialisation got as far as greying "汇总(&R)"
};

class MainWindowInitFailure : public MainWindow,
                              public ::testing::WithParamInterface<InitFailure> {};

}  // namespace

// A bank or store failure is reported; the window keeps its template size and layout, gets
// no status bar and restores no profile or level.
TEST_P(MainWindowInitFailure, stopsWithTheMessage) {
    const InitFailure c = GetParam();
    TableDirectory gameFolder(c.bank);
    SqliteKeyValueStore store;
    store.createOrOpen(statusKeyPath());
    store.writeValue(statusKeyPath(), QStringLiteral("FlagStatus"), QStringLiteral("21"));

    game.dataDirectory = gameFolder.path();
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(kDesktop800);
    const QSize templateSize = dlg.size();
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));

    EXPECT_EQ(messages.texts, QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(messages.kinds, std::vector<MessageKind>{MessageKind::Warning});
    EXPECT_EQ(dlg.size(), templateSize);
    EXPECT_NE(dlg.size(), QSize(780, 620));
    EXPECT_EQ(dlg.findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(dlg.clientWidth(), 0);
    EXPECT_EQ(game.state.currentProfile, 0);
    EXPECT_EQ(game.state.currentLevel, 0);
    EXPECT_EQ(menuItemAt(dlg, 1, 2)->isEnabled(), !c.summaryGreyed);
    // Without a bank nothing that deals or needs the store is on offer, not even by its
    // shortcut; the query, the settings, the rules and the about box stay.
    for (const auto& [menu, position] :
         std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 3}})
        EXPECT_EQ(menuItemAt(dlg, menu, position)->isEnabled(), c.bank) << menu << position;
    for (const auto& [menu, position] :
         std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 1}, {2, 0}, {2, 1}})
        EXPECT_TRUE(menuItemAt(dlg, menu, position)->isEnabled()) << menu << position;
    EXPECT_TRUE(dlg.control(control::kResultPicture)->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.control(control::kNumber1)->isVisibleTo(&dlg));

    dlg.show();  // it still opens, and asks nothing more
    QTest::qWait(20);
    EXPECT_EQ(messages.texts.size(), 1);
}

// A bank that opens but cannot be dealt from is a database error like an unreadable one, and
// leaves no way to a table of blank cards: 开始挑战 is off, by menu and by Ctrl+F2.
TEST_F(MainWindow, aTamperedBankIsADatabaseError) {
    std::vector<BankRow> tooMany;
    for (int i = 0; i < 3 * 1820 + 1; ++i)
        tooMany.push_back({std::to_string(100 + i).append("b1b1b1"), "0"});
    // Each level's size against its progress text: one question short or one too many.
    std::vector<BankRow> beginnerShort = fullSizeBankRows({});
    beginnerShort.erase(beginnerShort.begin());
    std::vector<BankRow> advancedShort = fullSizeBankRows({});
    advancedShort.pop_back();
    std::vector<BankRow> intermediateLong = fullSizeBankRows({{"124b6b8b8", "1"}});
    intermediateLong.push_back({"121b2b3b4", "1"});
    const struct {
        const char* name;
        std::vector<BankRow> rows;
    } cases[] = {
        {"empty table", {}},
        {"a card 0", fullSizeBankRows({{"123b3b8b8", "0"}, {"120b3b8b8", "0"}})},
        {"a card 14", fullSizeBankRows({{"124b6b8b8", "1"}, {"1214b2b5b5", "1"}})},
        {"more rows than a bank holds", tooMany},
        {"a beginner level one short", beginnerShort},
        {"an advanced level one short", advancedShort},
        {"an intermediate level one too long", intermediateLong},
        {"the small bank of earlier tests",
         {{"123b3b8b8", "0"}, {"121b2b3b4", "0"}, {"124b6b8b8", "1"}, {"1231b5b5b5", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.state = ChallengeState{};
        messages.texts.clear();
        TableDirectory folder(false);
        writeBankFile(folder.filePath(QStringLiteral("game24.db")), c.rows,
                      QByteArray(kDefaultBankKey));
        game.dataDirectory = folder.path();
        CMyZorbanixDlg dlg{game.services()};
        dlg.setDesktopSize(kDesktop800);
        dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
        dlg.show();
        EXPECT_EQ(messages.texts, QStringList{QStringLiteral("数据库错误！")});
        EXPECT_FALSE(menuItemAt(dlg, 0, 0)->isEnabled());
        QTest::keyClick(&dlg, Qt::Key_F2, Qt::ControlModifier);
        EXPECT_FALSE(game.state.challengeRunning);
        EXPECT_FALSE(dlg.control(control::kNumber1)->isVisibleTo(&dlg));
        for (const auto& list : game.state.levelList) EXPECT_TRUE(list.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, MainWindowInitFailure,
                         ::testing::Values(InitFailure{"missingBank", false, "无法打开数据库!",
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });
