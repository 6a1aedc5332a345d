/*
 * Picks the interface locale from the translation and the desktop, and formats counts and
 * percentages with it.
 */
#include "core/state/InterfaceLocale.h"

#include <QCoreApplication>

QLocale interfaceLocale() {
    //: The locale of this translation's language and spelling, such as en_GB.
    const QLocale translated(QCoreApplication::translate("InterfaceLocale", "zh_CN"));
    const QLocale desktop = QLocale::system();
    // Untranslated, the text stays zh_CN, so the interface is Chinese; a zh_TW desktop would then
    // keep its own locale, because only the language is compared.
    return desktop.language() == translated.language() ? desktop : translated;
}

bool interfaceIsChinese() {
    return interfaceLocale().language() == QLocale::Chinese;
}

QString translatedCount(const char* context, const char* format, int count) {
    if (interfaceIsChinese())
        return QString::asprintf(QCoreApplication::translate(context, format).toUtf8().constData(),
                                 count);
    return QCoreApplication::translate(context, format, nullptr, count);
}

QString localePercent(double percent, int decimals) {
    const QLocale locale = interfaceLocale();
    return locale.toString(percent, 'f', decimals) + locale.percent();
}
