// On a desktop with a dark palette the main window and the summary keep the light face their
// fixed text colours were chosen for.

#include "core/state/ChallengeState.h"
#include "resources/ResourceIds.h"
#include "support/TableDirectory.h"
#include "support/TempDataHome.h"
#include "support/TestGame.h"
#include "ui/dialogs/CDlgReport.h"
#include "ui/main/CMyZorbanixApp.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A dark desktop palette as Fusion's dark variants have it: #353535 faces, white text.
QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    return dark;
}

double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a widget's text as drawn: the pixel farthest from the background (its top
// left corner) against that background.
double drawnContrast(QWidget* widget) {
    const QImage shot = widget->grab().toImage();
    const QColor background = shot.pixelColor(0, 0);
    double best = 1.0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            best = std::max(best, contrast(shot.pixelColor(x, y), background));
    return best;
}

class DarkPalette : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(darkPalette()); }
    void TearDown() override { QApplication::setPalette(m_old); }

    TempDataHome home;
    TableDirectory folder;
    TestGame game;

private:
    QPalette m_old = QApplication::palette();
};

}  // namespace

TEST_F(DarkPalette, theTablesBlueTextsStayReadable) {
    CMyZorbanixDlg dlg{game.services()};
    dlg.setDesktopSize(QSize(1280, 800));
    dlg.OnInitDialog(CMyZorbanixApp::startGame(dlg.game(), nullptr, &dlg));
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(239, 239, 239));
    for (const int id : {control::kLevelLabel, control::kProgressPercent, control::kSolvedNow,
                         control::kStepLabel1, control::kStepLabel2, control::kStepLabel3,
                         control::kStepText1, control::kFormulaLabel}) {
        QLabel* label = dlg.textControl(id);
        ASSERT_NE(label, nullptr) << id;
        if (label->text().isEmpty()) label->setText(QStringLiteral("3 × 8 = 24"));
        label->resize(label->sizeHint());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << id;
        EXPECT_GE(drawnContrast(label), 4.5) << id;
    }
    // The formula and the name keep their own colours on the same light face.
    EXPECT_EQ(dlg.textControl(control::kFormula)->palette().color(QPalette::WindowText),
              QColor(255, 0, 255));
    EXPECT_EQ(dlg.textControl(control::kProfileName)->palette().color(QPalette::WindowText),
              QColor(238, 199, 16));
    for (const int id : {control::kFormula, control::kProfileName})
        EXPECT_EQ(dlg.textControl(id)->palette().color(QPalette::Window), QColor(239, 239, 239));
}

TEST_F(DarkPalette, theSummarysBlueLogStaysReadable) {
    ChallengeState state;
    state.solvedLog = QStringLiteral("1: 3 × 8 = 24\r\n");
    CDlgReport report(state);
    auto* log = report.findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    log->resize(200, 40);
    EXPECT_EQ(log->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_GE(drawnContrast(log->viewport()), 4.5);
}
