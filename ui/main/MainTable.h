#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <future>

// The selection frame on the main window, in client coordinates (left, top, right, bottom).
struct FrameRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// The game table: the main window's client area below the menu bar, parent of every control
// and the surface of the window's own painting. Its coordinates are the client coordinates
// of the selection frame. It paints, over the button-face background:
//   - the logo square while no round runs,
//   - a picture drawn on the table, until the next repaint request,
//   - the red selection frame when it is not empty.
class MainTable : public QWidget {
    Q_OBJECT
public:
    explicit MainTable(QWidget* parent = nullptr);

    // The client size measured at initialisation; the logo follows it. Zero until measured.
    void setClientSize(QSize size) { m_clientSize = size; }
    QSize clientSize() const { return m_clientSize; }

    void setLogoShown(bool shown);
    void setFrame(const FrameRect& frame);

    void drawPicture(const QImage& picture, QPoint topLeft);
    void clearDrawing();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& logoPicture();

    QSize m_clientSize;
    // The logo, decoded once for the pixel density it is drawn at. The first copy is decoded
    // on a thread from the table's making, so that the window's first frame does not wait for it.
    std::future<QImage> m_logoLoading;
    QImage m_logo;
    qreal m_logoRatio = 0;
    bool m_logoShown = true;
    FrameRect m_frame;
    QImage m_drawing;
    QPoint m_drawingAt;
};
