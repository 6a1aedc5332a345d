/*
 * Gives assistive technology an accessible interface for each action shown in a menu or the menu
 * bar. readMenuItemsPlainly installs a factory once, and Qt then offers it every object whose
 * accessible class name is QAction. The factory builds a MenuItemAccessible only when it finds a
 * QMenu or QMenuBar that shows the action. That interface reports the caption without its
 * access-key mark, the item's geometry in screen coordinates, its state, and a single press or
 * show-menu action. Its key binding comes from menuItemKeyBinding in the access-key;;shortcut
 * form.
 */
#include "ui/main/MenuItemAccessible.h"

#include "ui/dialogs/AccessKey.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QWindow>

namespace {

// The menu or menu bar that shows the action.
QWidget* menuOwnerOf(QAction* action) {
    // The first associated menu or menu bar wins, so an action shown in several menus is reported
    // as part of the first one only.
    for (QObject* shown : action->associatedObjects())
        if (qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown))
            return static_cast<QWidget*>(shown);
    return nullptr;
}

// GTK's way of writing a key: "<Control><Shift>F2".
QString gtkKeyName(const QKeyCombination& key) {
    // Modifiers go out in a fixed order (Control, Shift, Alt, Super), whatever order they were
    // pressed in.
    QString name;
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & Qt::ControlModifier) name += QStringLiteral("<Control>");
    if (modifiers & Qt::ShiftModifier) name += QStringLiteral("<Shift>");
    if (modifiers & Qt::AltModifier) name += QStringLiteral("<Alt>");
    if (modifiers & Qt::MetaModifier) name += QStringLiteral("<Super>");
    // Only the key itself goes through QKeySequence, in portable text; for example Ctrl+Shift+F2
    // becomes "<Control><Shift>F2".
    return name + QKeySequence(key.key()).toString(QKeySequence::PortableText);
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Both pointers are QPointers, so deleting the action or its menu turns isValid false rather
    // than leaving dangling pointers.
    MenuItemAccessible(QAction* action, QWidget* owner) : m_action(action), m_owner(owner) {}

    bool isValid() const override { return m_action && m_owner; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override {
        // The item has no window of its own; it reports the native window of its owner's top-level
        // widget.
        return m_owner ? m_owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    // A menu bar's item holds its drop-down.
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    // Index 0 is the only child, and only an item with a drop-down has it.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_action->menu()
                   ? QAccessible::queryAccessibleInterface(m_action->menu())
                   : nullptr;
    }
    // This mirrors child(): the drop-down is at index 0, and anything else gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    // The point is tested against the drop-down's own accessible rectangle, so a point inside the
    // item but outside its open menu finds nothing.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return withoutAccessKey(m_action->text());
            case QAccessible::Accelerator:
                // The accelerator uses the platform's native text, while the key binding uses the
                // GTK form from menuItemKeyBinding.
                return m_action->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    // Captions are never changed through accessibility, so this does nothing.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QRect shown;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            shown = bar->actionGeometry(m_action);
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            shown = menu->actionGeometry(m_action);
        // actionGeometry is in the owner's coordinates, so it is shifted by the owner's screen
        // origin. Without an owner, the rectangle stays empty.
        return m_owner ? shown.translated(m_owner->mapToGlobal(QPoint(0, 0))) : shown;
    }
    QAccessible::Role role() const override {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // The item counts as invisible when its owner is gone or hidden, as well as when the
        // action itself is hidden.
        if (!m_owner || !m_owner->isVisible() || !m_action->isVisible()) s.invisible = true;
        if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            s.focused = menu->activeAction() == m_action;
        else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            s.focused = bar->activeAction() == m_action;
        // Separators are always reported as disabled, whatever their enabled flag says.
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The action interface is the only extra interface offered; other kinds get null.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override {
        if (m_action->isSeparator()) return {};
        // Each item offers exactly one action: show-menu for an item with a drop-down, press for
        // any other.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        // A disabled item ignores every action.
        if (!m_action->isEnabled()) return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction()) {
            // Show-menu works as a toggle: an open drop-down is hidden, otherwise the item becomes
            // its owner's active action.
            if (m_action->menu() && m_action->menu()->isVisible())
                m_action->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
                bar->setActiveAction(m_action);
            else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
                menu->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // Only names the item actually offers get a binding, so separators never get one.
        if (!actionNames().contains(name)) return {};
        const QString binding = menuItemKeyBinding(*m_action);
        // ";;" alone means there is neither an access key nor a shortcut, so no binding is
        // reported.
        return binding == QStringLiteral(";;") ? QStringList() : QStringList{binding};
    }

private:
    QPointer<QAction> m_action;
    QPointer<QWidget> m_owner;
};

QAccessibleInterface* menuItemInterface(const QString& className, QObject* object) {
    // Qt calls the factory for every accessible object, so anything but a QAction is declined at
    // once.
    if (className != QLatin1String("QAction")) return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    QWidget* owner = action ? menuOwnerOf(action) : nullptr;
    // An action that is not shown by any menu or menu bar gets no interface here.
    return owner ? new MenuItemAccessible(action, owner) : nullptr;
}

}  // namespace

void readMenuItemsPlainly() {
    // A function-local static is initialised exactly once, even across threads, so repeated calls
    // install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(&menuItemInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString menuItemKeyBinding(const QAction& action) {
    // The mnemonic comes from the caption's & mark. For "开始挑战(&N)" its key is N, which goes out
    // lower-cased as "n".
    const QKeySequence mnemonic = QKeySequence::mnemonic(action.text());
    const QString accessKey =
        mnemonic.isEmpty()
            ? QString()
            : QKeySequence(mnemonic[0].key()).toString(QKeySequence::PortableText).toLower();
    const QKeySequence shortcut = action.shortcut();
    // Only the first combination of the shortcut is used. With a Ctrl+F2 shortcut the result is
    // "n;;<Control>F2", and with neither part it is ";;".
    return accessKey + QStringLiteral(";;") +
           (shortcut.isEmpty() ? QString() : gtkKeyName(shortcut[0]));
}
