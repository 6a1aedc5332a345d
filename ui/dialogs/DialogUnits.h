#pragma once

#include <QFont>
#include <QRect>

// Dialog units of a template font, as dialog templates measure positions: a horizontal unit
// is a quarter of the font's average character width, a vertical unit an eighth of its
// character height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int avgCharWidth() const { return m_avgCharWidth; }
    int charHeight() const { return m_charHeight; }

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(int x, int y, int w, int h) const;

    // The system's user-interface font at the template's point size, with a CJK sans-serif
    // font for the Chinese texts.
    static QFont templateFont(int points);

private:
    int m_avgCharWidth;
    int m_charHeight;
};
