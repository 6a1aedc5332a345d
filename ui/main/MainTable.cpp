/*
 * Paints the game table, namely the logo, a held picture and the selection frame. Each setter only
 * stores its state and calls update when something changed, so all drawing happens in paintEvent.
 * The logo is decoded on another thread from the constructor onward. logoPicture collects that
 * result on the first paint and decodes the logo again whenever the device pixel ratio changes.
 */
#include "ui/main/MainTable.h"

#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "ui/main/MainWindowGeometry.h"

#include <QPainter>
#include <QPen>

// The ratio is captured by value, so the decoding thread never touches the widget.
MainTable::MainTable(QWidget* parent) : QWidget(parent), m_logoRatio(devicePixelRatioF()) {
    m_logoLoading = std::async(std::launch::async, [ratio = m_logoRatio] {
        return resourcePicture(picture::kLogo, ratio);
    });
    QPalette p = palette();
    // Filling the Window role with the Button colour gives the table a button-face background
    // under autoFillBackground.
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);
}

void MainTable::setLogoShown(bool shown) {
    if (shown == m_logoShown) return;
    m_logoShown = shown;
    update();
}

void MainTable::setFrame(const FrameRect& frame) {
    if (frame == m_frame) return;
    m_frame = frame;
    update();
}

void MainTable::drawPicture(const QImage& picture, QPoint topLeft) {
    m_drawing = picture;
    m_drawingAt = topLeft;
    update();
}

void MainTable::clearDrawing() {
    m_drawing = QImage();
    update();
}

const QImage& MainTable::logoPicture() {
    // get() blocks until the first decode ends and leaves the future invalid, so only the first
    // call can wait.
    if (m_logoLoading.valid()) m_logo = m_logoLoading.get();
    const qreal ratio = devicePixelRatioF();
    // A move to a screen of another density, say ratio 1 to 2, decodes the logo afresh at the new
    // ratio.
    if (m_logo.isNull() || ratio != m_logoRatio) {
        m_logo = resourcePicture(picture::kLogo, ratio);
        m_logoRatio = ratio;
    }
    return m_logo;
}

void MainTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture drawn on the cleared table (the logo after a declined restart) stands in for
    // the idle logo until the next repaint request.
    if (m_logoShown && m_drawing.isNull()) {
        // Before the client size is measured it is 0 × 0, logoRect gives an empty square, and no
        // logo is drawn.
        const QRect logo = logoRect(m_clientSize.width(), m_clientSize.height());
        const QImage& picture = logoPicture();
        if (!logo.isEmpty() && !picture.isNull()) painter.drawImage(logo, picture);
    }
    if (!m_drawing.isNull()) painter.drawImage(m_drawingAt, m_drawing);
    if (!m_frame.isEmpty()) {
        const FrameRect& r = m_frame;
        painter.setPen(QPen(QColor(255, 0, 0), 3));
        painter.setBrush(Qt::NoBrush);
        // The frame's edges run along the rectangle's outermost rows and columns of pixels.
        painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    }
}
