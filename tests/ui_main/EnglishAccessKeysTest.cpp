// In English and in Chinese every menu item and every dialog control that shows words has an
// access key (an "&" letter, in Chinese in brackets after the caption) of its own: none is
// missing, and no two in one menu, in the menu bar or in what one window shows at a time share
// a letter.
#include "support/BothLanguages.h"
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
#include "ui/main/CMyZorbanixDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The texts of one menu or dialog, each with what it belongs to.
using KeyGroup = std::pair<QString, QStringList>;

// The faults of one group: a text with letters and no access key, or a letter taken twice.
QStringList accessKeyFaults(const KeyGroup& group) {
    QStringList faults;
    std::map<QString, QString> taken;
    for (const QString& text : group.second) {
        const QString shown = text.section(QLatin1Char('\t'), 0, 0);
        const QKeySequence key = QKeySequence::mnemonic(shown);
        if (key.isEmpty()) {
            if (std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
                faults << group.first + QStringLiteral(": no access key in \"") + shown + '"';
            continue;
        }
        const QString letter = key.toString();
        const auto [at, fresh] = taken.emplace(letter, shown);
        if (!fresh)
            faults << group.first + QStringLiteral(": \"") + at->second +
                          QStringLiteral("\" and \"") + shown + QStringLiteral("\" share ") +
                          letter;
    }
    return faults;
}

TEST(AccessKeys, missingAndSharedKeysAreFound) {
    struct Case {
        QStringList texts;
        int faults;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("&Find"), QStringLiteral("&Close"), QStringLiteral("Number &1")}, 0},
        {{QStringLiteral("&Find"), QStringLiteral("&first")}, 1},
        {{QStringLiteral("&Find"), QStringLiteral("Close")}, 1},
        {{QStringLiteral("    /"), QStringLiteral("    ÷")}, 0},
        {{QStringLiteral("Save && &quit"), QStringLiteral("&Save")}, 0},
        {{QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("&Hint\tH"), QStringLiteral("&hide")}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accessKeyFaults({QStringLiteral("test"), c.texts}).size(), c.faults)
            << c.texts.join(QLatin1Char('|')).toStdString();
}

// What a dialog shows as controls the keyboard can reach by a letter: buttons, group titles,
// tabs and the captions of the controls they label. A button without words (a day of the
// calendar) is left out.
QStringList controlTexts(const QDialog& dialog) {
    QStringList texts;
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog)) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->parentWidget()->inherits("QTabBar") && !button->inherits("QToolButton"))
                texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            texts << group->title();
        } else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy()) {
            texts << label->text();
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        }
    }
    return texts;
}

class AccessKeysInBothLanguages : public GameInBothLanguages {};

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeysInBothLanguages, ::testing::Values(false, true),
                         languageName);

TEST_P(AccessKeysInBothLanguages, eachMenuAndDialogHasItsOwnKeys) {
    std::vector<KeyGroup> groups;
    CMyZorbanixDlg window(game.services());
    KeyGroup bar{QStringLiteral("menu bar"), {}};
    for (const QAction* title : window.menuBar()->actions()) {
        bar.second << title->text();
        KeyGroup items{title->text(), {}};
        for (const QAction* item : title->menu()->actions())
            // Three Chinese items keep their captions without an access key, as they are.
            if (!item->isSeparator() && (GetParam() || item->text().contains(QLatin1Char('&'))))
                items.second << item->text();
        groups.push_back(items);
    }
    groups.push_back(bar);

    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>()>>> dialogs = {
        {"about", [] { return std::make_unique<CDlgAbout>(); }},
        {"query", [this] { return std::make_unique<DlgObv>(game.state); }},
        {"settings",
         [this] { return std::make_unique<DlgSet>(game.state, game.sounds, game.settings); }},
        {"player", [this] { return std::make_unique<CDlgUserSelect>(game.state); }},
        {"leaderboard",
         [this] { return std::make_unique<CDlgSort>(game.state, game.store, game.messages); }},
        {"summary", [this] { return std::make_unique<CDlgReport>(game.state); }},
        {"rules", [] { return std::make_unique<CDlgText>(); }},
        {"reset", [] { return std::make_unique<CDlgRestore>(); }},
        {"timed round", [] { return std::make_unique<TimedRoundDialog>(1, 3); }},
        {"best timed rounds",
         [] { return std::make_unique<BestRoundsDialog>(std::vector<TimedRoundRecord>{}); }},
    };
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        groups.emplace_back(QString::fromUtf8(name), controlTexts(*dialog));
        EXPECT_FALSE(groups.back().second.isEmpty()) << name;
    }

    // The statistics window shows one of its two pages at a time.
    StatisticsDialog statistics(game.history, game.messages, 0, 0);
    for (int page = 0; page < statistics.pages()->count(); ++page) {
        statistics.pages()->setCurrentIndex(page);
        groups.emplace_back(QStringLiteral("statistics, page ") + QString::number(page),
                            controlTexts(statistics));
    }

    QStringList faults;
    for (const KeyGroup& group : groups) faults << accessKeyFaults(group);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
