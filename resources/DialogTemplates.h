#pragma once

#include <QString>

#include <vector>

// The dialogs' control tables. Positions and sizes are in dialog units of the template font:
// a horizontal unit is a quarter of the font's average character width, a vertical unit an
// eighth of its height.

enum class DialogControlKind {
    DefPushButton,
    PushButton,
    GroupBox,
    RadioButton,  // automatic; a button marked Group starts a new exclusive group
    CheckBox,     // automatic
    DropDownList,
    ListBox,       // multi-column, filled top to bottom then to the right
    ReportList,    // list view in report mode
    IconList,      // list view of large icons
    Text,          // static text, left aligned, wrapping
    CenteredText,  // static text, centred horizontally
    Icon,          // static icon picture
    PictureFrame,  // static frame that shows a picture stretched to it
    Edit,          // multi-line edit
};

namespace ControlStyle {
inline constexpr unsigned None = 0;
inline constexpr unsigned Group = 1u << 0;
inline constexpr unsigned VScroll = 1u << 1;
inline constexpr unsigned HScroll = 1u << 2;
inline constexpr unsigned Border = 1u << 3;  // border, or static edge
inline constexpr unsigned ReadOnly = 1u << 4;
inline constexpr unsigned CenterVertically = 1u << 5;
inline constexpr unsigned Sunken = 1u << 6;
inline constexpr unsigned NoWrap = 1u << 7;       // lines scroll sideways instead of wrapping
inline constexpr unsigned Transparent = 1u << 8;  // shows the dialog's background
}  // namespace ControlStyle

// Controls without a number of their own (captions over other controls).
inline constexpr int kNoControlId = -1;

struct DialogControl {
    int id;
    DialogControlKind kind;
    QString text;
    int x, y, w, h;
    unsigned style = ControlStyle::None;
    int resource = 0;  // icon number of an Icon control
};

struct DialogTemplate {
    int id;
    QString caption;
    int fontPoints;  // of the dialog font, "MS Shell Dlg"
    int width, height;
    std::vector<DialogControl> controls;
};

// The template with this number (namespace dialog); an empty template
// with id 0 for any other number.
const DialogTemplate& dialogTemplate(int id);
