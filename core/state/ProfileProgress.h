#pragma once

#include "core/state/Level.h"

#include <QString>

#include <array>

// One profile's progress in memory. The flag texts hold one character per question of the
// level in bank order: '1' unsolved, '0' solved. They stay empty until first loaded.
struct ProfileProgress {
    QString flagEasy, flagMid, flagDif;
    int leftEasy = 0, leftMid = 0, leftDif = 0;
    // Entry j: the level position of the j-th question of the challenge's pool.
    std::array<int, 598> poolIndexEasy{};
    std::array<int, 479> poolIndexMid{};
    std::array<int, 285> poolIndexDif{};
    int solvedNowEasy = 0, solvedNowMid = 0, solvedNowDif = 0;

    // The same fields addressed by level 0..2, for rules that are one loop over the levels.
    QString& flag(int level) { return level == 0 ? flagEasy : level == 1 ? flagMid : flagDif; }
    const QString& flag(int level) const {
        return level == 0 ? flagEasy : level == 1 ? flagMid : flagDif;
    }
    int& left(int level) { return level == 0 ? leftEasy : level == 1 ? leftMid : leftDif; }
    int& solvedNow(int level) {
        return level == 0 ? solvedNowEasy : level == 1 ? solvedNowMid : solvedNowDif;
    }
    int* poolIndex(int level) {
        return level == 0   ? poolIndexEasy.data()
               : level == 1 ? poolIndexMid.data()
                            : poolIndexDif.data();
    }
    const int* poolIndex(int level) const {
        return level == 0   ? poolIndexEasy.data()
               : level == 1 ? poolIndexMid.data()
                            : poolIndexDif.data();
    }
};
