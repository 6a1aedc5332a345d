/*
 * Drives the 24-point query dialog through its number lists, OK and Cancel buttons and
 * classes-only box, and compares its lines with fixed solver output, the no-solution notice and
 * classes from SolutionClasses. Every dialog of a test shares the fixture's game state, so the
 * query count carries across dialogs, and the status pane callback appends each text to paneTexts.
 */
#include "DialogTestSupport.h"
#include "core/solver/SolutionClasses.h"
#include "resources/ResourceIds.h"
#include "support/TestGame.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/DlgObv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

class DlgObvTest : public ::testing::Test {
protected:
    TestGame game;

    // A dialog whose status pane texts land in paneTexts.
    std::unique_ptr<DlgObv> openDialog() {
        // The lambda captures this, so the fixture must outlive the dialog, as it does for dialogs
        // owned inside one test body.
        return std::make_unique<DlgObv>(game.state, nullptr,
                                        [this](const QString& text) { paneTexts << text; });
    }
    // Item k-1 holds number k, so 1 picks index 0 and 13 picks index 12. The four list ids run
    // consecutively from kNumberList1, as the first test's loop also assumes.
    static void choose(DlgObv& dialog, std::array<int, 4> numbers) {
        for (int i = 0; i < 4; ++i) {
            dialog.controlAs<QComboBox>(control::kNumberList1 + i)->setCurrentIndex(numbers[i] - 1);
        }
    }
    static void query(DlgObv& dialog) { dialog.controlAs<QPushButton>(control::kOk)->click(); }

    QStringList paneTexts;
};

// Expected when the numbers make no 24: sixteen lines of five blanks, then the notice, seventeen
// lines in all.
QStringList noSolutionLines() {
    QStringList lines;
    for (int i = 0; i < 16; ++i) lines << QStringLiteral("     ");
    lines << QStringLiteral("无法计算出24点!");
    return lines;
}

// Every list opens on index 5, number 6, and the solution list stays empty until the first query.
TEST_F(DlgObvTest, everyListOffersOneToThirteenAndOpensOnSix) {
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("查询24点算法"));
    for (int id = control::kNumberList1; id <= control::kNumberList4; ++id) {
        const auto* numbers = dialog->controlAs<QComboBox>(id);
        ASSERT_EQ(numbers->count(), 13) << id;
        EXPECT_EQ(numbers->itemText(0), QStringLiteral("-------1-------"));
        EXPECT_EQ(numbers->itemText(12), QStringLiteral("-------13-------"));
        EXPECT_EQ(numbers->currentText(), QStringLiteral("-------6-------")) << id;
    }
    EXPECT_EQ(dialog->controlAs<QListWidget>(control::kSolutionList)->count(), 0);
}

// The list holds the solver's lines in its order, or the blank lines and the notice.
TEST_F(DlgObvTest, queryListsTheSolutionsOfTheChosenNumbers) {
    struct Case {
        std::array<int, 4> numbers;
        QStringList lines;
    };
    // Three solvable hands with their lines in solver order, then all ones and all thirteens,
    // which give only the blank lines and the notice.
    const Case cases[] = {
        {{6, 6, 6, 6},
         {QStringLiteral("6+6+6+6"), QStringLiteral("6*6-(6+6)"), QStringLiteral("6*6-6-6")}},
        {{3, 3, 8, 8}, {QStringLiteral("8/(3-8/3)"), QStringLiteral("8/(3-(8/3))")}},
        {{1, 5, 5, 5},
         {QStringLiteral("(5-1/5)*5"), QStringLiteral("(5-(1/5))*5"), QStringLiteral("5*(5-1/5)"),
          QStringLiteral("5*(5-(1/5))")}},
        {{1, 1, 1, 1}, noSolutionLines()},
        {{13, 13, 13, 13}, noSolutionLines()},
    };
    for (const Case& c : cases) {
        // A fresh dialog per case keeps an earlier case's list out of the compared lines.
        auto dialog = openDialog();
        choose(*dialog, c.numbers);
        query(*dialog);
        EXPECT_EQ(dialog->resultLines(), c.lines)
            << c.numbers[0] << c.numbers[1] << c.numbers[2] << c.numbers[3];
    }
}

// The four lists are read in their order: the first line depends on it.
TEST_F(DlgObvTest, numbersAreReadInListOrder) {
    auto dialog = openDialog();
    // With 13, 1, 2, 13 the first line starts with 13. The two contains checks show that the
    // parenthesised form is listed and the flat one is not.
    choose(*dialog, {13, 1, 2, 13});
    query(*dialog);
    const QStringList lines = dialog->resultLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("13"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("13-(1*2-13)")));
    EXPECT_FALSE(lines.contains(QStringLiteral("13-1*2-13")));
}

TEST_F(DlgObvTest, aRepeatedQueryReplacesTheListAndCountsOnAcrossOpenings) {
    auto dialog = openDialog();
    // Without choose the lists stay on 6, 6, 6, 6, whose query gives the three lines of the first
    // case above.
    query(*dialog);
    EXPECT_EQ(paneTexts, QStringList{QStringLiteral("查询次数：1 ")});
    query(*dialog);
    // Still three lines after the second query, so the list was replaced, not appended to.
    EXPECT_EQ(dialog->resultLines().size(), 3);
    EXPECT_EQ(paneTexts.last(), QStringLiteral("查询次数：2 "));
    EXPECT_EQ(game.state.queryCount, 2);

    // The count lives in game.state, so a reopened dialog starts with an empty list but its first
    // query shows 3.
    dialog.reset();
    auto reopened = openDialog();
    EXPECT_EQ(reopened->controlAs<QListWidget>(control::kSolutionList)->count(), 0);
    query(*reopened);
    EXPECT_EQ(paneTexts.last(), QStringLiteral("查询次数：3 "));
}

// Lines fill a column from the top before the next column starts to the right.
TEST_F(DlgObvTest, resultsFillColumnsTopToBottomThenRight) {
    auto dialog = openDialog();
    choose(*dialog, {1, 2, 3, 4});
    query(*dialog);
    // Shown so that visualItemRect reports laid-out positions.
    dialog->show();
    auto* list = dialog->controlAs<QListWidget>(control::kSolutionList);
    ASSERT_GT(list->count(), 40);
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    EXPECT_EQ(second.left(), first.left());
    EXPECT_GT(second.top(), first.top());
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    EXPECT_GT(last.left(), first.left());
}

// The query button keeps the dialog open; only Cancel closes it.
TEST_F(DlgObvTest, commandRunsQueriesUntilCancel) {
    QStringList texts;
    // Runs once the command's modal dialog opens. Cancel ends the modal run, so runQueryCommand
    // can return.
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<DlgObv*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->controlAs<QPushButton>(control::kOk)->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->controlAs<QPushButton>(control::kCancel)->click();
    });
    runQueryCommand(nullptr, game.services(), [&texts](const QString& text) { texts << text; });
    EXPECT_EQ(texts, QStringList{QStringLiteral("查询次数：1 ")});
}

// Each query tells how many essentially different solutions the numbers have; the check box,
// off at first, lists one solution of each class instead of every line, and back again,
// without counting another query.
TEST_F(DlgObvTest, classesAreCountedAndListedOnRequest) {
    struct Case {
        std::array<int, 4> numbers;
        int classes;
    };
    auto dialog = openDialog();
    auto* count = dialog->controlAs<QLabel>(control::kClassCount);
    auto* classesOnly = dialog->controlAs<QCheckBox>(control::kClassesOnly);
    EXPECT_EQ(classesOnly->text(), QStringLiteral("只列本质不同的解法(&D)"));
    EXPECT_FALSE(classesOnly->isChecked());
    EXPECT_EQ(count->text(), QString());
    for (const Case c : {Case{{1, 2, 3, 4}, 3}, Case{{2, 4, 8, 10}, 11}, Case{{3, 3, 8, 8}, 1},
                         Case{{6, 6, 6, 6}, 2}, Case{{1, 1, 1, 1}, 0}}) {
        // Packs the numbers into one trace value, e.g. 1, 2, 3, 4 gives 1234.
        SCOPED_TRACE(c.numbers[0] * 1000 + c.numbers[1] * 100 + c.numbers[2] * 10 + c.numbers[3]);
        // Unticked before each query so that all holds every line and not the representatives.
        classesOnly->setChecked(false);
        choose(*dialog, c.numbers);
        query(*dialog);
        EXPECT_EQ(count->text(), QStringLiteral("本质不同的解法：%1 种").arg(c.classes));
        const QStringList all = dialog->resultLines();
        const qsizetype queries = paneTexts.size();

        // Ticking refills the list from the last query without running a new one, which the pane
        // text count below confirms.
        classesOnly->setChecked(true);
        QStringList representatives;
        // Built straight from the numbers, independently of the dialog.
        const SolutionClasses classes(c.numbers);
        for (const std::string& line : classes.representatives())
            representatives << QString::fromStdString(line);
        ASSERT_EQ(representatives.size(), c.classes);
        if (c.classes == 0)
            EXPECT_EQ(dialog->resultLines(), noSolutionLines());
        else
            EXPECT_EQ(dialog->resultLines(), representatives);
        for (const QString& line : representatives) EXPECT_TRUE(all.contains(line));
        classesOnly->setChecked(false);
        EXPECT_EQ(dialog->resultLines(), all);
        EXPECT_EQ(paneTexts.size(), queries);
    }
}

}  // namespace
