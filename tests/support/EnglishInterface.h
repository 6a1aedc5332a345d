#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QtGlobal>

#include <gtest/gtest.h>

// The game's English translation, as the build made it beside the data, installed for the life
// of the object: windows and dialogs made meanwhile speak English.
class EnglishInterface {
public:
    EnglishInterface() {
        const QString folder = qEnvironmentVariable("ZORBANIX_BIN_DIR");
        m_loaded = m_translator.load(QDir(folder).filePath(QStringLiteral("zorbanix_en.qm"))) &&
                   QCoreApplication::installTranslator(&m_translator);
        EXPECT_TRUE(m_loaded) << "no zorbanix_en.qm in " << folder.toStdString();
    }
    ~EnglishInterface() {
        if (m_loaded) QCoreApplication::removeTranslator(&m_translator);
    }
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
