#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

// The game's own settings, beside those the challenge keeps: the bank's passphrase, whether the
// status bar shows the thinking time, the language to start in and the last timed round chosen.
// They live in one file, Zorbanix.ini in the user's configuration folder
// (~/.config/Zorbanix/Zorbanix.ini, or below $XDG_CONFIG_HOME), opened once. Settings an earlier
// version kept in Zorbanix.conf beside it are carried over on opening, a value already in
// Zorbanix.ini winning, and that file is removed. A change is written to the file at once. Nothing
// in the file's place stalls the game (see SettingsPlace.h): the settings are then their defaults,
// and a change that cannot be saved is said on standard error and holds until the game ends.
class GameSettings {
public:
    // The player's choice of language: the system's, or one the game speaks. Read at start.
    enum class Language { System = 0, Chinese = 1, English = 2 };

    GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // The passphrase that opens the bank: "61739584", the shipped one, while none is set.
    QByteArray bankKey() const;

    // Off until the player turns it on.
    bool showsThinkingClock() const;
    // False when the change could not be saved.
    bool setShowsThinkingClock(bool shown);

    Language language() const;
    bool setLanguage(Language language);

    // The last choice of a timed round: its level (0 to 2) and its length in minutes (1, 3 or
    // 5); level 0 and 3 minutes until one is made, and in place of a value out of range.
    struct TimedRoundChoice {
        int level = 0;
        int minutes = 3;
        friend bool operator==(const TimedRoundChoice&, const TimedRoundChoice&) = default;
    };
    TimedRoundChoice timedRoundChoice() const;
    bool setTimedRoundChoice(TimedRoundChoice choice);

    // Where the settings are kept.
    QString fileName() const { return m_file->fileName(); }

private:
    std::unique_ptr<QSettings> m_file;
};
