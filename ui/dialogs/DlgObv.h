#pragma once

#include "core/state/ChallengeState.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QString>

#include <functional>

// The query: four numbers from drop-down lists, every way to make 24 from them.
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

    ChallengeState& m_state;
    std::function<void(const QString&)> m_setQueryPaneText;
};
