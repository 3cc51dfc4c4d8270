// The operator's language. Each shipped catalogue is complete and keeps the placeholders, access
// keys and spacing of its English; the language follows --lang, TOLVANE_LANG and the system, with
// Qt's own catalogue beside ours. A pseudo-catalogue made here from the sources marks every text
// that goes through translation: every text the window, its dialogs and tolvane-cli show must
// carry the mark, so a text that bypasses translation fails here.

#include "decoder/MessageCatalogue.h"
#include "dialogs/Confirm.h"
#include "dialogs/ErrorDlg.h"
#include "dialogs/GetFreq.h"
#include "dialogs/NetPort.h"
#include "dialogs/Notifier.h"
#include "dialogs/SetupChanges.h"
#include "i18n/Language.h"
#include "main_window/WindowCatalogue.h"
#include "support/EmulatorProcess.h"
#include "support/MainWindowRig.h"

#include <memory>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <clocale>
#include <cwchar>
#include <map>
#include <set>

using namespace Catalogue;

namespace {

// Limit on each tool run: 60 seconds, after which run() kills the process.
constexpr int RunTimeoutMs = 60000;
// Each pseudo-translation sits between these two brackets. A text that contains the opening one
// counts as having gone through translation.
const QString MarkOpen = QStringLiteral("\u27e6");
const QString MarkClose = QStringLiteral("\u27e7");

// One message element of a .ts file.
struct TMessage
{
    QString Context;
    QString Source;
    bool Numerus = false;
    QString Type; // "unfinished", "vanished", "obsolete" or empty when finished
    // For a numerus message, one entry per numerusform; otherwise the single translation text.
    QStringList Forms;
};

// The messages of a catalogue, as lupdate and Qt Linguist write it.
QList<TMessage> readCatalogue(const QString& path, QString* language = nullptr)
{
    // An unreadable file gives an empty list. Callers treat that as failure: writePseudoCatalogue
    // reports no messages, and shippedCatalogueIsComplete fails.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<TMessage> messages;
    QString context;
    // Only start elements matter. The context name stays in effect until the next name element,
    // and source, translation and numerusform fill the message appended last.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS") && language)
            *language = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context,
                             {},
                             xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                             {},
                             {}});
        else if (xml.name() == QLatin1String("source"))
            messages.last().Source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The type attribute must be read before readElementText, because that call moves the
            // reader to the end element, where the attributes are gone.
            messages.last().Type = xml.attributes().value(QLatin1String("type")).toString();
            // A numerus translation holds numerusform children, so its text is not read here; the
            // loop reaches those children as their own start elements.
            if (!messages.last().Numerus)
                messages.last().Forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform"))
            messages.last().Forms << xml.readElementText();
    }
    // Any XML error discards everything read so far, so a malformed catalogue looks empty.
    return xml.hasError() ? QList<TMessage>{} : messages;
}

// %1..%99 and %n, each once, sorted: the arguments a text takes.
QStringList placeholders(const QString& text)
{
    // A percent sign, then one or two digits or n. The set removes repeats and sorts as strings,
    // so order in the text does not matter: "%2 of %1, %1" gives {"%1", "%2"}.
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|n)"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured(0));
    return QStringList(found.begin(), found.end());
}

bool hasAccessKey(const QString& text)
{
    // Escaped "&&" is removed first, then an ampersand followed by a character that is neither '&'
    // nor space marks a key. "Save && &Quit" has one; "Tom & Jerry" has none.
    static const QRegularExpression key(QStringLiteral("&[^&\\s]"));
    return key.match(QString(text).remove(QLatin1String("&&"))).hasMatch();
}

// Runs a tool to its end: lupdate, lrelease, tolvane-cli.
struct TRun
{
    // Stays -1 on a timeout or a crash, so any check for a given exit code fails then.
    int Exit = -1;
    QString Out;
    QString Err;
};

// An empty environment leaves the process with the caller's own.
TRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    TRun result;
    // qWaitFor keeps the event loop running while it polls, and returns false when the time runs
    // out.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, RunTimeoutMs)) {
        // Waiting after the kill keeps the QProcess from being destroyed while it still runs.
        process.kill();
        process.waitForFinished();
        result.Err = QStringLiteral("(did not end)");
        return result;
    }
    // A crash reports -1, the same as a timeout, rather than a stale exit code.
    result.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Out = QString::fromUtf8(process.readAllStandardOutput());
    result.Err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The pseudo-catalogue: every text of the sources, each translated as itself between the marks.
QString writePseudoCatalogue(const QString& messagesTs, const QString& pseudoTs)
{
    // Reads the catalogue lupdate wrote from today's sources. An empty string back means success;
    // otherwise the text of the error.
    const QList<TMessage> messages = readCatalogue(messagesTs);
    if (messages.isEmpty())
        return QStringLiteral("no messages in %1").arg(messagesTs);
    QFile file(pseudoTs);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("TS"));
    // Writes TS format version 2.1, one context element per message, so the messages need not be
    // grouped by context.
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // Esperanto: two plural forms, and no catalogue of Qt's own to mix in.
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("eo"));
    for (const TMessage& message : messages) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), message.Context);
        xml.writeStartElement(QStringLiteral("message"));
        if (message.Numerus)
            xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), message.Source);
        // "Disconected" becomes "⟦Disconected⟧", the form languageChoice expects from the
        // pseudo-catalogue.
        const QString marked = MarkOpen + message.Source + MarkClose;
        xml.writeStartElement(QStringLiteral("translation"));
        // Both forms are the same marked text, so the mark appears whichever plural form lrelease
        // picks for a count.
        if (message.Numerus) {
            xml.writeTextElement(QStringLiteral("numerusform"), marked);
            xml.writeTextElement(QStringLiteral("numerusform"), marked);
        } else {
            xml.writeCharacters(marked);
        }
        // Closes translation, message and context, in that order.
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return QString();
}

// Names that are the same in every language: radio models, rates, bands.
bool isProperName(const QString& text)
{
    // Built once, on first call, from the four name tables. Each table is copied into a vector of
    // const char* so that all four have one type in the list.
    static const std::set<QString> names = [] {
        std::set<QString> all;
        for (const auto& list : {std::vector<const char*>(RadioTypeNames.begin(), RadioTypeNames.end()),
                                 std::vector<const char*>(AuxOutputNames.begin(), AuxOutputNames.end()),
                                 std::vector<const char*>(TargetNames.begin(), TargetNames.end()),
                                 std::vector<const char*>(BandNames.begin(), BandNames.end())})
            for (const char* name : list)
                all.insert(QString::fromLatin1(name));
        return all;
    }();
    return names.count(text) > 0;
}

// A text a person reads that did not go through translation: it has letters, no mark, and is not a
// name that stays as it is (a port, a radio model, a band).
bool bypassesTranslation(const QString& text, const QStringList& names = {})
{
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    // Already marked, or holding no ASCII letter (empty, "19200", punctuation): never reported.
    if (text.contains(MarkOpen) || !text.contains(letters))
        return false;
    // Names match only the whole text: a sentence containing a band name is still reported.
    return !isProperName(text) && !names.contains(text);
}

// Every text a widget shows or gives to screen readers.
QStringList textsOf(const QWidget* widget)
{
    // Asked of every widget; empty ones are let through by bypassesTranslation, having no letters.
    QStringList texts = {widget->toolTip(), widget->statusTip(), widget->accessibleName(),
                         widget->accessibleDescription()};
    if (widget->isWindow())
        texts << widget->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // A standard button of a button box is Qt's, in Qt's own catalogue.
        const auto* box = qobject_cast<const QDialogButtonBox*>(button->parent());
        // standardButton takes a non-const pointer, hence the const_cast; the call only reads.
        const bool standard =
            box && box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton;
        if (!standard)
            texts << button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        texts << group->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        texts << edit->placeholderText();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        // The first entry is the window's own; the others are port names.
        if (list->count() > 0)
            texts << list->item(0)->text();
    }
    // A menu's own title, and the text, status tip and tool tip of each of its actions.
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        texts << menu->title();
        for (const QAction* action : menu->actions())
            texts << action->text() << action->statusTip() << action->toolTip();
    }
    return texts;
}

// "ObjectName: text" for each text of the window and its children that bypasses translation.
QStringList untranslatedTexts(const QWidget* window, const QStringList& names = {})
{
    QStringList found;
    // The window itself is checked first, then its descendants at every depth.
    QList<const QWidget*> widgets = {window};
    // Parts Qt makes inside its widgets (a tab bar's scroll buttons, "qt_..." children) speak Qt's
    // catalogue.
    static const QRegularExpression qtPart(QStringLiteral("^(qt_|Scroll(Left|Right)Button$)"));
    // Matches object names that start with "qt_", or that are exactly ScrollLeftButton or
    // ScrollRightButton.
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!qtPart.match(child->objectName()).hasMatch())
            widgets << child;
    }
    for (const QWidget* widget : widgets) {
        for (const QString& text : textsOf(widget)) {
            // Each fault names the widget by objectName; a widget without one shows as ": text".
            if (bypassesTranslation(text, names))
                found << widget->objectName() + QStringLiteral(": ") + text;
        }
    }
    return found;
}

// Lines of tolvane-cli's output that bypass translation. A text may span lines (a message with line
// breaks, a help text Qt wraps): a line inside a mark counts as marked. A line of the overview that
// names a command and its arguments, and Qt's own headings ("Usage:", "Options:") are not ours.
QStringList untranslatedLines(const QString& output, const QStringList& names = {})
{
    // Two spaces, then a command name, then a space or the line end: an overview line of --help.
    static const QRegularExpression commandLine(
        QStringLiteral("^  (ports|probe|show|backup|restore|diff|set|reset|watch)( |$)"));
    static const QRegularExpression qtHeading(QStringLiteral("^(Usage|Options|Arguments):"));
    QStringList found;
    // Carries a mark across lines. It is set when a line's last opening bracket comes after its
    // last closing one (lastIndexOf gives -1 when absent), and cleared by a line with a closing
    // bracket.
    bool insideMark = false;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        // Worked out before insideMark changes. "⟦Usage of" opens (0 > -1), the next line is
        // marked through insideMark, and "done⟧" is marked and closes.
        const bool marked = insideMark || line.contains(MarkOpen) || line.contains(MarkClose);
        if (line.lastIndexOf(MarkOpen) > line.lastIndexOf(MarkClose))
            insideMark = true;
        else if (line.contains(MarkClose))
            insideMark = false;
        if (marked || commandLine.match(line).hasMatch() || qtHeading.match(line).hasMatch())
            continue;
        QString text = line;
        // The program name is removed so that it alone does not count as English; the rest is
        // trimmed before the check.
        text.remove(QStringLiteral("tolvane-cli"));
        if (bypassesTranslation(text.trimmed(), names))
            found << line;
    }
    return found;
}

void removeCatalogues()
{
    // Finds only translators that are children of the application; deleting a QTranslator also
    // removes it from the application.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void shippedCatalogueIsComplete_data();
    void shippedCatalogueIsComplete();
    void catalogueIsBuiltIn();
    void languageChoice_data();
    void languageChoice();
    void qtCatalogueComesAlong();
    void cliFollowsTheSystem_data();
    void cliFollowsTheSystem();
    void windowShowsOnlyTranslatedTexts();
    void dialogsShowOnlyTranslatedTexts();
    void cliShowsOnlyTranslatedTexts();
    void cliTableLinesUp_data();
    void cliTableLinesUp();
    void dialogButtonsHoldTheirCaptions_data();
    void dialogButtonsHoldTheirCaptions();

private:
    // Holds messages.ts, the pseudo .ts and .qm, each language's .qm and setup.json for the whole
    // run, and is removed with the test object.
    QTemporaryDir m_dir;
    // Path of pseudo.qm, set by initTestCase; every test that installs the pseudo-catalogue
    // depends on it.
    QString m_pseudo;
};

// Three steps, each needing the one before: lupdate collects the texts, the pseudo .ts is written
// from them, and lrelease compiles it to .qm.
void TestTranslations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every text of today's sources, whether or not a shipped catalogue knows it yet.
    const QString messages = m_dir.filePath(QStringLiteral("messages.ts"));
    // The "@" argument makes lupdate read the file names from the list, and "-locations none"
    // keeps source references out of messages.ts.
    const TRun update =
        run(QStringLiteral(TOLVANE_LUPDATE),
            {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
             QStringLiteral("@" TOLVANE_TRANSLATED_SOURCES_LIST), QStringLiteral("-ts"), messages});
    QVERIFY2(update.Exit == 0, qPrintable(update.Err));
    const QString pseudoTs = m_dir.filePath(QStringLiteral("pseudo.ts"));
    const QString error = writePseudoCatalogue(messages, pseudoTs);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_pseudo = m_dir.filePath(QStringLiteral("pseudo.qm"));
    const TRun release = run(QStringLiteral(TOLVANE_LRELEASE),
                             {QStringLiteral("-silent"), pseudoTs, QStringLiteral("-qm"), m_pseudo});
    // lrelease may exit 0 without writing, so the file must be there too.
    QVERIFY2(release.Exit == 0 && QFile::exists(m_pseudo), qPrintable(release.Err));
}

// Runs after each test function, so a language installed by one test cannot leak into the next.
void TestTranslations::cleanup()
{
    removeCatalogues();
}

void TestTranslations::shippedCatalogueIsComplete_data()
{
    QTest::addColumn<QString>("language");
    // Plural forms of the language, as lrelease knows them.
    QTest::addColumn<int>("forms");
    // Whether words are set apart by spaces: then a fragment's edge spaces must stay.
    QTest::addColumn<bool>("spaced");
    // Each row gives a language, its number of plural forms, and whether words are spaced.
    QTest::newRow("de") << "de" << 2 << true;
    QTest::newRow("es") << "es" << 2 << true;
    // Japanese has one plural form and no word spaces, so edge spaces are not checked for it.
    QTest::newRow("ja") << "ja" << 1 << false;
}

void TestTranslations::shippedCatalogueIsComplete()
{
    QFETCH(QString, language);
    QFETCH(int, forms);
    QFETCH(bool, spaced);
    // For "de" this is tolvane_de.ts in the catalogue directory the build names.
    const QString ts = QStringLiteral(TOLVANE_CATALOGUE_DIR "/tolvane_%1.ts").arg(language);
    // lrelease's own count.
    const TRun release =
        run(QStringLiteral(TOLVANE_LRELEASE), {ts, QStringLiteral("-qm"), m_dir.filePath(language + ".qm")});
    QVERIFY2(release.Exit == 0, qPrintable(release.Err));
    // Searched in both streams, since the summary is matched wherever lrelease prints it. Group 1
    // is the total; group 3 the unfinished count.
    const QRegularExpression count(
        QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) unfinished\\)"));
    const QRegularExpressionMatch figures = count.match(release.Out + release.Err);
    QVERIFY2(figures.hasMatch(), qPrintable(release.Out + release.Err));
    QVERIFY(figures.captured(1).toInt() > 0);
    // Zero unfinished is required, besides the per-message check below.
    QCOMPARE(figures.captured(3).toInt(), 0);

    QString tsLanguage;
    const QList<TMessage> messages = readCatalogue(ts, &tsLanguage);
    QVERIFY(!messages.isEmpty());
    // A prefix check, so "de_DE" passes for "de".
    QVERIFY2(tsLanguage.startsWith(language), qPrintable(tsLanguage));
    QStringList faults;
    for (const TMessage& message : messages) {
        // Vanished or obsolete messages are no longer in the sources, so they are not checked.
        if (message.Type == QLatin1String("vanished") || message.Type == QLatin1String("obsolete"))
            continue;
        const QString where =
            message.Context + QStringLiteral(" \"") + message.Source + QStringLiteral("\": ");
        if (message.Type == QLatin1String("unfinished"))
            faults << where + QStringLiteral("unfinished");
        // German expects two forms, so a numerus message with one form is reported.
        if (message.Numerus && message.Forms.size() != forms)
            faults << where + QStringLiteral("%1 plural forms").arg(message.Forms.size());
        for (const QString& form : message.Forms) {
            if (form.trimmed().isEmpty())
                faults << where + QStringLiteral("empty");
            // %n may be left out of a form that names the one (German "eine Zeile"), never an argument.
            QStringList wanted = placeholders(message.Source);
            QStringList got = placeholders(form);
            // Only the first of several forms may drop %n. "%n line(s)" with "eine Zeile" and "%n
            // Zeilen": both sides of the first lose %n and match; the second must keep it.
            if (message.Numerus && message.Forms.size() > 1 && form == message.Forms.first()) {
                wanted.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            if (got != wanted)
                faults << where + QStringLiteral("placeholders %1 in \"%2\"").arg(got.join(' '), form);
            // Checked both ways: a key dropped or one added both count.
            if (hasAccessKey(message.Source) != hasAccessKey(form))
                faults << where + QStringLiteral("access key lost or added in \"%1\"").arg(form);
            // Fragments are joined to names and numbers: "Using " + a port.
            const bool edgesKept =
                form.startsWith(QLatin1Char(' ')) == message.Source.startsWith(QLatin1Char(' ')) &&
                form.endsWith(QLatin1Char(' ')) == message.Source.endsWith(QLatin1Char(' '));
            // Languages without word spaces are exempt.
            if (spaced && !edgesKept)
                faults << where + QStringLiteral("spaces at the edges differ in \"%1\"").arg(form);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTranslations::catalogueIsBuiltIn()
{
    // Sorted, so that the comparison does not depend on the order Language::shipped returns.
    QStringList shipped = Language::shipped();
    shipped.sort();
    QCOMPARE(shipped, QStringList({"de", "es", "ja"}));
}

void TestTranslations::languageChoice_data()
{
    // requested is the --lang value; environment is the value of Language::EnvironmentVariable;
    // lamp is the expected text of the disconnected lamp; warned says whether install must return
    // a warning.
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<bool>("warned");
    QTest::newRow("German") << "de"
                            << ""
                            << "Getrennt" << false;
    QTest::newRow("Spanish of Spain") << "es_ES"
                                      << ""
                                      << "Desconectado" << false;
    QTest::newRow("Japanese") << "ja"
                              << ""
                              << "未接続" << false;
    // An explicit request for English beats a German environment.
    QTest::newRow("English, the source") << "en"
                                         << "de"
                                         << "Disconected" << false;
    // A language without a catalogue falls back to English, with a warning.
    QTest::newRow("no catalogue: English") << "fr"
                                           << ""
                                           << "Disconected" << true;
    QTest::newRow("environment") << ""
                                 << "ja_JP.UTF-8"
                                 << "未接続" << false;
    QTest::newRow("option before environment") << "es"
                                               << "de"
                                               << "Desconectado" << false;
    // The "PSEUDO" tag is swapped for the pseudo-catalogue's path in languageChoice.
    QTest::newRow("a catalogue file") << "PSEUDO"
                                      << ""
                                      << "\u27e6Disconected\u27e7" << false;
    // A missing catalogue file also gives English and a warning.
    QTest::newRow("a missing catalogue file") << "/nonexistent/x.qm"
                                              << ""
                                              << "Disconected" << true;
}

void TestTranslations::languageChoice()
{
    QFETCH(QString, requested);
    QFETCH(QString, environment);
    QFETCH(QString, lamp);
    QFETCH(bool, warned);
    if (requested == QLatin1String("PSEUDO"))
        requested = m_pseudo;
    // The variable is set only for the install call and restored at once, so later tests see the
    // value they started with.
    const QByteArray saved = qgetenv(Language::EnvironmentVariable);
    qputenv(Language::EnvironmentVariable, environment.toUtf8());
    const QString warning = Language::install(requested);
    qputenv(Language::EnvironmentVariable, saved);
    QCOMPARE(Texts::translated(Texts::LampDisconnected), lamp);
    QCOMPARE(!warning.isEmpty(), warned);
    // The warning must quote what was asked for, such as "fr" or the file path.
    if (warned)
        QVERIFY2(warning.contains(requested), qPrintable(warning));
}

void TestTranslations::qtCatalogueComesAlong()
{
    // Qt's file windows and standard buttons speak the language too (qt6-translations-l10n).
    QVERIFY(Language::install(QStringLiteral("de")).isEmpty());
    // These texts come from Qt's own catalogue, which install must load beside the application's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
}

void TestTranslations::cliFollowsTheSystem_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("heading");
    QTest::newRow("LANG") << "LANG"
                          << "de_DE.UTF-8"
                          << "Befehle:";
    QTest::newRow("LC_ALL") << "LC_ALL"
                            << "es_ES.UTF-8"
                            << "Órdenes:";
    QTest::newRow("LANGUAGE") << "LANGUAGE"
                              << "ja_JP"
                              << "コマンド:";
    QTest::newRow("no catalogue") << "LANG"
                                  << "fr_FR.UTF-8"
                                  << "Commands:";
}

void TestTranslations::cliFollowsTheSystem()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, heading);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All locale variables and the application's own are cleared, and LANG=C.UTF-8 is set as the
    // base; the row's variable is then set, so it alone chooses the language.
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE", Language::EnvironmentVariable})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(variable, value);
    const TRun help = run(QStringLiteral(TOLVANE_CLI_PATH), {QStringLiteral("--help")}, environment);
    QCOMPARE(help.Exit, 0);
    // The heading must stand on a line of its own.
    QVERIFY2(help.Out.contains(QLatin1Char('\n') + heading + QLatin1Char('\n')), qPrintable(help.Out));
    // No warning even for French, which has no catalogue.
    QVERIFY2(help.Err.isEmpty(), qPrintable(help.Err));
}

void TestTranslations::windowShowsOnlyTranslatedTexts()
{
    // An empty return means the pseudo-catalogue was loaded.
    QVERIFY(Language::install(m_pseudo).isEmpty());
    TMainWindowRig rig;
    rig.tick(); // the first port scan
    // First pass: the window before connecting.
    QStringList faults = untranslatedTexts(rig.form.get());
    // Connected, read, and every kind of reply: the lamp, the status bar, the log and the notices.
    rig.choosePort(1);
    rig.tick();
    rig.receive("[T87R0151H00M03]");
    // Three read delays and one tick more after the first reply, so the scheduled reads are sent.
    rig.ticks(3 * MainTimer::READ_DELAY_TICKS + 1);
    // Each reply is fed once, to bring out its log line, notice or status text.
    const QByteArrayList replies = {
        "[TA8R0151H00M03010205940100010304]",     // radio setup
        "[TA2R0151H00M010203040506070801020304]", // antennas
        "[TAAR0151H00M0107D0]",                   // the 160M limit
        "[TCBR0151H00M312E3037]",                 // firmware version
        "[T13R0151H00M000500000DAC]",             // band data
        "[TA1R0151H00M01]",                       // radio defaults done
        "[TA3R0151H00M00]",                       // antennas written
        "[TA9R0151H00M00]",                       // radio written
        "[TABR0151H00M00]",                       // limit written
        "[TC8R0151H00M00]",                       // CI-V search
        "[TC9R0151H00M94]",                       // CI-V found
    };
    for (const QByteArray& reply : replies)
        rig.receive(reply);
    rig.click(QStringLiteral("btnRadioDefaults"));
    rig.settle();
    // Second pass; the port name shown once connected is allowed to stay as it is.
    faults << untranslatedTexts(rig.form.get(), {QStringLiteral("/dev/ttyUSB0")});
    for (const QString& line : rig.log()) {
        if (bypassesTranslation(line))
            faults << QStringLiteral("log: ") + line;
    }
    // Checks only the first text of each dialog call.
    for (const TDialogCall& call : rig.dialogs.Shown()) {
        if (bypassesTranslation(call.First))
            faults << QStringLiteral("dialog: ") + call.First;
    }
    // The connection and seven replies log a line; the others show a notice or fill the status bar.
    QVERIFY2(rig.log().size() >= 8, qPrintable(rig.log().join('\n')));
    // toString hands over a new[] text, which the message must free.
    const std::unique_ptr<char[]> shown(toString(rig.dialogs.Shown()));
    // At least three notices must have been shown, so that the dialog texts were exercised.
    QVERIFY2(rig.dialogs.Shown().size() >= 3, shown.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTranslations::dialogsShowOnlyTranslatedTexts()
{
    // Each dialog is checked as built, without being shown.
    QVERIFY(Language::install(m_pseudo).isEmpty());
    QWidget parent;
    TfmError error(&parent);
    TfmNotifier notifier(&parent);
    TfmConfirm confirm(&parent);
    TfmGetFreq getFreq(&parent);
    TfmNetPort netPort(&parent);
    TfmSetupChanges changes(&parent);
    QStringList faults;
    for (const QWidget* dialog :
         std::initializer_list<const QWidget*>{&error, &notifier, &confirm, &getFreq, &netPort, &changes})
        faults << untranslatedTexts(dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTranslations::cliShowsOnlyTranslatedTexts()
{
    // A decoder emulator at 19200; path() is the port the CLI opens.
    EmulatorProcess decoder;
    QVERIFY2(decoder.start({"--rate", "19200"}), qPrintable(decoder.errorString()));
    const QString port = decoder.path();
    const QString file = m_dir.filePath(QStringLiteral("setup.json"));
    // Every run gets the pseudo-catalogue, so any unmarked line is a fault.
    const QStringList lang = {QStringLiteral("--lang"), m_pseudo};
    struct TCase
    {
        QStringList Arguments;
        int Exit;
    };
    // The order matters: backup writes setup.json, the first diff expects 0, the set changes an
    // antenna, and the second diff expects 1.
    const TCase cases[] = {
        {{"--help"}, 0},
        {{"show", "--help"}, 0},
        {{"frob"}, 2},
        {{"show"}, 2},
        {{"set", "antenna", "20M"}, 2},
        {{"set", "limit", "20M", "99999", "--port", port}, 2},
        {{"reset", "everything", "--port", port}, 2},
        {{"show", "--port", port, "--rate", "19200"}, 0},
        {{"backup", file, "--port", port}, 0},
        {{"diff", file, "--port", port, "--rate", "19200"}, 0},
        {{"set", "antenna", "20M", "3", "--port", port, "--rate", "19200"}, 0},
        {{"diff", file, "--port", port, "--rate", "19200"}, 1},
        {{"restore", m_dir.filePath("missing.json"), "--port", port}, 2},
        {{"show", "--port", "/nonexistent/tty"}, 3},
    };
    QStringList faults;
    for (const TCase& each : cases) {
        const TRun cli = run(QStringLiteral(TOLVANE_CLI_PATH), lang + each.Arguments);
        const QString command = each.Arguments.join(' ');
        if (cli.Exit != each.Exit)
            faults << QStringLiteral("%1: exit %2: %3").arg(command).arg(cli.Exit).arg(cli.Err);
        // The emulator's port path is let through in both streams.
        for (const QString& line : untranslatedLines(cli.Out, {port}) + untranslatedLines(cli.Err, {port}))
            faults << command + QStringLiteral(": ") + line;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTranslations::cliTableLinesUp_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("es") << "es";
    QTest::newRow("ja") << "ja";
}

void TestTranslations::cliTableLinesUp()
{
    QFETCH(QString, language);
    // A new emulator for each language, so each row reads the same factory setup.
    EmulatorProcess decoder;
    QVERIFY2(decoder.start({"--rate", "19200"}), qPrintable(decoder.errorString()));
    const TRun show = run(QStringLiteral(TOLVANE_CLI_PATH), {"--lang", language, "show", "--port",
                                                             decoder.path(), "--rate", "19200", "--quiet"});
    QCOMPARE(show.Exit, 0);
    // The values the emulator's factory setup shows the same in every language, by line.
    const std::map<int, QString> values = {{1, "Radio 1"}, {2, "Band Data"}, {3, "19200"},
                                           {4, "00"},      {7, "Disable"},   {9, "PC App"}};
    // Line indexes refer to this split output, with --quiet given.
    const QStringList lines = show.Out.split('\n');
    // Columns as a terminal counts them (wide characters take two), by the C library.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // setlocale switches the process to UTF-8 character types, which wcswidth needs to count a
    // wide character as two columns.
    std::set<int> columns;
    for (const auto& [index, value] : values) {
        QVERIFY2(index < lines.size() && lines[index].endsWith(value), qPrintable(show.Out));
        // Leaves the label and its padding; the value is known to end the line.
        const QString setting = lines[index].chopped(value.size());
        // At least one space must separate the label from the value.
        QVERIFY2(setting.endsWith(' '), qPrintable(lines[index]));
        const std::wstring wide = setting.toStdWString();
        // Width in terminal columns, so a padded Japanese label compares with a German one.
        columns.insert(wcswidth(wide.c_str(), wide.size()));
    }
    // A single width means every value starts in the same column.
    QVERIFY2(columns.size() == 1, qPrintable(show.Out));
}

void TestTranslations::dialogButtonsHoldTheirCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("es") << "es";
    QTest::newRow("ja") << "ja";
}

void TestTranslations::dialogButtonsHoldTheirCaptions()
{
    QFETCH(QString, language);
    // Needs the shipped catalogue for the language, with no warning.
    QVERIFY(Language::install(language).isEmpty());
    // At a 200 % font, as with a font resolution of 192 dpi.
    const QFont normal = QApplication::font();
    // Restores the font even when a check returns early.
    const auto restoreFont = qScopeGuard([normal] { QApplication::setFont(normal); });
    QFont large = normal;
    // Doubles the point size of the application font.
    large.setPointSizeF(normal.pointSizeF() * 2);
    QApplication::setFont(large);
    QWidget parent;
    TfmError error(&parent);
    TfmNotifier notifier(&parent);
    TfmConfirm confirm(&parent);
    TfmGetFreq getFreq(&parent);
    QStringList cut;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&error, &notifier, &confirm, &getFreq}) {
        dialog->show(); // sized to its texts as it is shown
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // A visible button narrower than its size hint has its caption cut off.
            if (button->isVisible() && button->width() < button->sizeHint().width())
                cut << QStringLiteral("%1 \"%2\": %3 of %4 pixels")
                           .arg(dialog->objectName(), button->text())
                           .arg(button->width())
                           .arg(button->sizeHint().width());
        }
        // Hidden before the next dialog is shown.
        dialog->hide();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
