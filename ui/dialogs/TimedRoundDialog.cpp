#include "ui/dialogs/TimedRoundDialog.h"

#include "platform/PlainCaption.h"
#include "ui/dialogs/AccessKey.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstddef>

namespace {

constexpr std::array<int, 3> kMinutes = {1, 3, 5};

QString dialogText(const char* source) {
    return QCoreApplication::translate("TimedRoundDialog", source);
}

// A group box of three radio buttons, one of them checked, in a group of their own.
// The group's title takes the access key key, each button's caption has its own.
QGroupBox* radioGroup(const char* title, char key, const std::array<const char*, 3>& texts,
                      std::array<QRadioButton*, 3>& buttons, std::size_t checked, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    showWithAccessKey(box, dialogText(title), QLatin1Char(key));
    // The letter-spaced title reads as a word.
    box->setAccessibleName(plainCaption(box->accessibleName()));
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = new QRadioButton(box);
        showWithAccessKey(buttons[i], dialogText(texts[i]), QChar());
        group->addButton(buttons[i]);
        layout->addWidget(buttons[i]);
    }
    buttons[checked < buttons.size() ? checked : 0]->setChecked(true);
    // Tab stops on the checked button only, as Qt leaves a group once one of its buttons has had
    // the focus; the arrow keys move the check within the group.
    for (QRadioButton* button : buttons)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    return box;
}

}  // namespace

TimedRoundDialog::TimedRoundDialog(int level, int minutes, QWidget* parent) : QDialog(parent) {
    setWindowTitle(dialogText(QT_TRANSLATE_NOOP("TimedRoundDialog", "限时赛")));
    std::size_t length = 1;
    for (std::size_t i = 0; i < kMinutes.size(); ++i)
        if (kMinutes[i] == minutes) length = i;
    auto* groups = new QHBoxLayout;
    groups->addWidget(radioGroup(QT_TRANSLATE_NOOP("TimedRoundDialog", "时  长"), 'L',
                                 {QT_TRANSLATE_NOOP("TimedRoundDialog", "1 分钟(&1)"),
                                  QT_TRANSLATE_NOOP("TimedRoundDialog", "3 分钟(&3)"),
                                  QT_TRANSLATE_NOOP("TimedRoundDialog", "5 分钟(&5)")},
                                 m_lengths, length, this));
    groups->addWidget(radioGroup(QT_TRANSLATE_NOOP("TimedRoundDialog", "难  度"), 'V',
                                 {QT_TRANSLATE_NOOP("TimedRoundDialog", "初级(&E)"),
                                  QT_TRANSLATE_NOOP("TimedRoundDialog", "中级(&M)"),
                                  QT_TRANSLATE_NOOP("TimedRoundDialog", "高级(&A)")},
                                 m_levels, static_cast<std::size_t>(level), this));
    auto* start = new QPushButton;
    showWithAccessKey(start, dialogText(QT_TRANSLATE_NOOP("TimedRoundDialog", "开始(&S)")),
                      QChar());
    auto* cancel = new QPushButton;
    showWithAccessKey(cancel, dialogText(QT_TRANSLATE_NOOP("TimedRoundDialog", "取消")),
                      QLatin1Char('C'));
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // The keyboard starts on the length, as the player reads the dialog.
    m_lengths[length]->setFocus();
}

int TimedRoundDialog::level() const {
    for (std::size_t i = 0; i < m_levels.size(); ++i)
        if (m_levels[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

int TimedRoundDialog::minutes() const {
    for (std::size_t i = 0; i < m_lengths.size(); ++i)
        if (m_lengths[i]->isChecked()) return kMinutes[i];
    return kMinutes[1];
}

std::optional<TimedRoundDialog::Choice> TimedRoundDialog::choose(QWidget* owner, int level,
                                                                 int minutes) {
    TimedRoundDialog dialog(level, minutes, owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return Choice{dialog.level(), dialog.minutes()};
}
