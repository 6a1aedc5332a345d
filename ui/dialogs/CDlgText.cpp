#include "ui/dialogs/CDlgText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/Fonts.h"
#include "resources/RulesText.h"

namespace {
constexpr int kTitle = 1065;
constexpr int kRules = 1064;
constexpr int kClose = 1085;
}  // namespace

CDlgText::CDlgText(QWidget* owner) : TemplateDialog(279, owner) {
    connect(controlAs<QPushButton>(kClose), &QPushButton::clicked, this, &QDialog::reject);
    OnInitDialog();
}

void CDlgText::OnInitDialog() {
    controlAs<QLabel>(kTitle)->setFont(songtiFont(15.6));
    auto* rules = controlAs<QPlainTextEdit>(kRules);
    rules->setFont(songtiFont(12.4));
    rules->setPlainText(rulesText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    rules->moveCursor(QTextCursor::Start);
    rules->verticalScrollBar()->setValue(0);
}
