/*
 * Paints up to three images in layers: a kept picture at its own size, a source image asked for at
 * each paint, and a drawing. The last two are stretched over the widget.
 */
#include "platform/PictureWidget.h"

#include "platform/PictureRole.h"

#include <QPainter>

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    showAsPicture(this);
}

void PictureWidget::setPicture(const QImage& picture) {
    m_picture = picture;
    m_drawing = QImage();
    update();
}

void PictureWidget::setSource(Source source) {
    m_source = std::move(source);
    update();
}

void PictureWidget::drawStretched(const QImage& drawing) {
    m_drawing = drawing;
    // repaint rather than update, so the drawing is painted before this call returns.
    repaint();
}

void PictureWidget::clearDrawing() {
    m_drawing = QImage();
    repaint();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull()) painter.drawImage(QPoint(0, 0), m_picture);
    if (m_source) {
        const QImage picture = m_source();
        if (!picture.isNull()) painter.drawImage(rect(), picture);
    }
    if (!m_drawing.isNull()) painter.drawImage(rect(), m_drawing);
}
