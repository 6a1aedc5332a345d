/*
 * Checks the About box and the rules window. It covers their titles, captions, fonts and read-only
 * text, the line layout of the rules text, and that the window opens scrolled to the top. It also
 * checks that the close button and Escape both end the rules window when runRulesCommand shows it
 * modally.
 */
#include "DialogTestSupport.h"
#include "resources/ResourceIds.h"
#include "resources/RulesText.h"
#include "ui/dialogs/CDlgAbout.h"
#include "ui/dialogs/CDlgText.h"
#include "ui/dialogs/DialogCommands.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class InfoDialogsTest : public ::testing::Test {};

TEST_F(InfoDialogsTest, aboutBoxShowsNameVersionAndOk) {
    CDlgAbout dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("关于Zorbanix"));
    // Searches every child label, so the name-and-version text is found without a control id.
    const auto labels = dialog.findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Zorbanix，1.0 版")));
    EXPECT_EQ(dialog.controlAs<QPushButton>(control::kOk)->text(), QStringLiteral("确定(&O)"));
}

TEST_F(InfoDialogsTest, rulesWindowHasItsTitleFontsAndReadOnlyText) {
    CDlgText dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("24点计算规则及攻略 "));
    const auto* title = dialog.controlAs<QLabel>(control::kRulesTitle);
    EXPECT_EQ(title->text(), QStringLiteral("24点计算规则及攻略"));
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 15.6);
    const auto* rules = dialog.controlAs<QPlainTextEdit>(control::kRulesText);
    EXPECT_DOUBLE_EQ(rules->font().pointSizeF(), 12.4);
    EXPECT_TRUE(rules->isReadOnly());
    EXPECT_EQ(dialog.controlAs<QPushButton>(control::kRulesClose)->text(),
              QStringLiteral("关  闭(&C)"));
}

// The window opens at the greeting, with the rest of the text below the fold.
TEST_F(InfoDialogsTest, rulesOpenAtTheFirstLineAndScroll) {
    CDlgText dialog;
    // Shown so the edit lays out its text and the scroll bar gets its range.
    dialog.show();
    auto* rules = dialog.controlAs<QPlainTextEdit>(control::kRulesText);
    EXPECT_EQ(rules->verticalScrollBar()->value(), 0);
    // A maximum above zero means the text is taller than the view.
    EXPECT_GT(rules->verticalScrollBar()->maximum(), 0);
    // The point near the top-left corner lies in block 0, the greeting.
    EXPECT_EQ(rules->cursorForPosition(QPoint(5, 5)).blockNumber(), 0);
    // The edit separates lines with \n while rulesText uses \r\n, so each side is cut at its own
    // separator before the first lines are compared.
    EXPECT_EQ(rules->toPlainText().section(QLatin1Char('\n'), 0, 0),
              rulesText().section(QStringLiteral("\r\n"), 0, 0));
}

// Greeting, empty line, the rule with its example, then eight strategies with an explanation
// line each.
TEST_F(InfoDialogsTest, rulesTextFollowsItsLayout) {
    const QStringList lines = rulesText().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 22);
    // The greeting is indented by four blanks and has text after them.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("    ")));
    EXPECT_FALSE(lines[0].trimmed().isEmpty());
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], QStringLiteral("一、计算规则"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("    ")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("3、8、8、9")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("3×8÷(9—8)=24")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("1362")));
    EXPECT_EQ(lines[4], QStringLiteral("二、挑战攻略"));
    const QString headings[] = {
        QStringLiteral("最常见的算法是3×8，4×6，2×12。"),
        QStringLiteral("先乘后加。"),
        QStringLiteral("先乘后减。"),
        QStringLiteral("消去法。"),
        QStringLiteral("会意法。"),
        QStringLiteral("上天法。"),
        QStringLiteral("入地法。"),
        QStringLiteral("化除为乘法。"),
    };
    // Strategy i has its heading at 5 + 2i and its explanation at 6 + 2i, so the last one, i = 7,
    // ends at index 20.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(lines[5 + 2 * i], QString::number(i + 1) + QStringLiteral("）") + headings[i]);
        const QString& explanation = lines[6 + 2 * i];
        // Exactly three blanks, which sets explanations apart from the four-blank greeting and
        // rule.
        EXPECT_TRUE(explanation.startsWith(QStringLiteral("   ")) &&
                    !explanation.startsWith(QStringLiteral("    ")))
            << i;
        EXPECT_GT(explanation.trimmed().size(), 10) << i;
    }
}

TEST_F(InfoDialogsTest, closeButtonAndEscapeBothCloseTheRules) {
    struct Case {
        const char* how;
        std::function<void(CDlgText*)> close;
    };
    const Case cases[] = {
        {"button", [](CDlgText* d) { d->controlAs<QPushButton>(control::kRulesClose)->click(); }},
        {"escape", [](CDlgText* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        bool wasOpen = false;
        // Records visibility before closing, to show the window really opened. Closing ends the
        // modal run, so runRulesCommand returns.
        whenModalOpens([&c, &wasOpen](QWidget* w) {
            auto* dialog = qobject_cast<CDlgText*>(w);
            ASSERT_NE(dialog, nullptr);
            wasOpen = dialog->isVisible();
            c.close(dialog);
        });
        runRulesCommand(nullptr);
        EXPECT_TRUE(wasOpen) << c.how;
    }
}

}  // namespace
