/*
 * Paints a stored image stretched over the frame's contents rectangle, after drawing the frame
 * itself.
 */
#include "ui/dialogs/PictureFrame.h"

#include "platform/PictureRole.h"

#include <QPainter>

PictureFrame::PictureFrame(QWidget* parent) : QFrame(parent) {
    showAsPicture(this);
}

void PictureFrame::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void PictureFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // A null picture shows the bare frame.
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.drawImage(contentsRect(), m_picture);
}
