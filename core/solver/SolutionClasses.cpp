#include "core/solver/SolutionClasses.h"

#include "core/solver/ExactSteps.h"
#include "core/solver/SolutionSteps.h"
#include "core/solver/SolveQuery.h"
#include "core/solver/StepsText.h"

#include <algorithm>

namespace {

// Keeps the first of each run of equal keys, in key order.
std::vector<PlayedSteps> onePerPlainKey(const std::vector<PlayedSteps>& solutions,
                                        const std::vector<std::uint64_t>& keys) {
    std::vector<std::size_t> order(solutions.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<PlayedSteps> distinct;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || keys[order[i]] != keys[order[i - 1]]) distinct.push_back(solutions[order[i]]);
    }
    return distinct;
}

}  // namespace

SolutionClasses::SolutionClasses(const Hand& hand) : m_identity(hand) {
    // The solver's list first: it checks the hand, and its order numbers the classes.
    const SolveResult listed = SolveQuery(hand);

    // Many step lists describe one function; the swaps of equal cards are tried only on one
    // step list per function.
    const std::vector<PlayedSteps> solutions = allSolutionSteps(hand);
    const std::vector<PlayedSteps> functions =
        onePerPlainKey(solutions, m_identity.plainKeys(solutions));
    const std::vector<std::uint64_t> functionKeys = m_identity.classKeys(functions);

    std::vector<PlayedSteps> listedSteps;
    std::vector<const std::string*> listedTexts;
    for (const std::string& line : listed.lines) {
        if (const std::optional<PlayedSteps> steps = stepsFromText(hand, line)) {
            listedSteps.push_back(*steps);
            listedTexts.push_back(&line);
        }
    }
    const std::vector<std::uint64_t> listedKeys = m_identity.classKeys(listedSteps);
    for (std::size_t i = 0; i < listedKeys.size(); ++i) {
        if (std::find(m_classKeys.begin(), m_classKeys.end(), listedKeys[i]) == m_classKeys.end()) {
            m_classKeys.push_back(listedKeys[i]);
            m_representatives.push_back(*listedTexts[i]);
        }
    }

    // The list drops a bracketing when the shorter text is still worth 24, which could in
    // principle lose every text of a class; such a class is written out from its steps.
    for (std::size_t i = 0; i < functions.size(); ++i) {
        if (std::find(m_classKeys.begin(), m_classKeys.end(), functionKeys[i]) ==
            m_classKeys.end()) {
            m_classKeys.push_back(functionKeys[i]);
            m_representatives.push_back(textFromSteps(hand, functions[i]));
        }
    }
}

std::optional<int> SolutionClasses::classOf(const PlayedSteps& steps) const {
    if (!stepsMakeTwentyFour(m_identity.hand(), steps)) return std::nullopt;
    const std::uint64_t key = m_identity.classKeys(std::span(&steps, 1)).front();
    const auto found = std::find(m_classKeys.begin(), m_classKeys.end(), key);
    if (found == m_classKeys.end()) return std::nullopt;
    return static_cast<int>(found - m_classKeys.begin());
}

std::optional<int> SolutionClasses::classOfText(std::string_view expression) const {
    const std::optional<PlayedSteps> steps = stepsFromText(m_identity.hand(), expression);
    if (!steps) return std::nullopt;
    return classOf(*steps);
}
