/*
 * Picks the game's font face by interface language, scaling Latin sizes.
 */
#include "ui/dialogs/GameFont.h"

#include "core/state/InterfaceLocale.h"
#include "platform/Fonts.h"

QFont gameFont(double pointSize) {
    return interfaceIsChinese() ? songtiFont(pointSize) : latinFont(pointSize * 0.9);
}
