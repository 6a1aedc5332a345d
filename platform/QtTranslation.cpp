#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtChineseTranslation(QTranslator& translator) {
    if (!translator.load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

QString gameTranslationFile(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? QStringLiteral("zorbanix_en.qm") : QString();
}

bool installInterfaceLanguage(InterfaceLanguage language, const QString& dataDirectory,
                              QTranslator& gameTranslation, QTranslator& qtTranslation) {
    if (language == InterfaceLanguage::English &&
        gameTranslation.load(QDir(dataDirectory).filePath(gameTranslationFile(language))))
        return QCoreApplication::installTranslator(&gameTranslation);
    installQtChineseTranslation(qtTranslation);
    return language == InterfaceLanguage::Chinese;
}
