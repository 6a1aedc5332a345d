/*
 * Draws questions: a clock-seeded DrawGenerator picks an entry of the level's working list, which
 * is then removed so it is not drawn again. questionLabelFor formats the four cards for display.
 */
#include "core/game/QuestionDraw.h"

#include "core/bank/QuestionValues.h"
#include "core/game/Clock.h"
#include "core/state/InterfaceLocale.h"

#include <algorithm>

int DrawGenerator::next() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 32767u);
}

int drawnEntryIndex(int r, int n, int drawOffset) {
    // For example, r = 16384 with n = 9 gives i = 4; with drawOffset 20, 24 is past n, so entry 4
    // is taken.
    const int i = (r * n) / 32768;
    return i + drawOffset <= n ? i + drawOffset : i;
}

void DrawQuestion(ChallengeState& s, int level, Clock& clock) {
    const auto L = static_cast<std::size_t>(level);
    QuestionList& list = s.levelList[L];
    // Only a bank that failed to load leaves a challenge with nothing to draw.
    if (list.empty()) return;
    // drawOffset rises before the pick, so the first draw after a reset to 10 uses offset 20.
    s.drawOffset += 10;
    const int n = static_cast<int>(list.size()) - 1;
    DrawGenerator generator(clock.calendarSeconds());
    const int entry = drawnEntryIndex(generator.next(), n, s.drawOffset);
    s.questionText = list[static_cast<std::size_t>(entry)];

    const QuestionList& pool = s.poolList[L];
    const auto inPool = std::find(pool.begin(), pool.end(), s.questionText);
    // The pool position changes only when the drawn question is found in the pool; otherwise
    // poolPos keeps its value.
    if (inPool != pool.end()) s.poolPos(level) = static_cast<int>(inPool - pool.begin());

    // Removes every copy of the drawn text, not just the drawn entry.
    std::erase(list, s.questionText);
    s.card = readQuestionValues(s.questionText, level);
}

QString questionLabelFor(const std::array<int, 4>& card) {
    if (!interfaceIsChinese()) {
        // A proportional face's digits are of one width, the figure space too: the numbers
        // stand in columns, apart by blanks.
        QString label = QStringLiteral("    ");
        for (const int value : card)
            label += (value < 10 ? QStringLiteral("\u2007") : QString()) + QString::number(value) +
                     QLatin1Char(' ');
        label.chop(1);
        return label + QStringLiteral(":    ");
    }
    QString label = QString::asprintf("    %d-%d-%d-%d:    ", card[0], card[1], card[2], card[3]);
    if (card[0] < 10) label.insert(4, QLatin1Char(' '));
    for (int k = 1; k <= 3; ++k) {
        if (card[static_cast<std::size_t>(k)] >= 10) continue;
        qsizetype dash = -1;
        // Each pass finds the k-th dash afresh, so the blanks inserted by earlier passes do not
        // throw the positions off.
        for (int seen = 0; seen < k; ++seen) dash = label.indexOf(QLatin1Char('-'), dash + 1);
        label.insert(dash + 1, QLatin1Char(' '));
    }
    return label;
}
