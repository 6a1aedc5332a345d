// What assistive technology reads on the table after a deal, walked through QAccessible as a
// screen reader walks it, in Chinese and in English: cards by value, suit and face, operators
// as words, result buttons with their step, letter-spaced captions as words, pictures named.
// And the window in English: menus, buttons and panes translated, none of them cut.
#include "platform/PaneStatusBar.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "support/EnglishInterface.h"
#include "support/MenuItems.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/MainTable.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace play;

namespace {

// Role and accessible name of one control, as a screen reader would get them from QAccessible.
struct Reading {
    QAccessible::Role role;
    QString name;
};

// Every control reached from the window through the accessibility tree, by its number.
std::map<int, Reading> walkTree(QWidget* window) {
    std::map<int, Reading> read;
    // Recursive lambda through std::function so it can call itself; it captures read by reference
    // and fills it.
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* iface,
                                                               int depth) {
        // A null child is skipped, and the depth cap of 12 ends the walk even if the tree were
        // deeper or looped back on itself.
        if (!iface || depth > 12) return;
        if (QObject* object = iface->object()) {
            // Controls are recognised by an objectName that parses as an integer, matched later
            // against the control:: numbers; other objects are walked through but not recorded,
            // and a number met twice keeps its last reading.
            bool isNumber = false;
            const int id = object->objectName().toInt(&isNumber);
            if (isNumber) read[id] = {iface->role(), iface->text(QAccessible::Name)};
        }
        for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    return read;
}

// One control's expected accessible name in each interface language.
struct Expected {
    int id;
    const char* chinese;
    const char* english;
};

// Profile 0 at the table, a question dealt and no step made yet.
constexpr std::array<Expected, 16> kAfterDeal = {{
    {control::kPlus, "加", "plus"},
    {control::kMinus, "减", "minus"},
    {control::kTimes, "乘", "times"},
    {control::kDivide, "除", "divided by"},
    {control::kNext, "下一题", "Next"},
    {control::kReset, "重置", "Start over"},
    {control::kEnd, "结束", "End"},
    {control::kFormulaLabel, "算式", "Answer"},
    {control::kStepLabel1, "步骤一", "Step 1"},
    {control::kStepLabel3, "步骤三", "Step 3"},
    {control::kStepResult1, "第一步结果", "Result of step 1"},
    {control::kStepResult3, "第三步结果", "Result of step 3"},
    {control::kProfileName, "Orlantis", "Orlantis"},
    {control::kPortrait, "头像：Orlantis", "Portrait: Orlantis"},
    {control::kResultPicture, "答题表情", "Answer face"},
    {control::kRotatingPicture, "旋转的四花色罗盘", "Turning compass of the four suits"},
}};

// A playing card at a position shows the suit of that position; the ace and the court cards
// show their letter.
QString cardName(int position, int value, bool english) {
    // Suits are indexed by card position, so position must be 0 to 3: position 1 is always read as
    // hearts, whatever card lies there.
    static const std::array<const char*, 4> chineseSuits = {"黑桃", "红桃", "梅花", "方块"};
    static const std::array<const char*, 4> englishSuits = {"spades", "hearts", "clubs",
                                                            "diamonds"};
    static const std::map<int, std::pair<const char*, const char*>> faces = {
        {1, {"A", "ace"}}, {11, {"J", "jack"}}, {12, {"Q", "queen"}}, {13, {"K", "king"}}};
    // cardName(1, 11, true) finds jack and gives "11, jack of hearts"; cardName(1, 11, false)
    // gives "11，红桃 J"; cardName(2, 5, true) has no face and gives "5 of clubs".
    const auto p = static_cast<std::size_t>(position);
    const auto face = faces.find(value);
    if (english)
        return face == faces.end() ? QStringLiteral("%1 of %2").arg(value).arg(englishSuits[p])
                                   : QStringLiteral("%1, %2 of %3")
                                         .arg(value)
                                         .arg(face->second.second)
                                         .arg(englishSuits[p]);
    return face == faces.end()
               ? QStringLiteral("%1，%2").arg(value).arg(QString::fromUtf8(chineseSuits[p]))
               : QStringLiteral("%1，%2 %3")
                     .arg(value)
                     .arg(QString::fromUtf8(chineseSuits[p]))
                     .arg(QString::fromUtf8(face->second.first));
}

class AccessibleTable : public PlayedWindow {
protected:
    void expectNamesAfterDealAndAStep(bool english) {
        // Dealing 1, 11, 12 and 13 puts every entry of the faces table on the table at once.
        dealOnly({1, 11, 12, 13});
        // dealOnly may stop on a failed assertion; going on would read a window that was never
        // dealt.
        if (HasFatalFailure()) return;
        std::map<int, Reading> read = walkTree(window.get());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window->table())->text(QAccessible::Name),
                  english ? QStringLiteral("Card table") : QStringLiteral("牌桌"));
        for (const Expected& e : kAfterDeal) {
            SCOPED_TRACE(e.id);
            ASSERT_TRUE(read.count(e.id)) << "not in the tree";
            EXPECT_EQ(read[e.id].name, QString::fromUtf8(english ? e.english : e.chinese));
        }
        // Digit cards show the value alone; playing cards, on a table of poker faces, their suit
        // and face too.
        ASSERT_EQ(game.state.cardFace, 1);
        // With digit faces (cardFace 1) both the card and its number control are named by the bare
        // value.
        for (int k = 0; k < 4; ++k) {
            const int value = game.state.card[static_cast<std::size_t>(k)];
            const Reading& card = read[control::kCard1 + k];
            EXPECT_EQ(card.role, QAccessible::Graphic);
            EXPECT_EQ(card.name, QString::number(value));
            EXPECT_EQ(read[control::kNumber1 + k].name, QString::number(value));
        }
        // Switching to poker faces on a copy of the shown table changes the names, so the tree is
        // walked again before checking them.
        TableValue poker = window->shownTable();
        poker.cardFace = 0;
        window->showTable(poker);
        read = walkTree(window.get());
        for (int k = 0; k < 4; ++k) {
            const int value = game.state.card[static_cast<std::size_t>(k)];
            EXPECT_EQ(read[control::kCard1 + k].name, cardName(k, value, english));
        }

        // 13 − 11 makes 2.
        clickAll(
            {cardButton(game.state.card, 13), control::kMinus, cardButton(game.state.card, 11)});
        // Names are read when the tree is walked, so the step's result is only seen on a fresh
        // walk; the result name adds ": 2" to the step label and the step text uses an ASCII
        // minus.
        read = walkTree(window.get());
        EXPECT_EQ(read[control::kStepResult1].name, english ? QStringLiteral("Result of step 1: 2")
                                                            : QStringLiteral("第一步结果：2"));
        EXPECT_EQ(read[control::kStepText1].name, QStringLiteral("13 - 11"));
    }
};

TEST_F(AccessibleTable, namesInChinese) {
    expectNamesAfterDealAndAStep(false);
}

TEST_F(AccessibleTable, namesInEnglish) {
    // The English interface lasts as long as this object, so it must outlive the whole check.
    EnglishInterface english;
    expectNamesAfterDealAndAStep(true);
}

TEST_F(AccessibleTable, idleTableShowsTheNamedLogo) {
    // Without a deal the table shows the logo, and its name is checked through the widget's
    // accessibleName rather than the walk.
    openWindow();
    const std::map<int, Reading> read = walkTree(window.get());
    EXPECT_EQ(window->table()->accessibleName(), QStringLiteral("Zorbanix 标志"));
    EXPECT_EQ(read.at(control::kResultPicture).role, QAccessible::Graphic);
}

// The window at its size in English: every menu, button, caption and pane in English, and
// every text within its control.
TEST_F(AccessibleTable, windowInEnglishShowsEveryTextWhole) {
    EnglishInterface english;
    dealOnly({1, 11, 12, 13});
    if (HasFatalFailure()) return;
    // Any character in the CJK Unified Ideographs block, U+4E00 to U+9FFF, marks a text left in
    // Chinese.
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));

    // Sum of the widths of all menu titles; if it exceeded the window width the menu bar could not
    // show them on one line.
    int titles = 0;
    for (QAction* menu : window->menuBar()->actions()) {
        EXPECT_FALSE(menu->text().contains(chinese)) << menu->text().toStdString();
        titles += window->menuBar()->actionGeometry(menu).width();
        for (QAction* item : menu->menu()->actions())
            EXPECT_FALSE(item->text().contains(chinese)) << item->text().toStdString();
    }
    EXPECT_LE(titles, window->width());
    // The first item of the first menu carries its mnemonic and, after a tab, its shortcut.
    EXPECT_EQ(menuItemAt(*window, 0, 0)->text(), QStringLiteral("&New challenge\tCtrl+F2"));

    for (const int id : {control::kNext, control::kReset, control::kEnd}) {
        const QPushButton* button = window->buttonControl(id);
        EXPECT_FALSE(button->text().contains(chinese));
        // The text's width plus 8 pixels of margin must fit within the button, so no caption
        // touches or passes its edges.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
            << button->text().toStdString();
    }
    EXPECT_EQ(window->control(control::kEnd)->toolTip(), QStringLiteral("Shortcut: F4"));
    for (const int id :
         {control::kStepLabel1, control::kStepLabel2, control::kStepLabel3, control::kFormulaLabel,
          control::kSolvedNow, control::kProgressPercent, control::kLevelLabel}) {
        const QLabel* label = window->textControl(id);
        EXPECT_FALSE(label->text().contains(chinese)) << label->text().toStdString();
        // A label that wraps at its own width must still need no more height than it has, or the
        // lower lines would be cut.
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << label->text().toStdString();
    }
    for (const int pane :
         {CMyZorbanixDlg::kCreditPane, CMyZorbanixDlg::kLevelPane, CMyZorbanixDlg::kQueryPane}) {
        const QLabel* label = window->paneStatusBar()->pane(pane);
        EXPECT_FALSE(label->text().contains(chinese)) << label->text().toStdString();
        // Status bar panes do not wrap, so each pane's text width must fit within the label's
        // contents rectangle.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << label->text().toStdString();
    }
}

}  // namespace
