// A round of play from its start to its end, the next question, and leaving the game, each
// saving what it must first.
#include "ui/play/TablePlay.h"

#include "core/game/ChallengeCourse.h"
#include "core/game/ChallengeTexts.h"
#include "core/game/QuestionDraw.h"
#include "core/history/PracticeSelection.h"
#include "core/store/ProgressStore.h"
#include "resources/Strings.h"
#include "ui/play/ChallengeWay.h"
#include "ui/play/DailyWay.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/PracticeWay.h"
#include "ui/play/TableView.h"
#include "ui/play/TimedWay.h"

#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

TablePlay::TablePlay(TableView& view, const PlayServices& services)
    : m_view(view),
      m_state(services.state),
      m_store(services.store),
      m_clock(services.clock),
      m_historyStore(services.history),
      m_monotonicClock(services.thinkingClock),
      m_stopwatch(services.thinkingClock),
      m_history(services.history, m_stopwatch,
                [this](const QString& text) {
                    m_historyNote = text;
                    if (!m_leavingQuestion) {
                        showHistoryNote();
                        show();
                    }
                }),
      // Until a round starts, a record that runs one is a challenge's.
      m_way(std::make_unique<ChallengeWay>(wayServices())) {
    m_table.levelPane = stringsText(text::kWelcome);
    m_table.cardFace = m_state.cardFace;
    m_history.setRecordMark([this](HistoryRecord& record) { m_way->markRecord(record); });
}

// The undo and hint commands follow what is possible now.
void TablePlay::show() {
    m_table.commands.undo = canUndo();
    m_table.commands.hint = canHint();
    m_view.showTable(m_table);
}

// A failed or waiting history write is told in the note of play once the table shows what
// follows the question that left it, so that the next deal or the idle table does not cover
// it. A write that waits on a busy file is told later, through the event loop, and at once.
void TablePlay::showHistoryNote() {
    if (m_historyNote.isEmpty()) return;
    m_table.note = m_historyNote;
    m_historyNote.clear();
}

void TablePlay::setLevelPane(const QString& text) {
    m_table.levelPane = text;
    m_table.note.reset();
}

// A state of the question as a whole: what it offers, and for a deal its blank step rows.
void TablePlay::putQuestion(QuestionPhase phase, bool setTexts) {
    TableValue& t = m_table;
    switch (phase) {
        case QuestionPhase::Dealt:
            t.numberOffered.fill(true);
            t.operatorOffered.fill(false);
            for (TableValue::StepRow& row : t.steps) row.resultEnabled = false;
            t.resetOffered = false;
            t.nextOffered = true;
            if (setTexts) {
                for (TableValue::StepRow& row : t.steps) row.line = row.result = QString();
                t.formula = QStringLiteral(" ");
                t.face = TableValue::Face::Neutral;
            }
            break;
        case QuestionPhase::Finished:
            // Only the third step's result stays lit.
            t.numberOffered.fill(false);
            t.operatorOffered.fill(false);
            t.steps[0].resultEnabled = t.steps[1].resultEnabled = false;
            t.steps[2].resultEnabled = true;
            break;
        case QuestionPhase::Congratulated:
            // Nothing of a question replayed after it was solved (a step result, an operator
            // after a chosen card) may stay on offer with nothing behind it.
            t.numberOffered.fill(false);
            t.operatorOffered.fill(false);
            for (TableValue::StepRow& row : t.steps) row.resultEnabled = false;
            t.nextOffered = t.resetOffered = false;
            t.endOffered = true;
            break;
    }
    // A deal, a reset or the congratulation leaves no choice to take back.
    if (phase != QuestionPhase::Finished) m_choices.clear();
    if (phase != QuestionPhase::Finished) t.chosen.reset();
}

void TablePlay::lockChallengeMenu(bool locked) {
    TableValue::Commands& c = m_table.commands;
    c.startChallenge = c.settings = c.userSelect = c.restore = c.practice = c.daily = c.timedRound =
        !locked;
    c.summary = locked;
}

// The question on the table: its cards and their captions.
void TablePlay::showQuestion() {
    ChallengeState& s = m_state;
    s.questionLabel = questionLabelFor(s.card);
    m_table.cards = s.card;
    m_table.cardFace = s.cardFace;
    for (std::size_t k = 0; k < m_table.numbers.size(); ++k)
        m_table.numbers[k] = QString::asprintf("%d", s.card[k]);
}

// The first question of a round on the table, the menu locked and the picture turning.
void TablePlay::dealFirstQuestion() {
    ChallengeState& s = m_state;
    m_way->deal(s, m_clock);
    m_history.questionDealt();
    m_table.running = m_table.shown = m_table.rotating = true;
    // The first question of a run keeps the texts the table already shows.
    putQuestion(QuestionPhase::Dealt, false);
    showQuestion();
    m_table.profile = s.currentProfile;
    lockChallengeMenu(true);
    show();
}

WayServices TablePlay::wayServices() {
    return WayServices{m_state, m_store, m_view};
}

void TablePlay::startChallenge() {
    startRound(std::make_unique<ChallengeWay>(wayServices()));
}

void TablePlay::startPractice() {
    if (m_state.challengeRunning) return;
    const int request = ++m_asideRequest;
    const int profile = m_state.currentProfile;
    const int level = m_state.currentLevel;
    auto hands = std::make_shared<std::optional<std::vector<PracticeHand>>>();
    HistoryStore& history = m_historyStore;
    m_view.readAside(
        [&history, hands, profile, level] { *hands = history.practiceHands(profile, level); },
        [this, hands, request, profile, level] {
            // The player may have gone on meanwhile: a later request, a challenge, another
            // profile or level each make this choice of questions stale.
            if (request != m_asideRequest || m_state.challengeRunning ||
                m_state.currentProfile != profile || m_state.currentLevel != level)
                return;
            QuestionList questions;
            if (*hands)
                for (const PracticeHand& hand : **hands) questions.push_back(hand.questionText);
            startRound(std::make_unique<PracticeWay>(wayServices(), std::move(questions)));
        });
}

void TablePlay::startDailyHand(std::optional<QDate> practiceDay) {
    if (m_state.challengeRunning) return;
    const int request = ++m_asideRequest;
    const int profile = m_state.currentProfile;
    const QDate today = m_clock.localDate();
    const QDate day = practiceDay.value_or(today);
    auto results = std::make_shared<std::optional<std::vector<DailyHandResult>>>();
    HistoryStore& history = m_historyStore;
    m_view.readAside(
        [&history, results, profile] { *results = history.dailyResults(profile); },
        [this, results, request, profile, day, today] {
            if (request != m_asideRequest || m_state.challengeRunning ||
                m_state.currentProfile != profile)
                return;
            // A history that cannot be read still lets the hand be played: its
            // question is recorded when the file can be written again.
            startRound(std::make_unique<DailyWay>(
                wayServices(), day, today, results->value_or(std::vector<DailyHandResult>{})));
        });
}

void TablePlay::startTimedRound(int level, int minutes) {
    if (m_state.challengeRunning) return;
    startRound(std::make_unique<TimedWay>(wayServices(), m_historyStore, m_monotonicClock, level,
                                          minutes));
}

namespace {

// The reasons that hold a round's time still: the player cannot see the table. A menu open
// over the table leaves it in sight, so the time runs on.
bool holdsRoundTime(PauseReason reason) {
    return reason != PauseReason::MenuOpen;
}

constexpr PauseReason kPauseReasons[] = {PauseReason::WindowInactive, PauseReason::WindowMinimised,
                                         PauseReason::ModalDialog, PauseReason::MenuOpen,
                                         PauseReason::NotInForeground};

}  // namespace

TimedRound* TablePlay::runningClock() {
    TimedRound* round = m_state.challengeRunning && m_way ? m_way->roundClock() : nullptr;
    return round && !round->isFinished() ? round : nullptr;
}

void TablePlay::holdWindow(PauseReason reason, bool held) {
    const auto bit = static_cast<unsigned>(reason);
    m_heldReasons = held ? (m_heldReasons | bit) : (m_heldReasons & ~bit);
    if (held)
        m_stopwatch.pause(reason);
    else
        m_stopwatch.resume(reason);
    TimedRound* round = runningClock();
    if (!round || !holdsRoundTime(reason)) return;
    if (held)
        round->pause(reason);
    else
        round->resume(reason);
    followRoundClock();
}

void TablePlay::followRoundClock() {
    TimedRound* round = runningClock();
    if (!round) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(round->remaining());
    const TableValue::RoundTime time{static_cast<int>((left.count() + 999) / 1000),
                                     round->isPaused()};
    if (m_table.roundTime == time && m_table.covered == time.paused) return;
    m_table.roundTime = time;
    m_table.covered = time.paused;
    show();
}

void TablePlay::tick() {
    TimedRound* round = runningClock();
    if (!round) return;
    if (const std::optional<int> warning = round->nextWarning())
        m_view.announce(*warning == 60 ? playText(text::kOneMinuteLeft)
                                       : playFormat(text::kSecondsLeftFormat, *warning));
    if (round->isTimeUp()) {
        m_view.announce(playText(text::kTimeUp));
        OnEnd();
        return;
    }
    followRoundClock();
}

void TablePlay::startRound(std::unique_ptr<PlayWay> way) {
    if (!way->begin()) return;
    m_way = std::move(way);
    // A round against the clock starts held for whatever keeps the player from the table now.
    if (TimedRound* round = m_way->roundClock())
        for (const PauseReason reason : kPauseReasons)
            if ((m_heldReasons & static_cast<unsigned>(reason)) != 0 && holdsRoundTime(reason))
                round->pause(reason);
    ChallengeState& s = m_state;
    const int level = s.currentLevel;
    const auto L = static_cast<std::size_t>(level);
    m_table.levelLabel = challengeText(levelTexts(level).levelLabel);
    setLevelPane(m_way->statusText());
    m_table.solvedNow = s.challengeCountText[L];
    m_table.progressPercent = s.progressPercentText[L];
    dealFirstQuestion();
    followRoundClock();
    tell(newsText({m_way->startedText(), dealtText()}));
}

void TablePlay::tell(const QString& text, bool urgent) {
    if (m_replaying || text.isEmpty()) return;
    m_view.announce(text, urgent ? TableView::Urgency::Alert : TableView::Urgency::Polite);
}

QString TablePlay::dealtText() const {
    const std::array<QString, 4>& n = m_table.numbers;
    return playText(text::kDealtFormat).arg(n[0], n[1], n[2], n[3]);
}

void TablePlay::OnNext() {
    ChallengeState& s = m_state;
    const auto level = static_cast<std::size_t>(s.currentLevel);
    // Once a round's time is up, nothing more is dealt.
    if (TimedRound* round = runningClock(); round && round->isTimeUp()) {
        tick();
        return;
    }

    recordLeavingQuestion(true);
    m_table.note.reset();
    const NextBooking booking = m_way->bookLeavingQuestion();
    if (booking.counted) {
        m_table.solvedNow = s.challengeCountText[level];
        m_table.progressPercent = s.progressPercentText[level];
    }
    m_table.chosen.reset();
    if (booking.levelFinished) {
        // The cleared cards keep their size from before the repaint: the congratulation's
        // message box lets the table paint while it is up.
        m_table.cards = s.card;
        show();
        m_view.requestRepaint();
        const QString congratulation = m_way->completeText();
        tell(congratulation);
        m_view.showMessage(congratulation, MessageKind::Information);
        putQuestion(QuestionPhase::Congratulated);
        showHistoryNote();
        show();
        // A round against the clock ends with its last question.
        if (runningClock()) OnEnd();
        return;
    }

    m_way->deal(s, m_clock);
    m_history.questionDealt();
    showQuestion();
    prepareDealtQuestion(s);
    putQuestion(QuestionPhase::Dealt);
    showHistoryNote();
    show();
    m_view.requestRepaint();
    tell(dealtText());
}

// A store that cannot be written stops the end where it fails: the table is put away, but the
// round still runs, so closing the game tries to save its progress again.
void TablePlay::OnEnd() {
    ChallengeState& s = m_state;
    const QString registryError = stringsText(text::kRegistryError);

    recordLeavingQuestion(false);
    clearChallengeTable(s);
    putAway();
    show();
    m_view.requestRepaint();

    if (!m_way->saveAtEnd()) {
        showHistoryNote();
        show();
        m_view.showMessage(registryError, MessageKind::Warning);
        return;
    }
    finishChallengeEnd(s);
    returnToIdle();
    tell(m_way->endedText());
    showHistoryNote();
    show();
    if (s.allLevelsDone) {
        tell(playText(text::kAllLevelsComplete));
        m_view.showMessage(playText(text::kAllLevelsComplete), MessageKind::Information);
        s.allLevelsDone = false;
    }
    m_way->roundEnded();
}

// The table put away at the end of a round: no question, blank captions and step rows.
void TablePlay::putAway() {
    TableValue& t = m_table;
    t.shown = t.rotating = false;
    t.roundTime.reset();
    t.covered = false;
    t.cards = m_state.card;
    for (QString& number : t.numbers) number.clear();
    for (TableValue::StepRow& row : t.steps) row.line = row.result = QString();
    t.formula = QStringLiteral(" ");
    t.face = TableValue::Face::Neutral;
    t.chosen.reset();
    m_choices.clear();
}

// The end of a round after its progress was saved: the menu, the logo and the status bar of
// an idle window.
void TablePlay::returnToIdle() {
    lockChallengeMenu(false);
    m_table.running = false;
    setLevelPane(stringsText(text::kWelcome));
    show();
    m_view.requestRepaint();
}

void TablePlay::recordLeavingQuestion(bool leftWithNext) {
    m_leavingQuestion = true;
    m_history.questionLeft(m_state, leftWithNext);
    m_leavingQuestion = false;
}

void TablePlay::exitGame() {
    ChallengeState& s = m_state;
    if (s.challengeRunning) recordLeavingQuestion(false);
    if (s.challengeRunning && !s.progressSaved) {
        if (m_way->saveOnLeaving())
            s.progressSaved = true;
        else
            m_view.showMessage(stringsText(text::kRegistryError), MessageKind::Warning);
    }
}

TablePlay::Closing TablePlay::closeGame() {
    ChallengeState& s = m_state;
    const QString registryError = stringsText(text::kRegistryError);
    // A round played at a level of its own saves the player's level, not the round's.
    const int playedLevel = s.currentLevel;
    if (const std::optional<int> kept = s.challengeRunning ? m_way->keptLevel() : std::nullopt)
        s.currentLevel = *kept;
    const bool statusSaved = SaveStatus(s, m_store);
    s.currentLevel = playedLevel;
    if (!statusSaved) {
        m_view.showMessage(registryError, MessageKind::Warning);
        return Closing::StayOpen;
    }
    if (!s.challengeRunning) return Closing::Quit;
    // The game ends from here on, with or without its progress saved.
    recordLeavingQuestion(false);
    if (!s.progressSaved && !m_way->saveOnLeaving()) {
        m_view.showMessage(registryError, MessageKind::Warning);
        return Closing::Quit;
    }
    s.progressSaved = true;
    return Closing::Close;
}
