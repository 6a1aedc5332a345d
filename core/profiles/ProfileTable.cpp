#include "core/profiles/ProfileTable.h"

#include "core/state/InterfaceLocale.h"
#include "core/state/Level.h"

#include <QCoreApplication>

#include <array>

namespace {

// One row per profile. The game's fonts draw a Latin letter half an em wide; the blanks of
// the padded and letter-spaced forms are narrow no-break spaces (U+202F), a fifth of an em,
// so two letters are as wide as five blanks and no form breaks at the end of a line. The
// padded form spaces out Ivarra, the shortest name, evenly to the width of the eight-letter
// names, so that it still reads as one word; the others stay plain. The letter-spaced form
// puts one blank between the letters of the eight-letter names, two for seven letters and
// three for Ivarra: all come out 27 to 30 fifths of an em wide, which fits the name label
// under the portrait in its font.
struct ProfileRow {
    const char* name;
    const char* code;
    int headerBlanks;
    bool headerBlankLine;  // the header's empty line holds one blank
    int paddingGap;        // blanks between the letters of the padded form
    int letterGap;
    const char* era;
    const char* motto;
};

constexpr std::array<ProfileRow, kProfileCount> kRows = {{
    {"Orlantis", "ORL", 22, false, 0, 1, QT_TRANSLATE_NOOP("ProfileTable", "沧海纪元"),
     QT_TRANSLATE_NOOP("ProfileTable", "潮起潮落，算无遗策。")},
    {"Brevarre", "BRV", 20, true, 0, 1, QT_TRANSLATE_NOOP("ProfileTable", "铁炉年代"),
     QT_TRANSLATE_NOOP("ProfileTable", "千锤百炼，方成利器。")},
    {"Cindrel", "CDL", 23, false, 0, 2, QT_TRANSLATE_NOOP("ProfileTable", "余烬之世"),
     QT_TRANSLATE_NOOP("ProfileTable", "星星之火，可以燎原。")},
    {"Dunmoor", "DNM", 20, false, 0, 2, QT_TRANSLATE_NOOP("ProfileTable", "荒原时代"),
     QT_TRANSLATE_NOOP("ProfileTable", "脚踏实地，步步为营。")},
    {"Elvaster", "ELV", 21, false, 0, 1, QT_TRANSLATE_NOOP("ProfileTable", "星辰纪元"),
     QT_TRANSLATE_NOOP("ProfileTable", "仰望星空，心如明镜。")},
    {"Fenwise", "FNW", 21, false, 0, 2, QT_TRANSLATE_NOOP("ProfileTable", "湖泽年间"),
     QT_TRANSLATE_NOOP("ProfileTable", "静水流深，智者不惑。")},
    {"Gantrel", "GTR", 21, true, 0, 2, QT_TRANSLATE_NOOP("ProfileTable", "群山时代"),
     QT_TRANSLATE_NOOP("ProfileTable", "会当凌绝顶，一览众山小。")},
    {"Hollisk", "HLK", 21, true, 0, 2, QT_TRANSLATE_NOOP("ProfileTable", "冰川纪元"),
     QT_TRANSLATE_NOOP("ProfileTable", "临危不乱，以简驭繁。")},
    {"Ivarra", "IVR", 22, false, 1, 3, QT_TRANSLATE_NOOP("ProfileTable", "晨曦之世"),
     QT_TRANSLATE_NOOP("ProfileTable", "初生之犊，勇往直前。")},
}};

constexpr char16_t kNarrowBlank = u'\u202F';
// The caption: the name on its first line, the era in brackets on its own line below (a
// name and era side by side would not fit the caption's width), then the motto.
constexpr int kCaptionIndent = 8;
constexpr int kEraIndent = 6;
constexpr int kMottoIndent = 4;

QString letterSpaced(const QString& name, int gap) {
    QString spaced;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (i > 0) spaced += QString(gap, QChar(kNarrowBlank));
        spaced += name[i];
    }
    return spaced;
}

std::array<ProfileInfo, kProfileCount> buildTable() {
    std::array<ProfileInfo, kProfileCount> table;
    for (int i = 0; i < kProfileCount; ++i) {
        const ProfileRow& row = kRows[static_cast<std::size_t>(i)];
        ProfileInfo& info = table[static_cast<std::size_t>(i)];
        info.name = QString::fromUtf8(row.name);
        info.code = QString::fromUtf8(row.code);
        info.headerBlanks = row.headerBlanks;
        info.paddedName = letterSpaced(info.name, row.paddingGap);
        info.spacedName = letterSpaced(info.name, row.letterGap);
    }
    return table;
}

}  // namespace

const ProfileInfo& profileInfo(int index) {
    static const std::array<ProfileInfo, kProfileCount> table = buildTable();
    return table.at(static_cast<std::size_t>(index));
}

QString shownPaddedName(int index) {
    const ProfileInfo& info = profileInfo(index);
    return interfaceIsChinese() ? info.paddedName : info.name;
}

QString shownSpacedName(int index) {
    const ProfileInfo& info = profileInfo(index);
    return interfaceIsChinese() ? info.spacedName : info.name;
}

QString profileCaption(int index) {
    const ProfileRow& row = kRows.at(static_cast<std::size_t>(index));
    return QString(kCaptionIndent, QLatin1Char(' ')) + shownSpacedName(index) + QLatin1Char('\n') +
           QString(kEraIndent, QLatin1Char(' ')) +
           QCoreApplication::translate("ProfileTable", "（%1）")
               .arg(QCoreApplication::translate("ProfileTable", row.era)) +
           QStringLiteral("\t\n\t\n") + QString(kMottoIndent, QLatin1Char(' ')) +
           QCoreApplication::translate("ProfileTable", row.motto);
}

QString summaryHeader(int index) {
    const ProfileInfo& info = profileInfo(index);
    if (!interfaceIsChinese())
        return QCoreApplication::translate("ProfileTable", "<%1>").arg(info.name) +
               QStringLiteral("\r\n\r\n");
    QString header = QString(info.headerBlanks, QLatin1Char(' ')) + QLatin1Char('<') +
                     info.paddedName + QStringLiteral(">\r\n");
    if (kRows[static_cast<std::size_t>(index)].headerBlankLine) header += QLatin1Char(' ');
    return header + QStringLiteral("\r\n");
}
