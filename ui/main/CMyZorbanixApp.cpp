#include "ui/main/CMyZorbanixApp.h"

#include "platform/MessageBox.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QCoreApplication>

CMyZorbanixApp::CMyZorbanixApp() : m_instanceLock(QStringLiteral("Zorbanix")) {}

int CMyZorbanixApp::InitInstance() {
    if (!m_instanceLock.tryAcquire()) {
        showMessage(nullptr, QString::fromUtf8(text::kAlreadyRunning), MessageKind::Ok,
                    QCoreApplication::applicationName());
        return 0;
    }
    CMyZorbanixDlg dlg;
    return dlg.DoModal();
}
