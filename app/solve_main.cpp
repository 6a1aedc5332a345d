// zorbanix-solve A B C D [--hits]: every distinct way to make 24 from four numbers 1 to 13,
// one expression per line, in the order the game's query dialog lists them.
// zorbanix-solve --classes A B C D: one expression per essentially different solution instead.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/solver/SolutionClasses.h"
#include "core/solver/SolveQuery.h"

namespace {

constexpr int kUsageError = 2;

// A whole number from 1 to 13 written in decimal digits only: no sign, no blanks, no point.
std::optional<int> ParseCardNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > 13) return std::nullopt;
    return value;
}

int Fail(const std::string& message) {
    std::fprintf(stderr,
                 "zorbanix-solve: %s (usage: zorbanix-solve A B C D [--hits | --classes])\n",
                 message.c_str());
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    bool showHits = false;
    bool classesOnly = false;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--hits") {
            showHits = true;
            continue;
        }
        if (arg == "--classes") {
            classesOnly = true;
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
        const std::optional<int> number = ParseCardNumber(arg);
        if (!number) {
            return Fail("'" + std::string(arg) + "' is not a whole number from 1 to 13");
        }
        if (numbers.size() == 4) return Fail("unexpected fifth number '" + std::string(arg) + "'");
        numbers.push_back(*number);
    }
    if (numbers.size() != 4) {
        return Fail("expected four numbers, got " + std::to_string(numbers.size()));
    }

    if (classesOnly && showHits) return Fail("--classes and --hits do not go together");

    const Hand hand{numbers[0], numbers[1], numbers[2], numbers[3]};
    const SolveResult result =
        classesOnly ? SolveResult{SolutionClasses(hand).Representatives(), 0} : SolveQuery(hand);
    std::string out;
    for (const std::string& line : result.lines) {
        out += line;
        out += '\n';
    }
    if (showHits) out += "hits " + std::to_string(result.hits) + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
