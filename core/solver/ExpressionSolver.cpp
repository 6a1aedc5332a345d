/*
 * Runs the solver on four numbers and keeps its texts, with the hit count, for the caller to
 * drain.
 */
#include "core/solver/ExpressionSolver.h"

#include "core/solver/SolveQuery.h"

#include <iterator>

void ExpressionSolver::SolveQuery(int first, int second, int third, int fourth) {
    SolveResult result = ::SolveQuery(first, second, third, fourth);
    m_resultQueue.assign(std::make_move_iterator(result.lines.begin()),
                         std::make_move_iterator(result.lines.end()));
    m_hitCount = result.hits;
}

std::string ExpressionSolver::takeResult() {
    // The text is moved out before the pop, so it is not copied.
    std::string text = std::move(m_resultQueue.front());
    m_resultQueue.pop_front();
    return text;
}
