// Leaving the game: the exit command and the close request; the play saves what it must first.
#include "platform/MessageResponder.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/play/TablePlay.h"

#include <QCloseEvent>

void CMyZorbanixDlg::OnExit() {
    m_play->exitGame();
    postQuitMessage();
}

// The window closes only once everything is saved; a failed save of the challenge's progress
// still ends the game, through the event loop.
void CMyZorbanixDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    switch (m_play->closeGame()) {
        case TablePlay::Closing::StayOpen:
            break;
        case TablePlay::Closing::Quit:
            postQuitMessage();
            break;
        case TablePlay::Closing::Close:
            event->accept();
            break;
    }
}
