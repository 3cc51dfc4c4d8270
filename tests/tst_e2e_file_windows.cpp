// The "File" menu's windows as a keyboard user meets them: the real main window with its real dialogs
// on the real serial port against the decoder emulator, answering at once and answering late. Every
// window that needs an answer must come up alone over the main window, active, with the focus inside
// it; when a flow ends only the main window is showing and it is active again.

#include "accessibility/Announcer.h"
#include "decoder/SetupFile.h"
#include "dialogs/AppDialogs.h"
#include "dialogs/AppFileDialogs.h"
#include "link/DeviceLink.h"
#include "main_window/MainForm.h"
#include "support/EmulatorProcess.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>

namespace {

constexpr int ConnectTimeoutMs = 15000;
// A window that never comes up, or never closes, ends the step after this long.
constexpr int StepTimeoutMs = 30000;
// How long a window that needs an answer is watched before the keys go in: longer than a progress
// window waits before it shows itself, so a progress window left behind has the time to appear.
constexpr int SettleMs = 700;
constexpr int PollMs = 20;

using TKeys = std::function<void()>;

// Keys go where the window system sends them: to the application's focused control, else to the
// active window.
void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (target)
        QTest::keyClick(target, which, modifiers);
}

void type(const QString& text)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClicks(target, text);
}

QString describe(const QWidget* window)
{
    return window ? QStringLiteral("%1 \"%2\"")
                        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle())
                  : QStringLiteral("none");
}

// The windows the user is to answer, in order, each with the keys that answer it. Watches every
// window that shows meanwhile and notes in words everything the user would meet wrongly.
class TWindowScript
{
public:
    explicit TWindowScript(QWidget& mainWindow) : m_main(mainWindow)
    {
        m_poll.setInterval(PollMs);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start();
    }

    void expect(const char* className, const QString& title, TKeys keys, int settleMs = SettleMs)
    {
        m_steps.push_back({QString::fromLatin1(className), title, std::move(keys), settleMs});
    }

    QStringList faults() const { return m_faults; }
    bool finished() const { return m_steps.empty(); }
    QString pending() const
    {
        return m_steps.empty() ? QString() : m_steps.front().className + " " + m_steps.front().title;
    }

private:
    struct TStep
    {
        QString className;
        QString title;
        TKeys keys;
        int settleMs;
    };

    QWidget* shown(const TStep& step) const
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == step.title &&
                step.className == QLatin1String(window->metaObject()->className()))
                return window;
        }
        return nullptr;
    }

    void noteOnce(const QString& fault)
    {
        if (!m_faults.contains(fault))
            m_faults << fault;
    }

    void poll()
    {
        if (m_gaveUp) {
            closeModalWindows();
            return;
        }
        if (m_steps.empty())
            return;
        if (!m_stepTime.isValid())
            m_stepTime.start();
        const TStep& step = m_steps.front();
        QWidget* window = shown(step);
        if (!window) {
            m_shownTime.invalidate();
            if (m_stepTime.elapsed() > StepTimeoutMs)
                giveUp(QStringLiteral("%1 \"%2\" never came up").arg(step.className, step.title));
            return;
        }
        if (!m_shownTime.isValid())
            m_shownTime.start();
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window && other != &m_main && other->isVisible() && other->isWindow() &&
                !other->inherits("QMenu"))
                noteOnce(QStringLiteral("%1 showing with %2").arg(describe(other), describe(window)));
        }
        if (m_shownTime.elapsed() < step.settleMs)
            return;
        if (QApplication::activeWindow() != window)
            noteOnce(QStringLiteral("%1 is active instead of %2")
                         .arg(describe(QApplication::activeWindow()), describe(window)));
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            noteOnce(QStringLiteral("the focus is not inside %1").arg(describe(window)));
        const TKeys keys = step.keys;
        m_steps.pop_front();
        m_stepTime.invalidate();
        m_shownTime.invalidate();
        keys();
        if (window->isVisible() && !(m_steps.empty() || shown(m_steps.front()) == window))
            noteOnce(QStringLiteral("%1 stayed open after its keys").arg(describe(window)));
    }

    // Closes whatever is modal, so that the flow ends and the test can report.
    void giveUp(const QString& fault)
    {
        noteOnce(fault);
        m_steps.clear();
        m_gaveUp = true;
        closeModalWindows();
    }

    static void closeModalWindows()
    {
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            if (modal->isVisible())
                modal->hide();
        }
    }

    QWidget& m_main;
    QTimer m_poll;
    std::deque<TStep> m_steps;
    QStringList m_faults;
    bool m_gaveUp = false;
    QElapsedTimer m_stepTime;
    QElapsedTimer m_shownTime;
};

QStringList visibleWindows()
{
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << describe(window);
    }
    return shown;
}

TDecoderSetup fileSetup()
{
    TDecoderSetup setup;
    setup.Antennas = TAntennas{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7};
    setup.LimitsKHz[4] = 7250;
    return setup;
}

enum class Flow
{
    Save,
    Compare,
    Restore,
    RestoreDeclined,
    ReadCancelled
};

} // namespace

Q_DECLARE_METATYPE(Flow)

class TestE2eFileWindows : public QObject
{
    Q_OBJECT
private slots:
    void flowByKeys_data();
    void flowByKeys();
};

void TestE2eFileWindows::flowByKeys_data()
{
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("verdict");
    for (const int delay : {0, 150}) {
        QTest::addRow("save, answers after %d ms", delay) << Flow::Save << delay << "Setup saved to new.json";
        QTest::addRow("compare, answers after %d ms", delay)
            << Flow::Compare << delay << "Compared with station.json: 11 differences";
        QTest::addRow("restore, answers after %d ms", delay)
            << Flow::Restore << delay << "Restored from station.json: antennas, 1 band limit; verified";
        QTest::addRow("restore declined, answers after %d ms", delay)
            << Flow::RestoreDeclined << delay << "Nothing restored from station.json: cancelled";
    }
    // Only a slow read keeps its progress window up long enough to be cancelled by a person.
    QTest::newRow("read cancelled by Escape")
        << Flow::ReadCancelled << 300 << "Not compared with station.json: cancelled";
}

void TestE2eFileWindows::flowByKeys()
{
    QFETCH(Flow, flow);
    QFETCH(int, delayMs);
    QFETCH(QString, verdict);

    QTemporaryDir dir;
    const QString station = dir.filePath("station.json");
    QCOMPARE(SaveSetupFile(station, fileSetup()), QString());
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", "57600", "--quiet-live", "--delay-ms", QString::number(delayMs)}),
             qPrintable(emulator.errorString()));

    TfmMain form(TComm::createDefault({emulator.path()}));
    TAppDialogs dialogs(&form);
    form.setDialogs(&dialogs);
    TAppFileDialogs files(&form);
    form.setFileDialogs(&files);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    auto* ports = form.findChild<QListWidget*>(QStringLiteral("CommListBox"));
    QVERIFY(QTest::qWaitFor([&] { return ports->count() >= 2; }, 5000));
    ports->setFocus();
    ports->setCurrentRow(ports->count() - 1); // the emulator's port is listed last
    key(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return form.linkState() == lsConnected; }, ConnectTimeoutMs));
    // The pages read after connecting are done before the menu is used.
    QVERIFY(QTest::qWaitFor([&] { return form.logLines().size() >= 15; }, ConnectTimeoutMs));

    QSignalSpy spoken(&form.announcer(), &TAnnouncer::spoken);
    TWindowScript script(form);
    const auto chooseFile = [](const QString& path) {
        return [path] {
            type(path);
            key(Qt::Key_Return);
        };
    };
    Qt::Key menuKey = Qt::Key_D;
    switch (flow) {
    case Flow::Save:
        menuKey = Qt::Key_S;
        script.expect("QFileDialog", "Save Setup to File", chooseFile(dir.filePath("new.json")));
        break;
    case Flow::Compare:
        script.expect("QFileDialog", "Compare with File", chooseFile(station));
        script.expect("TfmSetupChanges", "Compare with File", [] { key(Qt::Key_Escape); });
        break;
    case Flow::Restore:
        menuKey = Qt::Key_O;
        script.expect("QFileDialog", "Restore Setup from File", chooseFile(station));
        // From Cancel, where it opens, back to Restore and Enter on it.
        script.expect("TfmSetupChanges", "Restore Setup", [] {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            key(Qt::Key_Return);
        });
        break;
    case Flow::RestoreDeclined:
        menuKey = Qt::Key_O;
        script.expect("QFileDialog", "Restore Setup from File", chooseFile(station));
        script.expect("TfmSetupChanges", "Restore Setup", [] { key(Qt::Key_Escape); });
        break;
    case Flow::ReadCancelled:
        script.expect("QFileDialog", "Compare with File", chooseFile(station));
        script.expect(
            "QProgressDialog", "Reading the decoder", [] { key(Qt::Key_Escape); }, 100);
        break;
    }
    key(menuKey, Qt::ControlModifier);

    QVERIFY2(script.finished(), qPrintable("still waiting for " + script.pending()));
    QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join("; ")));
    QCOMPARE(form.logLines().last(), verdict);
    // Nothing left over; the main window has the keyboard again.
    QTRY_COMPARE(visibleWindows(), QStringList({describe(&form)}));
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    // The verdict is heard by itself, whatever was logged before it.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(spoken.begin(), spoken.end(),
                    [&](const QList<QVariant>& message) { return message.first().toString() == verdict; }),
        10000);
}

QTEST_MAIN(TestE2eFileWindows)
#include "tst_e2e_file_windows.moc"
