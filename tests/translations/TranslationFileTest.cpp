// The English translation is whole: every message finished and not empty, every count with
// both its English plural forms, and every number of a source kept in its translation.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <vector>

namespace {

// English has two plural forms: one, and every other number.
constexpr int kEnglishPluralForms = 2;

// One message of a translation file as the checks need it; context is copied from the name of the
// enclosing context element, and forms stays empty until a translation is read.
struct TsMessage {
    QString context;
    QString source;
    bool numerus = false;
    QString type;       // of the translation: "unfinished", "vanished", "obsolete" or empty
    QStringList forms;  // the translation, or its plural forms
};

std::vector<TsMessage> readMessages(const QString& ts) {
    std::vector<TsMessage> messages;
    QXmlStreamReader xml(ts);
    QString context;
    TsMessage message;
    // The reader walks every start element in document order. A context's name element comes
    // before its messages, so each message takes the latest context name.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset at each message start so that source, forms and type never carry over from the
            // message before.
            message = TsMessage{};
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            // IncludeChildElements keeps the text inside nested elements instead of stopping with
            // an error.
            message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                while (xml.readNextStartElement())
                    message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Pushed only at the translation element, so a message without one is never checked.
            messages.push_back(message);
        }
    }
    // A parse error fails the test, but the messages read up to that point are still returned and
    // checked.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The numbered arguments of a text: %1, %2, …
QSet<QString> arguments(const QString& text) {
    // Only the digit is captured, so %L1 and %1 count as the same argument.
    static const QRegularExpression argument(QStringLiteral("%L?([1-9])"));
    QSet<QString> found;
    for (const auto& match : argument.globalMatch(text)) found << match.captured(1);
    return found;
}

// A count in a Chinese text: a number, then the measure word of what it counts (题 questions,
// 个 items, 种 kinds, 次 times), unless 第 before it makes it an ordinal.
bool countsInChinese(const QString& source) {
    // Example: "共 %1 种" matches, while "这是第 %1 种" does not because of the lookbehind on "第 ". A
    // measure word followed by 数 is not taken as a count.
    static const QRegularExpression count(QStringLiteral("(?<!第 )(%d|%[1-9]) ?[题个种次](?!数)"));
    return count.match(source).hasMatch();
}

// What is wrong with one message, or nothing.
QString fault(const TsMessage& m) {
    // Checks run in a fixed order and the first one that fails is returned, so a message reports
    // at most one fault. Vanished and obsolete entries are never checked.
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) return {};
    if (m.type == QLatin1String("unfinished")) return QStringLiteral("unfinished");
    // Example: a plural message whose second numerusform is empty is reported as "empty", before
    // its number of forms is looked at.
    if (m.forms.isEmpty() || m.forms.contains(QString())) return QStringLiteral("empty");
    if (!m.numerus && countsInChinese(m.source)) return QStringLiteral("count without plurals");
    if (m.numerus && m.forms.size() != kEnglishPluralForms)
        return QStringLiteral("%1 plural forms").arg(m.forms.size());
    // Only a source with %d makes every plural form require %n; a plural source that uses only %1
    // is not checked for it.
    const bool printfCount = m.source.contains(QLatin1String("%d"));
    for (const QString& form : m.forms) {
        if (m.numerus && printfCount && !form.contains(QLatin1String("%n")))
            return QStringLiteral("plural form without %n");
        if (form.contains(QLatin1String("%d")) || form.contains(QLatin1String("%.")))
            return QStringLiteral("printf format");
        // Only arguments missing from the translation count; extra ones are not reported. Example:
        // "%1 和 %2" against "%1 and" leaves {2}, which gives "argument 2 left out".
        QSet<QString> missing = arguments(m.source) - arguments(form);
        if (!missing.isEmpty()) return QStringLiteral("argument %1 left out").arg(*missing.begin());
    }
    return {};
}

// Each fault becomes "context: source (fault)", which is the suffix the case test matches.
QStringList faults(const QString& ts) {
    QStringList found;
    for (const TsMessage& m : readMessages(ts))
        if (const QString f = fault(m); !f.isEmpty())
            found << m.context + QStringLiteral(": ") + m.source + QStringLiteral(" (") + f +
                         QLatin1Char(')');
    return found;
}

// Wraps the given messages in a complete English TS document with a single context named C.
QString tsWith(const char* messages) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS "
               "version=\"2.1\" language=\"en\"><context><name>C</name>") +
           QString::fromUtf8(messages) + QStringLiteral("</context></TS>");
}

// Each case holds one message that is either clean or has exactly the named fault.
TEST(TranslationFile, eachKindOfFaultIsFound) {
    struct Case {
        const char* messages;
        const char* fault;  // nullptr: none
    };
    const std::vector<Case> cases = {
        {"<message><source>关闭</source><translation>Close</translation></message>", nullptr},
        {"<message><source>关闭</source><translation type=\"unfinished\">Close</translation>"
         "</message>",
         "unfinished"},
        {"<message><source>关闭</source><translation></translation></message>", "empty"},
        {"<message><source>关闭</source><translation type=\"vanished\"></translation></message>",
         nullptr},
        {"<message numerus=\"yes\"><source>共 %d 题</source><translation><numerusform>%n "
         "question</numerusform><numerusform>%n questions</numerusform></translation></message>",
         nullptr},
        {"<message numerus=\"yes\"><source>共 %d 题</source><translation><numerusform>%n "
         "question</numerusform><numerusform></numerusform></translation></message>",
         "empty"},
        {"<message numerus=\"yes\"><source>共 %d 题</source><translation><numerusform>%n "
         "questions</numerusform></translation></message>",
         "1 plural forms"},
        {"<message numerus=\"yes\"><source>共 %d 题</source><translation><numerusform>One "
         "question</numerusform><numerusform>Questions</numerusform></translation></message>",
         "plural form without %n"},
        {"<message><source>共 %1 种</source><translation>%1 kinds</translation></message>",
         "count without plurals"},
        {"<message><source>查询次数：%d </source><translation>%d searches</translation></message>",
         "printf format"},
        {"<message><source>这是第 %1 种</source><translation>number %1</translation></message>",
         nullptr},
        {"<message><source>%1 和 %2</source><translation>%1 and</translation></message>",
         "argument 2 left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messages);
        const QStringList found = faults(tsWith(c.messages));
        if (!c.fault) {
            EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        } else {
            // ASSERT stops the whole test at the first case that finds the wrong number of faults,
            // so the cases after it are not run.
            ASSERT_EQ(found.size(), 1);
            EXPECT_TRUE(
                found.front().endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(c.fault))))
                << found.front().toStdString();
        }
    }
}

TEST(TranslationFile, theGameTranslationIsWhole) {
    // The translation file is looked up only under ZORBANIX_SOURCE_DIR.
    QFile file(qEnvironmentVariable("ZORBANIX_SOURCE_DIR") +
               QStringLiteral("/translations/zorbanix_en.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString ts = QString::fromUtf8(file.readAll());
    // Requiring more than 200 messages keeps an empty faults list from passing when the file read
    // is nearly empty or is the wrong file.
    EXPECT_GT(readMessages(ts).size(), 200u);
    const QStringList found = faults(ts);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
