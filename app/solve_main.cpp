// zorbanix-solve A B C D [--hits]: every distinct way to make 24 from four numbers 1 to 13,
// one expression per line, in the order the game's query dialog lists them.
// zorbanix-solve --classes A B C D: one expression per essentially different solution instead.

#include "app/ShownArgument.h"
#include "core/solver/SolutionClasses.h"
#include "core/solver/SolveQuery.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kUsageError = 2;

// A whole number from 1 to 13 written in decimal digits only: no sign, no blanks, no point.
std::optional<int> parseCardNumber(std::string_view text) {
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

constexpr char kUsage[] = "usage: zorbanix-solve A B C D [--hits | --classes]";

// The whole output or a line on standard error: a full disk or a closed pipe is a failure,
// not an empty answer.
int writeOutput(const std::string& out) {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    errno = 0;
    const bool written =
        std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
    if (written) return 0;
    std::fprintf(stderr, "zorbanix-solve: cannot write the output: %s\n",
                 errno != 0 ? std::strerror(errno) : "write error");
    return 1;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "zorbanix-solve: %s (%s)\n", message.c_str(), kUsage);
    return kUsageError;
}

int printUsage() {
    return writeOutput(std::string(kUsage) +
                       "\n"
                       "Lists every distinct way to make 24 from four whole numbers 1 to 13, one\n"
                       "expression per line.\n"
                       "  --hits     add the number of expressions found\n"
                       "  --classes  one expression per essentially different solution\n"
                       "  --help     this text\n"
                       "  --version  the version of the program\n");
}

}  // namespace

int main(int argc, char** argv) {
    bool showHits = false;
    bool classesOnly = false;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") return printUsage();
        if (arg == "--version") {
            std::printf("zorbanix-solve %s\n", ZORBANIX_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (arg == "--hits") {
            showHits = true;
            continue;
        }
        if (arg == "--classes") {
            classesOnly = true;
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            return fail("unknown option " + shownArgument(arg));
        }
        const std::optional<int> number = parseCardNumber(arg);
        if (!number) {
            return fail(shownArgument(arg) + " is not a whole number from 1 to 13");
        }
        if (numbers.size() == 4) return fail("unexpected fifth number " + shownArgument(arg));
        numbers.push_back(*number);
    }
    if (numbers.size() != 4) {
        return fail("expected four numbers, got " + std::to_string(numbers.size()));
    }

    if (classesOnly && showHits) return fail("--classes and --hits do not go together");

    const Hand hand{numbers[0], numbers[1], numbers[2], numbers[3]};
    const SolveResult result =
        classesOnly ? SolveResult{SolutionClasses(hand).representatives(), 0} : SolveQuery(hand);
    std::string out;
    for (const std::string& line : result.lines) {
        out += line;
        out += '\n';
    }
    if (showHits) out += "hits " + std::to_string(result.hits) + '\n';
    return writeOutput(out);
}
