#include "resources/ResourceIds.h"
#include "ui/dialogs/CDlgAbout.h"

CDlgAbout::CDlgAbout(QWidget* owner) : TemplateDialog(dialog::kAbout, owner) {}
