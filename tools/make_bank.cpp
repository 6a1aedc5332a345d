// Builds the puzzle bank: every hand of four cards 1..13 that makes 24, ordered by the
// measured human difficulty ranking, split into the three levels and stored encrypted.
//
//   make_bank <output game24.db> <human-difficulty-24.csv>

#include "core/bank/BankBuilder.h"
#include "core/bank/BankWriter.h"
#include "core/bank/PuzzleBank.h"
#include "core/bank/RankedHands.h"
#include "core/state/Level.h"

#include <QString>

#include <array>
#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_bank <output game24.db> <human-difficulty-24.csv>\n";
        return 2;
    }
    try {
        std::ifstream ranks(argv[2]);
        if (!ranks) throw std::runtime_error(std::string("cannot read ") + argv[2]);
        const std::vector<BankRow> rows = buildBankRows(readRankedHands(ranks));

        std::array<int, kLevelCount> counts{};
        for (const BankRow& row : rows) ++counts[static_cast<std::size_t>(std::stoi(row.level))];
        if (counts != kLevelSize) throw std::runtime_error("level sizes do not match the bank");

        // The shipped file always carries the shipped passphrase, whatever this user has set.
        writeBankFile(QString::fromLocal8Bit(argv[1]), rows, QByteArray(kDefaultBankKey));
        std::cout << "wrote " << rows.size() << " questions to " << argv[1] << " (levels "
                  << counts[0] << " / " << counts[1] << " / " << counts[2] << ")\n";
    } catch (const std::exception& e) {
        std::cerr << "make_bank: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
