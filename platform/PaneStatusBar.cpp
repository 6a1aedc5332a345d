/*
 * Builds a status bar from a list of pane widths and can keep one fixed pane narrowed so that the
 * bar's minimum width fits a given width. The constructor makes the labels and fitWithin records
 * the bar width and the pane. fit runs again on every layout request, so the narrowing follows
 * later changes in minimum widths.
 */
#include "platform/PaneStatusBar.h"

#include "platform/PlainCaption.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

PaneStatusBar::PaneStatusBar(const std::vector<int>& widths, QWidget* parent)
    : QStatusBar(parent), m_widths(widths) {
    setSizeGripEnabled(false);
    for (const int width : widths) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // A positive width is fixed. Zero or less gets stretch 1 and shares the room that is left.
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
    // An index out of range gives nullptr, which setPaneText and paneText treat as no pane.
    return index >= 0 && index < paneCount() ? m_panes[static_cast<std::size_t>(index)] : nullptr;
}

void PaneStatusBar::setPaneText(int index, const QString& text) {
    QLabel* label = pane(index);
    if (!label) return;
    label->setText(text);
    // The panes space out their Chinese; a screen reader reads the words.
    label->setAccessibleName(plainCaption(text));
}

QString PaneStatusBar::paneText(int index) const {
    const QLabel* label = pane(index);
    return label ? label->text() : QString();
}

void PaneStatusBar::fitWithin(int barWidth, int yieldingPane) {
    m_barWidth = barWidth;
    m_yieldingPane = yieldingPane;
    fit();
}

// Settles in one step: once the minimum widths fit, the pane keeps its width.
void PaneStatusBar::fit() {
    QLabel* label = pane(m_yieldingPane);
    if (!label || m_barWidth <= 0) return;
    const int full = m_widths[static_cast<std::size_t>(m_yieldingPane)];
    if (full <= 0) return;
    // With a bar minimum of 520, a bar of 500 and the pane at 120, the overflow is 20 and the pane
    // becomes 100. With a bar minimum of 480 the overflow is −40, and the pane grows back toward
    // its full width but never past it.
    const int overflow = minimumSizeHint().width() - m_barWidth;
    const int width = std::clamp(label->minimumWidth() - overflow, 0, full);
    // Only a changed width is set, so a settled bar is left as it is.
    if (width != label->minimumWidth() || width != label->maximumWidth())
        label->setFixedWidth(width);
}

bool PaneStatusBar::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) fit();
    return QStatusBar::event(event);
}
