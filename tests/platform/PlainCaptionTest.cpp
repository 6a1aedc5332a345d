// Letter-spaced captions read as the words they space out.
#include "platform/PlainCaption.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Blanks between single letters close up, while blanks around digits, symbols or whole Latin words
// stay, as "初 级 共 598 题" reads "初级共 598 题"; leading and trailing blanks always go.
TEST(PlainCaption, closesUpLetterSpacingAndKeepsWordsApart) {
    // U+202F, the narrow no-break space, spaces out Latin letters; whether one or three stand
    // between letters, they close up.
    const QChar narrow(0x202F);
    const struct {
        QString shown;
        QString read;
    } cases[] = {
        {QStringLiteral("重  置"), QStringLiteral("重置")},
        {QStringLiteral(" 算 式"), QStringLiteral("算式")},
        {QStringLiteral("难   度："), QStringLiteral("难度：")},
        {QStringLiteral("难度：初 级"), QStringLiteral("难度：初级")},
        {QStringLiteral("O") + narrow + QStringLiteral("r") + narrow + QStringLiteral("l"),
         QStringLiteral("Orl")},
        {QStringLiteral("I") + QString(3, narrow) + QStringLiteral("v") + QString(3, narrow) +
             QStringLiteral("a"),
         QStringLiteral("Iva")},
        {QStringLiteral("  初 级 共 598 题     三 个 阶 段 共 1362 题"),
         QStringLiteral("初级共 598 题三个阶段共 1362 题")},
        {QStringLiteral("                欢 迎 来 到 Zorbanix ！"),
         QStringLiteral("欢迎来到 Zorbanix ！")},
        {QStringLiteral("本次完成： 3 "), QStringLiteral("本次完成： 3")},
        {QStringLiteral(" Step 1"), QStringLiteral("Step 1")},
        {QStringLiteral("Solved now: 12"), QStringLiteral("Solved now: 12")},
        {QStringLiteral("2 × 12 = 24"), QStringLiteral("2 × 12 = 24")},
        {QStringLiteral("欢 迎 ！"), QStringLiteral("欢迎！")},
        {QString(), QString()},
    };
    // The shown caption is streamed so a failure names its case; the null string must come back
    // null.
    for (const auto& c : cases) EXPECT_EQ(plainCaption(c.shown), c.read) << c.shown.toStdString();
}

}  // namespace
