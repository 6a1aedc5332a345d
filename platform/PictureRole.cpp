/*
 * Marks a widget with a property that an accessibility factory reads to give it the graphic role.
 * The factory is installed once.
 */
#include "platform/PictureRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kPictureProperty[] = "zorbanixPicture";

QAccessibleInterface* pictureInterface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || !object->property(kPictureProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

void showAsPicture(QWidget* widget) {
    // Installed on the first call only, so later widgets add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    (void)installed;
    widget->setProperty(kPictureProperty, true);
}
