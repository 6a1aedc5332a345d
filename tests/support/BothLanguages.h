#pragma once

#include "support/EnglishInterface.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A test of the game run once in Chinese and once in English: the parameter says English.
class GameInBothLanguages : public ::testing::TestWithParam<bool> {
protected:
    GameInBothLanguages() {
        if (GetParam()) english.emplace();
    }
    TempDataHome home;
    TestGame game;
    std::optional<EnglishInterface> english;
};

// The name of a case, after its language.
inline std::string languageName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "English" : "Chinese";
}
