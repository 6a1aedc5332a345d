#pragma once

#include "core/state/Level.h"
#include "ui/dialogs/TemplateDialog.h"

#include <array>

// Restore to the initial state: the player ticks the profiles whose progress is wiped.
class CDlgRestore : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgRestore(QWidget* owner = nullptr);

    // The ticks as OK read them, by profile index.
    const std::array<int, kProfileCount>& ticked() const { return m_ticked; }

protected:
    void onOk() override;

private:
    std::array<int, kProfileCount> m_ticked{};
};
