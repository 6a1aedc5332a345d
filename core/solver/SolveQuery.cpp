#include "core/solver/SolveQuery.h"

#include "core/solver/EvaluateInfix.h"
#include "core/solver/ShapeTables.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

// The candidates are not written out and parsed one by one. A candidate's value depends only on
// the tree its text parses to (ShapeTables), and the parser computes every tree node as
// "left op right" in double, so evaluating the five trees directly gives the same doubles. A
// division by zero anywhere makes the text worth 0; here it yields NaN, which every later
// operation keeps and which is never worth 24 either. Texts are written only for the lines
// that survive. (Equal doubles need plain IEEE arithmetic, one operation at a time: no
// -ffast-math, and no fused multiply-add contraction, which ISO C++ mode leaves off.)

namespace {

// Bit set over the 64 operator triples, bit o1*16 + o2*4 + o3.
using TripleSet = std::uint64_t;
using TreeSets = std::array<TripleSet, kTreeCount>;

constexpr double kDividedByZero = std::numeric_limits<double>::quiet_NaN();

struct Combined {
    double byOperator[4];  // in alphabet order "+-*/"
};

Combined combineAll(double left, double right) {
    return {
        {left + right, left - right, left * right, right == 0.0 ? kDividedByZero : left / right}};
}

void markWorth24(const Combined& values, int firstBit, int stride, TripleSet& set) {
    for (int op = 0; op < 4; ++op) {
        if (isWorth24(values.byOperator[op])) set |= TripleSet{1} << (firstBit + op * stride);
    }
}

// For one row a b c d, the triples under which each tree is worth 24.
TreeSets treesWorth24(const Hand& row) {
    const double a = row[0], b = row[1], c = row[2], d = row[3];
    const Combined ab = combineAll(a, b), bc = combineAll(b, c), cd = combineAll(c, d);
    TreeSets sets{};
    for (int o1 = 0; o1 < 4; ++o1) {
        for (int o2 = 0; o2 < 4; ++o2) {
            const int base = o1 * 16 + o2 * 4;
            const double leftChain = combineAll(ab.byOperator[o1], c).byOperator[o2];
            markWorth24(combineAll(leftChain, d), base, 1, sets[kTreeLeftChain]);
            const double leftInner = combineAll(a, bc.byOperator[o2]).byOperator[o1];
            markWorth24(combineAll(leftInner, d), base, 1, sets[kTreeLeftInner]);
        }
    }
    for (int o2 = 0; o2 < 4; ++o2) {
        for (int o3 = 0; o3 < 4; ++o3) {
            const int base = o2 * 4 + o3;
            const double rightInner = combineAll(bc.byOperator[o2], d).byOperator[o3];
            markWorth24(combineAll(a, rightInner), base, 16, sets[kTreeRightInner]);
            const double rightChain = combineAll(b, cd.byOperator[o3]).byOperator[o2];
            markWorth24(combineAll(a, rightChain), base, 16, sets[kTreeRightChain]);
        }
    }
    for (int o1 = 0; o1 < 4; ++o1) {
        for (int o3 = 0; o3 < 4; ++o3) {
            const Combined pairs = combineAll(ab.byOperator[o1], cd.byOperator[o3]);
            markWorth24(pairs, o1 * 16 + o3, 4, sets[kTreePairs]);
        }
    }
    return sets;
}

// One line of the list before it is written out; equal texts have equal lines and the reverse,
// because distinct rows differ in their numbers and distinct patterns in their parentheses.
struct Line {
    std::uint8_t row;  // index into the distinct rows
    std::uint8_t triple;
    std::uint8_t pattern;
};

class LineSet {
public:
    explicit LineSet(std::size_t patternCount)
        : m_patternCount(patternCount), m_bits((24 * 64 * patternCount + 63) / 64) {}

    // False when an equal line was already inserted.
    bool insert(const Line& line) {
        const std::size_t key = (line.row * 64u + line.triple) * m_patternCount + line.pattern;
        const std::uint64_t bit = std::uint64_t{1} << (key % 64);
        if (m_bits[key / 64] & bit) return false;
        m_bits[key / 64] |= bit;
        return true;
    }

private:
    std::size_t m_patternCount;
    std::vector<std::uint64_t> m_bits;
};

// One pass of parenthesis removal: a line loses its first pair when the tree of the shorter
// text is still worth 24; repeats are dropped.
std::vector<Line> reduceLines(const std::vector<Line>& lines, const ShapeTables& tables,
                              const std::array<TreeSets, 24>& worth) {
    LineSet kept(tables.patterns.size());
    std::vector<Line> reducedLines;
    reducedLines.reserve(lines.size());
    for (Line line : lines) {
        const int reduced = tables.reducedPattern[line.pattern];
        if (reduced != kNoPattern) {
            const int tree = tables.treeOf[reduced][line.triple];
            if ((worth[line.row][tree] >> line.triple) & 1) {
                line.pattern = static_cast<std::uint8_t>(reduced);
            }
        }
        if (kept.insert(line)) reducedLines.push_back(line);
    }
    return reducedLines;
}

}  // namespace

SolveResult SolveQuery(const Hand& numbers) {
    for (int n : numbers) {
        if (n < 1 || n > 13) throw std::out_of_range("solver numbers run from 1 to 13");
    }
    const ShapeTables& tables = getShapeTables();
    const std::array<Hand, 24> rows = arrangeNumbers(numbers);

    SolveResult result;
    std::array<Hand, 24> distinctRows{};
    std::array<TreeSets, 24> worth{};
    std::array<int, 24> rowHits{};
    int distinctCount = 0;
    std::vector<Line> lines;
    lines.reserve(256);

    for (const Hand& row : rows) {
        // A repeated row repeats every hit and adds no new text.
        int seen = 0;
        while (seen < distinctCount && distinctRows[seen] != row) ++seen;
        if (seen < distinctCount) {
            result.hits += rowHits[seen];
            continue;
        }
        const int r = distinctCount++;
        distinctRows[r] = row;
        worth[r] = treesWorth24(row);

        TripleSet any = 0;
        for (TripleSet set : worth[r]) any |= set;
        for (; any != 0; any &= any - 1) {
            const int t = std::countr_zero(any);
            unsigned shapes = 0;
            for (int tree = 0; tree < kTreeCount; ++tree) {
                if ((worth[r][tree] >> t) & 1) shapes |= tables.shapesByTree[t][tree];
            }
            rowHits[r] += std::popcount(shapes);
            for (; shapes != 0; shapes &= shapes - 1) {
                lines.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(t),
                                 static_cast<std::uint8_t>(std::countr_zero(shapes))});
            }
        }
        result.hits += rowHits[r];
    }

    lines = reduceLines(lines, tables, worth);
    lines = reduceLines(lines, tables, worth);

    const std::array<OperatorTriple, 64> triples = operatorTriples();
    result.lines.reserve(lines.size());
    for (const Line& line : lines) {
        result.lines.push_back(writeExpression(distinctRows[line.row], triples[line.triple],
                                               tables.patterns[line.pattern]));
    }
    return result;
}

SolveResult SolveQuery(int first, int second, int third, int fourth) {
    return SolveQuery(Hand{first, second, third, fourth});
}
