#include "platform/Fonts.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

QStringList songtiFamilies() {
    return {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC")};
}

}  // namespace

QFont songtiFont(double pointSize) {
    QFont font;
    font.setFamilies(songtiFamilies());
    font.setPointSizeF(pointSize);
    return font;
}

QFont latinFont(double pointSize) {
    QFont font;
    // DejaVu comes with the game's package; Noto Sans where a system has it instead.
    font.setFamilies(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")} +
                     songtiFamilies());
    font.setPointSizeF(pointSize);
    return font;
}

// fontconfig makes its configuration once, whichever thread asks first; a second thread that
// asks meanwhile makes its own and keeps the one that was first.
FontConfigurationPreload::FontConfigurationPreload() : m_loading([] { FcInit(); }) {}

FontConfigurationPreload::~FontConfigurationPreload() {
    m_loading.join();
}
