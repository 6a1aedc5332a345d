#pragma once

#include <QLocale>
#include <QString>

// The locale of the interface's language. The game's own texts are Chinese; a translation
// names its locale in the text "zh_CN" of the context "InterfaceLocale". Where the desktop
// speaks the same language, its own locale is taken, so that its conventions (the order of a
// date, the decimal sign) stay.
QLocale interfaceLocale();

// Whether the interface speaks the game's own Chinese, whose texts write their numbers with
// printf formats; a translation writes them with Qt's markers (%n, %1) instead.
bool interfaceIsChinese();

// A text with one count, translated: the game's own format filled in by printf in Chinese; a
// translation's plural form chosen by the count, with %n filled in, in other languages. The
// format is marked with QT_TRANSLATE_N_NOOP, so that the translation has plural forms.
QString translatedCount(const char* context, const char* format, int count);

// A percentage in the interface's locale, with the given decimals: "12.50%".
QString localePercent(double percent, int decimals);
