#include "core/game/TableHints.h"

#include "core/game/StepArithmetic.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr Fraction kTwentyFour{24, 1};
constexpr char kOperators[] = {'+', '-', '*', '/'};
constexpr int kValuePrecedence = 2;

int operatorPrecedence(char op) {
    return op == '*' || op == '/' ? 1 : 0;
}

// A value on the table or a result of the search, with the formula that makes it.
struct Term {
    Fraction value;
    QString text;
    int precedence = kValuePrecedence;
};

struct Step {
    Fraction first;
    char op;
    Fraction second;
    Fraction result;
};

// Parentheses where the order of evaluation needs them, and around a table value that would
// read wrongly without: a fraction next to × or ÷ ("6 ÷ (1/4)"), a negative right operand.
QString operand(const Term& term, char op, bool right) {
    bool wrap = term.precedence < operatorPrecedence(op);
    if (right && term.precedence == operatorPrecedence(op) && (op == '-' || op == '/')) wrap = true;
    if (term.precedence == kValuePrecedence) {
        wrap =
            (term.value.den != 1 && operatorPrecedence(op) == 1) || (right && term.value.num < 0);
    }
    return wrap ? QStringLiteral("(") + term.text + QStringLiteral(")") : term.text;
}

// A way to 24 scores one point for every result that is a fraction or negative; the first way
// found with the lowest score is kept.
class WaySearch {
public:
    WaySearch(const TablePosition& table, int divisionSign) : m_divisionSign(divisionSign) {
        for (Fraction value : table.freeValues) m_terms.push_back({value, FormatValue(value)});
        if (table.chosenFirst) {
            m_forcedFirst = static_cast<int>(m_terms.size());
            m_terms.push_back({*table.chosenFirst, FormatValue(*table.chosenFirst)});
            m_forcedOp = table.chosenOp;
        }
    }

    void run() {
        if (m_forcedFirst < 0 && m_terms.size() == 1) {
            // Nothing left to play: the table shows 24 or it does not.
            if (m_terms[0].value == kTwentyFour) keep(m_terms[0], 0);
            return;
        }
        search(m_terms, 0);
    }

    bool found() const { return m_found; }
    const std::vector<Step>& steps() const { return m_bestSteps; }
    const QString& formula() const { return m_bestFormula; }

private:
    void search(const std::vector<Term>& terms, int score) {
        const int n = static_cast<int>(terms.size());
        for (int i = 0; i < n; ++i) {
            if (m_forcedFirst >= 0 && m_path.empty() && i != m_forcedFirst) continue;
            for (int j = 0; j < n; ++j) {
                if (j == i) continue;
                for (char op : kOperators) {
                    if (m_forcedFirst >= 0 && m_path.empty()) {
                        if (m_forcedOp != 0 && op != m_forcedOp) continue;
                    } else if ((op == '+' || op == '*') && j < i) {
                        continue;  // the other order gives the same
                    }
                    tryStep(terms, i, op, j, score);
                }
            }
        }
    }

    void tryStep(const std::vector<Term>& terms, int i, char op, int j, int score) {
        const std::optional<Fraction> result = CombineOperands(terms[i].value, op, terms[j].value);
        if (!result) return;
        const int stepScore = score + (result->den != 1 || result->num < 0 ? 1 : 0);
        if (m_found && stepScore >= m_bestScore) return;
        const Term made{*result,
                        operand(terms[i], op, false) + OperatorText(op, m_divisionSign) +
                            operand(terms[j], op, true),
                        operatorPrecedence(op)};
        m_path.push_back({terms[i].value, op, terms[j].value, *result});
        if (terms.size() == 2) {
            if (*result == kTwentyFour) keep(made, stepScore);
        } else {
            std::vector<Term> rest;
            for (int k = 0; k < static_cast<int>(terms.size()); ++k) {
                if (k != i && k != j) rest.push_back(terms[k]);
            }
            // The result takes the place of its first operand, so formulas read in table order.
            rest.insert(rest.begin() + std::min(i, j), made);
            search(rest, stepScore);
        }
        m_path.pop_back();
    }

    void keep(const Term& made, int score) {
        m_found = true;
        m_bestScore = score;
        m_bestSteps = m_path;
        m_bestFormula = made.text;
    }

    int m_divisionSign;
    std::vector<Term> m_terms;
    int m_forcedFirst = -1;
    char m_forcedOp = 0;
    std::vector<Step> m_path;
    bool m_found = false;
    int m_bestScore = 0;
    std::vector<Step> m_bestSteps;
    QString m_bestFormula;
};

// One step of a way, its operands bracketed as in the whole formula: "8 ÷ (1/3)".
QString stepSum(const Step& step, int divisionSign) {
    return operand({step.first, FormatValue(step.first)}, step.op, false) +
           OperatorText(step.op, divisionSign) +
           operand({step.second, FormatValue(step.second)}, step.op, true);
}

}  // namespace

QString TableHints::rungText(int rung) const {
    if (!reachable) return QCoreApplication::translate("TableHints", kNoWayToTwentyFourText);
    switch (rung) {
        case 1:
            return lastStep;
        case 2:
            return nextStep;
        default:
            return solution;
    }
}

TableHints findTableHints(const TablePosition& table, int divisionSign) {
    WaySearch search(table, divisionSign);
    search.run();
    TableHints hints;
    if (!search.found()) return hints;
    hints.reachable = true;
    const std::vector<Step>& steps = search.steps();
    if (steps.empty()) {
        const QString done = QCoreApplication::translate("TableHints", "已经凑成 24 了");
        hints.lastStep = hints.nextStep = hints.solution = done;
        return hints;
    }
    hints.lastStep = QCoreApplication::translate("TableHints", "最后一步可以凑成 ") +
                     stepSum(steps.back(), divisionSign);
    hints.nextStep = QCoreApplication::translate("TableHints", "下一步：") +
                     stepSum(steps.front(), divisionSign) + QStringLiteral(" = ") +
                     FormatValue(steps.front().result);
    hints.solution = search.formula() + QStringLiteral(" = 24");
    return hints;
}
