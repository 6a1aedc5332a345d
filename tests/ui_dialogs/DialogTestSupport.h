#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs action on the modal dialog that the next exec() opens, once its event loop runs. A
// dialog that the action leaves open is rejected, so a failing test cannot hang.
inline void whenModalOpens(std::function<void(QWidget* dialog)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* dialog = QApplication::activeModalWidget();
        action(dialog);
        if (auto* stillOpen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            stillOpen && stillOpen == dialog) {
            ADD_FAILURE() << "the dialog stayed open";
            stillOpen->reject();
        }
    });
}

// Points XDG_DATA_HOME below a regular file, so the store's folder cannot be made.
inline void blockStoreBelowFile(const QString& tempDir) {
    QFile blocker(QDir(tempDir).filePath(QStringLiteral("not-a-folder")));
    blocker.open(QIODevice::WriteOnly);
    blocker.write("x");
    blocker.close();
    qputenv("XDG_DATA_HOME",
            QDir(blocker.fileName()).filePath(QStringLiteral("data")).toLocal8Bit());
}

// True when a quit request is waiting: runs the application's event loop, which that request
// ends with code 0, and otherwise ends it after half a second.
inline bool quitWasPosted() {
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    fallback.start(500);
    return QApplication::exec() == 0;
}
