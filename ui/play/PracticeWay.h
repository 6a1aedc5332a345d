#pragma once

#include "core/state/ChallengeState.h"
#include "ui/play/PlayWay.h"

#include <utility>

// A practice round: questions of the active level chosen from the profile's history, played
// again for their own sake. It counts what it solves but never loads, changes or saves the
// profile's progress, and ends when every question was solved once.
class PracticeWay final : public PlayWay {
public:
    // The questions to practise, hardest first, as the history gave them.
    PracticeWay(const WayServices& services, QuestionList questions)
        : m_game(services), m_questions(std::move(questions)) {}

    bool begin() override;
    QString statusText() const override;
    QString startedText() const override;
    void bookRightAnswer() override {}
    NextBooking bookLeavingQuestion() override;
    QString completeText() const override;
    bool saveAtEnd() override { return true; }
    QString endedText() const override;
    bool saveOnLeaving() override { return true; }

private:
    // The questions of the round as it started.
    int questionCount() const;

    WayServices m_game;
    QuestionList m_questions;
};
