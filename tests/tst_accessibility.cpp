// The program's own accessible interfaces: text units of single-line fields at every offset, the end
// of the text included (the toolkit's answer to a word query there never returns), attribute runs
// that cover the whole text, and edits through the interface that respect the field's rules.

#include "accessibility/AccessibleFactory.h"
#include "accessibility/Announcer.h"
#include "accessibility/TextSegments.h"
#include "dialogs/Confirm.h"
#include "dialogs/ErrorDlg.h"
#include "dialogs/GetFreq.h"
#include "dialogs/NetPort.h"
#include "dialogs/Notifier.h"
#include "dialogs/SetupChanges.h"
#include "support/MainWindowRig.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using Boundary = QAccessible::TextBoundaryType;

namespace {

// Selects which TextSegments query a segments row runs; ask maps each value to At, Before or
// After.
enum class Query
{
    At,
    Before,
    After
};

TextSegments::TSegment ask(Query query, const QString& text, int offset, Boundary boundary)
{
    switch (query) {
    case Query::At:
        return TextSegments::At(text, offset, boundary);
    case Query::Before:
        return TextSegments::Before(text, offset, boundary);
    case Query::After:
        return TextSegments::After(text, offset, boundary);
    }
    // Reached only for a value outside the enumeration, giving a default-built segment.
    return {};
}

QAccessibleTextInterface* textOf(QObject* object)
{
    // Null when the object has no accessible interface or its interface offers no text; the
    // callers turn that into a failed QVERIFY.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->textInterface() : nullptr;
}

// NoBoundary is included: its unit is the whole text, so the same rules are checked at full
// length.
const QList<Boundary> AllBoundaries = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                       QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                       QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

// Every query at every offset answers with a piece of the text that lies inside it; the unit at an
// offset holds that offset, and the units before and after it are its neighbours.
void checkEveryOffset(QAccessibleTextInterface& text, const QString& expected)
{
    const int length = text.characterCount();
    // The interface must hold exactly the expected text before its units are checked.
    QCOMPARE(text.text(0, length), expected);
    for (Boundary boundary : AllBoundaries) {
        // The offset runs to length inclusive, so the caret after the last character is checked
        // too.
        for (int offset = 0; offset <= length; ++offset) {
            const QByteArray where = QByteArray("boundary ") + QByteArray::number(boundary) + " offset " +
                                     QByteArray::number(offset);
            int start = -1;
            int end = -1;
            const QString at = text.textAtOffset(offset, boundary, &start, &end);
            // Each answer's range lies within 0..length, and its text is that slice of the
            // expected text.
            QVERIFY2(0 <= start && start <= end && end <= length, where);
            QVERIFY2(at == expected.mid(start, end - start), where);
            // Inside the text the unit must contain the offset. At the end a character query may
            // give nothing, but any other unit of a non-empty text must end at length and hold
            // text: "2000" at 4 by word gives "2000", 0 to 4.
            if (offset < length)
                QVERIFY2(start <= offset && offset < end, where);
            else if (boundary != QAccessible::CharBoundary && length > 0)
                QVERIFY2(end == length && !at.isEmpty(), where);
            // The next two queries reuse start and end, so the unit at the offset is kept here.
            const int atStart = start;
            const int atEnd = end;

            const QString before = text.textBeforeOffset(offset, boundary, &start, &end);
            QVERIFY2(before == expected.mid(start, end - start), where);
            // A non-empty unit before ends where the unit at the offset starts. The character unit
            // at the end is the exception: "2000" at 4 gives "" at 4..4, and before it "0" at
            // 3..4, which ends at length.
            if (!before.isEmpty())
                QVERIFY2(end ==
                             (offset == length && boundary == QAccessible::CharBoundary ? length : atStart),
                         where);
            const QString after = text.textAfterOffset(offset, boundary, &start, &end);
            QVERIFY2(after == expected.mid(start, end - start), where);
            // A non-empty unit after starts where the unit at the offset ends.
            if (!after.isEmpty())
                QVERIFY2(start == atEnd, where);
        }
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so every interface queried in this file is asked for after
    // InstallAccessibleInterfaces.
    void initTestCase() { InstallAccessibleInterfaces(); }
    void segments_data();
    void segments();
    void wordsCoverTheText_data();
    void wordsCoverTheText();
    void everyKindOfField_data();
    void everyKindOfField();
    void attributeRunsCoverTheText();
    void editsFollowTheFieldsRules_data();
    void editsFollowTheFieldsRules();
    void everyMainWindowFieldAnswersAtItsEnd();
    void statusPanelsNameTheirValues_data();
    void statusPanelsNameTheirValues();
    void repeatedBandDataIsQuiet();
    void connectionResultIsSpokenOnce();
    void burstOfLinesIsSpokenTogether();
    void lostLinkIsSpokenOnce();
    void floodOfLinesIsCounted();
    void readLinesAreCounted_data();
    void readLinesAreCounted();
    void resultIsSpokenByItselfAfterTheLines_data();
    void resultIsSpokenByItselfAfterTheLines();
    void lostConnectionIsSpokenOncePerEvent_data();
    void lostConnectionIsSpokenOncePerEvent();
    void fixedChoiceListsArePlain();
    void choiceListsReadTheirChoice_data();
    void choiceListsReadTheirChoice();
    void namedFieldsAreReadByTheirName_data();
    void namedFieldsAreReadByTheirName();
    void unnamedFieldsKeepTheirLabel();
    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void statusAfterTheLinkEnds_data();
    void statusAfterTheLinkEnds();
    void confirmationsSayWhereTheValuesShow_data();
    void confirmationsSayWhereTheValuesShow();
};

void TestAccessibility::segments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query>("query");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // Boundaries are stored as int columns and cast back in segments.
    const int word = QAccessible::WordBoundary;
    const int character = QAccessible::CharBoundary;
    const int line = QAccessible::LineBoundary;
    const QString band = QStringLiteral("Using /dev/pts/0");
    QTest::newRow("word at end of a number") << "2000" << Query::At << 4 << word << "2000" << 0 << 4;
    QTest::newRow("word at start") << "2000" << Query::At << 0 << word << "2000" << 0 << 4;
    // A single word has nothing before or after it: both answers are empty, placed at 0 and at the
    // end.
    QTest::newRow("word before end") << "5450" << Query::Before << 4 << word << "" << 0 << 0;
    QTest::newRow("word after end") << "5450" << Query::After << 4 << word << "" << 4 << 4;
    // A word unit carries the spaces that follow it: "Radio 1" at 2 gives "Radio ", 0 to 6.
    QTest::newRow("word carries its spaces") << "Radio 1" << Query::At << 2 << word << "Radio " << 0 << 6;
    QTest::newRow("word at end, two words") << "Radio 1" << Query::At << 7 << word << "1" << 6 << 7;
    QTest::newRow("word before the last") << "Radio 1" << Query::Before << 7 << word << "Radio " << 0 << 6;
    QTest::newRow("word after the first") << "Radio 1" << Query::After << 0 << word << "1" << 6 << 7;
    // The path ends in the word "0" at 15 to 16: a slash ends a word.
    QTest::newRow("word in a path") << band << Query::At << 16 << word << "0" << 15 << 16;
    QTest::newRow("leading spaces") << "  FF" << Query::At << 0 << word << "  " << 0 << 2;
    // By character, the end of the text holds nothing, while the character before the end is the
    // last one.
    QTest::newRow("character at end") << "2000" << Query::At << 4 << character << "" << 4 << 4;
    QTest::newRow("last character") << "2000" << Query::At << 3 << character << "0" << 3 << 4;
    QTest::newRow("character before end") << "2000" << Query::Before << 4 << character << "0" << 3 << 4;
    QTest::newRow("character after end") << "2000" << Query::After << 4 << character << "" << 4 << 4;
    QTest::newRow("line at end") << "Kenwood (IF)" << Query::At << 12 << line << "Kenwood (IF)" << 0 << 12;
    QTest::newRow("empty, word") << "" << Query::At << 0 << word << "" << 0 << 0;
    QTest::newRow("empty, character") << "" << Query::After << 0 << character << "" << 0 << 0;
    // Offsets outside 0..length give no text and -1 for both ends.
    QTest::newRow("past the end") << "94" << Query::At << 3 << word << "" << -1 << -1;
    QTest::newRow("negative") << "94" << Query::Before << -1 << word << "" << -1 << -1;
}

void TestAccessibility::segments()
{
    QFETCH(QString, text);
    QFETCH(Query, query);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);
    // TextSegments is asked directly, with no widget, so these rows pin down its answers alone.
    const TextSegments::TSegment found = ask(query, text, offset, Boundary(boundary));
    QCOMPARE(found.text, expected);
    QCOMPARE(found.start, start);
    QCOMPARE(found.end, end);
}

void TestAccessibility::wordsCoverTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("number") << "3510" << QStringList{"3510"};
    // A parenthesis ends a word as a space does and stays with the word before it. The next row
    // likewise splits "FT-840 " after the hyphen and keeps the trailing space.
    QTest::newRow("list item") << "Kenwood (IF)" << QStringList{"Kenwood (", "IF)"};
    QTest::newRow("log line") << "Connected at 19200 baud"
                              << QStringList{"Connected ", "at ", "19200 ", "baud"};
    QTest::newRow("trailing space") << "FT-840 " << QStringList{"FT-", "840 "};
}

// Stepping from word to word, as a screen reader does on Ctrl+Right, visits each word once and
// reaches the end of the text.
void TestAccessibility::wordsCoverTheText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList visited;
    TextSegments::TSegment word = TextSegments::At(text, 0, QAccessible::WordBoundary);
    while (!word.text.isEmpty()) {
        visited << word.text;
        // There is at most one word per character, so a walk that never reaches the end fails here
        // instead of looping forever.
        QVERIFY(visited.size() <= text.size());
        // The next word is asked for from the current word's start, so each step must skip the
        // whole current word.
        word = TextSegments::After(text, word.start, QAccessible::WordBoundary);
    }
    QCOMPARE(visited, words);
}

void TestAccessibility::everyKindOfField_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("line edit") << "edit"
                               << "FF";
    QTest::newRow("read-only limit field") << "read-only"
                                           << "5450";
    QTest::newRow("combo box text") << "combo"
                                    << "Kenwood (IF)";
    QTest::newRow("spin box") << "spin"
                              << "8";
    QTest::newRow("spin box text") << "spin edit"
                                   << "8";
    QTest::newRow("empty") << "edit"
                           << "";
}

void TestAccessibility::everyKindOfField()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QWidget window;
    QObject* field = nullptr;
    // "edit" and "read-only" differ only in the read-only flag; the empty row checks a text of
    // length 0.
    if (kind == "edit" || kind == "read-only") {
        auto* edit = new QLineEdit(text, &window);
        edit->setReadOnly(kind == "read-only");
        field = edit;
    } else if (kind == "combo") {
        // The box is editable so it has a line edit to query; the tested text is the current item.
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({"Icom", text});
        combo->setCurrentIndex(1);
        field = combo->lineEdit();
    } else {
        auto* spin = new QSpinBox(&window);
        spin->setRange(0, 8);
        spin->setValue(text.toInt());
        // "spin" queries the spin box itself and "spin edit" the line edit inside it; both must
        // answer with the same text.
        field = kind == "spin" ? static_cast<QObject*>(spin) : spin->findChild<QLineEdit*>();
    }
    QAccessibleTextInterface* iface = textOf(field);
    QVERIFY(iface);
    checkEveryOffset(*iface, text);
}

// A screen reader walks the attribute runs to split the text it reads; an empty run at the last
// offset loses the last character.
void TestAccessibility::attributeRunsCoverTheText()
{
    QWidget window;
    auto* edit = new QLineEdit(QStringLiteral("5450"), &window);
    auto* spin = new QSpinBox(&window);
    spin->setValue(5);
    for (QObject* field : {static_cast<QObject*>(edit), static_cast<QObject*>(spin)}) {
        QAccessibleTextInterface* iface = textOf(field);
        QVERIFY(iface);
        const int length = iface->characterCount();
        // Every offset short of the end must report one run from 0 to the full length, for the
        // line edit and the spin box alike.
        for (int offset = 0; offset < length; ++offset) {
            int start = -1;
            int end = -1;
            iface->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
    }
}

void TestAccessibility::editsFollowTheFieldsRules_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digit into a digits field") << false << "5"
                                               << "2050";
    QTest::newRow("letter into a digits field") << false << "x"
                                                << "200";
    QTest::newRow("digit into a read-only field") << true << "5"
                                                  << "200";
}

void TestAccessibility::editsFollowTheFieldsRules()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, insert);
    QFETCH(QString, expected);
    QLineEdit edit(QStringLiteral("200"));
    edit.setReadOnly(readOnly);
    // The validator takes up to five digits. Inserting at offset 2 of "200" makes "2050"; a letter
    // is refused, and a read-only field refuses everything, leaving "200".
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), &edit));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    QVERIFY(iface && iface->editableTextInterface());
    // The edit goes through the accessible interface, as a screen reader's would, not through
    // setText.
    iface->editableTextInterface()->insertText(2, insert);
    QCOMPARE(edit.text(), expected);
}

// Each single-line field of the main window, and every spin box, answers a word query at the end of
// its text with its last word.
void TestAccessibility::everyMainWindowFieldAnswersAtItsEnd()
{
    // connect() comes first, so the fields hold the values read from the decoder.
    TMainWindowRig rig;
    rig.connect();
    QList<QObject*> fields;
    for (QLineEdit* edit : rig.form->findChildren<QLineEdit*>())
        fields << edit;
    for (QAbstractSpinBox* spin : rig.form->findChildren<QAbstractSpinBox*>())
        fields << spin;
    // Sets a floor on how many fields are found, so a search that finds few or none cannot pass
    // the loop below.
    QVERIFY(fields.size() >= 12 + 12 + 4);
    for (QObject* field : fields) {
        QAccessibleTextInterface* iface = textOf(field);
        QVERIFY2(iface, qPrintable(field->objectName()));
        const int length = iface->characterCount();
        int start = -1;
        int end = -1;
        // The query is at offset length, the caret after the last character.
        const QString word = iface->textAtOffset(length, QAccessible::WordBoundary, &start, &end);
        QCOMPARE(end, length);
        QCOMPARE(word, iface->text(start, end));
        // Only an empty field may answer with an empty word.
        QVERIFY2(length == 0 || !word.isEmpty(), qPrintable(field->objectName()));
    }
}

namespace {

QStringList panelNames(const TMainWindowRig& rig)
{
    QStringList names;
    // Reads the three status bar labels in order, by their object names.
    for (int i = 0; i < 3; ++i)
        names << rig.child<QLabel>(QStringLiteral("StatusBarPanel%1").arg(i))->accessibleName();
    return names;
}

const QByteArray BandData20M = "[T13R0151H00M000700000D68]";

} // namespace

void TestAccessibility::statusPanelsNameTheirValues_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("names");
    // Before any band data, each panel's name is its caption alone.
    QTest::newRow("nothing received")
        << QByteArrayList() << QStringList{"Band", "Frequency", "Firmware version"};
    QTest::newRow("band data") << QByteArrayList{BandData20M}
                               << QStringList{"Band: 20M", "Frequency: 3432 KHz", "Firmware version"};
    QTest::newRow("no band data") << QByteArrayList{"[T13R0151H00M000000000000]"}
                                  << QStringList{"Band: No band data", "Frequency: No Frequency",
                                                 "Firmware version"};
    // The firmware line fills only the third panel's name.
    QTest::newRow("firmware") << QByteArrayList{"[TCBR0151H00M312E3037]"}
                              << QStringList{"Band", "Frequency", "Tolvane Firmware Version:  1.07"};
}

// A screen reader reads the status bar by its panels' names: each carries its value.
void TestAccessibility::statusPanelsNameTheirValues()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, names);
    TMainWindowRig rig;
    // Each line goes through the connected rig before the three names are read.
    rig.connect();
    for (const QByteArray& line : lines)
        rig.receive(line);
    QCOMPARE(panelNames(rig), names);
}

// Band data every second is shown, not spoken.
void TestAccessibility::repeatedBandDataIsQuiet()
{
    TMainWindowRig rig;
    rig.connect();
    // Waiting MaxWaitTicks lets the connection's own message be spoken before the count is taken.
    rig.ticks(TAnnouncer::MaxWaitTicks);
    const int spoken = rig.form->announcer().spokenCount();
    // Five receipts 20 ticks apart make one per second, at the rig's 50 ms ticks.
    for (int second = 0; second < 5; ++second) {
        rig.receive(BandData20M);
        rig.ticks(20);
    }
    QCOMPARE(panelNames(rig).first(), QString("Band: 20M"));
    QCOMPARE(rig.form->announcer().spokenCount(), spoken);
}

void TestAccessibility::connectionResultIsSpokenOnce()
{
    TMainWindowRig rig;
    rig.tick();
    // Row 1 is the port; row 0 is the Disable entry, as statusAfterTheLinkEnds uses it.
    rig.choosePort(1);
    rig.ticks(40);
    QCOMPARE(rig.form->announcer().spokenCount(), 0); // the rate search is not spoken
    QVERIFY(rig.form->announcer().isHidden());
    // The decoder's answer during the search makes the connection.
    rig.receive("[T87R0151H00M03]");
    rig.ticks(TAnnouncer::MaxWaitTicks);
    const TAnnouncer& announcer = rig.form->announcer();
    QCOMPARE(announcer.message(), QString("Connected at 19200 baud"));
    QCOMPARE(announcer.spokenCount(), 1);
    // A screen reader speaks the notification when it appears: it is shown with the message.
    QVERIFY(!announcer.isHidden());
    // A further 100 ticks bring no second message for the same connection.
    rig.ticks(100);
    QCOMPARE(announcer.spokenCount(), 1);
}

// Lines that follow each other closely are spoken as one message, in order, none lost; a steady
// stream of lines is still spoken within the longest wait.
void TestAccessibility::burstOfLinesIsSpokenTogether()
{
    TMainWindowRig rig;
    rig.connect();
    rig.ticks(TAnnouncer::MaxWaitTicks);
    const int spoken = rig.form->announcer().spokenCount();
    rig.receive("[TA9R0151H00]");
    // Each gap is one tick short of QuietTicks, so the quiet period never runs out between lines
    // and all three wait to be spoken together.
    rig.ticks(TAnnouncer::QuietTicks - 1);
    rig.receive("[TABR0151H00]");
    rig.ticks(TAnnouncer::QuietTicks - 1);
    rig.receive("[TA3R0151H00]");
    QCOMPARE(rig.form->announcer().spokenCount(), spoken);
    // A full QuietTicks of silence releases the three lines as one message, in the order they
    // came.
    rig.ticks(TAnnouncer::QuietTicks);
    QCOMPARE(rig.form->announcer().spokenCount(), spoken + 1);
    QCOMPARE(rig.form->announcer().message(),
             QString("Radio configuration updated. Band limit updated. The field shows the new limit after "
                     "Load. Antenna assignments updated"));

    // A line every few ticks still gets spoken within the longest wait.
    for (int i = 0; i < TAnnouncer::MaxWaitTicks; i += 4) {
        rig.receive("[TABR0151H00]");
        rig.ticks(4);
    }
    // The loop spans MaxWaitTicks ticks, so the message is out by its end even though the lines
    // never stop.
    QCOMPARE(rig.form->announcer().spokenCount(), spoken + 2);
}

void TestAccessibility::lostLinkIsSpokenOnce()
{
    TMainWindowRig rig;
    rig.connect();
    rig.ticks(TAnnouncer::MaxWaitTicks);
    const int spoken = rig.form->announcer().spokenCount();
    // After 400 ticks with nothing from the decoder, 20 seconds at 50 ms, the link ends; the lamp
    // and the single spoken message both read Disconected.
    rig.ticks(400);
    QCOMPARE(rig.lamp(), QString("Disconected"));
    QCOMPARE(rig.form->announcer().spokenCount(), spoken + 1);
    QCOMPARE(rig.form->announcer().message(), QString("Disconected"));
}

// Hundreds of lines at once are not read out one by one: the first are, the rest are counted.
void TestAccessibility::floodOfLinesIsCounted()
{
    TMainWindowRig rig;
    rig.connect();
    rig.ticks(TAnnouncer::MaxWaitTicks);
    // All 300 lines arrive with no tick between them, so they land in one pending message.
    for (int i = 0; i < 300; ++i)
        rig.receive("[TABR0151H00]");
    rig.ticks(TAnnouncer::QuietTicks);
    const QStringList parts = rig.form->announcer().message().split(". ");
    // MaxLines - 1 lines are read out, the hint after the first adds one part, and the closing
    // count adds one more: (MaxLines - 1) + 1 + 1 parts.
    QCOMPARE(parts.size(), TAnnouncer::MaxLines + 1);
    QCOMPARE(parts.first(), QString("Band limit updated"));
    // The hint that follows the first line is said once, not after every line.
    QCOMPARE(parts.count("The field shows the new limit after Load"), 1);
    QCOMPARE(parts.last(), QString("%1 more lines in the message log").arg(300 - (TAnnouncer::MaxLines - 1)));
    // The log still keeps every one of the 300 lines.
    QCOMPARE(rig.log().size(), 300);
}

namespace {

QStringList spokenTexts(const QSignalSpy& spy)
{
    QStringList texts;
    // Collects the first argument of each spoken signal, in the order the signals were sent.
    for (const QList<QVariant>& signal : spy)
        texts << signal.first().toString();
    return texts;
}

QByteArray limitFrame(int band, int kHz)
{
    // Writes the band and the kHz in hex, two and four digits, uppercased: limitFrame(7, 14350)
    // gives "[TAAR0151H00M07380E]".
    return QStringLiteral("[TAAR0151H00M%1%2]")
        .arg(band, 2, 16, QLatin1Char('0'))
        .arg(kHz, 4, 16, QLatin1Char('0'))
        .toUpper()
        .toLatin1();
}

const QByteArray RadioFrame = "[TA8R0151H00M03010205940100010304]";
const QByteArray AntennaFrame = "[TA2R0151H00M010203040506070801020304]";

} // namespace

void TestAccessibility::readLinesAreCounted_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QString>("spoken");
    QByteArrayList whole = {RadioFrame, AntennaFrame};
    // Adds bands 1 to 12 with limits of 1000 to 12000 kHz, the twelve limits the spoken summary
    // counts.
    for (int band = 1; band <= 12; ++band)
        whole << limitFrame(band, 1000 * band);
    QTest::newRow("the whole setup") << whole << "Read the radio setup, antennas and 12 band limits";
    // A backup reads each record until two reads agree.
    QTest::newRow("the whole setup, each record twice")
        << whole + whole << "Read the radio setup, antennas and 12 band limits";
    // A single line is spoken as the line itself, not as a count.
    QTest::newRow("one line is itself")
        << QByteArrayList{limitFrame(7, 14350)} << "Upper limit for 20M received";
    QTest::newRow("a limit and the radio")
        << QByteArrayList{limitFrame(7, 14350), RadioFrame} << "Read 1 band limit and the radio setup";
    // Lines that belong to no read keep their own words and their places around the summary.
    QTest::newRow("among other lines")
        << QByteArrayList{"[TA9R0151H00]", RadioFrame, AntennaFrame, "[TA3R0151H00]"}
        << "Radio configuration updated. Read the radio setup and antennas. Antenna assignments updated";
}

// The lines logged after a read, one per part, are heard as one short sentence; the log keeps them all.
void TestAccessibility::readLinesAreCounted()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QString, spoken);
    TMainWindowRig rig;
    rig.connect();
    // The connection's messages and the gap after them pass before the spy starts, so only this
    // test's lines are caught.
    rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
    QSignalSpy spy(&rig.form->announcer(), &TAnnouncer::spoken);
    for (const QByteArray& line : lines)
        rig.receive(line);
    rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
    // Exactly one spoken message is expected, while the log keeps one line per frame.
    QCOMPARE(spokenTexts(spy), QStringList({spoken}));
    QCOMPARE(rig.log().size(), lines.size());
}

void TestAccessibility::resultIsSpokenByItselfAfterTheLines_data()
{
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<int>("ticksBefore");
    // The rows vary what precedes the result: nothing, one pending line, a flood, or a line
    // already spoken QuietTicks before.
    QTest::newRow("nothing before") << 0 << 0;
    QTest::newRow("a line just before") << 1 << 0;
    QTest::newRow("a flood just before") << 300 << 0;
    QTest::newRow("a line just spoken") << 1 << TAnnouncer::QuietTicks;
}

// The result of an action is heard alone, after everything before it, however many lines came first;
// lines after it follow it.
void TestAccessibility::resultIsSpokenByItselfAfterTheLines()
{
    QFETCH(int, linesBefore);
    QFETCH(int, ticksBefore);
    // The announcer has no parent and is driven by calling Tick directly, with no window or link.
    TAnnouncer announcer(nullptr);
    QSignalSpy spy(&announcer, &TAnnouncer::spoken);
    // The tick of each message: each stays up for the gap before the next replaces it.
    QList<int> ticksOfMessages;
    int tick = 0;
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i, ++tick) {
            announcer.Tick();
            // A spy longer than the list means this tick sent a message; its tick number is kept
            // for the gap check.
            if (spy.size() > ticksOfMessages.size())
                ticksOfMessages << tick;
        }
    };
    for (int i = 0; i < linesBefore; ++i)
        announcer.Announce(QStringLiteral("Band limit updated"));
    ticks(ticksBefore);
    const QString result = QStringLiteral("Restored from station.json: antennas; verified");
    // The result is announced between the earlier lines and one line that comes after it.
    announcer.AnnounceResult(result);
    announcer.Announce(QStringLiteral("Port /dev/ttyUSB0 lost"));
    ticks(4 * TAnnouncer::MaxWaitTicks);
    QStringList spoken = spokenTexts(spy);
    // Three messages come when lines came first (the lines, the result, the line after), two
    // otherwise.
    QCOMPARE(spoken.size(), linesBefore > 0 ? 3 : 2);
    QCOMPARE(spoken.takeLast(), QString("Port /dev/ttyUSB0 lost"));
    QCOMPARE(spoken.takeLast(), result);
    if (linesBefore > 0)
        QVERIFY(spoken.first().startsWith("Band limit updated"));
    for (int i = 1; i < ticksOfMessages.size(); ++i)
        QVERIFY(ticksOfMessages[i] - ticksOfMessages[i - 1] >= TAnnouncer::GapTicks);
}

void TestAccessibility::lostConnectionIsSpokenOncePerEvent_data()
{
    QTest::addColumn<bool>("whileSearching");
    QTest::addColumn<bool>("failsLater");
    // The rows are a refused open with no link before it, a refused second port during a search,
    // and the searched port failing by itself.
    QTest::newRow("port refused") << false << false;
    QTest::newRow("another port refused during the search") << true << false;
    QTest::newRow("network port fails during the search") << true << true;
}

// "Disconected" is heard once for each loss; the open error is read from its box, not a second time
// by the announcer.
void TestAccessibility::lostConnectionIsSpokenOncePerEvent()
{
    QFETCH(bool, whileSearching);
    QFETCH(bool, failsLater);
    // There are two system ports, so a second port can be chosen while the first is searched.
    TMainWindowRig rig({"/dev/ttyUSB0", "/dev/ttyUSB1"});
    rig.tick();
    QSignalSpy spy(&rig.form->announcer(), &TAnnouncer::spoken);
    // Choosing port 1 and waiting ten ticks puts the link into its rate search before the failure.
    if (whileSearching) {
        rig.choosePort(1);
        rig.ticks(10);
    }
    if (failsLater) {
        rig.port->failOpen(QStringLiteral("Connection refused"));
    } else {
        // Otherwise port 2 is chosen and its open is refused.
        rig.port->openSucceeds = false;
        rig.port->error = QStringLiteral("Permission denied");
        rig.choosePort(2);
    }
    rig.ticks(4 * TAnnouncer::MaxWaitTicks);
    const QStringList spoken = spokenTexts(spy);
    // Disconected is heard only when a search was running to be lost; a refused open with no link
    // before it is not spoken that way.
    QCOMPARE(spoken.join(". ").count("Disconected"), whileSearching ? 1 : 0);
    // The open error appears once, in its dialog, and still reaches the log.
    QCOMPARE(rig.dialogs.Shown().size(), 1);
    const QString error = rig.dialogs.Shown().first().First;
    QVERIFY(error.startsWith("Error opening"));
    for (const QString& message : spoken)
        QVERIFY2(!message.contains("Error opening"), qPrintable(message));
    QVERIFY(rig.log().join(QLatin1Char('\n')).contains(error));
}

// The lists of fixed choices are plain lists, not editable ones; a screen reader reads the choice
// and hears it change under the arrow keys.
void TestAccessibility::fixedChoiceListsArePlain()
{
    TMainWindowRig rig;
    // The window must be active for press() to reach the focused box.
    QVERIFY(rig.showActive());
    for (const char* name : {"cbRadioNumber", "cbRadioType", "cbBaudRate", "cbAuxRS232"}) {
        QComboBox* box = rig.combo(name);
        QVERIFY2(!box->isEditable(), name);
        QVERIFY2(!box->lineEdit(), name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY2(iface, name);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QVERIFY2(!iface->state().editable, name);
        box->setFocus();
        // Each box starts at its first choice, and the wait lets that change pass before the spy
        // starts.
        box->setCurrentIndex(0);
        rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
        QSignalSpy spy(&rig.form->announcer(), &TAnnouncer::spoken);
        // Of two quick key presses only the choice they end on is spoken, at once.
        rig.press(Qt::Key_Down);
        rig.press(Qt::Key_Down);
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(iface->text(QAccessible::Value), box->itemText(2));
        // One tick after the presses, a single message holds the choice they ended on.
        rig.ticks(1);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), box->itemText(2));
        // A choice the decoder's setup made is no key's doing: nothing is spoken.
        box->setCurrentIndex(0);
        rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
        QCOMPARE(spy.size(), 1);
    }
}

void TestAccessibility::choiceListsReadTheirChoice_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("label");
    QTest::newRow("radio number") << "cbRadioNumber"
                                  << "Number";
    QTest::newRow("radio type") << "cbRadioType"
                                << "Type";
    QTest::newRow("radio rate") << "cbBaudRate"
                                << "Baud";
    QTest::newRow("aux output") << "cbAuxRS232"
                                << "Aux RS-232";
}

// Orca reads a list's choice from its selected item, which Qt 6.4 does not offer, and otherwise from
// its text: every choice is the list's text and value, so it is heard on focus and on where-am-I.
void TestAccessibility::choiceListsReadTheirChoice()
{
    QFETCH(QString, list);
    QFETCH(QString, label);
    TMainWindowRig rig;
    QComboBox* box = rig.combo(list);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface);
    // The name is the label's caption without its access key.
    QCOMPARE(iface->text(QAccessible::Name), label);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    // The box has a text interface but no editable one: the choice is read, not typed.
    QVERIFY(!iface->editableTextInterface());
    for (int index = 0; index < box->count(); ++index) {
        box->setCurrentIndex(index);
        const QString choice = box->itemText(index);
        QCOMPARE(text->characterCount(), int(choice.size()));
        QCOMPARE(text->text(0, text->characterCount()), choice);
        QCOMPARE(iface->text(QAccessible::Value), choice);
        int start = -1;
        int end = -1;
        // A line query at the start returns the whole choice.
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), choice);
    }
    // The open list stays the list's child, where a screen reader reads the choices while it is open.
    QCOMPARE(iface->childCount(), 1);
    // The child is the list's view, the same object whether the list is open or closed.
    QCOMPARE(iface->child(0)->object(), box->view());
    QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
}

void TestAccessibility::namedFieldsAreReadByTheirName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("160M limit") << "ed160"
                                << "Upper limit for 160M in KHz";
    QTest::newRow("6M limit") << "ed6"
                              << "Upper limit for 6M in KHz";
    QTest::newRow("160M antenna") << "se160"
                                  << "Antenna for 160M";
    QTest::newRow("60M antenna") << "se60"
                                 << "Antenna for 60M";
    QTest::newRow("radio type list") << "cbRadioType"
                                     << "Type";
}

// A screen reader prefers a labelling label to a name: a field with a name of its own keeps its label
// ("160:") out of its relations, so the name, with the band and the unit, is what is heard. The label
// still gives the field its access key.
void TestAccessibility::namedFieldsAreReadByTheirName()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    TMainWindowRig rig;
    auto* control = rig.child<QWidget>(field);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->relations(QAccessible::Label).isEmpty());
    const QList<QLabel*> labels = control->parentWidget()->findChildren<QLabel*>();
    // The label stays the field's buddy and keeps a mnemonic, so its access key still reaches the
    // field.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [control](QLabel* label) {
        return label->buddy() == control && !QKeySequence::mnemonic(label->text()).isEmpty();
    }));
}

// Without a name of its own a field is read by its label, as the toolkit does it.
void TestAccessibility::unnamedFieldsKeepTheirLabel()
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* spinBox = new QSpinBox(&form);
    auto* list = new QComboBox(&form);
    // Each field gets its own label, deleted before the next field, so every check sees one label.
    for (QWidget* field : std::initializer_list<QWidget*>{edit, spinBox, list}) {
        auto* label = new QLabel(QStringLiteral("&Field:"), &form);
        label->setBuddy(field);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        // The name drops the access-key ampersand.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Field:"));
        const auto relations = iface->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), label);
        delete label;
    }
}

void TestAccessibility::everyControlSaysWhatItIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::newRow("Radio page") << "main" << 0;
    QTest::newRow("Antennas page") << "main" << 1;
    QTest::newRow("Band Limits page") << "main" << 2;
    // Dialog rows have no page; the -1 is never read.
    for (const char* dialog :
         {"error", "notice", "confirmation", "frequency", "network port", "setup changes"})
        QTest::newRow(dialog) << dialog << -1;
}

// Every control the keys reach has a name that says what it is (a word, not "160:") and, where it
// holds a value, that value as a screen reader asks for it.
void TestAccessibility::everyControlSaysWhatItIs()
{
    QFETCH(QString, window);
    QFETCH(int, page);
    TMainWindowRig rig;
    rig.connect();
    // A band data line and a limit line give the pages values to compare; the limit line is the
    // frame limitFrame(1, 8000) builds.
    rig.receive("[T13R0151H00M000700000D68]");
    rig.receive("[TAAR0151H00M011F40]");
    // Each dialog is built only when its row asks for it, parented to the main window.
    const std::map<QString, std::function<QDialog*()>> dialogs = {
        {"error", [&] { return new TfmError(rig.form.get()); }},
        {"notice", [&] { return new TfmNotifier(rig.form.get()); }},
        {"confirmation", [&] { return new TfmConfirm(rig.form.get()); }},
        {"frequency", [&] { return new TfmGetFreq(rig.form.get()); }},
        {"network port", [&] { return new TfmNetPort(rig.form.get()); }},
        {"setup changes", [&] { return new TfmSetupChanges(rig.form.get()); }},
    };
    QWidget* root = rig.form.get();
    // For the main window the chosen tab page is shown, so isVisibleTo below skips the other
    // pages' controls.
    if (window == "main")
        rig.child<QTabWidget>("ConfigPages")->setCurrentIndex(page);
    else
        root = dialogs.at(window)();
    // What each kind of control holds, as its widget shows it and as the screen reader reads it.
    struct TValueCheck
    {
        const char* kind;
        std::function<QString(QWidget*)> shown;
        std::function<QString(QAccessibleInterface*)> heard;
    };
    const auto textOfInterface = [](QAccessibleInterface* iface) {
        QAccessibleTextInterface* text = iface->textInterface();
        return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
    };
    // The first kind a control inherits decides its check, so the order of the list matters; a
    // control of none of these kinds gets only the name check.
    const std::vector<TValueCheck> values = {
        {"QComboBox", [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }, textOfInterface},
        {"QSpinBox", [](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); },
         [](QAccessibleInterface* iface) {
             return iface->valueInterface() ? iface->valueInterface()->currentValue().toString()
                                            : QStringLiteral("<no value>");
         }},
        {"QLineEdit", [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }, textOfInterface},
        {"QAbstractButton",
         [](QWidget* w) {
             auto* button = static_cast<QAbstractButton*>(w);
             // Only checkable buttons have a value; other buttons compare as empty strings on both
             // sides.
             return button->isCheckable() ? QString::number(button->isChecked()) : QString();
         },
         [](QAccessibleInterface* iface) {
             return iface->state().checkable ? QString::number(bool(iface->state().checked)) : QString();
         }},
    };
    int checked = 0;
    for (QWidget* control : root->findChildren<QWidget*>()) {
        // Skipped are controls the Tab key never reaches, those that pass focus to a proxy, and
        // those hidden in the shown window.
        if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() || !control->isVisibleTo(root))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        const QString name = iface->text(QAccessible::Name);
        // The name needs two letters in a row, so a name such as "160:" fails.
        QVERIFY2(name.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))),
                 qPrintable(control->objectName() + " is named \"" + name + '"'));
        for (const TValueCheck& value : values) {
            if (control->inherits(value.kind)) {
                QCOMPARE(value.heard(iface), value.shown(control));
                break;
            }
        }
        ++checked;
    }
    // At least one control must be reached, so a window with nothing to check cannot pass.
    QVERIFY(checked > 0);
}

void TestAccessibility::statusAfterTheLinkEnds_data()
{
    // how picks the way the link ends: 0 is silence, 1 is Disable, 2 is the same port chosen
    // again.
    QTest::addColumn<int>("how");
    QTest::newRow("the decoder stops answering") << 0;
    QTest::newRow("Disable chosen") << 1;
    QTest::newRow("the port chosen again") << 2;
}

// With no decoder on the link the status bar shows no band or frequency as current; the firmware
// version, which the decoder sends only when it chooses, is kept and marked. The end of the link is
// spoken once.
void TestAccessibility::statusAfterTheLinkEnds()
{
    QFETCH(int, how);
    TMainWindowRig rig;
    rig.connect();
    rig.receive("[TCBR0151H00M312E3037]");
    rig.receive(BandData20M);
    rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
    QSignalSpy spy(&rig.form->announcer(), &TAnnouncer::spoken);
    // The link ends twice, so the marking and the single spoken loss are checked again after
    // reconnecting.
    for (int time = 0; time < 2; ++time) {
        switch (how) {
        case 0:
            // 400 silent ticks end the link; row 0 is the Disable entry, and row 1 picks the same
            // port again.
            rig.ticks(400);
            break;
        case 1:
            rig.choosePort(0);
            break;
        default:
            rig.choosePort(1);
            break;
        }
        rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
        QCOMPARE(panelNames(rig),
                 QStringList({"Band", "Frequency", "Tolvane Firmware Version:  1.07 (last known)"}));
        // The band and frequency panels show no text, and their names drop the values.
        QCOMPARE(rig.panels().mid(0, 2), QStringList({"", ""}));
        QCOMPARE(spokenTexts(spy).join(". ").count("Disconected"), 1);
        // The decoder answers again: its band data is current again, the version still as last known.
        rig.choosePort(1);
        rig.receive("[T87R0151H00M03]");
        rig.receive(BandData20M);
        QCOMPARE(panelNames(rig).first(), QString("Band: 20M"));
        rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
        // The spy is cleared so the next pass counts only its own loss.
        spy.clear();
    }
    // A newer version line clears the last-known mark.
    rig.receive("[TCBR0151H00M312E3038]");
    QCOMPARE(panelNames(rig).last(), QString("Tolvane Firmware Version:  1.08"));
}

void TestAccessibility::confirmationsSayWhereTheValuesShow_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("hint");
    const QString limitHint = "The field shows the new limit after Load";
    const QString defaultsHint =
        "The page shows the decoder's values after Load; Save before that writes the page's values back";
    QTest::newRow("limit written") << QByteArray("[TABR0151H00]") << "Band limit updated" << limitHint;
    QTest::newRow("radio defaults") << QByteArray("[TA1R0151H00M01]") << "Radio setup set to defaults"
                                    << defaultsHint;
    QTest::newRow("limit defaults") << QByteArray("[TA1R0151H00M05]") << "Band limits set to defaults"
                                    << defaultsHint;
    // A written radio configuration shows at once, so it carries no hint.
    QTest::newRow("radio written, shown at once")
        << QByteArray("[TA9R0151H00]") << "Radio configuration updated" << QString();
}

// A written limit and a reset show on the page only after Load: the spoken confirmation says so, once
// however many confirmations come together; the log keeps the decoder's line alone.
void TestAccessibility::confirmationsSayWhereTheValuesShow()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, line);
    QFETCH(QString, hint);
    TMainWindowRig rig;
    rig.connect();
    rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
    QSignalSpy spy(&rig.form->announcer(), &TAnnouncer::spoken);
    // With three identical replies, the line is spoken three times and the hint once.
    for (int i = 0; i < 3; ++i)
        rig.receive(reply);
    rig.ticks(TAnnouncer::MaxWaitTicks + TAnnouncer::GapTicks);
    const QString spoken = spokenTexts(spy).join(". ");
    QCOMPARE(spoken.count(line), 3);
    if (hint.isEmpty())
        QVERIFY2(!spoken.contains("after Load"), qPrintable(spoken));
    else
        QCOMPARE(spoken.count(hint), 1);
    // The log holds the decoder's line three times and never the hint.
    QCOMPARE(rig.log(), QStringList({line, line, line}));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
