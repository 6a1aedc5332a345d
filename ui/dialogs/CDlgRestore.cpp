#include "ui/dialogs/CDlgRestore.h"

#include "core/profiles/ProfileTable.h"
#include "resources/ResourceIds.h"

#include <QCheckBox>

namespace {}

CDlgRestore::CDlgRestore(QWidget* owner) : TemplateDialog(dialog::kRestore, owner) {
    for (int p = 0; p < kProfileCount; ++p) {
        controlAs<QCheckBox>(control::kProfileBox1 + p)->setText(profileInfo(p).paddedName);
    }
}

void CDlgRestore::onOk() {
    for (int p = 0; p < kProfileCount; ++p) {
        m_ticked[static_cast<std::size_t>(p)] =
            controlAs<QCheckBox>(control::kProfileBox1 + p)->isChecked() ? 1 : 0;
    }
    accept();
}
