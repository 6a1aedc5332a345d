#pragma once

#include "core/game/ChallengeCourse.h"
#include "core/history/HistoryRecord.h"

#include <QString>

#include <array>
#include <optional>

class KeyValueStore;
class TimedRound;
class TableView;

// What a way of playing works with: the game's record, the progress store, and the view for
// the questions it asks and the failures it reports.
struct WayServices {
    ChallengeState& state;
    KeyValueStore& store;
    TableView& view;
};

// One way of playing the table from its start to its end: a challenge of the profile's
// unsolved questions, a practice round, and whatever follows. The play on the table runs a
// round through this interface without knowing which way it is: each way decides what is
// dealt, what a right answer and a question left with 下一题 book, what ends the round and
// what ending it or leaving the game saves.
class PlayWay {
public:
    virtual ~PlayWay() = default;

    // Puts the round's questions into the working lists and its texts (solved-now count,
    // progress percentage) on the record, with challengeRunning set. False when the round
    // cannot start: the way has told the player why, and the game is as the way left it.
    virtual bool begin() = 0;
    // Status pane 1 while the round runs.
    virtual QString statusText() const = 0;
    // Told to assistive technology when the round has started, before its first question:
    // the way, the profile and the level. Nothing by default.
    virtual QString startedText() const { return QString(); }

    // Deals the next question onto the record: by default the draw from the active level's
    // working list.
    virtual void deal(ChallengeState& s, Clock& clock) { dealQuestion(s, clock); }
    // After a right answer that counts (no whole solution was shown first).
    virtual void bookRightAnswer() = 0;
    // Told after a right answer, beside its thinking time: what the way makes of it; empty
    // for nothing.
    virtual QString rightAnswerNews() const { return {}; }
    // What the way adds to the history's record of a question that leaves the table.
    virtual void markRecord(HistoryRecord& /*record*/) const {}
    // The question on the table leaves with 下一题: it is counted or set aside, and the
    // working list refilled; levelFinished when nothing is left to deal.
    virtual NextBooking bookLeavingQuestion() = 0;
    // Told when the round has nothing left to deal.
    virtual QString completeText() const = 0;

    // 结束: saves what the round keeps. False when the store failed; the end stops there.
    virtual bool saveAtEnd() = 0;
    // Told to assistive technology when the round has ended.
    virtual QString endedText() const = 0;
    // Leaving the game while the round runs (退出, closing the window): saves its progress.
    // False when it could not.
    virtual bool saveOnLeaving() = 0;

    // Whether hints are on offer during the round.
    virtual bool offersHints() const { return true; }
    // Whether a right answer that counts deals the next question at once, as 下一题 would.
    virtual bool dealsAfterRightAnswer() const { return false; }
    // The clock of a round played against one; nullptr for a round without.
    virtual TimedRound* roundClock() { return nullptr; }
    // The level the saved status keeps while the round plays another one.
    virtual std::optional<int> keptLevel() const { return std::nullopt; }
    // After the round has ended and the table is idle again: what the way tells the player
    // of the round as a whole.
    virtual void roundEnded() {}
};

// The leaderboard takes the running profile's counts of unsolved questions from the record
// while a round runs; a round that leaves progress alone puts the saved ones there. Nothing,
// once the player has been told, when the store cannot give them.
std::optional<std::array<int, kLevelCount>> savedCountsForRound(const WayServices& game);

// A round's start as told to assistive technology: the format filled with the profile by name
// and the level as the table's label reads it ("难度：初级").
QString roundStartedText(const char* format, const ChallengeState& s);
