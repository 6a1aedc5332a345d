// Runs the built zorbanix-solve as a user would, from ZORBANIX_BIN_DIR.

#include "core/solver/SolutionClasses.h"
#include "core/solver/SolveQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// status stays -1 unless the shell's child exited normally, so a crash or a failed std::system
// cannot pass for any real exit code. out and err hold the captured standard output and standard
// error.
struct SolverRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string rather than an
// error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Wraps an argument in single quotes for the shell, closing, escaping and reopening the quotes
// around each embedded quote: it's becomes 'it'\''s'. Spaces, escape bytes and an empty argument
// therefore reach the program as one word each.
std::string quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The program is looked for in ZORBANIX_BIN_DIR, or in the working directory when that variable is
// unset.
std::filesystem::path solverProgram() {
    const char* dir = std::getenv("ZORBANIX_BIN_DIR");
    return std::filesystem::path(dir != nullptr ? dir : ".") / "zorbanix-solve";
}

// Runs the solver through the shell with standard output and error sent to two files named after
// this process id, then reads and deletes them. Each call reuses the same two names, so runs must
// follow one another.
SolverRun runSolver(const std::vector<std::string>& args) {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    const std::string tag = "zorbanix-solve-test-" + std::to_string(getpid());
    const std::filesystem::path outPath = temp / (tag + ".out");
    const std::filesystem::path errPath = temp / (tag + ".err");

    // Appended piece by piece: a literal prefixed to a temporary string ("x" + s) makes GCC 12
    // warn falsely about overlapping copies at -O2 and above.
    std::string command = quoted(solverProgram().string());
    for (const std::string& arg : args) command.append(" ").append(quoted(arg));
    command.append(" >").append(quoted(outPath.string()));
    command.append(" 2>").append(quoted(errPath.string()));

    SolverRun run;
    const int raw = std::system(command.c_str());
    // WIFEXITED is false for a program killed by a signal, and then status keeps -1.
    if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

// Joins lines the way the solver prints them, each ending in a newline, so an empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class SolveCommand : public testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so an unbuilt binary shows up as this one
    // message instead of a list of wrong outputs.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(solverProgram()))
            << solverProgram() << " is missing: build the zorbanix-solve target";
    }
};

}  // namespace

TEST_F(SolveCommand, printsTheLinesInTheGivenOrderAndNothingElse) {
    const SolverRun run = runSolver({"3", "3", "8", "8"});
    EXPECT_EQ(run.status, 0);
    // Without options only the lines are printed and standard error stays empty. The loop below
    // checks that the output equals SolveQuery's lines exactly, with no header or count added.
    EXPECT_EQ(run.out, "8/(3-8/3)\n8/(3-(8/3))\n");
    EXPECT_EQ(run.err, "");

    for (const Hand& hand : {Hand{1, 2, 3, 4}, Hand{4, 3, 2, 1}, Hand{13, 1, 2, 13}}) {
        std::vector<std::string> args;
        for (int n : hand) args.push_back(std::to_string(n));
        // The message shows only the first two arguments, which is enough to tell these three
        // hands apart.
        EXPECT_EQ(runSolver(args).out, joined(SolveQuery(hand).lines)) << args[0] << args[1];
    }
}

// --hits is accepted before or between the numbers, and its count comes after the lines; 3 3 8 8
// scores 8. Without the option, an unsolvable hand prints nothing and still exits with 0.
TEST_F(SolveCommand, addsTheHitCountLastWhereverTheOptionStands) {
    EXPECT_EQ(runSolver({"--hits", "3", "3", "8", "8"}).out, "8/(3-8/3)\n8/(3-(8/3))\nhits 8\n");
    EXPECT_EQ(runSolver({"3", "3", "--hits", "8", "8"}).out, "8/(3-8/3)\n8/(3-(8/3))\nhits 8\n");
    const SolverRun unsolvable = runSolver({"1", "1", "1", "1", "--hits"});
    EXPECT_EQ(unsolvable.status, 0);
    EXPECT_EQ(unsolvable.out, "hits 0\n");
    const SolverRun quiet = runSolver({"13", "13", "13", "13"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "");
}

// One line per essentially different solution, and nothing at all for a hand without one.
TEST_F(SolveCommand, listsOneExpressionPerClassWithTheClassesOption) {
    EXPECT_EQ(runSolver({"--classes", "1", "2", "3", "4"}).out,
              "(1+2+3)*4\n1*2*3*4\n(1+3)*(2+4)\n");
    EXPECT_EQ(runSolver({"6", "6", "--classes", "6", "6"}).out, "6+6+6+6\n6*6-(6+6)\n");
    // For 2 4 8 10 the output is compared with the library's own representatives and counted as
    // eleven newline-ended lines, one per class.
    const SolverRun most = runSolver({"2", "4", "8", "10", "--classes"});
    EXPECT_EQ(most.status, 0);
    EXPECT_EQ(most.out, joined(SolutionClasses({2, 4, 8, 10}).representatives()));
    EXPECT_EQ(std::count(most.out.begin(), most.out.end(), '\n'), 11);
    const SolverRun unsolvable = runSolver({"--classes", "1", "1", "1", "1"});
    EXPECT_EQ(unsolvable.status, 0);
    EXPECT_EQ(unsolvable.out, "");
    EXPECT_EQ(unsolvable.err, "");
}

// Anything but four whole numbers 1 to 13 is refused with one line naming what is wrong.
TEST_F(SolveCommand, refusesBadArgumentsWithStatusTwo) {
    // Each case names the text the single error line must contain: the offending argument in
    // quotes, "four numbers" when too few are given, or "together" when --hits and --classes both
    // appear. A sign, a decimal point, a leading space and a twenty-digit number are all refused,
    // and --classes does not count as a number.
    const struct {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"0", "1", "2", "3"}, "'0'"},
        {{"1", "2", "3", "14"}, "'14'"},
        {{"+5", "1", "2", "3"}, "'+5'"},
        {{"-5", "1", "2", "3"}, "'-5'"},
        {{"5x", "1", "2", "3"}, "'5x'"},
        {{"1.0", "1", "2", "3"}, "'1.0'"},
        {{"", "1", "2", "3"}, "''"},
        {{" 5", "1", "2", "3"}, "' 5'"},
        {{"99999999999999999999", "1", "2", "3"}, "'99999999999999999999'"},
        {{"1", "2", "3", "4", "5"}, "'5'"},
        {{"1", "2", "3", "4", "--verbose"}, "'--verbose'"},
        {{"1", "2", "3"}, "four numbers"},
        {{}, "four numbers"},
        {{"--classes", "1", "2", "3"}, "four numbers"},
        {{"--classes", "--hits", "1", "2", "3", "4"}, "together"},
    };
    for (const auto& c : cases) {
        const SolverRun run = runSolver(c.args);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_EQ(run.out, "") << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // An empty err would make both sides of the next check npos, because size() - 1 wraps
        // around, so emptiness is ruled out first.
        ASSERT_FALSE(run.err.empty());
        // The first newline must be the last character, which makes the message exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// --help and --version answer on standard output and succeed, wherever they stand.
TEST_F(SolveCommand, answersHelpAndVersionWithStatusZero) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"3", "3", "--help"}}) {
        const SolverRun run = runSolver(args);
        EXPECT_EQ(run.status, 0);
        // rfind(prefix, 0) returns 0 only when the text starts with prefix, so it works as a
        // starts-with test.
        EXPECT_EQ(run.out.rfind("usage: zorbanix-solve A B C D [--hits | --classes]\n", 0), 0u)
            << run.out;
        EXPECT_EQ(run.err, "");
    }
    const SolverRun version = runSolver({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zorbanix-solve ", 0), 0u) << version.out;
    // "zorbanix-solve " is 15 characters long, so index 15 is the first character of the version.
    // The size check keeps that index inside the string.
    ASSERT_GT(version.out.size(), std::string("zorbanix-solve \n").size());
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version.out[15]))) << version.out;
    EXPECT_EQ(version.out.back(), '\n');
}

// An output that cannot be written (a full disk) is reported on standard error with a
// failing status, never taken for an empty answer.
TEST_F(SolveCommand, reportsAnOutputThatCannotBeWritten) {
    // Writing to /dev/full fails with a no-space error. The redirect is therefore built by hand
    // instead of through runSolver, which always sends output to a temporary file.
    const std::filesystem::path errPath =
        std::filesystem::temp_directory_path() /
        ("zorbanix-solve-full-" + std::to_string(getpid()) + ".err");
    const std::string command = quoted(solverProgram().string()) + " 3 3 8 8 --hits >/dev/full 2>" +
                                quoted(errPath.string());
    const int raw = std::system(command.c_str());
    // A status can only be read from a program that exited normally.
    ASSERT_TRUE(raw != -1 && WIFEXITED(raw));
    EXPECT_NE(WEXITSTATUS(raw), 0);
    const std::string err = readFile(errPath);
    std::filesystem::remove(errPath);
    EXPECT_NE(err.find("cannot write the output"), std::string::npos) << err;
}

// A bad argument is echoed shortened and with its control characters escaped.
TEST_F(SolveCommand, echoesABadArgumentShortAndEscaped) {
    // The escape byte and the bell are shown as \x escapes inside the quotes, and no raw escape
    // byte reaches standard error.
    const SolverRun escaped = runSolver({"1", "2", "3", "\x1b[2J\x07"});
    EXPECT_EQ(escaped.status, 2);
    EXPECT_NE(escaped.err.find("'\\x1b[2J\\x07'"), std::string::npos) << escaped.err;
    EXPECT_EQ(escaped.err.find('\x1b'), std::string::npos);

    // A 5000-digit argument is echoed as its first 32 characters followed by "...", which keeps
    // the whole message under 200 bytes.
    const SolverRun longArg = runSolver({"1", "2", "3", std::string(5000, '7')});
    EXPECT_EQ(longArg.status, 2);
    EXPECT_NE(longArg.err.find("'" + std::string(32, '7') + "...'"), std::string::npos);
    EXPECT_LT(longArg.err.size(), 200u);
}

// The echo counts characters, not bytes: a character of several UTF-8 bytes is shown whole or
// not at all. The C1 controls, among them U+009B (a terminal's one-character escape), and bytes
// that are no UTF-8 are escaped like the other control characters.
TEST_F(SolveCommand, echoesWholeCharactersAndEscapesEveryControl) {
    // Forty copies of a three-byte character make 120 bytes. The echo must keep 32 whole
    // characters, which is 96 bytes, and then add "...".
    std::string chinese;
    for (int k = 0; k < 40; ++k) chinese += "\u4e2d";
    std::string shownChinese;
    for (int k = 0; k < 32; ++k) shownChinese += "\u4e2d";
    const struct {
        std::string argument;
        std::string echoed;
    } cases[] = {
        {chinese, "'" + shownChinese + "...'"},
        {"\u009b2J", "'\\u009b2J'"},
        {"7\xff\xc2", "'7\\xff\\xc2'"},
        {"\xe4\xb8", "'\\xe4\\xb8'"},
    };
    for (const auto& c : cases) {
        const SolverRun run = runSolver({"1", "2", "3", c.argument});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.echoed), std::string::npos) << run.err;
        // "\xc2\x9b" is U+009B in UTF-8 and must never appear raw. A lone \xff, a dangling \xc2
        // and an incomplete multi-byte sequence are each escaped byte by byte.
        EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos) << run.err;
    }
}
