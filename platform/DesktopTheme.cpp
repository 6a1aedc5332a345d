#include "platform/DesktopTheme.h"

#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrameIconSwap : public QObject {
public:
    FirstFrameIconSwap(QWidget* window, const QString& name)
        : QObject(window), m_window(window), m_name(name) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // After this pass of the event loop, when the frame being painted has gone out.
            QTimer::singleShot(0, m_window, [window = m_window, name = m_name] {
                window->setWindowIcon(QIcon::fromTheme(name, window->windowIcon()));
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    QString m_name;
};

}  // namespace

void useThemedIconAfterFirstFrame(QWidget* window, const QString& name) {
    window->installEventFilter(new FirstFrameIconSwap(window, name));
}

QPalette lightPalette() {
    // Every other colour follows from the face: black text, white fields, lighter and darker
    // shades for the frames.
    QPalette palette(QColor(239, 239, 239));
    palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    return palette;
}
