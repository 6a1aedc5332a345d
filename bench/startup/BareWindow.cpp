// The yardstick for the game's start: a bare Qt Widgets main window of the game's size with a
// menu bar and nothing else, reporting its first frame the same way the game does.
#include "app/FirstFrameReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    reportFirstFrameOnRequest();
    QMainWindow window;
    for (const char* title : {"File", "Settings", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.setFixedSize(780, 620);
    window.show();
    return QApplication::exec();
}
