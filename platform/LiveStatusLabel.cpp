#include "platform/LiveStatusLabel.h"

#include <QAccessible>

LiveStatusLabel::LiveStatusLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void LiveStatusLabel::announce(const QString& text, Urgency urgency) {
    const QString before = this->text();
    setText(text);
    // The label's name follows its text; a screen reader reads a changed name of a label that
    // is not in focus only when told.
    setAccessibleName(text);
    if (before == text) {
        QAccessibleEvent repeated(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&repeated);
    }
    QAccessibleTextUpdateEvent update(this, 0, before, text);
    QAccessible::updateAccessibility(&update);
    if (urgency == Urgency::Alert) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
