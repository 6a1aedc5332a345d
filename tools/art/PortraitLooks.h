#pragma once

#include <QColor>

enum class Hair { ShortNeat, LongStraight, LongWavy, Bun, Spiky, Braid, Covered };
enum class Headwear { None, GoldCirclet, SilverCirclet, Helmet, Cap, Hood, Flower };
enum class Backdrop { Rays, Leaves, Sparkles, Hills, Books, Clouds, Stars, Petals, Banner };

// How one profile looks in its portrait.
struct PortraitLook {
    QColor skyTop;
    QColor skyBottom;
    Backdrop backdrop;
    QColor skin;
    QColor hairColour;
    Hair hair;
    Headwear headwear;
    QColor clothes;
    QColor clothesTrim;
    QColor eyes;
    bool beard;
    bool moustache;
    bool glasses;
    bool earrings;
    bool pointedEars;
    bool freckles;
};

// Orlantis, Brevarre, Cindrel, Dunmoor, Elvaster, Fenwise, Gantrel, Hollisk, Ivarra.
const PortraitLook& portraitLook(int profile);
