/*
 * Builds the main window around a fake serial port and a fake port lister. It turns off the
 * window's own timers and routes both event pumps to `tick`, so a test moves time forward in whole
 * ticks. Each tick runs one link step and one window timer step, then any actions queued with
 * `onTick` that are due by then. Widgets are found by their object names.
 */
#include "support/MainWindowRig.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>

// Drops each '&' and keeps the character after it, so "&&" gives one '&' and a lone trailing '&'
// vanishes; for example, "Save && &Quit" gives "Save & Quit".
QString withoutAccessKey(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        text.append(caption.at(i));
    }
    return text;
}

TMainWindowRig::TMainWindowRig(const QStringList& systemPorts)
{
    auto serial = std::make_unique<FakeSerialPort>();
    // Raw pointers are kept before ownership is handed on, so tests can still drive the fakes.
    port = serial.get();
    auto portLister = std::make_unique<FakePortLister>();
    portLister->names = systemPorts;
    lister = portLister.get();
    form = std::make_unique<TfmMain>(std::make_unique<TComm>(std::move(serial), std::move(portLister)));
    form->setDialogs(&dialogs);
    // With both timers off, only `tick` advances the window and the link, which keeps tests
    // deterministic.
    form->setMainTimerEnabled(false);
    form->comm().SetTimerEnabled(false);
    form->PumpEvents = [this] { tick(); };
    form->comm().setEventPump([this] { tick(); });
    ports = child<QListWidget>(QStringLiteral("CommListBox"));
}

TMainWindowRig::~TMainWindowRig() = default;

void TMainWindowRig::tick()
{
    ++m_ticks;
    form->comm().LinkTick();
    form->Timer1Timer();
    while (!m_scheduled.empty() && m_scheduled.begin()->first <= m_ticks) {
        // The action is moved out and erased before it runs, so it may queue further actions
        // without disturbing the loop.
        auto action = std::move(m_scheduled.begin()->second);
        m_scheduled.erase(m_scheduled.begin());
        action();
    }
}

void TMainWindowRig::ticks(int count)
{
    for (int i = 0; i < count; ++i)
        tick();
}

void TMainWindowRig::onTick(int ticksFromNow, std::function<void()> action)
{
    // Due actions run inside the next `tick` whose count has reached the due tick; at tick 5, both
    // `onTick(0, …)` and `onTick(1, …)` run during tick 6.
    m_scheduled.emplace(m_ticks + ticksFromNow, std::move(action));
}

void TMainWindowRig::choosePort(int row)
{
    {
        // Signals are blocked so setting the row does not fire the list's own handlers; the click
        // handler is then called just once, explicitly.
        const QSignalBlocker blocker(ports);
        ports->setCurrentRow(row);
    }
    form->CommListBoxClick();
}

void TMainWindowRig::connect()
{
    // Ticks, picks the second port, ticks, feeds a fixed reply line and clears the log, so tests
    // see only what follows the connection.
    tick();
    choosePort(1);
    tick();
    receive("[T87R0151H00M03]");
    clearLog();
}

void TMainWindowRig::receive(const QByteArray& line)
{
    // Each received line is ended with a carriage return before it reaches the port.
    port->arrive(line + '\r');
    settle();
}

void TMainWindowRig::settle()
{
    // Runs pending events, so anything queued by the arrival is handled before `receive` returns.
    QCoreApplication::processEvents();
}

void TMainWindowRig::click(const QString& button)
{
    child<QPushButton>(button)->click();
}

void TMainWindowRig::clickField(const QString& edit)
{
    form->show();
    QLineEdit* field = child<QLineEdit>(edit);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
}

bool TMainWindowRig::showActive()
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

void TMainWindowRig::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);
}

QWidget* TMainWindowRig::focused() const
{
    return QApplication::focusWidget();
}

void TMainWindowRig::clearLog()
{
    child<QPlainTextEdit>(QStringLiteral("MsgMemo"))->clear();
}

QString TMainWindowRig::lamp() const
{
    return child<QLabel>(QStringLiteral("ledComm"))->text();
}

QColor TMainWindowRig::lampColour() const
{
    return child<QLabel>(QStringLiteral("ledComm"))->palette().color(QPalette::Window);
}

QStringList TMainWindowRig::portEntries() const
{
    QStringList entries;
    for (int i = 0; i < ports->count(); ++i)
        entries.append(ports->item(i)->text());
    return entries;
}

QStringList TMainWindowRig::panels() const
{
    return {form->statusPanel(0), form->statusPanel(1), form->statusPanel(2)};
}

QStringList TMainWindowRig::radioPage() const
{
    QString target;
    // Keeps the text of the last checked button, or an empty string if none is checked.
    for (QRadioButton* button : form->findChildren<QRadioButton*>()) {
        if (button->isChecked())
            target = button->text();
    }
    auto flag = [this](const char* name) {
        // Checkbox states are reported as "1" or "0" so the whole page compares as one string
        // list.
        return child<QCheckBox>(QString::fromLatin1(name))->isChecked() ? QStringLiteral("1")
                                                                        : QStringLiteral("0");
    };
    return {combo(QStringLiteral("cbRadioNumber"))->currentText(),
            combo(QStringLiteral("cbRadioType"))->currentText(),
            combo(QStringLiteral("cbBaudRate"))->currentText(),
            child<QLineEdit>(QStringLiteral("edCIV"))->text(),
            flag("cbPolling"),
            flag("cbTimeout"),
            combo(QStringLiteral("cbAuxRS232"))->currentText(),
            QString::number(child<QSpinBox>(QStringLiteral("edSwitch"))->value()),
            target};
}

QList<int> TMainWindowRig::antennas() const
{
    QList<int> values;
    // Bands in the same order as the setup file's antenna list; each spin box is named "se" plus
    // the band.
    for (const char* band : {"160", "80", "75", "60", "40", "30", "20", "17", "15", "12", "10", "6"})
        values.append(child<QSpinBox>(QStringLiteral("se") + QLatin1String(band))->value());
    return values;
}
