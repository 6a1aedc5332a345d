/*
 * Turns the program's arguments into either an exit code or a go-ahead for the game.
 * answerCommandLine declares help, version and each option Qt's application object reads, so that
 * Qt's options parse without error and are left for Qt. It then answers help or version on
 * standard output, or reports the first unknown option or stray argument on standard error through
 * usageError. Every echoed argument goes through shownArgument first.
 */
#include "app/CommandLine.h"

#include "app/ShownArgument.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace {

// Kept apart from 1, which help and version return when standard output cannot be flushed.
constexpr int kUsageError = 2;

constexpr char kUsage[] = "usage: zorbanix [--help | --version]";

constexpr char kHelp[] =
    "Zorbanix, a 24-point card game: combine four cards with + - × ÷ to make exactly 24.\n"
    "\n"
    "  -h, --help     show this help and end\n"
    "  -v, --version  show the version and end\n"
    "\n"
    "Without options the game opens its window. The options of every Qt program, such as\n"
    "-style NAME, -platform NAME and -reverse, are taken as Qt documents them.\n";

// What QGuiApplication and QApplication take from the command line themselves; each also
// works with two dashes and as -name=value.
const char* const kQtValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "fontengine",
    "dialogs",
};
// These take no value, unlike the list above.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                "dograb",  "sync",        "testability"};

QString shown(const QString& argument) {
    return QString::fromStdString(shownArgument(argument.toStdString()));
}

int usageError(const QString& what) {
    std::fprintf(stderr, "zorbanix: %s\n%s\n", what.toLocal8Bit().constData(), kUsage);
    return kUsageError;
}

}  // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, const char* version) {
    QCommandLineParser parser;
    // Qt's own options are single words after one dash: -style is not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    // Giving each a value name makes the parser take the next argument as its value, so in "-style
    // fusion" the word "fusion" is not counted as an unexpected argument.
    for (const char* name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // Parsing also fails when a value option lacks its value; unknownOptionNames is then empty and
    // the parser's own text is shown instead.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return usageError(
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("unknown option %1").arg(shown(unknown.constFirst())));
    }
    // Checked before version, so help wins when both are given.
    if (parser.isSet(help)) {
        std::printf("%s\n\n%s", kUsage, kHelp);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (parser.isSet(showVersion)) {
        std::printf("zorbanix %s\n", version);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // parse treats arguments[0] as the program name, so only later words that are no option arrive
    // here.
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument %1")
                              .arg(shown(parser.positionalArguments().constFirst())));
    return std::nullopt;
}
