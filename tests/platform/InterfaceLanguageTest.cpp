// The game follows the system's interface language: English only when the first language of
// the environment that it knows is English; Chinese for the C locale and everything else.
#include "platform/InterfaceLanguage.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// One environment, as variable names and values, and the language the game must pick for it.
struct Case {
    std::map<std::string, QString> environment;
    InterfaceLanguage expected;
};

InterfaceLanguage languageOf(const std::map<std::string, QString>& environment) {
    // Hands the lookup the map in place of the real environment; a name not in the map reads as an
    // empty QString, as an unset variable would.
    return systemInterfaceLanguage([&environment](const char* name) {
        const auto it = environment.find(name);
        return it == environment.end() ? QString() : it->second;
    });
}

TEST(InterfaceLanguage, firstKnownLanguageOfTheEnvironmentDecides) {
    using L = InterfaceLanguage;
    // LC_ALL=POSIX beside LANG=en_US expects Chinese, while LANGUAGE=de:fr beside LANG=en_US
    // expects English, so languages the game does not know are passed over.
    const Case cases[] = {
        {{}, L::Chinese},
        {{{"LANG", "C"}}, L::Chinese},
        {{{"LANG", "C.UTF-8"}}, L::Chinese},
        {{{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, L::Chinese},
        {{{"LANG", "en_GB.UTF-8"}}, L::English},
        {{{"LANG", "zh_CN.UTF-8"}}, L::Chinese},
        {{{"LANG", "de_DE.UTF-8"}}, L::Chinese},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, L::English},
        {{{"LC_ALL", "zh_TW.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, L::Chinese},
        {{{"LANGUAGE", "fr:en_GB:zh"}, {"LANG", "zh_CN.UTF-8"}}, L::English},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, L::English},
        {{{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US.UTF-8"}}, L::Chinese},
        {{{"LANGUAGE", "en@quot"}, {"LC_ALL", "C"}}, L::English},
    };
    for (const Case& c : cases) {
        std::string described;
        // Lists the environment as "NAME=value " pairs, in the map's alphabetical order, so a
        // failing case shows which environment it was.
        for (const auto& [name, value] : c.environment)
            described += name + "=" + value.toStdString() + " ";
        EXPECT_EQ(languageOf(c.environment), c.expected) << described;
    }
}

}  // namespace
