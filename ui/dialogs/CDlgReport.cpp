/*
 * Shows a challenge's solved-question log in a template dialog. The constructor sets the light
 * palette and then fills the log control, and shownText reads that control back.
 */
#include "ui/dialogs/CDlgReport.h"

#include "platform/DesktopTheme.h"
#include "resources/ResourceIds.h"
#include "ui/dialogs/GameFont.h"

#include <QPlainTextEdit>

namespace {}

CDlgReport::CDlgReport(const ChallengeState& state, QWidget* owner)
    : TemplateDialog(dialog::kSummary, owner) {
    // The blue of the log is readable on the light palette only.
    setPalette(lightPalette());
    OnInitDialog(state);
}

void CDlgReport::OnInitDialog(const ChallengeState& s) {
    auto* edit = controlAs<QPlainTextEdit>(control::kSummaryLog);
    edit->setFont(gameFont(12.8));
    QPalette palette = edit->palette();
    // Pure blue is set on the log's own palette, after the dialog's palette, so it overrides the
    // text colour there only.
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    edit->setPalette(palette);
    QString text = s.solvedLog;
    // Windows line ends become "\n", which is why shownText's lines end in "\n" only.
    edit->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString CDlgReport::shownText() const {
    return controlAs<QPlainTextEdit>(control::kSummaryLog)->toPlainText();
}
