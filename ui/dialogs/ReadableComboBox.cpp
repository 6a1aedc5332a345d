#include "ui/dialogs/ReadableComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

namespace {

// The accessible interface of Qt's own drop-down lists, except for what it reads. A screen
// reader (Orca) reads a drop-down list by its label, or its name where it has none, and its
// value by its text, which Qt's own interface does not give: it names the list after its value
// instead. Here the name is the control's own, the value its current item's accessible text,
// and the text that value.
class ReadableComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableComboBoxAccessible(ReadableComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    ReadableComboBox* box() const { return static_cast<ReadableComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The popup list is the one child.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return box()->accessibleName().isEmpty() ? box()->currentSpokenText()
                                                         : box()->accessibleName();
            case QAccessible::Value:
                return box()->currentSpokenText();
            case QAccessible::Accelerator:
                return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(t);
        }
    }

    // The text is the value, read only, without a cursor or selections.
    QString text(int startOffset, int endOffset) const override {
        return box()->currentSpokenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override {
        return static_cast<int>(box()->currentSpokenText().size());
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction()) return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* readableComboBoxInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(ReadableComboBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<ReadableComboBox*>(object))
            return new ReadableComboBoxAccessible(box);
    return nullptr;
}

}  // namespace

ReadableComboBox::ReadableComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&readableComboBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString ReadableComboBox::currentSpokenText() const {
    const QString spoken = currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? currentText() : spoken;
}
