#include "core/history/HumanFigures.h"
#include "core/history/ThinkingTimeText.h"
#include "support/SourcePath.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString rankingPath() {
    return QString::fromStdString(sourcePath("tools/human-difficulty-24.csv"));
}

}  // namespace

// Every hand of the ranking file is found, given in any order, with its rank, median time
// and solved rate exactly as the file has them.
TEST(HumanFigures, everyHandOfTheRankingIsFoundInAnyOrder) {
    QFile ranking(rankingPath());
    ASSERT_TRUE(ranking.open(QIODevice::ReadOnly | QIODevice::Text)) << rankingPath().toStdString();
    int hands = 0;
    while (!ranking.atEnd()) {
        const QString line = QString::fromUtf8(ranking.readLine()).trimmed();
        if (line.startsWith('#') || line.startsWith("Rank,")) continue;
        const QStringList fields = line.split(',');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const QStringList numbers = fields[1].split(' ');
        ASSERT_EQ(numbers.size(), 4);
        std::array<int, 4> cards{};
        for (int k = 0; k < 4; ++k) cards[static_cast<std::size_t>(k)] = numbers[k].toInt();
        std::reverse(cards.begin(), cards.end());
        std::swap(cards[1], cards[2]);

        const auto figures = humanFiguresFor(cards);
        ASSERT_TRUE(figures.has_value()) << line.toStdString();
        EXPECT_EQ(figures->rank, fields[0].toInt());
        EXPECT_DOUBLE_EQ(figures->medianSeconds, fields[2].toDouble());
        EXPECT_DOUBLE_EQ(figures->solvedRate, fields[3].chopped(1).toDouble() / 100.0);
        ++hands;
    }
    EXPECT_EQ(hands, 1362);
}

// A hand that makes no 24, or a number outside 1 to 13, has no figures.
TEST(HumanFigures, handsOutsideTheRankingHaveNone) {
    for (const std::array<int, 4>& cards : std::vector<std::array<int, 4>>{
             {1, 1, 1, 1}, {13, 13, 13, 13}, {0, 1, 4, 6}, {1, 1, 4, 14}, {-6, 1, 1, 4}})
        EXPECT_EQ(humanFiguresFor(cards), std::nullopt) << cards[0] << cards[1] << cards[2];
    const auto easiest = humanFiguresFor({6, 4, 1, 1});
    ASSERT_TRUE(easiest.has_value());
    EXPECT_EQ(easiest->rank, 1);
    EXPECT_DOUBLE_EQ(easiest->medianSeconds, 4.4);
    EXPECT_DOUBLE_EQ(easiest->solvedRate, 0.992);
}

// The status line after a right answer puts the player's time, rounded half up to tenths,
// beside the people's median; a hand without figures shows the time alone.
TEST(HumanFigures, thinkingTimeTextShowsTheHandsMedian) {
    using std::chrono::milliseconds;
    struct Case {
        milliseconds time;
        std::array<int, 4> cards;
        const char* text;
    };
    const Case cases[] = {
        {milliseconds(12'400), {4, 3, 2, 1}, "用时 12.4 秒（玩家中位数 5.1 秒）"},
        {milliseconds(12'450), {2, 3, 5, 12}, "用时 12.5 秒（玩家中位数 207.9 秒）"},
        {milliseconds(41'000), {3, 3, 8, 8}, "用时 41.0 秒（玩家中位数 104.2 秒）"},
        {milliseconds(49), {1, 1, 4, 6}, "用时 0.0 秒（玩家中位数 4.4 秒）"},
        {milliseconds(12'400), {1, 1, 1, 1}, "用时 12.4 秒"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thinkingTimeText(c.time, c.cards), QString::fromUtf8(c.text)) << c.text;
}
