/*
 * Builds a fixed-size modal dialog from a static template table, which supplies the font, caption,
 * size and controls. Sizes are in dialog units and are converted through the template's font. Each
 * control is translated, given its access key, created by kind, placed and stored by id. Once
 * every control exists, names from dialogControlNames are applied, which can make a caption the
 * buddy of a drop-down list. Radio buttons share exclusive button groups keyed by their control
 * ids, so checkedOffset can read a choice relative to the first id. Push buttons with the OK and
 * Cancel ids are routed to onOk and onCancel.
 */
#include "ui/dialogs/TemplateDialog.h"

#include "platform/PlainCaption.h"
#include "resources/DialogControlNames.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "ui/dialogs/AccessKey.h"
#include "ui/dialogs/PictureFrame.h"
#include "ui/dialogs/ReadableComboBox.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// A linear scan in which the first entry matching both the dialog id and the untranslated text
// wins. If no entry matches, the result is a null QChar.
QChar accessKeyOf(int templateId, const QString& text) {
    for (const DialogAccessKey& key : dialogAccessKeys())
        if (key.dialog == templateId && text == QString::fromUtf8(key.text))
            return QLatin1Char(key.key);
    return QChar();
}

}  // namespace

// m_units is built from the same template font that the body applies with setFont, so unit
// conversions match the font that is shown.
TemplateDialog::TemplateDialog(int templateId, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_units(DialogUnits::templateFont(dialogTemplate(templateId).fontPoints)) {
    const DialogTemplate& table = dialogTemplate(templateId);
    // The captions by their Chinese texts, to find the one that shows a control's name.
    std::map<QString, QLabel*> captions;
    setFont(DialogUnits::templateFont(table.fontPoints));
    setWindowTitle(
        QCoreApplication::translate("DialogTemplates", table.caption.toUtf8().constData()));
    setModal(true);
    setFixedSize(m_units.toPixelsX(table.width), m_units.toPixelsY(table.height));

    for (const DialogControl& entry : table.controls) {
        DialogControl translated = entry;
        // The access key is looked up by the untranslated text, so translations never change which
        // key a control gets.
        translated.text = withAccessKey(
            QCoreApplication::translate("DialogTemplates", entry.text.toUtf8().constData()),
            accessKeyOf(templateId, entry.text));
        QWidget* widget = createControl(translated);
        // Letter-spaced captions read as words, and without their access key.
        const QString reads = plainCaption(withoutAccessKey(translated.text));
        if (!translated.text.isEmpty() && reads != translated.text)
            widget->setAccessibleName(reads);
        widget->setGeometry(m_units.toPixels(entry.x, entry.y, entry.w, entry.h));
        if (entry.kind == DialogControlKind::DropDownList) {
            // The table's height is that of the opened list; the closed box is one line.
            widget->resize(widget->width(), widget->sizeHint().height());
        }
        // Controls with kNoControlId are never stored, and a repeated id replaces the earlier
        // widget.
        if (entry.id != kNoControlId) m_controls[entry.id] = widget;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !entry.text.isEmpty())
            captions[plainCaption(entry.text).trimmed()] = label;
    }
    // This runs after the loop because it needs every control and every caption. Names whose
    // control id was never created are skipped because control returns nullptr.
    for (const DialogControlName& name : dialogControlNames())
        if (name.dialog == templateId)
            if (QWidget* widget = control(name.control)) nameControl(widget, name.name, captions);
}

// A screen reader reads a drop-down list by the label that labels it, or its name where it has
// none, and by its value: a caption showing the name becomes its label, and the name its
// description as well.
void TemplateDialog::nameControl(QWidget* widget, const char* source,
                                 const std::map<QString, QLabel*>& captions) {
    const QString name = QCoreApplication::translate("DialogControlNames", source);
    widget->setAccessibleName(name);
    // Widgets other than combo boxes get only the accessible name.
    if (!qobject_cast<QComboBox*>(widget)) return;
    widget->setAccessibleDescription(name);
    const auto caption = captions.find(QString::fromUtf8(source));
    if (caption != captions.end()) caption->second->setBuddy(widget);
}

QWidget* TemplateDialog::createControl(const DialogControl& entry) {
    using K = DialogControlKind;
    namespace S = ControlStyle;
    switch (entry.kind) {
        case K::DefPushButton:
        case K::PushButton: {
            auto* button = new QPushButton(entry.text, this);
            button->setDefault(entry.kind == K::DefPushButton);
            if (entry.id == control::kOk)
                connect(button, &QPushButton::clicked, this, [this] { onOk(); });
            if (entry.id == control::kCancel) {
                connect(button, &QPushButton::clicked, this, [this] { onCancel(); });
            }
            return button;
        }
        case K::GroupBox:
            return new QGroupBox(entry.text, this);
        case K::RadioButton: {
            auto* radio = new QRadioButton(entry.text, this);
            // A new group starts at the first radio and at each radio with the Group style. Radios
            // that follow one share its group until the next Group style appears. Each radio is
            // added with its control id, so checkedId returns that id.
            if (!m_radioGroup || (entry.style & S::Group)) {
                m_radioGroup = new QButtonGroup(this);
                m_radioGroup->setExclusive(true);
            }
            m_radioGroup->addButton(radio, entry.id);
            return radio;
        }
        case K::CheckBox:
            return new QCheckBox(entry.text, this);
        case K::DropDownList:
            return new ReadableComboBox(this);
        case K::ListBox: {
            auto* list = new QListWidget(this);
            list->setViewMode(QListView::ListMode);
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(true);
            list->setResizeMode(QListView::Adjust);
            list->setUniformItemSizes(true);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            applyScrollStyle(list, entry.style);
            return list;
        }
        case K::ReportList: {
            auto* table = new QTableWidget(this);
            table->verticalHeader()->hide();
            // Each row is the font's height plus 4 pixels.
            table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            // The arrow keys walk the cells; Tab goes on to the next control.
            table->setTabKeyNavigation(false);
            table->setSortingEnabled(false);
            return table;
        }
        case K::IconList: {
            auto* list = new QListWidget(this);
            list->setViewMode(QListView::IconMode);
            list->setFlow(QListView::TopToBottom);
            list->setMovement(QListView::Static);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            return list;
        }
        case K::Text:
        case K::CenteredText: {
            auto* label = new QLabel(entry.text, this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            Qt::Alignment align = entry.kind == K::Text ? Qt::AlignLeft : Qt::AlignHCenter;
            align |= (entry.style & S::CenterVertically) ? Qt::AlignVCenter : Qt::AlignTop;
            label->setAlignment(align);
            return label;
        }
        case K::Icon: {
            auto* label = new QLabel(this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setPixmap(resourceIcon(entry.resource).pixmap(32, 32));
            // Only the application icon gets an accessible name, and other icons are left unnamed.
            if (entry.resource == icon::kApplication)
                label->setAccessibleName(
                    QCoreApplication::translate("TemplateDialog", "Zorbanix 图标"));
            return label;
        }
        case K::PictureFrame: {
            auto* frame = new PictureFrame(this);
            if (entry.style & S::Sunken) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return frame;
        }
        case K::Edit: {
            auto* edit = new QPlainTextEdit(this);
            edit->setReadOnly(entry.style & S::ReadOnly);
            edit->setTabChangesFocus(true);
            // A text that can only be read is still read with the keyboard's cursor, as a
            // screen reader reads it line by line.
            if (entry.style & S::ReadOnly)
                edit->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
            edit->setLineWrapMode((entry.style & S::NoWrap) ? QPlainTextEdit::NoWrap
                                                            : QPlainTextEdit::WidgetWidth);
            // Painting the Base with the Window brush makes the edit blend into the dialog
            // background.
            if (entry.style & S::Transparent) {
                QPalette palette = edit->palette();
                palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
                edit->setPalette(palette);
            }
            applyScrollStyle(edit, entry.style);
            return edit;
        }
    }
    // A kind not handled above gets an empty QWidget, so the constructor still has a widget to
    // place and store.
    return new QWidget(this);
}

// Widgets that are not scroll areas are left unchanged. Each scroll bar appears as needed only
// when its style bit is set and is otherwise always off. Without the Border bit, the frame is
// removed.
void TemplateDialog::applyScrollStyle(QWidget* widget, unsigned style) const {
    namespace S = ControlStyle;
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area) return;
    area->setVerticalScrollBarPolicy((style & S::VScroll) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy((style & S::HScroll) ? Qt::ScrollBarAsNeeded
                                                            : Qt::ScrollBarAlwaysOff);
    if (!(style & S::Border)) area->setFrameShape(QFrame::NoFrame);
}

QWidget* TemplateDialog::control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Example: for radios 1001 to 1003 in one group with 1003 checked, the result is 2. The result is
// -1 when nothing is checked or when firstId is not a grouped radio.
int TemplateDialog::checkedOffset(int firstId) const {
    const auto* first = controlAs<QRadioButton>(firstId);
    if (!first || !first->group()) return -1;
    const int checked = first->group()->checkedId();
    return checked < 0 ? -1 : checked - firstId;
}

// Does nothing unless controlAs finds a radio button for the id.
void TemplateDialog::checkRadio(int id) {
    if (auto* radio = controlAs<QRadioButton>(id)) radio->setChecked(true);
}
