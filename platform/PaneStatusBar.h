#pragma once

#include <QStatusBar>
#include <QString>

#include <vector>

class QLabel;

// A status bar of fixed panes, addressed by index. A pane of width 0 takes the room that is
// left.
class PaneStatusBar : public QStatusBar {
    Q_OBJECT
public:
    PaneStatusBar(const std::vector<int>& widths, QWidget* parent = nullptr);

    int paneCount() const { return static_cast<int>(m_panes.size()); }
    QLabel* pane(int index) const;
    void setPaneText(int index, const QString& text);
    QString paneText(int index) const;

    // From now on the fixed pane at index is narrowed, never below zero nor above the width it
    // was made with, just enough that every pane and permanent widget gets its minimum width in
    // a bar of barWidth pixels; again whenever a minimum width changes.
    void fitWithin(int barWidth, int yieldingPane);

protected:
    bool event(QEvent* event) override;

private:
    void fit();

    int m_barWidth = 0;
    int m_yieldingPane = -1;
    std::vector<QLabel*> m_panes;
    std::vector<int> m_widths;
};
