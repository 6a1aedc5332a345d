#include "ui/dialogs/CDlgReport.h"

#include "core/state/ChallengeState.h"
#include "platform/Fonts.h"
#include "resources/ResourceIds.h"

#include <QPlainTextEdit>

namespace {}

CDlgReport::CDlgReport(QWidget* owner) : TemplateDialog(dialog::kSummary, owner) {
    OnInitDialog();
}

void CDlgReport::OnInitDialog() {
    auto* edit = controlAs<QPlainTextEdit>(control::kSummaryLog);
    edit->setFont(songtiFont(12.8));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    edit->setPalette(palette);
    QString text = challengeState().solvedLog;
    edit->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString CDlgReport::shownText() const {
    return controlAs<QPlainTextEdit>(control::kSummaryLog)->toPlainText();
}
