#pragma once

#include "core/game/Clock.h"
#include "core/game/TablePosition.h"
#include "core/history/HistoryRecorder.h"
#include "core/history/HistoryStore.h"
#include "core/history/MonotonicClock.h"
#include "core/history/ThinkingStopwatch.h"
#include "core/solver/PlayedSteps.h"
#include "core/state/ChallengeState.h"
#include "core/store/KeyValueStore.h"
#include "core/timed/TimedRound.h"
#include "ui/play/PlayWay.h"
#include "ui/play/QuestionChoices.h"
#include "ui/play/TableValue.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TableView;
struct AnswerOutcome;
struct OperandTaken;

// What play works with, owned by the application for the whole run.
struct PlayServices {
    ChallengeState& state;
    KeyValueStore& store;
    Clock& clock;
    HistoryStore& history;
    const MonotonicClock& thinkingClock;
};

// The play on the game table, from the start of a round (a challenge, a practice round: one
// PlayWay each) to its end:
// the deals, the operand and operator choices of the three steps, the answer check, undo, the
// hints, the thinking time and the history of every question. It changes the game's record
// and tells the view what to show; it holds no widget.
class TablePlay {
public:
    TablePlay(TableView& view, const PlayServices& services);

    // Menu commands and buttons of play.
    void startChallenge();
    // A practice round of the active profile's hardest questions at the active level, from
    // its history, without loading or writing the profile's progress. The history is read
    // aside; the round starts when it has been read, unless the player went on meanwhile.
    void startPractice();
    // The hand of the day of the active profile: today's, or a past day's as practice. The
    // profile's day results are read aside first, as for a practice round.
    void startDailyHand(std::optional<QDate> practiceDay = std::nullopt);
    // A timed round of the level (0 to 2), minutes long (1, 3 or 5), unless a round runs.
    void startTimedRound(int level, int minutes);
    // A round against the clock looks at it: tells the warnings due, ends the round once its
    // time is up, and shows the time left. The window calls it several times a second while
    // the table shows a round's time.
    void tick();
    // The player cannot be looking at the table (held) or can again, for this reason: the
    // thinking time stands still, and the time of a round against the clock too, for every
    // reason but an open menu, with the table covered.
    void holdWindow(PauseReason reason, bool held);
    // The handlers of the table's buttons, which the window connects to them directly. An
    // operand by where it comes from (a card, a step's result), an operator by its sign ('+',
    // '-', '*', '/'); one the table does not offer now is the caller's to prevent.
    void SelectOperand(OperandSource source);
    void SelectOperator(char sign);
    void OnReset();  // 重  置
    void OnNext();   // 下一题
    void OnEnd();    // 结  束

    // From the first choice of a question until a right answer.
    bool canUndo() const;
    // Takes back the last choice: the question is reset and the other choices replayed, so the
    // table can never differ from one played without the choice.
    void undo();
    // While a question is on the table and not answered right.
    bool canHint() const;
    // Rung 1, 2 or 3 for the table as it stands, one rung higher each time it is asked for the
    // same table: rungs 1 and 2 in the status bar, rung 3 in the formula line.
    void hint();

    // Leaving the game with 退出: the question on the table goes into the history and a
    // running challenge's progress is saved, but not the profile and level.
    void exitGame();
    // What a request to close the window comes to: it stays open when the profile and level
    // could not be saved; the game quits without closing the window when a running
    // challenge's progress could not be saved; else the window closes.
    enum class Closing { StayOpen, Quit, Close };
    // Saves the profile and level, then ends a running challenge as exitGame does.
    Closing closeGame();

    // Before the question on the table is cleared: with 下一题 (leftWithNext), or at the end of
    // the challenge or the closing of the game.
    void recordLeavingQuestion(bool leftWithNext);

    // What the table offers now, with the half-chosen step.
    TablePosition currentPosition() const { return m_choices.position(m_state); }
    // The three steps of a finished question, from its nine choices.
    std::optional<PlayedSteps> playedStepsOfQuestion() const { return m_choices.playedSteps(); }

    // A dealt question is on the table and has not left it yet.
    bool questionOnTable() const { return m_history.hasQuestion(); }

    // The thinking time of the question on the table; the window holds it still while the
    // player cannot be thinking.
    ThinkingStopwatch& stopwatch() { return m_stopwatch; }

    // Shows the table as it stands, the undo and hint commands following what is possible now.
    void refreshActions();

    // What the table shows now.
    const TableValue& table() const { return m_table; }

private:
    WayServices wayServices();
    // Starts a round of the way, unless the way cannot begin it.
    void startRound(std::unique_ptr<PlayWay> way);
    // The value as it stands, to the view.
    void show();
    // The states of a question as a whole.
    enum class QuestionPhase {
        Dealt,         // as dealt or reset: only the cards on offer
        Finished,      // the third step is done: only its result button stays lit
        Congratulated  // the round is complete: nothing to choose, only 结束 usable
    };
    // setTexts false keeps the step rows, the formula and the face: the first question of a
    // run keeps what the table already shows.
    void putQuestion(QuestionPhase phase, bool setTexts = true);
    void putAway();
    void setLevelPane(const QString& text);
    void lockChallengeMenu(bool locked);
    void dealFirstQuestion();
    void showQuestion();
    void offerAvailableOperands();
    void showCompletedStep(const OperandTaken& taken);
    void tellCompletedStep(const OperandTaken& taken);
    void showAnswer(const AnswerOutcome& answer);
    void recordAnswer(bool right);
    void returnToIdle();
    // The running round's clock, when it has one and it still runs.
    TimedRound* runningClock();
    // The time left and the covering of the table as the clock stands; shown when changed.
    void followRoundClock();
    void showHistoryNote();
    // To assistive technology, unless the table is being replayed (undo).
    void tell(const QString& text, bool urgent = false);
    // The question on the table: its four numbers.
    QString dealtText() const;

    TableView& m_view;
    ChallengeState& m_state;
    KeyValueStore& m_store;
    Clock& m_clock;
    HistoryStore& m_historyStore;
    const MonotonicClock& m_monotonicClock;
    ThinkingStopwatch m_stopwatch;
    HistoryRecorder m_history;
    QuestionChoices m_choices;
    TableValue m_table;
    // The way of the round on the table, or of the last one.
    std::unique_ptr<PlayWay> m_way;
    std::optional<TablePosition> m_hintedPosition;
    int m_rung = 0;
    int m_asideRequest = 0;          // the latest round asked for that is read aside first
    unsigned m_heldReasons = 0;      // the PauseReasons the window holds now
    QString m_historyNote;           // a failed history write, not told yet
    bool m_leavingQuestion = false;  // a question is being written to the history
    bool m_replaying = false;        // undo plays the kept choices again
};
