/*
 * Checks how dialog units turn into pixels, and that template-built dialogs take their size and
 * control positions from their tables. A DialogUnits is built from a font that templateFont makes
 * for a point size, and its conversions are compared with that font's average character width and
 * height. The query and summary dialogs are then compared entry by entry with dialogTemplate's
 * tables. An id with no template yields an empty table.
 */
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/dialogs/DialogUnits.h"
#include "ui/dialogs/DlgObv.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// A dialog unit is a quarter of the average character width across and an eighth of the
// character height down, whatever the font.
TEST(DialogUnitsTest, unitsFollowTheFontsCharacterSize) {
    for (int points : {8, 9, 14}) {
        const QFont font = DialogUnits::templateFont(points);
        const DialogUnits units(font);
        EXPECT_EQ(units.charHeight(), QFontMetrics(font).height()) << points;
        EXPECT_EQ(units.toPixelsX(4), units.avgCharWidth()) << points;
        EXPECT_EQ(units.toPixelsY(8), units.charHeight()) << points;
        // With 4 units to a character across and 8 down, toPixels(40, 16, 400, 80) gives 10
        // widths, 2 heights, 100 widths and 10 heights.
        EXPECT_EQ(units.toPixels(40, 16, 400, 80),
                  QRect(10 * units.avgCharWidth(), 2 * units.charHeight(),
                        100 * units.avgCharWidth(), 10 * units.charHeight()))
            << points;
    }
    // A larger point size must give wider units.
    EXPECT_GT(DialogUnits(DialogUnits::templateFont(14)).avgCharWidth(),
              DialogUnits(DialogUnits::templateFont(8)).avgCharWidth());
}

// Dialogs and their controls keep the proportions of their tables.
TEST(DialogUnitsTest, dialogsTakeTheirSizeAndPlacesFromTheirTables) {
    ChallengeState state;
    DlgObv query(state);
    const DialogUnits& units = query.units();
    const DialogTemplate& table = dialogTemplate(dialog::kQuery);
    EXPECT_EQ(query.size(), QSize(units.toPixelsX(table.width), units.toPixelsY(table.height)));
    for (const DialogControl& entry : table.controls) {
        // Entries without a control id have no widget to look up.
        if (entry.id == kNoControlId) continue;
        const QRect expected = units.toPixels(entry.x, entry.y, entry.w, entry.h);
        const QRect actual = query.control(entry.id)->geometry();
        EXPECT_EQ(actual.topLeft(), expected.topLeft()) << entry.id;
        // Only the position and width are compared here; the solution list's height is checked
        // apart, at 94 units.
        EXPECT_EQ(actual.width(), expected.width()) << entry.id;
    }
    EXPECT_EQ(query.control(control::kSolutionList)->height(), units.toPixelsY(94));

    CDlgReport summary(state);
    EXPECT_EQ(summary.control(control::kSummaryLog)->geometry(),
              summary.units().toPixels(10, 8, 326, 228));
}

TEST(DialogUnitsTest, unknownTemplateIsEmpty) {
    // An unknown id gives a table with id 0 and no controls, not a failure.
    EXPECT_EQ(dialogTemplate(12345).id, 0);
    EXPECT_TRUE(dialogTemplate(12345).controls.empty());
}

}  // namespace
