#pragma once

#include "core/history/HistoryStore.h"
#include "core/history/ThinkingStopwatch.h"
#include "core/state/ChallengeState.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// Follows the question on the table from its deal until it leaves, and writes it to the
// history then. History is a side record: a write that fails never stops play; the player
// is told once, through the status line, and never again in this run. A history file that
// another program keeps locked is told once too, in its own words: its questions wait and
// are written when the lock is gone. News from the store's writing thread reaches the status
// line through the event loop of the thread that made the recorder.
class HistoryRecorder {
public:
    using StatusLine = std::function<void(const QString& text)>;

    HistoryRecorder(HistoryStore& store, ThinkingStopwatch& stopwatch, StatusLine showStatus);
    ~HistoryRecorder();
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    // A question was dealt: its thinking time starts from zero, with no wrong answer, hint or
    // solution class yet.
    void questionDealt();
    // A hint of this rung (1 to 3) was shown; the highest rung before the first right answer
    // is kept.
    void hintShown(int rung);
    // The answer check ran. A right answer stops the thinking time (the solution class is the
    // one the player's steps found, when known) and makes the question's outcome right, even
    // when the game does not book it; a wrong one is remembered and the time runs on, as the
    // player may reset and try again. Returns the thinking time of this answer: from the deal,
    // or, for a question solved again, from the reset after the last right answer.
    std::chrono::milliseconds answerChecked(bool right,
                                            std::optional<QString> solutionClass = std::nullopt);
    // The question was reset. After a right answer the player plays it once more: the time
    // starts again for that solve, while the question keeps the time, hints and solution
    // class of its first solve. Before one the time runs on.
    void questionReset();
    // The question leaves the table: with 下一题 (leftWithNext), or at the end of the
    // challenge or the closing of the window. Call it before the state is cleared for the next
    // deal. Hands one record from the state's profile, level, question and solved flag to the
    // history; false when it was refused. Nothing is written when no question is on the table.
    bool questionLeft(const ChallengeState& state, bool leftWithNext,
                      const QDateTime& playedAt = QDateTime::currentDateTime());

    // Adds what the way of playing keeps of a question to each record before it is written
    // (the hand of the day's mark, its own level).
    using RecordMark = std::function<void(HistoryRecord&)>;
    void setRecordMark(RecordMark mark) { m_mark = std::move(mark); }

    // A dealt question has not left the table yet.
    bool hasQuestion() const { return m_onTable; }
    // The record questionLeft would write for the state now.
    HistoryRecord recordFor(const ChallengeState& state, bool leftWithNext,
                            const QDateTime& playedAt) const;

    // The status text after a failed write.
    static QString writeFailedText();
    // The status text when the history file is locked by another program.
    static QString fileBusyText();

private:
    void tell(HistoryStore::WriteProblem problem);

    HistoryStore& m_store;
    ThinkingStopwatch& m_stopwatch;
    StatusLine m_showStatus;
    RecordMark m_mark;
    bool m_onTable = false;
    bool m_answeredWrong = false;
    bool m_answeredRight = false;
    int m_hintRung = 0;
    std::optional<QString> m_solutionClass;
    std::chrono::milliseconds m_firstSolveTime{0};
    bool m_failureShown = false;
    bool m_busyShown = false;
    // Receives the store's news on this object's thread; gone with the recorder, and with it
    // any news not yet delivered.
    QObject m_newsReceiver;
};
