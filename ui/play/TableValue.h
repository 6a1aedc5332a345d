#pragma once

#include "core/game/QuestionSteps.h"

#include <QString>

#include <array>
#include <optional>

// One choice of a question: an operand (a card or a step result) or an operator by its sign.
struct Choice {
    std::optional<OperandSource> operand;
    char sign = 0;

    static Choice of(OperandSource source) { return Choice{source, 0}; }
    static Choice of(char sign) { return Choice{std::nullopt, sign}; }
    bool isOperand() const { return operand.has_value(); }
    friend bool operator==(const Choice&, const Choice&) = default;
};

// Everything the game table shows of play, as play has it now: the window draws it in one
// place, and play is checked by comparing it.
struct TableValue {
    // The picture in the result control: blank, or the face of a right or a wrong answer.
    enum class Face { Neutral, Right, Wrong };
    // One step row: its step as played, its result as the result button's caption, and
    // whether that button can be clicked.
    struct StepRow {
        QString line;
        QString result;
        bool resultEnabled = false;
        friend bool operator==(const StepRow&, const StepRow&) = default;
    };
    // The menu commands that play switches.
    struct Commands {
        bool startChallenge = true;
        bool userSelect = true;
        bool settings = true;
        bool restore = true;
        bool summary = false;
        bool practice = true;
        bool daily = true;
        bool undo = false;
        bool hint = false;
        bool timedRound = true;
        friend bool operator==(const Commands&, const Commands&) = default;
    };

    // A round runs: the logo is off the table.
    bool running = false;
    // The table of a round is out: cards, buttons, step rows, formula and the round's texts.
    // Put away, only the result picture shows.
    bool shown = false;
    // The picture turning beside the number buttons.
    bool rotating = false;

    QString levelLabel;
    QString solvedNow;
    QString progressPercent;
    int profile = 0;  // portrait and name

    // The question on the table, 0s when none; its card pictures follow the card-face setting.
    std::array<int, 4> cards{};
    int cardFace = 1;
    std::array<QString, 4> numbers;  // the number buttons' captions
    std::array<bool, 4> numberOffered{};
    std::array<bool, 4> operatorOffered{};
    std::array<StepRow, 3> steps;
    QString formula;
    Face face = Face::Neutral;
    // The one red frame surrounds the button of the last choice.
    std::optional<Choice> chosen;
    bool resetOffered = false;
    bool nextOffered = false;
    bool endOffered = true;

    // The time left of a round against the clock, in whole seconds rounded up, and whether
    // it stands still; nothing for a round without one.
    struct RoundTime {
        int secondsLeft = 0;
        bool paused = false;
        friend bool operator==(const RoundTime&, const RoundTime&) = default;
    };
    std::optional<RoundTime> roundTime;
    // The table's controls are hidden while the round's time stands still, so that its
    // question cannot be studied meanwhile.
    bool covered = false;

    // Status pane 1, and a note of play over it until the question changes.
    QString levelPane;
    std::optional<QString> note;

    Commands commands;

    friend bool operator==(const TableValue&, const TableValue&) = default;
};
