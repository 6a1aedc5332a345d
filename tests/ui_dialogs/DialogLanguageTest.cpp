// Every dialog in both languages: each control has a name for assistive technology, and in
// English every text is translated and whole within its control at the dialog's fixed size.
#include "resources/ResourceIds.h"
#include "support/EnglishInterface.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/BestRoundsDialog.h"
#include "ui/dialogs/CDlgAbout.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/CDlgRestore.h"
#include "ui/dialogs/CDlgSort.h"
#include "ui/dialogs/CDlgText.h"
#include "ui/dialogs/CDlgUserSelect.h"
#include "ui/dialogs/DlgObv.h"
#include "ui/dialogs/DlgSet.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/dialogs/TimedRoundDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using MakeDialog = std::function<std::unique_ptr<QDialog>(TestGame&)>;

// The template-built dialogs, each paired with a name for failure messages and a factory that
// takes the fixture's game. The list is built once and shared by every test here; the timed round,
// best rounds and statistics windows are not in it, and only accessKeysAreNotRead builds them
// separately.
const std::vector<std::pair<const char*, MakeDialog>>& allDialogs() {
    static const std::vector<std::pair<const char*, MakeDialog>> dialogs = {
        {"about", [](TestGame&) { return std::make_unique<CDlgAbout>(); }},
        {"query", [](TestGame& g) { return std::make_unique<DlgObv>(g.state); }},
        {"settings",
         [](TestGame& g) { return std::make_unique<DlgSet>(g.state, g.sounds, g.settings); }},
        {"user select", [](TestGame& g) { return std::make_unique<CDlgUserSelect>(g.state); }},
        {"leaderboard",
         [](TestGame& g) { return std::make_unique<CDlgSort>(g.state, g.store, g.messages); }},
        {"summary", [](TestGame& g) { return std::make_unique<CDlgReport>(g.state); }},
        {"rules", [](TestGame&) { return std::make_unique<CDlgText>(); }},
        {"restore", [](TestGame&) { return std::make_unique<CDlgRestore>(); }},
    };
    return dialogs;
}

// Only buttons, labels and group box titles have text here; any other widget kind gives an empty
// string, which the checks below treat as nothing to translate or fit.
QString shownText(const QWidget* w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
    return QString();
}

// Whether the control shows its whole text at its size.
bool showsWhole(const QWidget* w) {
    const QString text = shownText(w);
    // Empty text counts as whole, and so does every widget kind that shownText does not read.
    if (text.isEmpty()) return true;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // A wrapping label fits when the height it needs at its present width is no more than the
        // height it has.
        if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
        // A one-line label is measured against its contents rect, so its frame and margins do not
        // count as room for text.
        return label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
    }
    // A group box title needs 16 pixels to spare beyond its text's advance.
    if (qobject_cast<const QGroupBox*>(w))
        return w->fontMetrics().horizontalAdvance(text) + 16 <= w->width();
    // A push button's size hint has a least width of its own; its text needs its margins only.
    if (qobject_cast<const QPushButton*>(w))
        return w->fontMetrics().horizontalAdvance(text) + 8 <= w->width();
    // Only non-push buttons with text reach here, such as check boxes and radio buttons, and they
    // are judged by their whole size hint.
    return w->sizeHint().width() <= w->width();
}

// home is declared before game, so it is built first and destroyed last, and it exists for all of
// game's life.
class DialogLanguage : public ::testing::Test {
protected:
    // Visits each control of each dialog, shown at its size.
    void forEachControl(const std::function<void(const char*, QWidget*)>& visit) {
        // Each dialog is destroyed at the end of its turn, when its unique_ptr leaves scope.
        for (const auto& [name, make] : allDialogs()) {
            std::unique_ptr<QDialog> dialog = make(game);
            dialog->show();
            // Only direct children are visited, and the dialog is shown first so that isVisibleTo
            // and the widths read are those of the open dialog.
            for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(dialog.get())) visit(name, w);
        }
    }

    void expectEveryControlNamed() {
        forEachControl([](const char* dialog, QWidget* w) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            // An ASSERT inside the lambda only returns from that one visit, so the other controls
            // are still checked.
            ASSERT_NE(iface, nullptr);
            const bool emptyText =
                iface->role() == QAccessible::StaticText && shownText(w).isEmpty();
            // A static text that shows nothing and a grouping are exempt; every other control
            // needs a Name that is not blank after trimming.
            if (emptyText || iface->role() == QAccessible::Grouping) return;
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << dialog << ": " << w->metaObject()->className() << " "
                << shownText(w).toStdString();
        });
    }

    TempDataHome home;
    TestGame game;
};

TEST_F(DialogLanguage, everyControlHasANameInChinese) {
    expectEveryControlNamed();
}

TEST_F(DialogLanguage, everyControlHasANameInEnglish) {
    // The English run keeps an EnglishInterface alive for the whole test body, so every dialog is
    // built under it.
    EnglishInterface english;
    expectEveryControlNamed();
}

TEST_F(DialogLanguage, englishTextsAreTranslatedAndWhole) {
    EnglishInterface english;
    // Any character from the CJK Unified Ideographs block, U+4E00 to U+9FFF, marks an untranslated
    // text.
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    for (const auto& [name, make] : allDialogs()) {
        const std::unique_ptr<QDialog> dialog = make(game);
        // Window titles are checked on their own, because forEachControl visits only the dialog's
        // children.
        EXPECT_FALSE(dialog->windowTitle().contains(chinese)) << name;
    }
    forEachControl([&chinese](const char* dialog, QWidget* w) {
        const QString text = shownText(w);
        EXPECT_FALSE(text.contains(chinese)) << dialog << ": " << text.toStdString();
        EXPECT_TRUE(showsWhole(w))
            << dialog << ": " << text.toStdString() << " in " << w->width() << "x" << w->height();
    });
}

// A drop-down list is read over AT-SPI by its label or name and by its value, the current item
// as it reads (the number boxes' hyphens left out), which is also its text, where a screen reader
// looks for it; the caption above it labels it, and its name is its description, in both
// languages.
TEST_F(DialogLanguage, dropDownListsAreLabelledByTheirCaptions) {
    // The loop runs in Chinese and then in English; the optional creates the EnglishInterface only
    // in the English turn and drops it when that turn ends, before the next dialogs are built.
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Chinese");
        std::optional<EnglishInterface> english;
        if (inEnglish) english.emplace();
        DlgObv query(game.state);
        // Caption and name of each number box, in Chinese they are the same.
        const std::array<std::array<const char*, 3>, 4> boxes = {{
            {"数一", "Number 1", "Number 1"},
            {"数二", "Number 2", "Number 2"},
            {"数三", "Number 3", "Number 3"},
            {"数四", "Number 4", "Number 4"},
        }};
        for (int k = 0; k < 4; ++k) {
            QAccessibleInterface* box =
                QAccessible::queryAccessibleInterface(query.control(control::kNumberList1 + k));
            QStringList labels;
            // Only Label relations are collected, and exactly one is expected: the caption above
            // the box.
            for (const auto& [label, relation] : box->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            const auto& texts = boxes[static_cast<std::size_t>(k)];
            EXPECT_EQ(labels, QStringList{QString::fromUtf8(inEnglish ? texts[1] : texts[0])});
            EXPECT_EQ(box->text(QAccessible::Description),
                      QString::fromUtf8(inEnglish ? texts[2] : texts[0]));
            EXPECT_EQ(box->text(QAccessible::Name),
                      QString::fromUtf8(inEnglish ? texts[2] : texts[0]));
            EXPECT_EQ(box->role(), QAccessible::ComboBox);
            auto* numbers = query.controlAs<QComboBox>(control::kNumberList1 + k);
            // For k = 0, index 9 is set and the value read is "10", while the combo shows
            // "-------10-------"; item i thus reads as i + 1 with the hyphens stripped.
            numbers->setCurrentIndex(k + 9);
            const QString number = QString::number(k + 10);
            EXPECT_EQ(box->text(QAccessible::Value), number);
            ASSERT_NE(box->textInterface(), nullptr);
            EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()),
                      number);
            EXPECT_EQ(numbers->currentText(),
                      QStringLiteral("-------") + number + QStringLiteral("-------"));
            // The open list's items read as numbers too.
            QAccessibleInterface* list = box->child(0);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->object(), static_cast<QObject*>(numbers->view()));
        }
        DlgSet settings(game.state, game.sounds, game.settings);
        QAccessibleInterface* language =
            QAccessible::queryAccessibleInterface(settings.control(control::kLanguage));
        const QString languageName =
            inEnglish ? QStringLiteral("Language") : QStringLiteral("语言");
        EXPECT_EQ(language->text(QAccessible::Description), languageName);
        EXPECT_EQ(language->text(QAccessible::Name), languageName);
        // Index 2 of the language list is English; the text interface is read over seven
        // characters, the length of "English".
        settings.controlAs<QComboBox>(control::kLanguage)->setCurrentIndex(2);
        EXPECT_EQ(language->text(QAccessible::Value), QStringLiteral("English"));
        EXPECT_EQ(language->textInterface()->text(0, 7), QStringLiteral("English"));
    }
}

// Controls that show an access key read without it: "取消(&C)" reads "取消", "时  长(&L)" reads
// "时长", a tab "难度统计(&F)" reads "难度统计".
TEST_F(DialogLanguage, accessKeysAreNotRead) {
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Chinese");
        std::optional<EnglishInterface> english;
        if (inEnglish) english.emplace();
        // Matches any ampersand, or a parenthesised single capital letter or digit such as "(C)".
        const QRegularExpression key(QStringLiteral("[&]|\\([A-Z0-9]\\)"));
        const auto expectRead = [&key](QDialog& dialog, const char* name) {
            int read = 0;
            // All descendants are walked, not only direct children, and a control is skipped when
            // it has no interface or cannot take the focus.
            for (QWidget* w : dialog.findChildren<QWidget*>()) {
                QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
                if (!control || !control->state().focusable) continue;
                const QString spoken = control->text(QAccessible::Name);
                EXPECT_FALSE(spoken.contains(key)) << name << ": " << spoken.toStdString();
                ++read;
                // A tab bar's tabs are its children, so each tab's name is checked as well.
                if (qobject_cast<QTabBar*>(w))
                    for (int i = 0; i < control->childCount(); ++i) {
                        const QString tab = control->child(i)->text(QAccessible::Name);
                        EXPECT_FALSE(tab.isEmpty()) << name;
                        EXPECT_FALSE(tab.contains(key)) << name << ": " << tab.toStdString();
                    }
            }
            // At least one focusable control must be read, so that a dialog cannot pass with
            // nothing checked.
            EXPECT_GT(read, 0) << name;
        };
        TimedRoundDialog timed(1, 3);
        expectRead(timed, "timed round");
        BestRoundsDialog bests(std::vector<TimedRoundRecord>{});
        expectRead(bests, "best timed rounds");
        StatisticsDialog statistics(game.history, game.messages, 0, 0);
        // Each page is made current in turn before the walk, so every page's controls are read
        // while it is current.
        for (int page = 0; page < statistics.pages()->count(); ++page) {
            statistics.pages()->setCurrentIndex(page);
            expectRead(statistics, "statistics");
        }
        for (const auto& [name, make] : allDialogs()) {
            const std::unique_ptr<QDialog> dialog = make(game);
            expectRead(*dialog, name);
        }
        const auto plain = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        const QList<QGroupBox*> groups = timed.findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 2);
        // findChildren gives the group boxes in creation order. The first one's name must drop
        // both the access key and the spaces within the caption.
        EXPECT_EQ(plain(groups[0]), inEnglish ? QStringLiteral("Length") : QStringLiteral("时长"));
    }
}

// The language choice is offered beside the other settings and kept for the next start.
TEST_F(DialogLanguage, settingsOfferTheLanguageOfTheNextStart) {
    DlgSet dialog(game.state, game.sounds, game.settings);
    auto* choice = dialog.controlAs<QComboBox>(control::kLanguage);
    ASSERT_NE(choice, nullptr);
    // Three languages are offered, and English is the last, at index 2.
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(2), QStringLiteral("English"));
    choice->setCurrentIndex(2);
    // Clicking OK stores the choice. A second dialog built on the same state, sounds and settings
    // must then read back index 2.
    dialog.controlAs<QAbstractButton>(control::kOk)->click();
    DlgSet reopened(game.state, game.sounds, game.settings);
    EXPECT_EQ(reopened.controlAs<QComboBox>(control::kLanguage)->currentIndex(), 2);
}

}  // namespace
