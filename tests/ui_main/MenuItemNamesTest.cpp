// Assistive technology reads each menu item by its caption alone, in both languages: without
// the access key's mark or bracketed letter and without the shortcut, which goes out as the
// item's key binding; and the blank answer face says what it is for.
#include "resources/ResourceIds.h"
#include "support/BothLanguages.h"
#include "ui/dialogs/AccessKey.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/MenuItemAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Menu items and dialog controls read their captions through the same function.
TEST(MenuItemNames, captionsReadWithoutKeysAndShortcuts) {
    struct Case {
        const char* text;
        const char* spoken;
    };
    const std::vector<Case> cases = {
        {"开始挑战(&N)\tCtrl+F2", "开始挑战"},
        {"Zorbanix攻略(V)\tCtrl+T", "Zorbanix攻略"},
        {"恢复至初始状态", "恢复至初始状态"},
        {"S&tatistics\tF9", "Statistics"},
        {"Save && &quit", "Save & quit"},
        {"Choose &player…\tCtrl+F3", "Choose player…"},
        {"难度(&L)：", "难度："},
        {"    &/", "/"},
        {"关闭(&C)", "关闭"},
        {"1 分钟(&1)", "1 分钟"},
        {"&OK", "OK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutAccessKey(QString::fromUtf8(c.text)), QString::fromUtf8(c.spoken))
            << c.text;
}

TEST(MenuItemNames, keyBindingGivesAccessKeyAndShortcut) {
    QAction start(QStringLiteral("开始挑战(&N)\tCtrl+F2"));
    start.setShortcut(QKeySequence(QStringLiteral("Ctrl+F2")));
    EXPECT_EQ(menuItemKeyBinding(start), QStringLiteral("n;;<Control>F2"));
    QAction hint(QStringLiteral("&Hint\tH"));
    hint.setShortcut(QKeySequence(Qt::Key_H));
    EXPECT_EQ(menuItemKeyBinding(hint), QStringLiteral("h;;H"));
    QAction guide(QStringLiteral("Zorbanix攻略(V)\tCtrl+T"));
    guide.setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_EQ(menuItemKeyBinding(guide), QStringLiteral(";;<Control>T"));
    QAction restore(QStringLiteral("恢复至初始状态"));
    EXPECT_EQ(menuItemKeyBinding(restore), QStringLiteral(";;"));
}

class MenuItemNamesInBothLanguages : public GameInBothLanguages {};

INSTANTIATE_TEST_SUITE_P(Languages, MenuItemNamesInBothLanguages, ::testing::Values(false, true),
                         languageName);

// Walked as a screen reader walks them, from the menu bar down, every item of the window's
// menus reads plainly, and one with a shortcut gives it as its key binding.
TEST_P(MenuItemNamesInBothLanguages, windowMenusReadPlainly) {
    CMyZorbanixDlg window(game.services());
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
    ASSERT_NE(bar, nullptr);
    const QRegularExpression noise(QStringLiteral("[&\\t]|\\([A-Z]\\)|Ctrl\\+"));
    int items = 0;
    int withShortcut = 0;
    ASSERT_EQ(bar->childCount(), 3);
    for (int m = 0; m < bar->childCount(); ++m) {
        QAccessibleInterface* title = bar->child(m);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->role(), QAccessible::MenuItem);
        EXPECT_FALSE(title->text(QAccessible::Name).contains(noise))
            << title->text(QAccessible::Name).toStdString();
        QAccessibleInterface* menu = title->child(0);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
        EXPECT_EQ(menu->parent()->object(), title->object());
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            if (item->role() == QAccessible::Separator) continue;
            ASSERT_EQ(item->role(), QAccessible::MenuItem);
            EXPECT_EQ(menu->indexOfChild(item), i);
            auto* action = qobject_cast<QAction*>(item->object());
            ASSERT_NE(action, nullptr);
            const QString name = item->text(QAccessible::Name);
            SCOPED_TRACE(action->text().toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.contains(noise)) << name.toStdString();
            QAccessibleActionInterface* actions = item->actionInterface();
            ASSERT_NE(actions, nullptr);
            ASSERT_EQ(actions->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()});
            const QStringList bindings =
                actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
            if (!action->shortcut().isEmpty()) {
                ++withShortcut;
                ASSERT_EQ(bindings.size(), 1);
                const QString shortcut = bindings.front().section(QStringLiteral(";;"), 1);
                EXPECT_FALSE(shortcut.isEmpty());
                EXPECT_FALSE(shortcut.contains(QLatin1Char('+'))) << shortcut.toStdString();
            }
            if (action == window.commandAction(command::kStartChallenge)) {
                ASSERT_EQ(bindings.size(), 1);
                EXPECT_EQ(bindings.front(), QStringLiteral("n;;<Control>F2"));
            }
            EXPECT_EQ(item->state().disabled, !action->isEnabled());
            ++items;
        }
    }
    EXPECT_GE(items, 17);
    EXPECT_GE(withShortcut, 8);
}

// Before any answer the answer face is blank: it says what will show there, and a face drawn
// there reads without that.
TEST_P(MenuItemNamesInBothLanguages, blankAnswerFaceSaysWhatItIsFor) {
    CMyZorbanixDlg window(game.services());
    QWidget* face = window.control(control::kResultPicture);
    ASSERT_NE(face, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(face);
    EXPECT_EQ(read->text(QAccessible::Name),
              GetParam() ? QStringLiteral("Answer face") : QStringLiteral("答题表情"));
    EXPECT_EQ(read->text(QAccessible::Description),
              GetParam() ? QStringLiteral("Blank: a happy or a sad face shows once you answer")
                         : QStringLiteral("空白，答题后显示笑脸或哭脸"));
}

}  // namespace
