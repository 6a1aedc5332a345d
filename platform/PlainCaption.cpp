#include "platform/PlainCaption.h"

#include <QStringList>

namespace {

bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0x202F) || c == QChar(0x3000);
}

// Chinese characters, their punctuation and the full-width forms (：！（）).
bool isWide(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

}  // namespace

QString plainCaption(const QString& caption) {
    QStringList words;
    QString word;
    for (const QChar c : caption) {
        if (!isBlank(c)) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty()) words << word;
    // Runs of single letters or digits are one letter-spaced word; a sign between numbers
    // ("2 × 12") stays a word of its own.
    QStringList joined;
    bool lastSingle = false;
    for (const QString& w : words) {
        const bool single = w.size() == 1 && w.front().isLetterOrNumber();
        if (single && lastSingle)
            joined.back() += w;
        else
            joined << w;
        lastSingle = single;
    }
    words = joined;
    QString plain;
    for (const QString& w : words) {
        if (!plain.isEmpty() && !(isWide(plain.back()) && isWide(w.front())))
            plain += QLatin1Char(' ');
        plain += w;
    }
    return plain;
}
