#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A picture control. It shows, in this order:
//   - its picture, kept across repaints, at the picture's own size from the top-left corner;
//   - the picture of its source, asked at every repaint and stretched over the whole control;
//   - a drawing, stretched over the whole control, until the picture is set again or the
//     drawing is cleared.
// A null picture shows nothing.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<QImage()>;

    explicit PictureWidget(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

    void setSource(Source source);

    // Shown at once.
    void drawStretched(const QImage& drawing);
    void clearDrawing();
    const QImage& drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    Source m_source;
    QImage m_drawing;
};
