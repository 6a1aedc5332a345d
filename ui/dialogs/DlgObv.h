#pragma once

#include "core/state/ChallengeState.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

// The query: four numbers from drop-down lists, every way to make 24 from them, and how many
// essentially different solutions they are; a check box lists one of each instead.
class DlgObv : public TemplateDialog {
    Q_OBJECT
public:
    // setQueryPaneText receives the query counter's text after each query.
    explicit DlgObv(ChallengeState& state, QWidget* owner = nullptr,
                    std::function<void(const QString&)> setQueryPaneText = {});

    // The list box's lines, in list order.
    QStringList resultLines() const;

protected:
    void onOk() override;  // "查询": the dialog stays open

private:
    void OnInitDialog();
    void fitColumnsToLines();
    // The last query's lines, all of them or one per class as the check box says.
    void showLines();

    std::vector<std::string> m_lines;
    std::vector<std::string> m_representatives;
    bool m_queried = false;
    bool m_noSolution = false;

    ChallengeState& m_state;
    std::function<void(const QString&)> m_setQueryPaneText;
};
