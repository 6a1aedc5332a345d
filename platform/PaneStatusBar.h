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

private:
    std::vector<QLabel*> m_panes;
};
