#pragma once

#include "resources/DialogTemplates.h"
#include "ui/dialogs/DialogUnits.h"

#include <QDialog>
#include <QString>

#include <map>

class QButtonGroup;
class QLabel;

// A modal dialog built from one of the numbered control tables: every control is created at
// its place in pixels of the template font and can be reached by its number. Button 1 runs
// onOk() and button 2 onCancel(), which by default accept and reject the dialog.
class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    QWidget* control(int id) const;
    template <class T>
    T* controlAs(int id) const {
        return qobject_cast<T*>(control(id));
    }

    const DialogUnits& units() const { return m_units; }

    // The number of the checked radio button of the group that starts at firstId, as an
    // offset from firstId; -1 when none is checked.
    int checkedOffset(int firstId) const;
    void checkRadio(int id);

protected:
    TemplateDialog(int templateId, QWidget* owner);

    virtual void onOk() { accept(); }
    virtual void onCancel() { reject(); }

private:
    QWidget* createControl(const DialogControl& entry);
    void applyScrollStyle(QWidget* widget, unsigned style) const;
    void nameControl(QWidget* widget, const char* source,
                     const std::map<QString, QLabel*>& captions);

    DialogUnits m_units;
    std::map<int, QWidget*> m_controls;
    QButtonGroup* m_radioGroup = nullptr;
};
