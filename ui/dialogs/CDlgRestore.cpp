#include "ui/dialogs/CDlgRestore.h"

#include "core/profiles/ProfileTable.h"
#include "core/state/InterfaceLocale.h"
#include "resources/ResourceIds.h"
#include "ui/dialogs/AccessKey.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

CDlgRestore::CDlgRestore(QWidget* owner) : TemplateDialog(dialog::kRestore, owner) {
    // The template's texts in this dialog's own words where a translation has them: its OK
    // button resets, its group holds the players to reset.
    showWithAccessKey(controlAs<QPushButton>(control::kOk),
                      QCoreApplication::translate("CDlgRestore", "确定"), QLatin1Char('R'));
    findChild<QGroupBox*>()->setTitle(
        withAccessKey(QCoreApplication::translate("CDlgRestore", "用户选择"), QLatin1Char('P')));
    // The names' first letters differ, and are their access keys: marked where the names stand
    // plain, after the padded names of the Chinese interface.
    for (int p = 0; p < kProfileCount; ++p) {
        auto* box = controlAs<QCheckBox>(control::kProfileBox1 + p);
        const QString name = shownPaddedName(p);
        const QChar initial = profileInfo(p).name.front();
        box->setText(interfaceIsChinese() ? name + QStringLiteral("(&") + initial + QLatin1Char(')')
                                          : QStringLiteral("&") + name);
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
