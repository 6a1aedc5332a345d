#pragma once

#include <QDialog>

#include <array>
#include <optional>

class QRadioButton;

// The choice before a timed round: its length (1, 3 or 5 minutes) and its level, preset to
// the last choice. Start takes the choice, Cancel or Escape none.
class TimedRoundDialog : public QDialog {
    Q_OBJECT
public:
    TimedRoundDialog(int level, int minutes, QWidget* parent = nullptr);

    int level() const;
    int minutes() const;

    // Runs the dialog modally; the level and the minutes chosen, or nothing when cancelled.
    struct Choice {
        int level;
        int minutes;
    };
    static std::optional<Choice> choose(QWidget* owner, int level, int minutes);

private:
    std::array<QRadioButton*, 3> m_lengths{};
    std::array<QRadioButton*, 3> m_levels{};
};
