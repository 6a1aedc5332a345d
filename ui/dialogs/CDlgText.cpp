#include "ui/dialogs/CDlgText.h"

#include "platform/Fonts.h"
#include "resources/ResourceIds.h"
#include "resources/RulesText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {}  // namespace

CDlgText::CDlgText(QWidget* owner) : TemplateDialog(dialog::kRules, owner) {
    connect(controlAs<QPushButton>(control::kRulesClose), &QPushButton::clicked, this,
            &QDialog::reject);
    OnInitDialog();
}

void CDlgText::OnInitDialog() {
    controlAs<QLabel>(control::kRulesTitle)->setFont(songtiFont(15.6));
    auto* rules = controlAs<QPlainTextEdit>(control::kRulesText);
    rules->setFont(songtiFont(12.4));
    rules->setPlainText(rulesText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    rules->moveCursor(QTextCursor::Start);
    rules->verticalScrollBar()->setValue(0);
}
