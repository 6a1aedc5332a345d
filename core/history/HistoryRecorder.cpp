/*
 * Builds a HistoryRecord from the game state plus what it saw of the question: wrong answers, the
 * highest hint rung, and the first right answer's time and solution class. questionDealt clears
 * that state and starts the stopwatch; hintShown, answerChecked and questionReset update it;
 * questionLeft stops the clock and hands recordFor's record to the store.
 */
#include "core/history/HistoryRecorder.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

HistoryRecorder::HistoryRecorder(HistoryStore& store, ThinkingStopwatch& stopwatch,
                                 StatusLine showStatus)
    : m_store(store), m_stopwatch(stopwatch), m_showStatus(std::move(showStatus)) {
    // The listener may be called from the store's thread, so it only posts the problem; tell then
    // runs on m_newsReceiver's thread.
    m_store.setProblemListener([this](HistoryStore::WriteProblem problem) {
        QMetaObject::invokeMethod(
            &m_newsReceiver, [this, problem] { tell(problem); }, Qt::QueuedConnection);
    });
}

HistoryRecorder::~HistoryRecorder() {
    // Detached before the members go, so the store holds no lambda capturing a destroyed this.
    m_store.setProblemListener(nullptr);
}

QString HistoryRecorder::writeFailedText() {
    return QCoreApplication::translate("HistoryRecorder", "历史记录未能保存，不影响游戏进度");
}

QString HistoryRecorder::fileBusyText() {
    return QCoreApplication::translate("HistoryRecorder",
                                       "历史记录文件被占用，记录稍后保存，不影响游戏进度");
}

void HistoryRecorder::tell(HistoryStore::WriteProblem problem) {
    // Busy and failed writes have separate flags, so each message is shown at most once per run.
    bool& shown = problem == HistoryStore::WriteProblem::Busy ? m_busyShown : m_failureShown;
    if (shown || !m_showStatus) return;
    shown = true;
    m_showStatus(problem == HistoryStore::WriteProblem::Busy ? fileBusyText() : writeFailedText());
}

void HistoryRecorder::questionDealt() {
    m_onTable = true;
    m_answeredWrong = false;
    m_answeredRight = false;
    m_hintRung = 0;
    m_solutionClass.reset();
    m_firstSolveTime = std::chrono::milliseconds{0};
    m_stopwatch.start();
}

void HistoryRecorder::hintShown(int rung) {
    // Hints during a replay after the first right answer do not raise the recorded rung.
    if (m_onTable && !m_answeredRight) m_hintRung = std::max(m_hintRung, rung);
}

void HistoryRecorder::questionReset() {
    if (m_onTable && m_answeredRight && !m_stopwatch.isRunning()) m_stopwatch.start();
}

std::chrono::milliseconds HistoryRecorder::answerChecked(bool right,
                                                         std::optional<QString> solutionClass) {
    if (!right) {
        m_answeredWrong = true;
        return m_stopwatch.elapsed();
    }
    // Solved again after a reset: the question keeps its first solve.
    if (m_answeredRight) return m_stopwatch.stop();
    // Only the first right answer sets the solution class and the recorded thinking time.
    m_answeredRight = true;
    m_solutionClass = std::move(solutionClass);
    m_firstSolveTime = m_stopwatch.stop();
    return m_firstSolveTime;
}

HistoryRecord HistoryRecorder::recordFor(const ChallengeState& state, bool leftWithNext,
                                         const QDateTime& playedAt) const {
    HistoryRecord r;
    r.profile = state.currentProfile;
    r.level = state.currentLevel;
    r.questionText = state.questionText;
    r.cards = state.card;
    // A question answered right after its whole solution was shown is not booked as solved,
    // yet it was answered right; its hint rung tells the two apart.
    const bool right = state.questionSolved || m_answeredRight;
    r.outcome = outcomeOf(right, m_answeredWrong, leftWithNext);
    // For a solved question this is the first solve's time, for example 12 s even when a later
    // replay took 30 s.
    r.thinkingMs = (m_answeredRight ? m_firstSolveTime : m_stopwatch.elapsed()).count();
    r.hintRung = m_hintRung;
    if (right) r.solutionClass = m_solutionClass;
    r.playedAt = playedAt;
    r.practice = state.practiceRound;
    if (m_mark) m_mark(r);
    return r;
}

bool HistoryRecorder::questionLeft(const ChallengeState& state, bool leftWithNext,
                                   const QDateTime& playedAt) {
    if (!m_onTable) return true;
    m_onTable = false;
    // After the level ran out the table holds no cards: nothing is being played.
    if (std::find(state.card.begin(), state.card.end(), 0) != state.card.end()) return true;
    // Stopped before recordFor reads it, so an unsolved question's elapsed time is final.
    m_stopwatch.stop();
    if (m_store.record(recordFor(state, leftWithNext, playedAt))) return true;
    // m_onTable is already cleared, so a refused question is not offered again by a later call.
    tell(HistoryStore::WriteProblem::Failed);
    return false;
}
