// The main window's "File" menu on a fake port: what it says before the decoder is connected, and
// that a bad file is refused with its error and nothing on the wire.

#include "decoder/DecoderSession.h"
#include "support/BadSetupFiles.h"
#include "support/MainWindowRig.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Each private slot runs as one test case, and each case builds its own rig and scripted file
// dialogs, so no state carries between them.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT
private slots:
    void menuHasItsActions();
    void actionsExplainUntilConnected_data();
    void actionsExplainUntilConnected();
    void badFileSendsNothing();
    void pipeIsRefusedAtOnce();
};

void TestMainWindowFiles::menuHasItsActions()
{
    // The rig builds a fresh main window that the menu is read from.
    TMainWindowRig rig;
    auto* menu = rig.form->findChild<QMenu*>("mnuFile");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("&File"));
    QCOMPARE(menu->accessibleName(), QString("File"));
    QStringList texts;
    QList<QKeySequence> keys;
    // Separators are skipped, so the two lists hold only real actions, index for index in menu
    // order.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        keys << action->shortcut();
    }
    QCOMPARE(texts, QStringList({"&Save Setup to File...", "&Restore Setup from File...",
                                 "&Compare with File...", "Add &Network Port...", "&Quit"}));
    // An empty QKeySequence means the network port item is expected to have no shortcut.
    QCOMPARE(keys,
             QList<QKeySequence>({QKeySequence::Save, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_D),
                                  QKeySequence(), QKeySequence::Quit}));
}

void TestMainWindowFiles::actionsExplainUntilConnected_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("portOpen");
    // Three actions, each with and without an opened port, give six rows.
    for (const char* action : {"actSaveSetup", "actRestoreSetup", "actCompareSetup"}) {
        QTest::addRow("%s, no port", action) << QString(action) << false;
        QTest::addRow("%s, port searching", action) << QString(action) << true;
    }
}

void TestMainWindowFiles::actionsExplainUntilConnected()
{
    QFETCH(QString, action);
    QFETCH(bool, portOpen);
    TMainWindowRig rig;
    TScriptedFileDialogs files;
    rig.form->setFileDialogs(&files);
    // The file dialogs are installed before the first tick, so any chooser the window opens is
    // recorded in files.
    rig.tick();
    if (portOpen)
        rig.choosePort(1); // the rate search is under way, nobody has answered yet
    // Frames sent while choosing the port are dropped, so the empty check below sees only what the
    // trigger sends.
    rig.clearSent();
    rig.form->findChild<QAction*>(action)->trigger();

    // Exactly one message box is expected, no file chooser is opened and nothing is sent.
    QCOMPARE(rig.dialogs.Shown().size(), 1);
    QVERIFY(rig.dialogs.Shown().first().First.startsWith("The decoder must be connected first"));
    QVERIFY(files.Choosers.isEmpty());
    QVERIFY(rig.sentFrames().isEmpty());
}

void TestMainWindowFiles::badFileSendsNothing()
{
    QTemporaryDir dir;
    TMainWindowRig rig;
    TScriptedFileDialogs files;
    rig.form->setFileDialogs(&files);
    rig.connect();
    QCOMPARE(rig.form->linkState(), lsConnected);
    // The same path is rewritten for every bad file, so the expected message prefix always names
    // station.json.
    for (const TBadSetupFile& bad : BadSetupFiles()) {
        const QString path = dir.filePath("station.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad.Content);
        file.close();
        // Both slots are called directly through member pointers against the same file, with sent
        // frames and dialog calls cleared before each one.
        for (void (TfmMain::*action)() : {&TfmMain::mnuRestoreSetupClick, &TfmMain::mnuCompareClick}) {
            rig.clearSent();
            rig.dialogs.ClearCalls();
            // Answers are queued before the slot runs, because the scripted dialogs reply only
            // with what was queued.
            files.AnswerFile(path);
            files.AnswerRestore(true);
            (rig.form.get()->*action)();
            QVERIFY2(rig.sentFrames().isEmpty(), bad.Name);
            QCOMPARE(rig.dialogs.Shown().size(), 1);
            const QString error = rig.dialogs.Shown().first().First;
            // The message must start with the file name and contain the first expected fragment
            // for that bad file.
            QVERIFY2(error.startsWith("station.json: ") && error.contains(bad.Expected.first()),
                     qPrintable(error));
            // The same error text must also end the last log line.
            QVERIFY2(rig.log().last().endsWith(error), qPrintable(rig.log().last()));
            QVERIFY(!rig.form->session().isBusy());
        }
    }
    // Across all bad files and both slots, no progress dialog was ever titled.
    QVERIFY(files.ProgressTitles.isEmpty());
}

// The window cannot stop a read that waits for a pipe's writer: it refuses the pipe instead of hanging.
void TestMainWindowFiles::pipeIsRefusedAtOnce()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are made here with mkfifo");
#else
    QTemporaryDir dir;
    const QString fifo = dir.filePath("station.json");
    // A named pipe takes the setup file's name, with owner read and write permission only.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    TMainWindowRig rig;
    TScriptedFileDialogs files;
    rig.form->setFileDialogs(&files);
    rig.connect();
    for (void (TfmMain::*action)() : {&TfmMain::mnuRestoreSetupClick, &TfmMain::mnuCompareClick}) {
        rig.clearSent();
        rig.dialogs.ClearCalls();
        files.AnswerFile(fifo);
        (rig.form.get()->*action)();
        QVERIFY(rig.sentFrames().isEmpty());
        QCOMPARE(rig.dialogs.Shown().size(), 1);
        // The whole message is compared exactly, and it starts with the full path of the pipe.
        QCOMPARE(rig.dialogs.Shown().first().First,
                 fifo + ": cannot read: it is a pipe (FIFO), not a regular file");
    }
#endif
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindowFiles)
#include "tst_main_window_files.moc"
