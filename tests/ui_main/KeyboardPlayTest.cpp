// Playing the main window with the keyboard: each key clicks its button, and only while the
// button is on offer.
#include "core/state/ChallengeState.h"
#include "resources/ResourceIds.h"
#include "support/ChallengeTable.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace play;

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Keys of the buttons on the main row and on the keypad.
const std::map<int, std::vector<Key>> kKeys = {
    {control::kNumber1, {{Qt::Key_1, Qt::NoModifier}, {Qt::Key_1, Qt::KeypadModifier}}},
    {control::kNumber2, {{Qt::Key_2, Qt::NoModifier}, {Qt::Key_2, Qt::KeypadModifier}}},
    {control::kNumber3, {{Qt::Key_3, Qt::NoModifier}, {Qt::Key_3, Qt::KeypadModifier}}},
    {control::kNumber4, {{Qt::Key_4, Qt::NoModifier}, {Qt::Key_4, Qt::KeypadModifier}}},
    {control::kStepResult1, {{Qt::Key_5, Qt::NoModifier}, {Qt::Key_5, Qt::KeypadModifier}}},
    {control::kStepResult2, {{Qt::Key_6, Qt::NoModifier}, {Qt::Key_6, Qt::KeypadModifier}}},
    {control::kPlus, {{Qt::Key_Plus, Qt::ShiftModifier}, {Qt::Key_Plus, Qt::KeypadModifier}}},
    {control::kMinus, {{Qt::Key_Minus, Qt::NoModifier}, {Qt::Key_Minus, Qt::KeypadModifier}}},
    {control::kTimes,
     {{Qt::Key_Asterisk, Qt::ShiftModifier},
      {Qt::Key_Asterisk, Qt::KeypadModifier},
      {Qt::Key_X, Qt::NoModifier}}},
    {control::kDivide, {{Qt::Key_Slash, Qt::NoModifier}, {Qt::Key_Slash, Qt::KeypadModifier}}},
    {control::kNext,
     {{Qt::Key_Return, Qt::NoModifier},
      {Qt::Key_Enter, Qt::KeypadModifier},
      {Qt::Key_Space, Qt::NoModifier}}},
    {control::kEnd, {{Qt::Key_F4, Qt::NoModifier}}},
};

class KeyboardPlayTest : public PlayedWindow {
protected:
    // Records the buttons clicked, by key or otherwise.
    void watchClicks() {
        for (const auto& [id, keys] : kKeys)
            QObject::connect(window->buttonControl(id), &QPushButton::clicked, window.get(),
                             [this, id = id] { clicked.push_back(id); });
    }
    void press(const Key& k) { QTest::keyClick(window.get(), k.key, k.modifiers); }

    std::vector<int> clicked;
};

}  // namespace

// A whole question played with each key variant in turn, then the next question with Enter
// or Space: every key clicks exactly its button.
TEST_F(KeyboardPlayTest, everyKeyClicksItsButton) {
    for (std::size_t variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        game.state = ChallengeState{};
        dealOnly({1, 3, 4, 6});
        ASSERT_FALSE(HasFatalFailure());
        clicked.clear();
        watchClicks();
        // 6 / (1 - 3 / 4), with × taking its turn through 4 × 6 / 1 on the way back.
        const std::array<int, 4> card = game.state.card;
        const std::vector<int> buttons = {
            cardButton(card, 3), control::kDivide, cardButton(card, 4),
            cardButton(card, 1), control::kMinus,  control::kStepResult1,
            cardButton(card, 6), control::kDivide, control::kStepResult2};
        for (const int id : buttons) {
            const std::vector<Key>& keys = kKeys.at(id);
            press(keys[variant % keys.size()]);
        }
        EXPECT_EQ(clicked, buttons);
        EXPECT_EQ(game.state.answerState, 1);
        clicked.clear();
        click(control::kReset);
        clicked.clear();
        const std::vector<int> more = {cardButton(card, 4),   control::kTimes, cardButton(card, 6),
                                       control::kStepResult1, control::kPlus,  cardButton(card, 1),
                                       control::kStepResult2, control::kMinus, cardButton(card, 3)};
        for (const int id : more) {
            const std::vector<Key>& keys = kKeys.at(id);
            press(keys[variant % keys.size()]);
        }
        EXPECT_EQ(clicked, more);
        clicked.clear();
        const std::vector<Key>& next = kKeys.at(control::kNext);
        press(next[variant]);
        EXPECT_EQ(clicked, std::vector<int>{control::kNext});
        window.reset();
    }
}

// A key whose button is disabled or hidden does nothing; Escape leaves the window open.
TEST_F(KeyboardPlayTest, keysOfButtonsNotOnOfferDoNothing) {
    std::array<QString, 3> texts = {defaultFlagText(0), defaultFlagText(1), defaultFlagText(2)};
    seedStore(0, 0, texts);
    openWindow();
    watchClicks();
    for (const auto& [id, keys] : kKeys)
        for (const Key& k : keys) press(k);  // idle: every button hidden
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(game.state.challengeRunning);

    window->commandAction(command::kStartChallenge)->trigger();
    for (const int id : {control::kStepResult1, control::kStepResult2, control::kPlus,
                         control::kMinus, control::kTimes, control::kDivide})
        for (const Key& k : kKeys.at(id)) press(k);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(game.state.operandCount, 0);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

// Each button's tooltip names its key.
TEST_F(KeyboardPlayTest, tooltipsNameTheKeys) {
    openWindow();
    const std::map<int, QString> tips = {
        {control::kNumber1, "1"},     {control::kNumber4, "4"}, {control::kStepResult1, "5"},
        {control::kStepResult2, "6"}, {control::kPlus, "+"},    {control::kMinus, "-"},
        {control::kTimes, "* 或 x"},  {control::kDivide, "/"},  {control::kNext, "Enter 或空格"},
        {control::kEnd, "F4"},
    };
    for (const auto& [id, key] : tips)
        EXPECT_EQ(window->control(id)->toolTip(), QStringLiteral("快捷键：") + key) << id;
}

// F4 ends a running challenge as 结束 does, its progress saved; Alt+F4 is not it.
TEST_F(KeyboardPlayTest, f4EndsTheChallenge) {
    dealOnly({1, 3, 4, 6});
    ASSERT_FALSE(HasFatalFailure());
    watchClicks();
    press({Qt::Key_F4, Qt::AltModifier});
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(game.state.challengeRunning);
    press({Qt::Key_F4, Qt::NoModifier});
    EXPECT_EQ(clicked, std::vector<int>{control::kEnd});
    EXPECT_FALSE(game.state.challengeRunning);
    EXPECT_FALSE(window->control(control::kEnd)->isVisible());
    EXPECT_TRUE(window->isVisible());
}
