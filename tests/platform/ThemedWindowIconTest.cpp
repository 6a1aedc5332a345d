#include "platform/DesktopTheme.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QRgb centreOf(const QIcon& icon) {
    return icon.pixmap(48, 48).toImage().pixel(24, 24);
}

QIcon filled(Qt::GlobalColor colour) {
    QPixmap pixmap(48, 48);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// An icon theme of its own holding one red application icon, made the current theme.
class ThemedWindowIcon : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir root(m_dir.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("test-theme/48x48/apps")));
        QFile index(root.filePath(QStringLiteral("test-theme/index.theme")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=test-theme\nDirectories=48x48/apps\n\n"
            "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QImage red(48, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(
            root.filePath(QStringLiteral("test-theme/48x48/apps/org.example.Themed.png"))));
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName(QStringLiteral("test-theme"));
    }

    // Shows the window and waits until its first frame has been painted and the event loop
    // has run past it.
    static void showAndSettle(QWidget& window) {
        window.resize(120, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
    }

    QTemporaryDir m_dir;
};

}  // namespace

// The window keeps its own icon until its first frame, then takes the theme's.
TEST_F(ThemedWindowIcon, takesTheThemesIconAfterTheFirstFrame) {
    QWidget window;
    window.setWindowIcon(filled(Qt::blue));
    useThemedIconAfterFirstFrame(&window, QStringLiteral("org.example.Themed"));
    QCoreApplication::processEvents();
    EXPECT_EQ(centreOf(window.windowIcon()), QColor(Qt::blue).rgb());
    showAndSettle(window);
    EXPECT_EQ(window.windowIcon().name(), QStringLiteral("org.example.Themed"));
    EXPECT_EQ(centreOf(window.windowIcon()), QColor(Qt::red).rgb());
}

// A name the theme does not hold leaves the window's own icon in place.
TEST_F(ThemedWindowIcon, keepsItsOwnIconWhenTheThemeHasNone) {
    QWidget window;
    window.setWindowIcon(filled(Qt::blue));
    useThemedIconAfterFirstFrame(&window, QStringLiteral("org.example.Missing"));
    showAndSettle(window);
    EXPECT_EQ(centreOf(window.windowIcon()), QColor(Qt::blue).rgb());
}
