#pragma once

#include <deque>
#include <string>

// The solver as the query dialog drives it: a query fills the result queue and sets the hit
// count; the caller takes the texts from the front until the queue is empty, then zeroes the
// count.
class ExpressionSolver {
public:
    // Replaces whatever an earlier query left in the queue.
    void SolveQuery(int first, int second, int third, int fourth);

    bool hasResult() const { return !m_resultQueue.empty(); }
    // The next text from the front of the queue; the queue must not be empty.
    std::string takeResult();

    int hitCount() const { return m_hitCount; }
    void zeroHitCount() { m_hitCount = 0; }

private:
    std::deque<std::string> m_resultQueue;
    int m_hitCount = 0;
};
