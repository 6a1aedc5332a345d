/*
 * Builds the texts assistive technology reads for the game table, each looked up through Qt's
 * translation under one context, so that every name follows the interface's language. Controls are
 * named by their id: the operator buttons by fixed words, the three result buttons by their step
 * alone or by their step and result, step texts and the formula with their spacing collapsed, and
 * every other id through plainCaption. Pictures are named by which range of resource numbers holds
 * them: the four suits, the digit pictures, the portraits, and then single resources such as the
 * answer faces and the logo. While idle, tableName reuses the logo's picture name.
 */
#include "ui/main/TableAccessibleNames.h"

#include "core/profiles/ProfileTable.h"
#include "platform/PlainCaption.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>

#include <array>

namespace {

// The strings marked with QT_TRANSLATE_NOOP below are extracted under this same context, so it
// must stay equal to that literal for translated() to find their translations.
constexpr const char* kContext = "TableAccessibleNames";

// If no translation is loaded, QCoreApplication::translate returns the source text, so the names
// still read in their source form.
QString translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

// ace is the resource number of the suit's ace; pictureName treats the next twelve numbers as the
// rest of the suit in value order.
struct Suit {
    int ace;
    const char* name;
};

// QT_TRANSLATE_NOOP only marks the suit names for extraction and leaves them as source text;
// playingCardName translates them when they are used.
constexpr std::array<Suit, 4> kSuits = {{
    {picture::kClubsAce, QT_TRANSLATE_NOOP("TableAccessibleNames", "梅花")},
    {picture::kSpadesAce, QT_TRANSLATE_NOOP("TableAccessibleNames", "黑桃")},
    {picture::kDiamondsAce, QT_TRANSLATE_NOOP("TableAccessibleNames", "方块")},
    {picture::kHeartsAce, QT_TRANSLATE_NOOP("TableAccessibleNames", "红桃")},
}};

// The value and what a playing card shows: its suit, with the letter of an ace or a court card.
QString playingCardName(const Suit& suit, int value) {
    const QString suitName = translated(suit.name);
    // pictureName passes values 1 to 13: the ace and the three court cards add their letter after
    // the suit, and every other value shows only the number and the suit.
    switch (value) {
        case 1:
            return QCoreApplication::translate("TableAccessibleNames", "%1，%2 A")
                .arg(value)
                .arg(suitName);
        case 11:
            return QCoreApplication::translate("TableAccessibleNames", "%1，%2 J")
                .arg(value)
                .arg(suitName);
        case 12:
            return QCoreApplication::translate("TableAccessibleNames", "%1，%2 Q")
                .arg(value)
                .arg(suitName);
        case 13:
            return QCoreApplication::translate("TableAccessibleNames", "%1，%2 K")
                .arg(value)
                .arg(suitName);
        default:
            return QCoreApplication::translate("TableAccessibleNames", "%1，%2")
                .arg(value)
                .arg(suitName);
    }
}

// A result button by its step, with the result once there is one: "第一步结果：9", so that the
// step's number and the result do not run together.
QString resultName(const char* empty, const char* withResult, const QString& result) {
    // Trimming makes a caption made only of blanks count as no result, so the bare step name is
    // read instead.
    const QString value = result.trimmed();
    // For example, a caption of " 9 " gives "9" and then "第一步结果：9", while an empty caption gives
    // "第一步结果".
    return value.isEmpty() ? translated(empty) : translated(withResult).arg(value);
}

}  // namespace

QString tableControlName(int id, const QString& text) {
    switch (id) {
        case control::kPlus:
            return QCoreApplication::translate("TableAccessibleNames", "加");
        case control::kMinus:
            return QCoreApplication::translate("TableAccessibleNames", "减");
        case control::kTimes:
            return QCoreApplication::translate("TableAccessibleNames", "乘");
        case control::kDivide:
            return QCoreApplication::translate("TableAccessibleNames", "除");
        case control::kStepResult1:
            return resultName(QT_TRANSLATE_NOOP("TableAccessibleNames", "第一步结果"),
                              QT_TRANSLATE_NOOP("TableAccessibleNames", "第一步结果：%1"), text);
        case control::kStepResult2:
            return resultName(QT_TRANSLATE_NOOP("TableAccessibleNames", "第二步结果"),
                              QT_TRANSLATE_NOOP("TableAccessibleNames", "第二步结果：%1"), text);
        case control::kStepResult3:
            return resultName(QT_TRANSLATE_NOOP("TableAccessibleNames", "第三步结果"),
                              QT_TRANSLATE_NOOP("TableAccessibleNames", "第三步结果：%1"), text);
        case control::kStepText1:
        case control::kStepText2:
        case control::kStepText3:
        case control::kFormula:
            // The steps space their signs out for the eye ("13  -  11"); one blank reads.
            return text.simplified();
        // The number buttons, Next, Reset, End and any id not listed above fall through to here.
        default:
            return plainCaption(text);
    }
}

// The ranges are tried in order and the first match wins. For example, suit.ace + 10 gives value
// 11, which reads as the jack of that suit; kDigitOne + 4 reads as "5"; and kFirstPortrait + k
// reads as the name of profile k, counted from 0.
QString pictureName(int resource) {
    for (const Suit& suit : kSuits)
        if (resource >= suit.ace && resource < suit.ace + 13)
            return playingCardName(suit, resource - suit.ace + 1);
    if (resource >= picture::kDigitOne && resource <= picture::kDigitThirteen)
        return QString::number(resource - picture::kDigitOne + 1);
    if (resource >= picture::kFirstPortrait && resource <= picture::kLastPortrait)
        return QCoreApplication::translate("TableAccessibleNames", "头像：%1")
            .arg(profileInfo(resource - picture::kFirstPortrait).name);
    switch (resource) {
        case picture::kRightAnswer:
            return QCoreApplication::translate("TableAccessibleNames", "笑脸：答对了");
        case picture::kWrongAnswer:
            return QCoreApplication::translate("TableAccessibleNames", "哭脸：答错了");
        case picture::kNeutral:
            return QCoreApplication::translate("TableAccessibleNames", "答题表情");
        case picture::kLogo:
            return QCoreApplication::translate("TableAccessibleNames", "Zorbanix 标志");
        // Any other resource, including no picture, gives an empty name.
        default:
            return QString();
    }
}

// Only the neutral answer face gets a description, because it shows nothing until a question is
// answered.
QString pictureDescription(int resource) {
    return resource == picture::kNeutral
               ? QCoreApplication::translate("TableAccessibleNames", "空白，答题后显示笑脸或哭脸")
               : QString();
}

QString tableName(bool challengeRunning) {
    return challengeRunning ? QCoreApplication::translate("TableAccessibleNames", "牌桌")
                            : pictureName(picture::kLogo);
}

QString rotatingPictureName() {
    return QCoreApplication::translate("TableAccessibleNames", "旋转的四花色罗盘");
}
