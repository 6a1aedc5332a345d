// The rotating picture beside the number buttons while a challenge runs.
#include "platform/DataDirectory.h"
#include "platform/PictureWidget.h"
#include "platform/TurnedPicture.h"
#include "resources/MainWindowControls.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"
#include "ui/main/CMyZorbanixDlg.h"

void CMyZorbanixDlg::startRotation() {
    rotateAngle = 0;
    showControl(control::kRotatingPicture);
    m_rotationTimer.start();
    m_firstFrameTimer.start();
}

void CMyZorbanixDlg::stopRotation() {
    m_rotationTimer.stop();
    pictureControl(control::kRotatingPicture)->clearDrawing();
    showControl(control::kRotatingPicture, false);
}

bool CMyZorbanixDlg::isTimerRunning(int id) const {
    if (id == timer::kRotation) return m_rotationTimer.isActive();
    if (id == timer::kFirstFrame) return m_firstFrameTimer.isActive();
    return false;
}

void CMyZorbanixDlg::OnTimer(int id) {
    PictureWidget* picture = pictureControl(control::kRotatingPicture);
    // Looked for in the data folder at every tick: the picture may be replaced while the game
    // runs.
    const QImage& image = m_rotatePicture.picture(
        dataFilePath(m_game.dataDirectory, QString::fromUtf8(text::kRotatePicture)));
    int& angle = rotateAngle;
    if (angle >= 360) angle = 0;
    const int frameAngle = angle;
    angle += 30;
    picture->drawStretched(turnedPicture(image, picture->size(), frameAngle));
    if (id == timer::kFirstFrame) m_firstFrameTimer.stop();
}
