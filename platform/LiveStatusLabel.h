#pragma once

#include <QLabel>
#include <QString>

// A line of status that assistive technology hears when it changes, as a live region does on
// the web: each new text goes out as a name change and a text update of the label, and an urgent
// one (a wrong answer, a division by zero) as an alert as well. Qt 6.4 has no announcement event
// of its own; its AT-SPI bridge passes the name change on (object:property-change:accessible-name)
// and drops the other two for a label.
class LiveStatusLabel : public QLabel {
    Q_OBJECT
public:
    explicit LiveStatusLabel(QWidget* parent = nullptr);

    enum class Urgency { Polite, Alert };
    // Shows the text and announces it, even when it equals the text shown.
    void announce(const QString& text, Urgency urgency = Urgency::Polite);
};
