/*
 * The about box is built entirely from its dialog template.
 */
#include "ui/dialogs/CDlgAbout.h"

#include "resources/ResourceIds.h"

CDlgAbout::CDlgAbout(QWidget* owner) : TemplateDialog(dialog::kAbout, owner) {}
