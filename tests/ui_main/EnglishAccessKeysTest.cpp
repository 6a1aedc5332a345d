// In English every menu item and every dialog control that shows words has an access key (an
// "&" letter) of its own: none is missing, and no two in one menu, in the menu bar or in one
// dialog share a letter.
#include "support/EnglishInterface.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/CDlgAbout.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/CDlgRestore.h"
#include "ui/dialogs/CDlgSort.h"
#include "ui/dialogs/CDlgText.h"
#include "ui/dialogs/CDlgUserSelect.h"
#include "ui/dialogs/DlgObv.h"
#include "ui/dialogs/DlgSet.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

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

// What a dialog shows as controls the keyboard can reach by a letter: buttons, group titles
// and the captions of the controls they label.
QStringList controlTexts(const QDialog& dialog) {
    QStringList texts;
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog)) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            texts << label->text();
    }
    return texts;
}

class EnglishAccessKeys : public ::testing::Test {
protected:
    TempDataHome home;
    TestGame game;
    EnglishInterface english;
};

TEST_F(EnglishAccessKeys, eachMenuAndDialogHasItsOwnKeys) {
    std::vector<KeyGroup> groups;
    CMyZorbanixDlg window(game.services());
    KeyGroup bar{QStringLiteral("menu bar"), {}};
    for (const QAction* title : window.menuBar()->actions()) {
        bar.second << title->text();
        KeyGroup items{title->text(), {}};
        for (const QAction* item : title->menu()->actions())
            if (!item->isSeparator()) items.second << item->text();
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
    };
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        groups.emplace_back(QString::fromUtf8(name), controlTexts(*dialog));
        EXPECT_FALSE(groups.back().second.isEmpty()) << name;
    }

    QStringList faults;
    for (const KeyGroup& group : groups) faults << accessKeyFaults(group);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
