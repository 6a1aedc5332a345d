#pragma once

#include <QLabel>
#include <QString>

// A line of status that a screen reader speaks each time it changes, as a live region does on
// the web. Qt 6.4 has no announcement event of its own, and Orca drops name and text changes
// of a label that does not have the focus; what it does speak is an object of the role
// notification that becomes showing. So the line is a notification over assistive technology,
// named by its text, and each announcement shows it again: a state change "showing" with the
// new name. An urgent text (a wrong answer, a division by zero) is sent as an alert as well.
class LiveStatusLabel : public QLabel {
    Q_OBJECT
public:
    explicit LiveStatusLabel(QWidget* parent = nullptr);

    enum class Urgency { Polite, Alert };
    // Shows the text and announces it, even when it equals the text shown.
    void announce(const QString& text, Urgency urgency = Urgency::Polite);
};
