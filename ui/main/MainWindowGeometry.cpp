/*
 * Places the main window on its screen and computes every control's rectangle from the client
 * size. LayoutMetrics turns the client width and height into named lengths using integer division.
 * Its x, y and size turn the layout table's symbolic positions and sizes into pixels.
 * mainWindowControlRects runs each placement of mainWindowLayout through a single LayoutMetrics.
 * The remaining functions derive the window rectangle from the screen height, the logo square, and
 * the status bar pane widths.
 */
#include "ui/main/MainWindowGeometry.h"

#include "resources/MainWindowLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The named quantities of the layout table for one client size.
class LayoutMetrics {
public:
    // For an 800 × 600 client: a = 40, c = 100, hc = 120, hb = 50, g = 15, and hs = 45 (0.9 × 50).
    LayoutMetrics(int w, int h)
        : W(w),
          a(w / 20),
          c(w / 8),
          hc(h / 5),
          hb(h / 12),
          g(h / 40),
          hs(static_cast<int>(0.9 * hb)) {
        // The rows stack downward, each one gap below the last. For 800 × 600 this gives y1 = 70,
        // y2 = 205 and y3 = 270. The step rows are r1 = 335, r2 = 395, r3 = 455 and r4 = 515, each
        // 0.9·hb + g below the one before; the truncation happens after the floating-point sum.
        y1 = hb + 20;
        y2 = y1 + hc + g;
        y3 = y2 + hb + g;
        r1 = y3 + hb + g;
        r2 = static_cast<int>(r1 + 0.9 * hb + g);
        r3 = static_cast<int>(r2 + 0.9 * hb + g);
        r4 = static_cast<int>(r3 + 0.9 * hb + g);
    }

    // Products with fractions are computed in floating point and truncated once. For w = 800,
    // Column2 is 140 + 50 = 190 and Column4 is 340 + 150 = 490.
    int x(LayoutX v) const {
        switch (v) {
            case LayoutX::Column1:
                return a;
            case LayoutX::Column2:
                return static_cast<int>((a + c) + 0.5 * c);
            case LayoutX::Column3:
                return a + 3 * c;
            case LayoutX::Column4:
                return static_cast<int>((3 * c + a) + 1.5 * c);
            case LayoutX::Column5:
                return static_cast<int>((a + 4 * c) + 1.8 * c);
            case LayoutX::ProgressLabel:
                return a + W / 5 + 5;
            case LayoutX::SolvedNowLabel:
                // W / 3.5 is a floating-point division: for W = 800 this is 40 + 160 + 228.57 +
                // 10, truncated to 438.
                return static_cast<int>((a + W / 5) + W / 3.5 + 10);
            case LayoutX::ProfileName:
                return static_cast<int>((a + 4 * c) + 1.8 * c + 0.2 * c);
            case LayoutX::RotatingPicture:
                return static_cast<int>((a + 4 * c) + 1.9 * c);
            case LayoutX::ResultPicture:
                return static_cast<int>((a + 4 * c) + 2.3 * c);
        }
        // Reached only for a value outside the enumerators.
        return 0;
    }

    int y(LayoutY v) const {
        switch (v) {
            case LayoutY::Top:
                return 10;
            case LayoutY::ProfileName:
                // This depends on the width (through c), not the height: for w = 800 it is 170.
                return static_cast<int>(1.5 * c + 20);
            case LayoutY::CardRow:
                return y1;
            case LayoutY::NumberRow:
                return y2;
            case LayoutY::OperatorRow:
                return y3;
            case LayoutY::StepRow1:
                return r1;
            case LayoutY::StepRow2:
                return r2;
            case LayoutY::StepRow3:
                return r3;
            case LayoutY::FormulaRow:
                return r4;
        }
        return 0;
    }

    int size(LayoutSize v) const {
        switch (v) {
            case LayoutSize::FifthWidth:
                return W / 5;
            case LayoutSize::ProgressWidth:
                return static_cast<int>(W / 3.5);
            case LayoutSize::Portrait:
                return static_cast<int>(1.5 * c);
            case LayoutSize::ProfileWidth:
                return static_cast<int>(1.5 * c * 0.9);
            case LayoutSize::Column:
                return c;
            case LayoutSize::StepText:
                return static_cast<int>(2 * c + 0.5 * c);
            case LayoutSize::Formula:
                return 4 * c;
            case LayoutSize::Rotating:
                return g + 2 * hb;
            case LayoutSize::CardHeight:
                return hc;
            case LayoutSize::RowHeight:
                return hb;
            case LayoutSize::StepHeight:
                return hs;
        }
        return 0;
    }

private:
    // The layout's sizes keep the one-letter names of the layout rules they come from.
    // NOLINTBEGIN(readability-identifier-naming)
    int W, a, c, hc, hb, g, hs;
    int y1, y2, y3, r1, r2, r3, r4;
    // NOLINTEND(readability-identifier-naming)
};

}  // namespace

// A widget with no screen, or a null widget, falls back to the primary screen. With no screen at
// all the size is empty.
QSize desktopSize(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// The size depends on the screen height alone. For 1920 × 1080 the window is 1088 × 872, placed at
// (416, 104).
QRect mainWindowRect(QSize desktop) {
    const int hs = desktop.height();
    const int width = static_cast<int>(1.1 * hs) - 100;
    const int height = static_cast<int>(0.9 * hs) - 100;
    return QRect(desktop.width() / 2 - width / 2, hs / 2 - height / 2, width, height);
}

// If two placements share an id, the later one overwrites the earlier in the map.
std::map<int, QRect> mainWindowControlRects(int clientWidth, int clientHeight) {
    const LayoutMetrics m(clientWidth, clientHeight);
    std::map<int, QRect> rects;
    for (const ControlPlacement& p : mainWindowLayout())
        rects[p.id] = QRect(m.x(p.x), m.y(p.y), m.size(p.width), m.size(p.height));
    return rects;
}

// For 800 × 600 the square starts at (280, 210) with a side of 240 (520 − 280). The top follows
// the height, but the side follows only the width.
QRect logoRect(int clientWidth, int clientHeight) {
    const int left = static_cast<int>(0.35 * clientWidth);
    const int side = static_cast<int>(0.65 * clientWidth) - left;
    return QRect(left, static_cast<int>(0.35 * clientHeight), side, side);
}

// For a client width of 800: c = 100, giving panes of 150 and 500, then 0 for the stretching pane.
std::vector<int> statusPaneWidths(int clientWidth) {
    const int c = clientWidth / 8;
    return {static_cast<int>(1.5 * c), 5 * c, 0};
}
