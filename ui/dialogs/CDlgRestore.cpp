#include "ui/dialogs/CDlgRestore.h"

#include "core/profiles/ProfileTable.h"
#include "core/state/InterfaceLocale.h"
#include "resources/ResourceIds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

CDlgRestore::CDlgRestore(QWidget* owner) : TemplateDialog(dialog::kRestore, owner) {
    // The template's texts in this dialog's own words where a translation has them: its OK
    // button resets, its group holds the players to reset.
    controlAs<QPushButton>(control::kOk)
        ->setText(QCoreApplication::translate("CDlgRestore", "确定"));
    findChild<QGroupBox*>()->setTitle(QCoreApplication::translate("CDlgRestore", "用户选择"));
    // The names' first letters differ, and are their access keys where the names stand plain.
    const QString accessKey = interfaceIsChinese() ? QString() : QStringLiteral("&");
    for (int p = 0; p < kProfileCount; ++p) {
        auto* box = controlAs<QCheckBox>(control::kProfileBox1 + p);
        box->setText(accessKey + shownPaddedName(p));
        box->setAccessibleName(profileInfo(p).name);
    }
}

void CDlgRestore::onOk() {
    for (int p = 0; p < kProfileCount; ++p) {
        m_ticked[static_cast<std::size_t>(p)] =
            controlAs<QCheckBox>(control::kProfileBox1 + p)->isChecked() ? 1 : 0;
    }
    accept();
}
