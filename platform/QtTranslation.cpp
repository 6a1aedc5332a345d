/*
 * Loads the translations for the interface: Qt's own Chinese texts, or the game's English file,
 * which is used only after its type, size and SHA-256 sum check out. installInterfaceLanguage ties
 * these together, reports any failure in problem and falls back to Chinese.
 */
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtChineseTranslation(QTranslator& translator) {
    if (!translator.load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

QString gameTranslationFile(InterfaceLanguage language) {
    // Chinese has no file because the game's own texts are Chinese.
    return language == InterfaceLanguage::English ? QStringLiteral("zorbanix_en.qm") : QString();
}

std::optional<QByteArray> readCheckedFile(const QString& path, QString& problem) {
    // Far more than any translation of the game's texts.
    constexpr qint64 kLargest = 16 * 1024 * 1024;
    const QFileInfo info(path);
    // A pipe or a device is never opened: reading it could wait without end.
    if (!info.exists()) {
        problem = QStringLiteral("%1 is missing").arg(path);
        return std::nullopt;
    }
    if (!info.isFile() || info.size() > kLargest) {
        problem = QStringLiteral("%1 is not a plain file of a translation's size").arg(path);
        return std::nullopt;
    }
    QFile sumFile(path + QStringLiteral(".sha256"));
    if (!QFileInfo(sumFile.fileName()).isFile() || !sumFile.open(QIODevice::ReadOnly)) {
        problem =
            QStringLiteral("%1 cannot be checked: %2 cannot be read").arg(path, sumFile.fileName());
        return std::nullopt;
    }
    // The sum file holds the 64 hex digits of the SHA-256. Anything after them, such as a newline,
    // is ignored.
    const QByteArray expected = sumFile.read(64);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray data = file.read(kLargest + 1);
    // toHex gives lowercase digits, so the sum file must use lowercase digits to match.
    if (QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() != expected) {
        problem =
            QStringLiteral("%1 is damaged: it does not match %2").arg(path, sumFile.fileName());
        return std::nullopt;
    }
    return data;
}

bool installInterfaceLanguage(InterfaceLanguage language, const QString& dataDirectory,
                              QTranslator& gameTranslation, QByteArray& gameTranslationData,
                              QTranslator& qtTranslation, QString& problem) {
    problem.clear();
    if (language == InterfaceLanguage::English) {
        const QString path = QDir(dataDirectory).filePath(gameTranslationFile(language));
        if (auto data = readCheckedFile(path, problem)) {
            // Kept in the caller's array because QTranslator reads a translation loaded from
            // memory in place. The array must outlive the translator's use of it.
            gameTranslationData = std::move(*data);
            if (gameTranslation.load(
                    reinterpret_cast<const uchar*>(gameTranslationData.constData()),
                    static_cast<int>(gameTranslationData.size())))
                return QCoreApplication::installTranslator(&gameTranslation);
            problem = QStringLiteral("%1 is no translation Qt can read").arg(path);
        }
    }
    // Reached for Chinese and for an English file that failed. Qt's own texts then appear in
    // Chinese, and for English the call returns false with problem set.
    installQtChineseTranslation(qtTranslation);
    return language == InterfaceLanguage::Chinese;
}
