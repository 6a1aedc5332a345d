#pragma once

#include "ui/dialogs/TemplateDialog.h"

// The rules of the game and the strategies for finding 24.
class CDlgText : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgText(QWidget* owner = nullptr);

private:
    void OnInitDialog();
};
