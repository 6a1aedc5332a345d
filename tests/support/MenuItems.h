#pragma once

#include "ui/main/CMyZorbanixDlg.h"

#include <QAction>
#include <QMenu>

// The item the player sees at this position of the drop-down, or nullptr.
inline QAction* menuItemAt(const CMyZorbanixDlg& dlg, int menu, int position) {
    const QMenu* m = dlg.dropDown(menu);
    if (!m || position < 0 || position >= m->actions().size()) return nullptr;
    return m->actions().at(position);
}
