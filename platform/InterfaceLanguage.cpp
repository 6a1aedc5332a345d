/*
 * Picks the interface language from the locale variables in gettext's order, reading them through
 * a function so that any environment can be given. The first entry that names English or Chinese
 * wins; the C and POSIX locales count as Chinese.
 */
#include "platform/InterfaceLanguage.h"

#include <QStringList>

#include <optional>

namespace {

// "en_GB.UTF-8@euro" → English; C, POSIX and Chinese locales → Chinese; nothing for others.
std::optional<InterfaceLanguage> knownLanguage(const QString& locale) {
    const QString name = locale.trimmed();
    if (name.isEmpty()) return std::nullopt;
    // Checked before the language is cut out, because "C.UTF-8" would cut to "c", which names no
    // language.
    if (name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
        name == QLatin1String("POSIX"))
        return InterfaceLanguage::Chinese;
    // Keeps the part before any '_', '.' or '@'. For example, "zh_CN.UTF-8" gives "zh" and
    // "EN@euro" gives "en".
    const QString language = name.section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0)
                                 .toLower();
    if (language == QLatin1String("en")) return InterfaceLanguage::English;
    if (language == QLatin1String("zh")) return InterfaceLanguage::Chinese;
    return std::nullopt;
}

}  // namespace

InterfaceLanguage systemInterfaceLanguage(const std::function<QString(const char*)>& variable) {
    QStringList entries = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // An unset variable reads as an empty string, and knownLanguage passes it over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) entries << variable(name);
    for (const QString& entry : entries)
        if (const auto language = knownLanguage(entry)) return *language;
    return InterfaceLanguage::Chinese;
}

InterfaceLanguage systemInterfaceLanguage() {
    return systemInterfaceLanguage([](const char* name) { return qEnvironmentVariable(name); });
}
