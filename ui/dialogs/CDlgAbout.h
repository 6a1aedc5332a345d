#pragma once

#include "ui/dialogs/TemplateDialog.h"

// The about box: the game's icon, name and version.
class CDlgAbout : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgAbout(QWidget* owner = nullptr);
};
