/*
 * Reads and writes the game's settings through one settings file. Each setting is named by an
 * Entry holding its key and fallback, so an unset value reads as its default. On opening, keys
 * from the native-format settings file of the same organisation and application are copied over
 * under a mutex, without overwriting keys already present. Getters check what they read and fall
 * back to defaults; setters return what saving reported.
 */
#include "core/settings/GameSettings.h"

#include "core/bank/PuzzleBank.h"
#include "core/settings/SettingsPlace.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

const QString kOrganisation = QStringLiteral("Zorbanix");
const QString kApplication = QStringLiteral("Zorbanix");

// Each setting's key in the file and its value while none is set.
struct Entry {
    const char* key;
    const char* fallback;
};
constexpr Entry kBankKey = {"bank/key", kDefaultBankKey};
constexpr Entry kShowClock = {"play/showClock", "false"};
constexpr Entry kLanguage = {"interface/language", "system"};
constexpr Entry kTimedLevel = {"timed/level", "0"};
constexpr Entry kTimedMinutes = {"timed/minutes", "3"};
// The lengths a timed round is offered in.
constexpr std::array<int, 3> kTimedMinuteChoices = {1, 3, 5};

// The language values in the order of GameSettings::Language.
constexpr std::array<const char*, 3> kLanguageValues = {"system", "zh", "en"};

// Two settings objects opened at once (a test's, the game's) carry over one file once.
QMutex carryOverMutex;

void carryOverOldFile(QSettings& settings) {
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    // There is nothing to carry over when both objects name the same file or the old file does not
    // exist.
    if (old.fileName() == settings.fileName() || !QFileInfo(old.fileName()).isFile()) return;
    for (const QString& key : old.allKeys()) {
        if (!settings.contains(key)) settings.setValue(key, old.value(key));
    }
    // Synced before the status check, so that the status reflects whether the copied values were
    // written.
    settings.sync();
    // Kept when the values could not be written, so that none is lost.
    if (settings.status() == QSettings::NoError) QFile::remove(old.fileName());
}

QVariant read(const QSettings& file, const Entry& entry) {
    return file.value(QLatin1String(entry.key), QLatin1String(entry.fallback));
}

bool write(QSettings& file, const Entry& entry, const QVariant& value) {
    const QString key = QLatin1String(entry.key);
    file.setValue(key, value);
    // The result is whatever saveSetting reports for this key.
    return saveSetting(file, key);
}

}  // namespace

GameSettings::GameSettings() : m_file(openSettingsFile(kOrganisation, kApplication)) {
    const QMutexLocker lock(&carryOverMutex);
    carryOverOldFile(*m_file);
}

QByteArray GameSettings::bankKey() const {
    return read(*m_file, kBankKey).toString().toUtf8();
}

bool GameSettings::showsThinkingClock() const {
    return read(*m_file, kShowClock).toBool();
}

bool GameSettings::setShowsThinkingClock(bool shown) {
    return write(*m_file, kShowClock, shown);
}

GameSettings::Language GameSettings::language() const {
    const QString value = read(*m_file, kLanguage).toString();
    // The index in kLanguageValues is the enum's value; an unknown word reads as System.
    for (std::size_t i = 0; i < kLanguageValues.size(); ++i)
        if (value == QLatin1String(kLanguageValues[i])) return static_cast<Language>(i);
    return Language::System;
}

bool GameSettings::setLanguage(Language language) {
    return write(*m_file, kLanguage,
                 QString::fromLatin1(kLanguageValues[static_cast<std::size_t>(language)]));
}

GameSettings::TimedRoundChoice GameSettings::timedRoundChoice() const {
    TimedRoundChoice choice;
    bool ok = false;
    const int level = read(*m_file, kTimedLevel).toInt(&ok);
    // A value that is not a number, or is out of range, keeps the default: level 0 or 3 minutes.
    if (ok && level >= 0 && level < 3) choice.level = level;
    const int minutes = read(*m_file, kTimedMinutes).toInt(&ok);
    if (ok && std::find(kTimedMinuteChoices.begin(), kTimedMinuteChoices.end(), minutes) !=
                  kTimedMinuteChoices.end())
        choice.minutes = minutes;
    return choice;
}

bool GameSettings::setTimedRoundChoice(TimedRoundChoice choice) {
    // Both writes happen even if the first fails, and the result is true only when both were
    // saved.
    const bool level = write(*m_file, kTimedLevel, choice.level);
    return write(*m_file, kTimedMinutes, choice.minutes) && level;
}
