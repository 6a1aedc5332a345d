#include "ui/dialogs/DlgSet.h"

#include "resources/ResourceIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>

DlgSet::DlgSet(ChallengeState& state, GameSounds& sounds, GameSettings& settings, QWidget* owner)
    : TemplateDialog(dialog::kSettings, owner),
      m_state(state),
      m_sounds(sounds),
      m_settings(settings) {
    connect(controlAs<QCheckBox>(control::kMusic), &QCheckBox::clicked, this,
            [this] { OnMusicClicked(); });
    OnInitDialog();
    // Tab goes down the right-hand column as it stands: the language above the two boxes.
    QWidget::setTabOrder(control(control::kLanguage), control(control::kMusic));
    QWidget::setTabOrder(control(control::kMusic), control(control::kShowClock));
}

// Preset from the choices as they stood when the last challenge ended, not the current ones.
void DlgSet::OnInitDialog() {
    const ChallengeState& s = m_state;
    checkRadio(control::kLevelBeginner + s.shownLevel);
    checkRadio(s.shownDivisionSign == 0 ? control::kSlashSign : control::kDivisionSign);
    checkRadio(s.shownCardFace == 0 ? control::kPokerFaces : control::kDigitFaces);
    controlAs<QCheckBox>(control::kMusic)->setChecked(s.musicOn);
    controlAs<QCheckBox>(control::kShowClock)->setChecked(m_settings.showsThinkingClock());
    // The names of the languages stay in their own language.
    auto* language = controlAs<QComboBox>(control::kLanguage);
    language->addItems({QCoreApplication::translate("DlgSet", "跟随系统语言"),
                        QStringLiteral("中文"), QStringLiteral("English")});
    language->setCurrentIndex(static_cast<int>(m_settings.language()));
    language->setToolTip(QCoreApplication::translate("DlgSet", "语言在下次启动时更换"));
}

void DlgSet::OnMusicClicked() {
    m_state.musicOn = controlAs<QCheckBox>(control::kMusic)->isChecked();
}

void DlgSet::onOk() {
    m_sounds.setMusic(m_state.musicOn);
    m_level = checkedOffset(control::kLevelBeginner);
    m_divisionSign = checkedOffset(control::kSlashSign);
    m_cardFace = checkedOffset(control::kPokerFaces);
    m_settings.setShowsThinkingClock(controlAs<QCheckBox>(control::kShowClock)->isChecked());
    m_settings.setLanguage(static_cast<GameSettings::Language>(
        controlAs<QComboBox>(control::kLanguage)->currentIndex()));
    accept();
}
