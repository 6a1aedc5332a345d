#include "platform/PaneStatusBar.h"

#include <QLabel>

PaneStatusBar::PaneStatusBar(const std::vector<int>& widths, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (const int width : widths) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (width > 0) {
            label->setFixedWidth(width);
            addWidget(label);
        } else {
            label->setMinimumWidth(0);
            addWidget(label, 1);
        }
        m_panes.push_back(label);
    }
}

QLabel* PaneStatusBar::pane(int index) const {
    return index >= 0 && index < paneCount() ? m_panes[static_cast<std::size_t>(index)] : nullptr;
}

void PaneStatusBar::setPaneText(int index, const QString& text) {
    if (QLabel* label = pane(index)) label->setText(text);
}

QString PaneStatusBar::paneText(int index) const {
    const QLabel* label = pane(index);
    return label ? label->text() : QString();
}
