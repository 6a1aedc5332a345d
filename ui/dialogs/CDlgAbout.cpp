#include "ui/dialogs/CDlgAbout.h"

CDlgAbout::CDlgAbout(QWidget* owner) : TemplateDialog(100, owner) {}
