#pragma once

#include <QComboBox>

// A drop-down list that assistive technology reads by its name (or the label whose buddy it
// is) and by its value: the current item's accessible text (Qt::AccessibleTextRole) where it has
// one, so that a decorated item ("-------6-------") reads plainly ("6"), and the item as it
// shows otherwise.
// The statistics module builds a copy of its own, so the class stays inside the library that
// builds it: each copy keeps its own meta-object, and its accessibility factory reads its own
// boxes.
class Q_DECL_HIDDEN ReadableComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ReadableComboBox(QWidget* parent = nullptr);

    // What assistive technology reads for the current item.
    QString currentSpokenText() const;
};
