/*
 * Parses the difficulty ranking one line at a time. Blank, '#' and header lines are skipped. Every
 * other line must carry the next rank in sequence and a hand of exactly four cards in range. The
 * first line that breaks a rule ends the read with an exception from fail, which names the
 * one-based line number.
 */
#include "core/bank/RankedHands.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void fail(int lineNumber, const std::string& why) {
    throw std::runtime_error("ranks line " + std::to_string(lineNumber) + ": " + why);
}

}  // namespace

std::vector<Hand> readRankedHands(std::istream& in) {
    std::vector<Hand> hands;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Strips a trailing carriage return so files with CRLF line endings read the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line.rfind("Rank,", 0) == 0) continue;

        std::istringstream fields(line);
        std::string rankField, handField;
        // Only the first two comma-separated fields are read; any later fields are ignored.
        if (!std::getline(fields, rankField, ',') || !std::getline(fields, handField, ','))
            fail(lineNumber, "expected rank and hand");
        std::size_t used = 0;
        int rank = 0;
        try {
            rank = std::stoi(rankField, &used);
        } catch (const std::exception&) {
            fail(lineNumber, "rank is not a number");
        }
        // stoi stops at the first character it cannot use, so "3x" or a trailing space leaves
        // characters unused and the line is rejected.
        if (used != rankField.size()) fail(lineNumber, "rank is not a number");
        // Ranks must run 1, 2, 3 with no gap or repeat, so element i always holds rank i + 1.
        if (rank != static_cast<int>(hands.size()) + 1)
            fail(lineNumber, "rank " + rankField + " out of sequence");

        std::istringstream cards(handField);
        Hand hand{};
        for (int& card : hand)
            if (!(cards >> card) || card < kLowestCard || card > kHighestCard)
                fail(lineNumber, "hand needs four cards 1 to 13");
        std::string extra;
        // Any fifth token, even one that is not a number, makes the hand invalid.
        if (cards >> extra) fail(lineNumber, "hand needs four cards 1 to 13");
        std::sort(hand.begin(), hand.end());
        hands.push_back(hand);
    }
    return hands;
}
