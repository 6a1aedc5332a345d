#include "core/store/ProgressStore.h"

#include "core/profiles/ProfileTable.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>

namespace {

const std::array<QString, kLevelCount> kFlagNames = {
    QStringLiteral("FlagEasy"), QStringLiteral("FlagMid"), QStringLiteral("FlagDif")};
const QString kStatusName = QStringLiteral("FlagStatus");

// A stored text counts up to its first zero character, as the game has always read it.
// Nothing when the store could not be read; a missing value reads as an empty text.
std::optional<QString> readText(KeyValueStore& kv, const QString& key, const QString& name) {
    const KeyValueStore::Value value = kv.findValue(key, name);
    if (value.found == KeyValueStore::Found::Unreadable) return std::nullopt;
    const qsizetype zero = value.data.indexOf(QChar(u'\0'));
    return zero < 0 ? value.data : value.data.left(zero);
}

bool isProgressText(const QString& text, int level) {
    if (text.size() != levelSize(level)) return false;
    for (const QChar c : text)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
    return true;
}

// Only full texts of '0' and '1' are progress; anything else (missing, cut short, altered by
// hand) reads as the untouched level rather than as solved questions. A text that could not
// be read is nothing: it must never be replaced by the default and saved over the real one.
std::optional<QString> readProgressText(KeyValueStore& kv, const QString& key, int level) {
    const auto text = readText(kv, key, kFlagNames[static_cast<std::size_t>(level)]);
    if (!text) return std::nullopt;
    return isProgressText(*text, level) ? *text : defaultFlagText(level);
}

// Stops at the first value that could not be written: the key then counts as one that could
// not be opened.
bool writeProgressTexts(KeyValueStore& kv, const QString& key,
                        const std::array<QString, kLevelCount>& texts) {
    for (int level = 0; level < kLevelCount; ++level)
        if (!kv.writeValue(key, kFlagNames[static_cast<std::size_t>(level)],
                           texts[static_cast<std::size_t>(level)]))
            return false;
    return true;
}

std::array<QString, kLevelCount> defaultTexts() {
    return {defaultFlagText(0), defaultFlagText(1), defaultFlagText(2)};
}

std::array<QString, kLevelCount> textsOf(const ProfileProgress& p) {
    return {p.flagEasy, p.flagMid, p.flagDif};
}

// atol: leading white space, an optional sign, then digits; 0 when there are none. Values
// too large for a status saturate, which the range check then rejects.
long statusNumber(const QByteArray& text) {
    constexpr long kLimit = 1000000000L;
    qsizetype i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    long sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(kLimit, value * 10 + (text[i] - '0'));
    return sign * value;
}

}  // namespace

QString profileKeyPath(int profile) {
    return QStringLiteral("Software\\Zorbanix\\") + profileInfo(profile).code;
}

QString statusKeyPath() {
    return QStringLiteral("Software\\Zorbanix\\STATUS");
}

QString defaultFlagText(int level) {
    return QString(levelSize(level), QLatin1Char('1'));
}

bool firstStart(ChallengeState& s, KeyValueStore& kv) {
    const KeyValueStore::Found status = kv.findKey(statusKeyPath());
    s.statusUnread = status == KeyValueStore::Found::Unreadable;
    if (status == KeyValueStore::Found::Unreadable) return false;
    if (status == KeyValueStore::Found::Present) return true;
    // All or nothing: a start cut short leaves no STATUS key, so the next start is a first
    // start again.
    return kv.writeTogether([&kv] {
        if (kv.createOrOpen(statusKeyPath()) == KeyValueStore::Opened::Failed) return false;
        if (!kv.writeValue(statusKeyPath(), kStatusName, QStringLiteral("00"))) return false;
        const QString key = profileKeyPath(0);
        const KeyValueStore::Opened opened = kv.createOrOpen(key);
        if (opened == KeyValueStore::Opened::Failed) return false;
        return opened == KeyValueStore::Opened::Existing ||
               writeProgressTexts(kv, key, defaultTexts());
    });
}

bool LoadStatus(ChallengeState& s, KeyValueStore& kv) {
    s.statusUnread = true;
    const KeyValueStore::Found status = kv.findKey(statusKeyPath());
    if (status != KeyValueStore::Found::Present) {
        s.statusUnread = status != KeyValueStore::Found::Missing;
        return !s.statusUnread;
    }
    const auto text = readText(kv, statusKeyPath(), kStatusName);
    if (!text) return false;
    s.statusUnread = false;
    const long v = statusNumber(text->toLocal8Bit());
    const long profile = v / 10;
    const long level = v - 10 * (v / 10);
    const bool known = profile >= 0 && profile < kProfileCount && level >= 0 && level < kLevelCount;
    s.currentProfile = known ? static_cast<int>(profile) : 0;
    s.currentLevel = known ? static_cast<int>(level) : 0;
    return true;
}

bool LoadProfile(ChallengeState& s, int profile, KeyValueStore& kv) {
    const QString key = profileKeyPath(profile);
    const KeyValueStore::Opened opened = kv.createOrOpen(key);
    if (opened == KeyValueStore::Opened::Failed) return false;
    std::array<QString, kLevelCount> texts = defaultTexts();
    if (opened == KeyValueStore::Opened::Existing) {
        for (int level = 0; level < kLevelCount; ++level) {
            auto text = readProgressText(kv, key, level);
            if (!text) return false;
            texts[static_cast<std::size_t>(level)] = *text;
        }
    }
    ProfileProgress& p = s.progress[static_cast<std::size_t>(profile)];
    for (int level = 0; level < kLevelCount; ++level)
        p.flag(level) = texts[static_cast<std::size_t>(level)];
    if (opened == KeyValueStore::Opened::Created && !writeProgressTexts(kv, key, textsOf(p)))
        return false;
    for (int level = 0; level < kLevelCount; ++level) {
        p.left(level) = CountOnes(p.flag(level));
        s.currentLeft(level) = p.left(level);
    }
    return true;
}

bool retryUnreadStatus(ChallengeState& s, KeyValueStore& kv) {
    return !s.statusUnread || (firstStart(s, kv) && LoadStatus(s, kv));
}

bool SaveProfile(ChallengeState& s, int profile, KeyValueStore& kv) {
    if (s.statusUnread) return true;
    const QString key = profileKeyPath(profile);
    if (kv.createOrOpen(key) == KeyValueStore::Opened::Failed) return false;
    // Also into a key made just now (deleted while the game ran): the progress is kept.
    return writeProgressTexts(kv, key, textsOf(s.progress[static_cast<std::size_t>(profile)]));
}

bool SaveStatus(ChallengeState& s, KeyValueStore& kv) {
    s.statusText = QString::number(s.currentProfile) + QString::number(s.currentLevel);
    if (s.statusUnread) return true;
    if (kv.createOrOpen(statusKeyPath()) == KeyValueStore::Opened::Failed) return false;
    return kv.writeValue(statusKeyPath(), kStatusName, s.statusText);
}

bool ResetLevel(ChallengeState& s, int profile, int level, KeyValueStore& kv) {
    ProfileProgress& p = s.progress[static_cast<std::size_t>(profile)];
    p.flag(level) = defaultFlagText(level);
    p.left(level) = levelSize(level);
    s.currentLeft(level) = levelSize(level);
    const QString key = profileKeyPath(profile);
    return kv.createOrOpen(key) != KeyValueStore::Opened::Failed &&
           kv.writeValue(key, kFlagNames[static_cast<std::size_t>(level)], p.flag(level));
}

bool ResetProfile(ChallengeState& s, int profile, KeyValueStore& kv) {
    ProfileProgress& p = s.progress[static_cast<std::size_t>(profile)];
    for (int level = 0; level < kLevelCount; ++level) p.flag(level) = defaultFlagText(level);
    const QString key = profileKeyPath(profile);
    if (kv.createOrOpen(key) == KeyValueStore::Opened::Failed) return false;
    return writeProgressTexts(kv, key, textsOf(p));
}

std::optional<std::array<int, 3>> ReadProfileCounts(int profile, KeyValueStore& kv) {
    const QString key = profileKeyPath(profile);
    const KeyValueStore::Opened opened = kv.createOrOpen(key);
    if (opened == KeyValueStore::Opened::Failed) return std::nullopt;
    if (opened == KeyValueStore::Opened::Created && !writeProgressTexts(kv, key, defaultTexts()))
        return std::nullopt;
    std::array<int, 3> counts{};
    for (int level = 0; level < kLevelCount; ++level) {
        const auto text = opened == KeyValueStore::Opened::Created
                              ? std::optional<QString>(defaultFlagText(level))
                              : readProgressText(kv, key, level);
        if (!text) return std::nullopt;
        counts[static_cast<std::size_t>(level)] = CountOnes(*text);
    }
    return counts;
}
