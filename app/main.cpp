#include "app/FirstFrameReport.h"
#include "platform/MessagesToStandardError.h"
#include "ui/main/CMyZorbanixApp.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    if (qEnvironmentVariableIsSet("ZORBANIX_MESSAGES_TO_STDERR")) routeMessagesToStandardError();
    reportFirstFrameOnRequest();
    CMyZorbanixApp theApp;
    return theApp.InitInstance();
}
