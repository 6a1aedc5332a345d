#include "core/profiles/ProfileTable.h"

#include "core/state/Level.h"

#include <array>

namespace {

// One row per profile. The forms of the name are built so that, in the half-width Latin
// letters of the game's fonts, all nine names of one display take about the same width:
// the eight- and seven-letter names stay plain in the padded form and get one blank
// between letters when letter-spaced; Ivarra, the shortest, is spaced out further.
// captionIndent evens out the letter-spaced widths so the eras line up in the caption.
struct ProfileRow {
    const char* name;
    const char* code;
    int headerBlanks;
    bool headerBlankLine;  // the header's empty line holds one blank
    const char* paddedName;
    int letterGap;
    int captionIndent;
    const char* era;
    const char* motto;
};

constexpr std::array<ProfileRow, kProfileCount> kRows = {{
    {"Orlantis", "ORL", 22, false, "Orlantis", 1, 8, "沧海纪元", "潮起潮落，算无遗策。"},
    {"Brevarre", "BRV", 20, true, "Brevarre", 1, 8, "铁炉年代", "千锤百炼，方成利器。"},
    {"Cindrel", "CDL", 23, false, "Cindrel", 1, 10, "余烬之世", "星星之火，可以燎原。"},
    {"Dunmoor", "DNM", 20, false, "Dunmoor", 1, 10, "荒原时代", "脚踏实地，步步为营。"},
    {"Elvaster", "ELV", 21, false, "Elvaster", 1, 8, "星辰纪元", "仰望星空，心如明镜。"},
    {"Fenwise", "FNW", 21, false, "Fenwise", 1, 10, "湖泽年间", "静水流深，智者不惑。"},
    {"Gantrel", "GTR", 21, true, "Gantrel", 1, 10, "群山时代", "会当凌绝顶，一览众山小。"},
    {"Hollisk", "HLK", 21, true, "Hollisk", 1, 10, "冰川纪元", "临危不乱，以简驭繁。"},
    {"Ivarra", "IVR", 22, false, "Iv ar ra", 2, 7, "晨曦之世", "初生之犊，勇往直前。"},
}};

constexpr int kMottoIndent = 4;

QString letterSpaced(const QString& name, int gap) {
    QString spaced;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (i > 0) spaced += QString(gap, QLatin1Char(' '));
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
        info.paddedName = QString::fromUtf8(row.paddedName);
        info.spacedName = letterSpaced(info.name, row.letterGap);
        info.caption = QString(row.captionIndent, QLatin1Char(' ')) + info.spacedName +
                       QStringLiteral(" （") + QString::fromUtf8(row.era) +
                       QStringLiteral("）\t\n\t\n") + QString(kMottoIndent, QLatin1Char(' ')) +
                       QString::fromUtf8(row.motto);
    }
    return table;
}

}  // namespace

const ProfileInfo& profileInfo(int index) {
    static const std::array<ProfileInfo, kProfileCount> table = buildTable();
    return table.at(static_cast<std::size_t>(index));
}

QString summaryHeader(int index) {
    const ProfileInfo& info = profileInfo(index);
    QString header = QString(info.headerBlanks, QLatin1Char(' ')) + QLatin1Char('<') +
                     info.paddedName + QStringLiteral(">\r\n");
    if (kRows[static_cast<std::size_t>(index)].headerBlankLine) header += QLatin1Char(' ');
    return header + QStringLiteral("\r\n");
}
