#include "ui/dialogs/CDlgRestore.h"

#include "core/profiles/ProfileTable.h"
#include "resources/ResourceIds.h"

#include <QCheckBox>

CDlgRestore::CDlgRestore(QWidget* owner) : TemplateDialog(dialog::kRestore, owner) {
    for (int p = 0; p < kProfileCount; ++p) {
        auto* box = controlAs<QCheckBox>(control::kProfileBox1 + p);
        box->setText(profileInfo(p).paddedName);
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
