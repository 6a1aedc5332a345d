#include "PortraitLooks.h"

namespace {

const QColor kFair(250, 222, 196);
const QColor kLight(240, 204, 170);
const QColor kTan(214, 164, 120);
const QColor kWeathered(226, 176, 136);
const QColor kDeep(112, 72, 48);

// clang-format off
const PortraitLook kLooks[] = {
    // Orlantis: an old king of the table, silver-haired and bearded, in a purple robe.
    {{255, 196, 120}, {214, 96, 60}, Backdrop::Rays, kLight, {214, 214, 220}, Hair::ShortNeat,
     Headwear::GoldCirclet, {96, 40, 128}, {236, 190, 60}, {70, 90, 140},
     true, true, false, false, false, false},
    // Brevarre: a knight with the visor up and a red plume.
    {{120, 170, 230}, {40, 80, 150}, Backdrop::Banner, kTan, {90, 60, 40}, Hair::Covered,
     Headwear::Helmet, {176, 186, 200}, {196, 36, 44}, {70, 50, 30},
     false, true, false, false, false, false},
    // Cindrel: a young woman with long red hair and freckles.
    {{255, 214, 226}, {236, 150, 186}, Backdrop::Sparkles, kFair, {204, 82, 34}, Hair::LongWavy,
     Headwear::None, {60, 150, 90}, {240, 220, 140}, {50, 130, 80},
     false, false, false, true, false, true},
    // Dunmoor: a stout man of the moors with a great brown beard.
    {{190, 206, 170}, {104, 122, 90}, Backdrop::Hills, kWeathered, {122, 62, 28}, Hair::ShortNeat,
     Headwear::None, {130, 90, 50}, {80, 120, 60}, {60, 40, 20},
     true, true, false, false, false, false},
    // Elvaster: a fair elf with long golden hair and a silver circlet.
    {{170, 226, 210}, {40, 120, 110}, Backdrop::Leaves, kFair, {244, 214, 120}, Hair::LongStraight,
     Headwear::SilverCirclet, {30, 120, 130}, {220, 230, 235}, {40, 140, 120},
     false, false, false, false, true, false},
    // Fenwise: a learned lady with spectacles and her hair up in a bun.
    {{236, 214, 180}, {166, 120, 80}, Backdrop::Books, kLight, {150, 150, 160}, Hair::Bun,
     Headwear::None, {140, 110, 180}, {250, 246, 236}, {90, 70, 50},
     false, false, true, true, false, false},
    // Gantrel: a cheerful lad in a cap and an orange jacket.
    {{190, 226, 255}, {100, 170, 240}, Backdrop::Clouds, kTan, {40, 34, 30}, Hair::Spiky,
     Headwear::Cap, {236, 120, 40}, {40, 70, 140}, {60, 40, 20},
     false, false, false, false, false, false},
    // Hollisk: a night traveller in a deep blue hood with a silver clasp.
    {{60, 60, 120}, {16, 18, 50}, Backdrop::Stars, kDeep, {30, 24, 24}, Hair::Covered,
     Headwear::Hood, {40, 50, 110}, {200, 206, 220}, {230, 180, 60},
     false, true, false, false, false, false},
    // Ivarra: a dark-braided woman with a flower in her hair and golden earrings.
    {{255, 236, 150}, {240, 170, 60}, Backdrop::Petals, kTan, {36, 28, 30}, Hair::Braid,
     Headwear::Flower, {180, 30, 60}, {250, 210, 90}, {60, 40, 30},
     false, false, false, true, false, false},
};
// clang-format on

}  // namespace

const PortraitLook& portraitLook(int profile) {
    return kLooks[profile];
}
