// The dialogs of the timed round: the choice of length and level before it, and the table of
// the best rounds of the nine profiles.
#include "core/history/TimedRoundRows.h"
#include "core/profiles/ProfileTable.h"
#include "core/state/InterfaceLocale.h"
#include "ui/dialogs/BestRoundsDialog.h"
#include "ui/dialogs/TimedRoundDialog.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TimedRoundRecord best(int profile, int level, int minutes, int solved, std::int64_t peopleMs,
                      std::int64_t usedMs) {
    TimedRoundRecord r;
    r.profile = profile;
    r.level = level;
    r.minutes = minutes;
    r.solved = solved;
    r.peopleMs = peopleMs;
    r.usedMs = usedMs;
    r.playedMs = QDateTime(QDate(2026, 3, 4), QTime(12, 0)).toMSecsSinceEpoch();
    return r;
}

QStringList rowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c) texts << table.item(row, c)->text();
    return texts;
}

}  // namespace

// The dialog opens on the last choice; a choice out of range falls back to the first level
// and three minutes. What is checked is what it gives.
TEST(TimedRoundDialog, opensOnTheLastChoiceAndGivesWhatIsChecked) {
    struct Case {
        int level, minutes;
        int shownLevel, shownMinutes;
    };
    for (const Case& c :
         {Case{2, 5, 2, 5}, Case{1, 1, 1, 1}, Case{7, 4, 0, 3}, Case{-1, 3, 0, 3}}) {
        TimedRoundDialog dialog(c.level, c.minutes);
        EXPECT_EQ(dialog.level(), c.shownLevel) << c.level;
        EXPECT_EQ(dialog.minutes(), c.shownMinutes) << c.minutes;
    }
    TimedRoundDialog dialog(0, 3);
    const auto radios = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 6);
    radios[0]->setChecked(true);  // 1 minute
    radios[5]->setChecked(true);  // 高级
    EXPECT_EQ(dialog.minutes(), 1);
    EXPECT_EQ(dialog.level(), 2);
}

// Every profile's best of each level and length, by level and length, then the most solved,
// then the highest pace; the pace is the people's time over the time used.
TEST(BestRoundsDialog, bestsByLevelAndLengthThenSolvedThenPace) {
    const std::vector<TimedRoundRecord> bests = {
        best(0, 0, 3, 7, 90'000, 180'000), best(1, 0, 3, 9, 100'000, 180'000),
        best(2, 0, 3, 9, 120'000, 180'000), best(3, 0, 1, 2, 15'000, 60'000),
        best(4, 2, 5, 1, 70'000, 10'000)};
    BestRoundsDialog dialog(bests);
    const QTableWidget& table = *dialog.table();
    ASSERT_EQ(table.rowCount(), 5);
    const QString date = interfaceLocale().toString(QDate(2026, 3, 4), QLocale::ShortFormat);
    const auto row = [&](int profile, const char* level, const char* length, const char* solved,
                         const char* pace) {
        return QStringList{QString::fromUtf8(level),  QString::fromUtf8(length),
                           profileInfo(profile).name, QString::fromUtf8(solved),
                           QString::fromUtf8(pace),   date};
    };
    EXPECT_EQ(rowTexts(table, 0), row(3, "初级", "1 分钟", "2", "0.25 倍"));
    EXPECT_EQ(rowTexts(table, 1), row(2, "初级", "3 分钟", "9", "0.67 倍"));
    EXPECT_EQ(rowTexts(table, 2), row(1, "初级", "3 分钟", "9", "0.56 倍"));
    EXPECT_EQ(rowTexts(table, 3), row(0, "初级", "3 分钟", "7", "0.50 倍"));
    EXPECT_EQ(rowTexts(table, 4), row(4, "高级", "5 分钟", "1", "7.00 倍"));
}

// No rounds yet, or a history that cannot be read, is said above an empty table.
TEST(BestRoundsDialog, saysWhenThereIsNothingToShow) {
    const auto note = [](const BestRoundsDialog& d) { return d.findChild<QLabel*>()->text(); };
    BestRoundsDialog none(std::vector<TimedRoundRecord>{});
    EXPECT_EQ(none.table()->rowCount(), 0);
    EXPECT_EQ(note(none), QStringLiteral("还没有玩过限时赛。"));
    BestRoundsDialog unreadable(std::nullopt);
    EXPECT_EQ(unreadable.table()->rowCount(), 0);
    EXPECT_EQ(note(unreadable), QStringLiteral("历史记录无法读取。"));
}
