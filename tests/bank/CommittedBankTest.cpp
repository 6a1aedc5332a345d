#include "core/bank/BankBuilder.h"
#include "core/bank/ExactTwentyFour.h"
#include "core/bank/PuzzleBank.h"
#include "core/bank/RankedHands.h"
#include "core/state/Level.h"
#include "support/SourcePath.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// The bank shipped with the game, loaded as the game loads it, and the ranking it was built from.
struct ShippedBank {
    BankLoadResult result = BankLoadResult::OpenFailed;
    LevelLists lists;
    std::vector<Hand> ranked;
    std::string rankingError;
};

const ShippedBank& shippedBank() {
    static const ShippedBank bank = [] {
        ShippedBank b;
        b.result = loadPuzzleBank(b.lists, QString::fromStdString(sourcePath("data/game24.db")),
                                  QByteArray(kDefaultBankKey));
        std::ifstream ranks(sourcePath("tools/human-difficulty-24.csv"));
        try {
            if (!ranks) throw std::runtime_error("cannot read the ranking");
            b.ranked = readRankedHands(ranks);
        } catch (const std::exception& e) {
            b.rankingError = e.what();
        }
        return b;
    }();
    return bank;
}

class CommittedBank : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(shippedBank().result, BankLoadResult::Ok);
        ASSERT_EQ(shippedBank().rankingError, "");
    }

    static Hand handOf(const std::string& text, int level) {
        Hand hand = readQuestionValues(text, level);
        std::sort(hand.begin(), hand.end());
        return hand;
    }

    const LevelLists& m_lists = shippedBank().lists;
    const std::vector<Hand>& m_ranked = shippedBank().ranked;
};

}  // namespace

TEST_F(CommittedBank, holdsTheLevelSizes) {
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(m_lists[level].size(), static_cast<std::size_t>(levelSize(level))) << level;
}

TEST_F(CommittedBank, holdsNoTextTwiceInALevel) {
    for (const auto& list : m_lists)
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
}

// Every question reads as a hand of cards 1..13 that makes 24, and together the levels hold
// each solvable hand once, at the level its difficulty rank gives.
TEST_F(CommittedBank, holdsEachSolvableHandOnceAtItsRanksLevel) {
    std::map<Hand, int> levelOfHand;
    for (int level = 0; level < kLevelCount; ++level) {
        for (const std::string& text : m_lists[level]) {
            const Hand hand = handOf(text, level);
            EXPECT_GE(hand.front(), 1) << text;
            EXPECT_LE(hand.back(), 13) << text;
            EXPECT_TRUE(makesTwentyFour(hand)) << text;
            EXPECT_TRUE(levelOfHand.emplace(hand, level).second) << text << " repeats a hand";
        }
    }
    std::set<Hand> solvable;
    for (const Hand& hand : allFourCardHands())
        if (makesTwentyFour(hand)) solvable.insert(hand);
    std::set<Hand> inBank;
    for (const auto& [hand, level] : levelOfHand) inBank.insert(hand);
    EXPECT_EQ(inBank, solvable);

    ASSERT_EQ(m_ranked.size(), static_cast<std::size_t>(kBankSize));
    for (std::size_t i = 0; i < m_ranked.size(); ++i) {
        const auto found = levelOfHand.find(m_ranked[i]);
        ASSERT_NE(found, levelOfHand.end()) << "rank " << i + 1;
        EXPECT_EQ(found->second, levelOfRank(static_cast<int>(i) + 1)) << "rank " << i + 1;
    }
}

// The committed rows are exactly what the builder makes from the ranking, in the same order,
// so the file can be rebuilt without moving any saved progress.
TEST_F(CommittedBank, matchesTheBuilderRowForRow) {
    LevelLists built;
    for (const BankRow& row : buildBankRows(m_ranked))
        built[static_cast<std::size_t>(std::stoi(row.level))].push_back(row.text);
    EXPECT_EQ(m_lists, built);
}

// Questions are not all shown in ascending order, and the level-2 '9' prefix occurs.
TEST_F(CommittedBank, mixesCardOrdersAndPrefixes) {
    int ascending = 0;
    for (int level = 0; level < kLevelCount; ++level)
        for (const std::string& text : m_lists[level]) {
            const Hand shown = readQuestionValues(text, level);
            ascending += std::is_sorted(shown.begin(), shown.end());
        }
    EXPECT_LT(ascending, kBankSize / 4);
    EXPECT_TRUE(std::any_of(m_lists[2].begin(), m_lists[2].end(),
                            [](const std::string& text) { return text[0] == '9'; }));
}
