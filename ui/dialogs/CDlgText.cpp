/*
 * Shows the rules in a template dialog. The close button rejects the dialog, and OnInitDialog sets
 * the fonts, loads the text and scrolls to its start.
 */
#include "ui/dialogs/CDlgText.h"

#include "resources/ResourceIds.h"
#include "resources/RulesText.h"
#include "ui/dialogs/GameFont.h"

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
    controlAs<QLabel>(control::kRulesTitle)->setFont(gameFont(15.6));
    auto* rules = controlAs<QPlainTextEdit>(control::kRulesText);
    rules->setFont(gameFont(12.4));
    rules->setPlainText(rulesText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Cursor and scroll bar are both put at the start, so the rules open at their first line.
    rules->moveCursor(QTextCursor::Start);
    rules->verticalScrollBar()->setValue(0);
}
