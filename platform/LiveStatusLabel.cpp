#include "platform/LiveStatusLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The line as assistive technology sees it: a notification, named by the text it shows.
class AccessibleLiveStatus : public QAccessibleWidget {
public:
    explicit AccessibleLiveStatus(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    // Empty, before the first announcement, it is a plain label: the window showing it is no
    // news to speak.
    QAccessible::Role role() const override {
        return static_cast<const QLabel*>(widget())->text().isEmpty() ? QAccessible::StaticText
                                                                      : QAccessible::Notification;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* liveStatusFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("LiveStatusLabel") && object && object->isWidgetType())
        return new AccessibleLiveStatus(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

LiveStatusLabel::LiveStatusLabel(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(liveStatusFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
}

void LiveStatusLabel::announce(const QString& text, Urgency urgency) {
    // Named first, the label does not tell the change of its text as a change of name of its
    // own.
    setAccessibleName(text);
    setText(text);
    if (!isVisible()) return;
    // Shown again: hidden and shown within this call, so the table never lacks its line.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (urgency == Urgency::Alert) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
