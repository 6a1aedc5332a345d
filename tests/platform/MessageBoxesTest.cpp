#include "platform/MessageResponder.h"
#include "platform/QtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString text;
};

// Shows the message as a real box; a timer reads the box once it is up and presses the
// button with the given role.
SeenBox showAndRead(MessageKind kind, QMessageBox::ButtonRole pressed, MessageAnswer* answer) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen, pressed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box";
            return;
        }
        seen.icon = box->icon();
        seen.text = box->text();
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
            return box->buttonRole(a) < box->buttonRole(b);
        });
        // Without the mnemonic, "是(&Y)" reads 是.
        static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
        for (QAbstractButton* b : buttons) seen.buttons << b->text().remove(mnemonic);
        for (QAbstractButton* b : buttons)
            if (box->buttonRole(b) == pressed) b->click();
    });
    MessageBoxes boxes;
    *answer = boxes.show(nullptr, QStringLiteral("消息"), kind, QStringLiteral("Zorbanix"));
    return seen;
}

// Failures warn, good news informs, questions ask; the standard buttons read as the rest of
// the game does, in Chinese, whatever the system's language.
TEST(MessageBoxes, iconPerKindAndChineseButtons) {
    QTranslator translation;
    ASSERT_TRUE(installQtChineseTranslation(translation));

    MessageAnswer answer = MessageAnswer::No;
    SeenBox seen = showAndRead(MessageKind::Warning, QMessageBox::AcceptRole, &answer);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("确定")});
    EXPECT_EQ(seen.text, QStringLiteral("消息"));
    EXPECT_EQ(answer, MessageAnswer::Ok);

    seen = showAndRead(MessageKind::Information, QMessageBox::AcceptRole, &answer);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("确定")});
    EXPECT_EQ(answer, MessageAnswer::Ok);

    seen = showAndRead(MessageKind::Question, QMessageBox::YesRole, &answer);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("是"), QStringLiteral("否")}));
    EXPECT_EQ(answer, MessageAnswer::Yes);

    seen = showAndRead(MessageKind::Question, QMessageBox::NoRole, &answer);
    EXPECT_EQ(answer, MessageAnswer::No);

    QCoreApplication::removeTranslator(&translation);
}

}  // namespace
