// A challenge or a practice round from its start to its end, and the next question.
#include "ui/play/TablePlay.h"

#include "core/game/ChallengeCourse.h"
#include "core/game/ChallengeTexts.h"
#include "core/game/QuestionDraw.h"
#include "core/history/PracticeSelection.h"
#include "core/profiles/ProfileTable.h"
#include "core/store/ProgressStore.h"
#include "resources/MainWindowControls.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TableControls.h"
#include "ui/play/TableView.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

namespace {

// Menu commands switched with a challenge, in the order they are switched, with their state
// while a challenge runs.
struct MenuLock {
    int command;
    bool enabledInChallenge;
};

constexpr std::array<MenuLock, 6> kChallengeMenu = {{
    {command::kStartChallenge, false},
    {command::kSettings, false},
    {command::kUserSelect, false},
    {command::kRestore, false},
    {command::kSummary, true},
    {command::kPractice, false},
}};

ControlFont startFont(int id) {
    for (const ControlSpec& spec : mainWindowControls())
        if (spec.id == id) return spec.font;
    return ControlFont::None;
}

}  // namespace

TablePlay::TablePlay(TableView& view, const PlayServices& services)
    : m_view(view),
      m_state(services.state),
      m_store(services.store),
      m_clock(services.clock),
      m_historyStore(services.history),
      m_stopwatch(services.thinkingClock),
      m_history(services.history, m_stopwatch, [this](const QString& text) {
          m_historyNote = text;
          if (!m_leavingQuestion) showHistoryNote();
      }) {}

// A failed or waiting history write is told in the note of play once the table shows what
// follows the question that left it, so that the next deal or the idle table does not cover
// it. A write that waits on a busy file is told later, through the event loop, and at once.
void TablePlay::showHistoryNote() {
    if (m_historyNote.isEmpty()) return;
    m_view.showPlayNote(m_historyNote);
    m_historyNote.clear();
}

void TablePlay::putTable(TableState state, TableTexts texts) {
    applyTableState(m_view, state, texts);
    // A deal, a reset, the congratulation or idle leaves no choice to take back.
    if (state != TableState::Finished) m_choices.clear();
    refreshActions();
}

void TablePlay::lockChallengeMenu(bool locked) {
    for (const MenuLock& item : kChallengeMenu)
        m_view.setCommandEnabled(item.command,
                                 locked ? item.enabledInChallenge : !item.enabledInChallenge);
}

void TablePlay::showTable() {
    for (const int id : kTableControls) {
        m_view.showControl(id);
        const ControlFont font = startFont(id);
        if (font != ControlFont::None)
            m_view.setControlFont(id, font == ControlFont::Large ? TableView::FontSize::Large
                                                                 : TableView::FontSize::Small);
    }
    // The first question of a run keeps the texts the table already shows.
    putTable(TableState::Dealt, TableTexts::Keep);
}

// The question label and the four card pictures of the question on the table: as the
// pictures their controls keep (start of a challenge) or drawn once over them (next question).
void TablePlay::showQuestion(bool keptPictures) {
    ChallengeState& s = m_state;
    s.questionLabel = questionLabelFor(s.card);
    for (std::size_t k = 0; k < kCardPictures.size(); ++k) {
        const int resource = cardPictureResource(s.cardFace, static_cast<int>(k) + 1, s.card[k]);
        if (keptPictures)
            m_view.setPicture(kCardPictures[k], resource);
        else
            m_view.drawPicture(kCardPictures[k], resource);
    }
}

void TablePlay::showCardCaptions() {
    for (std::size_t k = 0; k < kNumberButtons.size(); ++k)
        m_view.setControlText(kNumberButtons[k], QString::asprintf("%d", m_state.card[k]));
}

// The first question of a challenge or a practice round on the table, the menu locked and the
// picture turning.
void TablePlay::dealFirstQuestion() {
    ChallengeState& s = m_state;
    dealQuestion(s, m_clock);
    m_history.questionDealt();
    showTable();
    showQuestion(true);
    m_view.setPicture(control::kPortrait, picture::portrait(s.currentProfile));
    m_view.setControlText(control::kProfileName, shownSpacedName(s.currentProfile));
    showCardCaptions();
    lockChallengeMenu(true);
    m_view.startRotation();
}

void TablePlay::startChallenge() {
    ChallengeState& s = m_state;
    const QString registryError = stringsText(text::kRegistryError);
    // A start that could not read the saved profile and level tries again before it plays.
    if (!retryUnreadStatus(s, m_store)) {
        m_view.showMessage(registryError, MessageKind::Warning);
        return;
    }
    const int profile = s.currentProfile;
    const int level = s.currentLevel;

    m_view.requestRepaint();
    resetChallengeFields(s);
    if (!LoadProfile(s, profile, m_store)) {
        m_view.showMessage(registryError, MessageKind::Warning);
        s.challengeRunning = false;
        return;
    }
    formatProgressTexts(s);
    if (s.progress[static_cast<std::size_t>(profile)].left(level) == 0) {
        const QString question = challengeText(levelTexts(level).restartQuestion);
        if (m_view.showMessage(question, MessageKind::Question) != MessageAnswer::Yes) {
            s.challengeRunning = false;
            m_view.showLogoCentred();
            return;
        }
        if (!ResetLevel(s, profile, level, m_store)) {
            m_view.showMessage(registryError, MessageKind::Warning);
            s.challengeRunning = false;
            return;
        }
        setRestartPercentText(s);
    }
    buildPools(s);

    m_view.setControlText(control::kLevelLabel, challengeText(levelTexts(level).levelLabel));
    m_view.setStatusPaneText(TableView::kLevelPane, challengeText(levelTexts(level).statusText));
    setStartCountText(s);
    const auto L = static_cast<std::size_t>(level);
    m_view.setControlText(control::kSolvedNow, s.challengeCountText[L]);
    m_view.setControlText(control::kProgressPercent, s.progressPercentText[L]);
    dealFirstQuestion();
}

void TablePlay::startPractice() {
    if (m_state.challengeRunning) return;
    const int request = ++m_practiceRequest;
    const int profile = m_state.currentProfile;
    const int level = m_state.currentLevel;
    auto hands = std::make_shared<std::optional<std::vector<PracticeHand>>>();
    HistoryStore& history = m_historyStore;
    m_view.readAside(
        [&history, hands, profile, level] { *hands = history.practiceHands(profile, level); },
        [this, hands, request, profile, level] {
            // The player may have gone on meanwhile: a later request, a challenge, another
            // profile or level each make this choice of questions stale.
            if (request != m_practiceRequest || m_state.challengeRunning ||
                m_state.currentProfile != profile || m_state.currentLevel != level)
                return;
            QuestionList questions;
            if (*hands)
                for (const PracticeHand& hand : **hands) questions.push_back(hand.questionText);
            startPracticeWith(questions);
        });
}

void TablePlay::startPracticeWith(const QuestionList& questions) {
    ChallengeState& s = m_state;
    const int level = s.currentLevel;
    const auto L = static_cast<std::size_t>(level);
    // Built aside, so that a history without questions to practise leaves the game as it was.
    auto practice = std::make_unique<ChallengeState>(s);
    resetChallengeFields(*practice);
    buildPracticePool(*practice, questions);
    if (practice->levelList[L].empty()) {
        m_view.showMessage(playText(text::kNoPractice), MessageKind::Information);
        return;
    }
    // The round loads no progress, yet the leaderboard takes the running profile's counts of
    // unsolved questions from the record while a round runs: they are the saved ones.
    const std::optional<std::array<int, kLevelCount>> saved =
        ReadProfileCounts(s.currentProfile, m_store);
    if (!saved) {
        m_view.showMessage(stringsText(text::kRegistryError), MessageKind::Warning);
        return;
    }
    for (int l = 0; l < kLevelCount; ++l)
        practice->currentLeft(l) = (*saved)[static_cast<std::size_t>(l)];
    m_view.requestRepaint();
    s = std::move(*practice);
    const int count = static_cast<int>(s.poolList[L].size());
    s.progressPercentText[L] = playFormat(text::kPracticeProgressFormat, count);
    setStartCountText(s);
    m_view.setControlText(control::kLevelLabel, challengeText(levelTexts(level).levelLabel));
    m_view.setStatusPaneText(TableView::kLevelPane, playFormat(text::kPracticeStatusFormat, count));
    m_view.setControlText(control::kSolvedNow, s.challengeCountText[L]);
    m_view.setControlText(control::kProgressPercent, s.progressPercentText[L]);
    dealFirstQuestion();
}

void TablePlay::nextQuestion() {
    ChallengeState& s = m_state;
    const auto level = static_cast<std::size_t>(s.currentLevel);

    recordLeavingQuestion(true);
    m_view.endPlayNote();
    const NextBooking booking = bookLeavingQuestion(s);
    if (booking.counted) {
        m_view.setControlText(control::kSolvedNow, s.challengeCountText[level]);
        m_view.setControlText(control::kProgressPercent, s.progressPercentText[level]);
    }
    // The cleared cards keep their size from before the repaint: the congratulation's message
    // box lets the table paint while it is up.
    if (booking.levelFinished) m_view.keepCardsAtTableSize();
    m_view.requestRepaint();
    if (booking.levelFinished) {
        const QString congratulation =
            playText(s.practiceRound ? text::kPracticeComplete : text::kLevelComplete);
        m_view.announce(congratulation);
        m_view.showMessage(congratulation, MessageKind::Information);
        // Nothing of a question replayed after it was solved (a step result, an operator after
        // a chosen card) may stay on offer with nothing behind it.
        putTable(TableState::Congratulated);
        showHistoryNote();
        return;
    }

    dealQuestion(s, m_clock);
    m_history.questionDealt();
    showQuestion(false);
    showCardCaptions();
    prepareDealtQuestion(s);
    putTable(TableState::Dealt);
    showHistoryNote();
}

// A store that cannot be written stops the end where it fails: the table is put away, but the
// challenge still runs, so closing the game tries to save its progress again.
void TablePlay::endChallenge() {
    ChallengeState& s = m_state;
    const QString registryError = stringsText(text::kRegistryError);

    recordLeavingQuestion(false);
    clearChallengeTable(s);
    m_view.stopRotation();
    putTable(TableState::Idle);
    m_view.requestRepaint();

    if (s.practiceRound) {
        // Nothing of a practice round is saved, and it finishes no level.
        finishChallengeEnd(s);
        returnToIdle();
        m_view.announce(playText(text::kPracticeEnded));
        showHistoryNote();
        return;
    }
    if (!SaveStatus(s, m_store)) {
        showHistoryNote();
        m_view.showMessage(registryError, MessageKind::Warning);
        return;
    }
    bookEndOfChallenge(s);
    if (!SaveProfile(s, s.currentProfile, m_store)) {
        showHistoryNote();
        m_view.showMessage(registryError, MessageKind::Warning);
        return;
    }
    finishChallengeEnd(s);
    returnToIdle();
    m_view.announce(playText(text::kChallengeEnded));
    showHistoryNote();
    if (s.allLevelsDone) {
        m_view.announce(playText(text::kAllLevelsComplete));
        m_view.showMessage(playText(text::kAllLevelsComplete), MessageKind::Information);
        s.allLevelsDone = false;
    }
}

// The end of a challenge after its progress was saved: the menu, the picture and the status
// bar of an idle window.
void TablePlay::returnToIdle() {
    lockChallengeMenu(false);
    m_view.showControl(control::kRotatingPicture, false);
    m_view.setStatusPaneText(TableView::kLevelPane, stringsText(text::kWelcome));
    m_view.requestRepaint();
}

void TablePlay::recordLeavingQuestion(bool leftWithNext) {
    m_leavingQuestion = true;
    m_history.questionLeft(m_state, leftWithNext);
    m_leavingQuestion = false;
}
