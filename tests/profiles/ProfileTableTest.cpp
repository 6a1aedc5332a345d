#include "core/profiles/ProfileTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

struct ExpectedRow {
    const char* name;
    const char* code;
    int headerBlanks;
};

constexpr std::array<ExpectedRow, 9> kExpected = {{
    {"Orlantis", "ORL", 22},
    {"Brevarre", "BRV", 20},
    {"Cindrel", "CDL", 23},
    {"Dunmoor", "DNM", 20},
    {"Elvaster", "ELV", 21},
    {"Fenwise", "FNW", 21},
    {"Gantrel", "GTR", 21},
    {"Hollisk", "HLK", 21},
    {"Ivarra", "IVR", 22},
}};

constexpr QChar kNarrowBlank(0x202F);

QString withoutBlanks(QString text) {
    return text.remove(kNarrowBlank);
}

// Width in fifths of an em in the game's fonts: a Latin letter is half an em, a narrow blank
// a fifth.
int fifthsOfAnEm(const QString& text) {
    int width = 0;
    for (const QChar c : text) width += c == kNarrowBlank ? 2 : 5;
    return width;
}

// The distinct numbers of blanks standing between neighbouring letters.
std::set<qsizetype> gapsOf(const QString& spaced) {
    std::set<qsizetype> gaps;
    qsizetype run = 0;
    for (const QChar c : spaced) {
        if (c == kNarrowBlank) {
            ++run;
            continue;
        }
        EXPECT_TRUE(c.isLetter()) << spaced.toStdString();
        if (run > 0) gaps.insert(run);
        run = 0;
    }
    return gaps;
}

}  // namespace

// Every index selects the same row: name, code, header blanks.
TEST(ProfileTable, indexSelectsItsRow) {
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const ProfileInfo& info = profileInfo(i);
        const ExpectedRow& row = kExpected[static_cast<std::size_t>(i)];
        EXPECT_EQ(info.name, QString::fromLatin1(row.name));
        EXPECT_EQ(info.code, QString::fromLatin1(row.code));
        EXPECT_EQ(info.headerBlanks, row.headerBlanks);
    }
    EXPECT_EQ(profileInfo(3).name, QStringLiteral("Dunmoor"));
    EXPECT_THROW(profileInfo(9), std::out_of_range);
}

// The padded form only adds narrow blanks, evenly, so a spaced-out name still reads as one
// word; it leaves the long names plain and evens out the widths to within a letter.
TEST(ProfileTable, paddedNamesAreAboutAsWideAsEachOther) {
    int narrowest = 1000, widest = 0;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const ProfileInfo& info = profileInfo(i);
        EXPECT_EQ(withoutBlanks(info.paddedName), info.name);
        if (info.name.size() >= 7) {
            EXPECT_EQ(info.paddedName, info.name);
        } else {
            EXPECT_EQ(gapsOf(info.paddedName).size(), 1u);
            EXPECT_EQ(info.paddedName.size(), 2 * info.name.size() - 1);
        }
        narrowest = std::min(narrowest, fifthsOfAnEm(info.paddedName));
        widest = std::max(widest, fifthsOfAnEm(info.paddedName));
    }
    EXPECT_NE(profileInfo(8).paddedName, profileInfo(8).name);
    EXPECT_LE(widest - narrowest, 5);
}

// The letter-spaced form puts the same narrow blanks between every pair of letters, more for
// the shorter names, and all nine come out about equally wide.
TEST(ProfileTable, letterSpacedNamesAreEvenlySpacedAndAboutEquallyWide) {
    int narrowest = 1000, widest = 0;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const QString& spaced = profileInfo(i).spacedName;
        EXPECT_EQ(withoutBlanks(spaced), profileInfo(i).name);
        EXPECT_FALSE(spaced.contains(QLatin1Char(' ')));
        EXPECT_EQ(gapsOf(spaced).size(), 1u) << spaced.toStdString();
        narrowest = std::min(narrowest, fifthsOfAnEm(spaced));
        widest = std::max(widest, fifthsOfAnEm(spaced));
    }
    EXPECT_GT(*gapsOf(profileInfo(8).spacedName).begin(),
              *gapsOf(profileInfo(0).spacedName).begin());
    EXPECT_LE(widest - narrowest, 6);
}

// Caption: about eight blanks, the letter-spaced name, a line feed, the era in parentheses on
// a line of its own, tab-newline twice, a few blanks and a motto of the profile's own; the
// eras line up.
TEST(ProfileTable, captionsFollowTheLayoutWithTheirOwnEraAndMotto) {
    std::set<QString> eras, mottos;
    std::set<qsizetype> eraColumns;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const ProfileInfo& info = profileInfo(i);
        const QString caption = profileCaption(i);
        const qsizetype nameAt = caption.indexOf(info.spacedName);
        ASSERT_GE(nameAt, 6);
        EXPECT_LE(nameAt, 10);
        EXPECT_EQ(caption.left(nameAt), QString(nameAt, QLatin1Char(' ')));
        const qsizetype open = nameAt + info.spacedName.size();
        EXPECT_EQ(caption.mid(open, 1), QStringLiteral("\n"));
        const qsizetype bracket = caption.indexOf(QStringLiteral("（"));
        ASSERT_GT(bracket, open);
        EXPECT_EQ(caption.mid(open + 1, bracket - open - 1),
                  QString(bracket - open - 1, QLatin1Char(' ')));
        const qsizetype close = caption.indexOf(QStringLiteral("）\t\n\t\n"));
        ASSERT_GT(close, bracket + 1);
        eras.insert(caption.mid(bracket + 1, close - bracket - 1));
        eraColumns.insert(bracket - open);
        const QString rest = caption.mid(close + 5);
        EXPECT_TRUE(rest.startsWith(QStringLiteral("  ")));
        const QString motto = rest.trimmed();
        EXPECT_FALSE(motto.isEmpty());
        EXPECT_FALSE(motto.contains(QLatin1Char('\n')));
        EXPECT_TRUE(motto.endsWith(QStringLiteral("。")));
        mottos.insert(motto);
    }
    EXPECT_EQ(eras.size(), 9u);
    EXPECT_EQ(mottos.size(), 9u);
    EXPECT_EQ(eraColumns.size(), 1u);
}

// The header: the blanks, "<", the padded name, ">", "\r\n", one blank more for profiles 1,
// 6 and 7, then the closing "\r\n".
TEST(ProfileTable, summaryHeaderCarriesTheBlanksAndTheEmptyLine) {
    EXPECT_EQ(summaryHeader(0),
              QString(22, QLatin1Char(' ')) + QStringLiteral("<Orlantis>\r\n\r\n"));
    EXPECT_EQ(summaryHeader(1),
              QString(20, QLatin1Char(' ')) + QStringLiteral("<Brevarre>\r\n \r\n"));
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const ProfileInfo& info = profileInfo(i);
        const bool blankLine = i == 1 || i == 6 || i == 7;
        EXPECT_EQ(summaryHeader(i),
                  QString(info.headerBlanks, QLatin1Char(' ')) + QLatin1Char('<') +
                      info.paddedName + QStringLiteral(">\r\n") +
                      (blankLine ? QStringLiteral(" \r\n") : QStringLiteral("\r\n")));
    }
}
