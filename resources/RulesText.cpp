/*
 * Builds the rules text from translatable pieces: an introduction, the rules of the game and a
 * numbered list of strategies, each with a heading and an explanation. The strategies are stored
 * as untranslated source strings and translated in the context "RulesText" only when rulesText
 * runs. The result therefore follows whatever translators are installed at the time of the call.
 */
#include "resources/RulesText.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// One strategy, as two UTF-8 source texts marked for the "RulesText" context and translated by
// rulesText.
struct Strategy {
    const char* heading;
    const char* explanation;
};

constexpr std::array<Strategy, 8> kStrategies = {{
    {QT_TRANSLATE_NOOP("RulesText", "最常见的算法是3×8，4×6，2×12。"),
     QT_TRANSLATE_NOOP("RulesText",
                       "先试这三种乘法。通常其中一个因数已经在四个数之中，只要用其余三个数凑出另一"
                       "个因数就行了。")},
    {QT_TRANSLATE_NOOP("RulesText", "先乘后加。"),
     QT_TRANSLATE_NOOP(
         "RulesText", "先把两个数相乘，再加上其余的数。常见的形式有2×7+10、3×5+9、2×9+6、3×7+3。")},
    {QT_TRANSLATE_NOOP("RulesText", "先乘后减。"),
     QT_TRANSLATE_NOOP(
         "RulesText",
         "先把两个数相乘，再减去其余的数。常见的形式有3×9-3、4×7-4、5×6-6。较难的是减数要由两个数"
         "相加得到，例如2、5、7、9：5×7-(2+9)=24。")},
    {QT_TRANSLATE_NOOP("RulesText", "消去法。"),
     QT_TRANSLATE_NOOP(
         "RulesText",
         "若三个数已能算出24，就设法把第四个数消去。例如3、5、9、10：3×5+9=24，而10-5=5，"
         "所以3×(10-5)+9=24。也可以利用乘法分配律，例如2、5、8、8：由(5-2)×8=24可得5×8-2×8=24。")},
    {QT_TRANSLATE_NOOP("RulesText", "会意法。"),
     QT_TRANSLATE_NOOP(
         "RulesText",
         "把数看成若干个相同的单位来凑。例如4、4、4、4：4×4是四个4，再加上两个4就是六个4，"
         "即4×4+4+4=24；又如2、7、8、9：9+7是两个8，乘以2是四个8，再减去一个8就是三个8，"
         "即(9+7)×2-8=24。")},
    {QT_TRANSLATE_NOOP("RulesText", "上天法。"),
     QT_TRANSLATE_NOOP(
         "RulesText",
         "先乘出一个较大的数，再除以一个数得到24。例如10、10、4、4：(10×10-4)÷4=24。")},
    {QT_TRANSLATE_NOOP("RulesText", "入地法。"),
     QT_TRANSLATE_NOOP("RulesText",
                       "先算出一个分数或小数，再乘以一个数得到24。例如3、3、7、7：(3÷7+3)×7=24。")},
    {QT_TRANSLATE_NOOP("RulesText", "化除为乘法。"),
     QT_TRANSLATE_NOOP(
         "RulesText",
         "除以一个分数就等于乘以它的倒数。例如3、3、8、8：3-8÷3=1/3，而8÷(1/3)=8×3=24，"
         "所以8÷(3-8÷3)=24。")},
}};

}  // namespace

QString rulesText() {
    QStringList lines;
    lines << QCoreApplication::translate(
        "RulesText", "    开动脑筋，从多个角度去思考，让我们一起开始24点挑战吧！");
    // An empty entry becomes a blank line once the list is joined.
    lines << QString();
    lines << QCoreApplication::translate("RulesText", "一、计算规则");
    lines << QCoreApplication::translate(
        "RulesText",
        "    任意给出1至13之间的四个数，用加、减、乘、除四种运算（可以加括号）把这四个数组合起来，"
        "使结果等于24。每个数必须用到，并且只能用一次，谁先算出结果谁就获胜。例如给出3、8、8、9，"
        "可以这样算：3×8÷(9—8)=24。答案往往不止一种，有的组合甚至有一百多种算法。"
        "经计算机测试，能算出24点的不同组合共有1362种。");
    lines << QCoreApplication::translate("RulesText", "二、挑战攻略");
    for (std::size_t i = 0; i < kStrategies.size(); ++i) {
        // Numbers run from 1 to 8, taken from the loop index. The closing bracket is translated on
        // its own so a language can use its own list punctuation.
        lines << QString::number(i + 1) + QCoreApplication::translate("RulesText", "）") +
                     QCoreApplication::translate("RulesText", kStrategies[i].heading);
        // The three-space indent of each explanation is added here, outside the translated string,
        // so translations need not carry it.
        lines << QStringLiteral("   ") +
                     QCoreApplication::translate("RulesText", kStrategies[i].explanation);
    }
    // join puts "\r\n" only between lines, so one more is appended to end the last line too.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
