#pragma once

#include <QAbstractButton>
#include <QChar>
#include <QGroupBox>
#include <QRegularExpression>
#include <QString>
#include <QTabBar>
#include <QTabWidget>

// A caption with its access key. A caption that has one already (the English "&OK") keeps it;
// one that shows the key's character gets it marked there ("    &/"); any other (a Chinese
// caption) gets the key after it in brackets, as the menus have it: "确定(&O)", "难度(&L)：".
inline QString withAccessKey(const QString& caption, QChar key) {
    if (key.isNull() || caption.contains(QLatin1Char('&'))) return caption;
    const qsizetype shown = caption.indexOf(key, 0, Qt::CaseInsensitive);
    if (shown >= 0) return QString(caption).insert(shown, QLatin1Char('&'));
    const QString mark = QStringLiteral("(&") + key.toUpper() + QLatin1Char(')');
    const QString trimmed = caption.trimmed();
    for (const QChar colon : {QChar(u'：'), QChar(u':')})
        if (trimmed.endsWith(colon)) return trimmed.chopped(1) + mark + colon;
    return caption + mark;
}

// The caption as it reads aloud: without a shortcut after a tab ("\tCtrl+F2"), without the
// access key in brackets, marked or not ("(&N)", "(V)"), and without the key's mark
// ("S&tatistics"); "&&", which shows one "&", reads as one.
inline QString withoutAccessKey(const QString& caption) {
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*\\((?:&.|[A-Za-z0-9])\\)"));
    QString shown = caption.section(QLatin1Char('\t'), 0, 0);
    shown.remove(bracketedKey);
    QString spoken;
    spoken.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size()) ++i;
        spoken += shown[i];
    }
    return spoken.trimmed();
}

// A control's caption with its access key, read by assistive technology without it: Qt reads a
// button, a group or a tab by its text with only the "&" taken out, which leaves "取消(C)".
inline void showWithAccessKey(QAbstractButton* button, const QString& caption, QChar key) {
    button->setText(withAccessKey(caption, key));
    button->setAccessibleName(withoutAccessKey(button->text()));
}

inline void showWithAccessKey(QGroupBox* group, const QString& caption, QChar key) {
    group->setTitle(withAccessKey(caption, key));
    group->setAccessibleName(withoutAccessKey(group->title()));
}

// Adds a page to the tab widget under its caption with the access key.
inline int addTabWithAccessKey(QTabWidget* tabs, QWidget* page, const QString& caption, QChar key) {
    const int index = tabs->addTab(page, withAccessKey(caption, key));
    tabs->tabBar()->setAccessibleTabName(index, withoutAccessKey(tabs->tabText(index)));
    return index;
}
