#include "ui/dialogs/CDlgRestore.h"

#include <QCheckBox>

#include "core/profiles/ProfileTable.h"

namespace {
constexpr int kFirstProfileBox = 1066;
}

CDlgRestore::CDlgRestore(QWidget* owner) : TemplateDialog(293, owner) {
    for (int p = 0; p < kProfileCount; ++p) {
        controlAs<QCheckBox>(kFirstProfileBox + p)->setText(profileInfo(p).paddedName);
    }
}

void CDlgRestore::onOk() {
    for (int p = 0; p < kProfileCount; ++p) {
        m_ticked[static_cast<std::size_t>(p)] =
            controlAs<QCheckBox>(kFirstProfileBox + p)->isChecked() ? 1 : 0;
    }
    accept();
}
