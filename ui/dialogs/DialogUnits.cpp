#include "ui/dialogs/DialogUnits.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {
// a*b/c rounded to nearest, as dialog-unit mapping rounds.
int mulDiv(int a, int b, int c) {
    return (a * b + c / 2) / c;
}
}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average is taken over the 52 Latin letters and rounded like the system's own.
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    m_avgCharWidth = (alphabetWidth / 26 + 1) / 2;
    m_charHeight = metrics.height();
}

int DialogUnits::toPixelsX(int units) const {
    return mulDiv(units, m_avgCharWidth, 4);
}

int DialogUnits::toPixelsY(int units) const {
    return mulDiv(units, m_charHeight, 8);
}

QRect DialogUnits::toPixels(int x, int y, int w, int h) const {
    return QRect(toPixelsX(x), toPixelsY(y), toPixelsX(w), toPixelsY(h));
}

QFont DialogUnits::templateFont(int points) {
    QFont font = QApplication::font();
    // The resolved family: a generic name such as "Sans Serif" would not take part in the
    // glyph fallback.
    font.setFamilies({QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("Droid Sans Fallback"), QStringLiteral("AR PL UMing CN")});
    font.setPointSize(points);
    return font;
}
