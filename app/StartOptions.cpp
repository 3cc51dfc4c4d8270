/*
 * Reads the setup tool's command line in two passes, and both build the same options through
 * addOptions. asksForTextOnly runs first, on the raw arguments that still hold Qt's own options.
 * It only decides whether help, version or a foreign option calls for text alone. parse runs later
 * on the arguments Qt left. It prints help, version or errors itself and records the exit code,
 * the demo switch and the extra ports. A network --port value is stored in the form its parsed
 * address gives back, and any other value is stored as typed.
 */
#include "app/StartOptions.h"

#include "i18n/Language.h"
#include "link/NetworkPortName.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// The option objects that addOptions registered, returned so that each pass asks isSet of the very
// objects its parser knows.
struct TOptionSet
{
    QCommandLineOption Help;
    QCommandLineOption Version;
    QCommandLineOption Port;
    QCommandLineOption Demo;
    QCommandLineOption Lang;
};

// Registers the description and the help, version, port, demo and language options on `parser`.
// --help-all is tested by name below because addHelpOption registers it alongside -h and --help.
TOptionSet addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("TStartOptions", "Setup tool of the Tolvane band decoder."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption port(
        QStringLiteral("port"),
        QCoreApplication::translate(
            "TStartOptions", "List PORT after the system's serial ports (repeatable): a port the system "
                             "does not list, or a decoder on the network as rfc2217://HOST:PORT or "
                             "tcp://HOST:PORT, or over TLS as rfc2217s://HOST:PORT or tcps://HOST:PORT "
                             "(?ca=FILE&cert=FILE&key=FILE)."),
        QStringLiteral("PORT"));
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QCoreApplication::translate("TStartOptions",
                                    "Start a demo decoder on a pseudo-terminal and list its port."));
    // The language value is never read here, but the option must be registered, or both passes
    // would report it as unknown.
    const QCommandLineOption lang(
        QLatin1String(Language::OptionName),
        QCoreApplication::translate(
            "TStartOptions", "Show the tool in LANGUAGE (de, es, ja, en) or with the catalogue FILE.qm "
                             "instead of the system's language; TOLVANE_LANG does the same."),
        QStringLiteral("LANGUAGE"));
    parser.addOption(port);
    parser.addOption(demo);
    parser.addOption(lang);
    return {help, version, port, demo, lang};
}

// The options QGuiApplication and QApplication take for themselves and remove before the tool
// reads its command line.
const QStringList QtOwnOptions = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("reverse"),       QStringLiteral("session"),
    QStringLiteral("display"),       QStringLiteral("geometry"),
    QStringLiteral("style"),         QStringLiteral("stylesheet"),
    QStringLiteral("widgetcount"),   QStringLiteral("nograb"),
    QStringLiteral("dograb"),        QStringLiteral("name"),
    QStringLiteral("title"),         QStringLiteral("visual"),
    QStringLiteral("ncols"),         QStringLiteral("cmap"),
    QStringLiteral("fontengine"),    QStringLiteral("testability"),
    QStringLiteral("sync"),
};

} // namespace

bool TStartOptions::asksForTextOnly(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options (-platform, -reverse, -stylesheet) are still on this list: read as compacted
    // short options their letters would turn into -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // ParseAsLongOptions must be set before the options are added and parsed, so that the whole
    // pass reads single-dash words the Qt way.
    const TOptionSet options = addOptions(parser);
    // Unknown options fail the parse, yet what was recognised is still known.
    parser.parse(arguments);
    // An option that is neither ours nor Qt's is answered with the usage, which needs no display.
    for (const QString& name : parser.unknownOptionNames()) {
        // A Qt option such as "-platform xcb" yields the unknown name "platform", which is in the
        // list and skipped. "--colour" is in no list, so the tool is started without a display and
        // parse() later prints the usage error.
        if (!QtOwnOptions.contains(name))
            return true;
    }
    return parser.isSet(options.Help) || parser.isSet(options.Version) ||
           parser.isSet(QStringLiteral("help-all"));
}

bool TStartOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const TOptionSet options = addOptions(parser);
    // Unknown options and missing values end the run with the error and the help text on standard
    // error and exit code 2.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        m_exitCode = 2;
        return false;
    }
    if (parser.isSet(options.Help) || parser.isSet(options.Version) ||
        parser.isSet(QStringLiteral("help-all"))) {
        // When both --help and --version are given, only the version line is printed.
        const QString text = !parser.isSet(options.Version)
                                 ? parser.helpText()
                                 : QStringLiteral("tolvane-setup " TOLVANE_VERSION "\n");
        std::fputs(qPrintable(text), stdout);
        m_exitCode = 0;
        return false;
    }
    // The tool takes no positional arguments; only the first stray word is named in the error.
    if (!parser.positionalArguments().isEmpty()) {
        std::fputs(qPrintable(QCoreApplication::translate("TStartOptions", "Unexpected argument: %1\n")
                                  .arg(parser.positionalArguments().first()) +
                              parser.helpText()),
                   stderr);
        m_exitCode = 2;
        return false;
    }
    // Cleared first, so that a second call does not add its ports to those of an earlier one.
    m_extraPorts.clear();
    for (const QString& name : parser.values(options.Port)) {
        // A value with a scheme that is not recognised is refused before anything else is tried.
        if (const QString error = UnknownPortScheme(name); !error.isEmpty()) {
            std::fprintf(stderr, "--port: %s\n", qPrintable(error));
            m_exitCode = 2;
            return false;
        }
        // Not a network name, such as a device path: kept exactly as typed.
        if (!IsNetworkPortName(name)) {
            m_extraPorts << name;
            continue;
        }
        QString error;
        const std::optional<TNetworkPortName> address = ParseNetworkPortName(name, &error);
        if (!address) {
            std::fprintf(stderr, "--port: %s\n", qPrintable(error));
            m_exitCode = 2;
            return false;
        }
        // A network name is stored as the parsed address writes itself, not as the operator typed
        // it.
        m_extraPorts << address->toString();
    }
    // The demo switch is recorded only once every port has passed; an earlier return leaves it
    // unchanged.
    m_demo = parser.isSet(options.Demo);
    return true;
}
