#pragma once

#include "ui/play/PlayWay.h"

// A challenge: the active profile's unsolved questions of the active level, dealt at random,
// each right answer marked in the profile's progress, which ending the challenge or leaving
// the game saves. A complete level is offered to be played again from its start.
class ChallengeWay final : public PlayWay {
public:
    explicit ChallengeWay(const WayServices& services) : m_game(services) {}

    bool begin() override;
    QString statusText() const override;
    QString startedText() const override;
    void bookRightAnswer() override;
    NextBooking bookLeavingQuestion() override;
    QString completeText() const override;
    bool saveAtEnd() override;
    QString endedText() const override;
    bool saveOnLeaving() override;

private:
    WayServices m_game;
};
