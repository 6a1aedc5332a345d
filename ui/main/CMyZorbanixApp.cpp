#include "ui/main/CMyZorbanixApp.h"

#include "core/bank/PuzzleBankPreload.h"
#include "core/state/ChallengeState.h"
#include "platform/DataDirectory.h"
#include "platform/MessageBox.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// For checking an installed game without anyone at the screen: initialises the window as a
// start does, prints the data folder and the questions per level, and ends without showing
// the window. Exit code 0 when the bank loaded.
int checkStart(CMyZorbanixDlg& dlg) {
    dlg.OnInitDialog();
    const LevelLists& levels = challengeState().levelMaster;
    std::printf("data %s\nbank %zu %zu %zu\n", dataDirectory().toLocal8Bit().constData(),
                levels[0].size(), levels[1].size(), levels[2].size());
    std::fflush(stdout);
    return levels[0].empty() || levels[1].empty() || levels[2].empty() ? 1 : 0;
}

}  // namespace

CMyZorbanixApp::CMyZorbanixApp() : m_instanceLock(QStringLiteral("Zorbanix")) {}

int CMyZorbanixApp::InitInstance() {
    if (!m_instanceLock.tryAcquire()) {
        showMessage(nullptr, QString::fromUtf8(text::kAlreadyRunning), MessageKind::Ok,
                    QCoreApplication::applicationName());
        return 0;
    }
    // The bank is read while the window is built.
    PuzzleBankPreload bank(dataFilePath(QStringLiteral("game24.db")));
    CMyZorbanixDlg dlg;
    dlg.setBankPreload(&bank);
    if (qEnvironmentVariableIsSet("ZORBANIX_CHECK_START")) return checkStart(dlg);
    return dlg.DoModal();
}
