#pragma once

#include "core/state/ChallengeState.h"
#include "core/store/KeyValueStore.h"

#include <array>
#include <optional>

// The registry operations of the progress store. Each returns false (or nothing) when a key
// can neither be created nor opened, or one of its values cannot be written; the caller
// shows "读写注册表错误! " itself.

// On a user's first start (no STATUS key yet; a store that cannot be read is a failure, not
// a first start): writes FlagStatus "00" and profile 0's default texts, all of them in one
// transaction or, on failure, none.
bool firstStart(ChallengeState& s, KeyValueStore& kv);
// Restores currentProfile and currentLevel from FlagStatus; false when the store could not be
// read (a missing STATUS key is no failure).
// When either cannot read the store, statusUnread is set: SaveStatus and SaveProfile then write
// nothing and report success, so that leaving the game never puts profile 0, level 0 or empty
// progress over what is saved.
bool LoadStatus(ChallengeState& s, KeyValueStore& kv);
// After a start that could not read the store: the first start and LoadStatus again, so that
// a challenge begins from the saved profile and level; true at once when nothing was unread.
// False while the store still cannot be read.
bool retryUnreadStatus(ChallengeState& s, KeyValueStore& kv);
bool LoadProfile(ChallengeState& s, int profile, KeyValueStore& kv);
bool SaveProfile(ChallengeState& s, int profile, KeyValueStore& kv);
bool SaveStatus(ChallengeState& s, KeyValueStore& kv);
bool ResetLevel(ChallengeState& s, int profile, int level, KeyValueStore& kv);
bool ResetProfile(ChallengeState& s, int profile, KeyValueStore& kv);
// Unsolved counts of the stored texts (Easy, Mid, Dif), without touching progress[profile].
std::optional<std::array<int, 3>> ReadProfileCounts(int profile, KeyValueStore& kv);

// The key of a profile, "Software\Zorbanix\" + its code, and of the status value.
QString profileKeyPath(int profile);
QString statusKeyPath();
// N characters '1'.
QString defaultFlagText(int level);
