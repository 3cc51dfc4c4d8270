// Takes the pictures of the main window for the README: starts the tool's window (on a given port,
// normally the demo decoder's), connects, waits until the pages are filled, and saves one PNG a page;
// with a port, also the "File" menu open, the restore question and a comparison.
//
//   tolvane-screenshot OUTDIR [PORT] [--dialogs] [--lang LANGUAGE]
//
// With --dialogs the dialogs, Qt's Save and Open windows on the whole screen (file-save.png,
// file-open.png), the window with a long log line (main-window-long-log.png) and a File action's
// progress window are taken too (dialog-*.png, progress.png). With --open-error it chooses the port, waits
// for the error box that says why it did not open, and saves the window with the box over it:
//
//   tolvane-screenshot --open-error FILE.png PORT

#include "decoder/DecoderSession.h"
#include "decoder/SetupFile.h"
#include "dialogs/AppDialogs.h"
#include "dialogs/AppFileDialogs.h"
#include "dialogs/SetupChanges.h"
#include "i18n/Language.h"
#include "link/DeviceLink.h"
#include "main_window/MainForm.h"
#include "main_window/WindowCatalogue.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

bool save(QWidget& widget, const QString& file)
{
    if (widget.grab().save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

// The "File" menu open over the window, the restore question and the comparison, for a setup file
// that differs from the decoder in a few places.
bool shootFileMenu(TfmMain& window, const QDir& out)
{
    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    menu->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
    waitFor([] { return false; }, 300);
    QPixmap picture = window.grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
    }
    menu->hide();
    const QString menuFile = out.filePath(QStringLiteral("file-menu.png"));
    bool saved = picture.save(menuFile);
    if (!saved)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(menuFile));

    TDecoderSession& session = window.session();
    session.setAddress(std::uint8_t(window.deviceAddress()));
    if (!session.startRead() || !waitFor([&] { return !session.isBusy(); }, 10000) || !session.result().Ok) {
        std::fprintf(stderr, "the decoder's setup was not read\n");
        return false;
    }
    const TDecoderSetup decoder = session.result().Setup;
    TDecoderSetup file = decoder;
    file.Radio->Type = Catalogue::ICOM_TYPE;
    file.Radio->Civ = 0x94;
    (*file.Antennas)[6] = 3;
    file.LimitsKHz[4] = 7200;
    const QList<TSetupDifference> changes = CompareSetups(decoder, file);
    TfmSetupChanges dialog(&window);
    auto takeWhenUp = [&](const char* name) {
        QTimer::singleShot(500, &dialog, [&, path = out.filePath(QString::fromLatin1(name))] {
            saved = save(dialog, path) && saved;
            dialog.reject();
        });
    };
    takeWhenUp("restore-question.png");
    dialog.AskRestore(QStringLiteral("station.json"), DescribeParts(file), changes);
    takeWhenUp("compare.png");
    dialog.ShowComparison(QStringLiteral("station.json"), changes);
    return saved;
}

// The window and the error box over it, once the box is up; the box waits for OK meanwhile.
int shootOpenError(const QString& file, const QString& port)
{
    TfmMain window(TComm::createDefault({port}));
    TAppDialogs dialogs(&window);
    window.setDialogs(&dialogs);
    window.show();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("CommListBox"));
    if (!waitFor([&] { return list->count() > 1; }, 5000)) {
        std::fprintf(stderr, "the port list stayed empty\n");
        return 1;
    }
    int result = 1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QDialog* box = window.findChild<QDialog*>(QStringLiteral("TfmError"));
        if (!box || !box->isVisible())
            return;
        poll.stop();
        QCoreApplication::processEvents();
        const QPixmap shot =
            window.screen()->grabWindow(0).copy(window.frameGeometry().united(box->frameGeometry()));
        result = shot.save(file) ? 0 : 1;
        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    poll.start(200);
    {
        const QSignalBlocker blocker(list);
        list->setCurrentRow(list->count() - 1);
    }
    window.CommListBoxClick();
    if (result != 0)
        std::fprintf(stderr, "no error box to take, or %s not written\n", qPrintable(file));
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    // The pictures in another language: --lang de, as the tool takes it.
    const QString languageWarning = Language::install(Language::takeFromCommandLine(args));
    if (!languageWarning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(languageWarning));
    if (args.size() == 4 && args.at(1) == QLatin1String("--open-error"))
        return shootOpenError(args.at(2), args.at(3));
    const bool dialogs = args.removeAll(QStringLiteral("--dialogs")) > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tolvane-screenshot OUTDIR [PORT] [--dialogs]\n");
        return 2;
    }
    const QDir out(args.at(1));
    const QString port = args.value(2);

    TfmMain window(TComm::createDefault(port.isEmpty() ? QStringList() : QStringList{port}));
    TAppDialogs appDialogs(&window);
    window.setDialogs(&appDialogs);
    TAppFileDialogs fileDialogs(&window);
    window.setFileDialogs(&fileDialogs);
    // As the tool starts: on a screen too small for it the window shrinks and its contents scroll.
    window.placeOnScreen();
    window.show();

    auto* list = window.findChild<QListWidget*>(QStringLiteral("CommListBox"));
    if (!waitFor([&] { return list->count() > (port.isEmpty() ? 0 : 1); }, 5000)) {
        std::fprintf(stderr, "the port list stayed empty\n");
        return 1;
    }
    if (!port.isEmpty()) {
        list->setCurrentRow(list->count() - 1);
        window.CommListBoxClick();
        const bool filled = waitFor(
            [&] {
                return window.logLines().contains(Texts::translated(Texts::LimitReceivedPrefix) +
                                                  QStringLiteral("6M") +
                                                  Texts::translated(Texts::LimitReceivedSuffix)) &&
                       !window.statusPanel(0).isEmpty() && !window.statusPanel(2).isEmpty();
            },
            20000);
        if (!filled) {
            std::fprintf(stderr, "the decoder's pages were not filled in time\n");
            return 1;
        }
    }
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("ConfigPages"));
    const char* names[] = {"main-window.png", "antennas.png", "band-limits.png"};
    bool saved = true;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        saved = save(window, out.filePath(QString::fromLatin1(names[page]))) && saved;
    }
    if (!port.isEmpty())
        saved = shootFileMenu(window, out) && saved;
    if (!dialogs)
        return saved ? 0 : 1;

    // Each dialog with a typical text, taken while it is up and then closed.
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"dialog-error.png",
         [&] {
             appDialogs.ShowError(Texts::translated(Texts::ErrorOpening) + QStringLiteral("/dev/ttyUSB0"));
         }},
        {"dialog-notice.png", [&] { appDialogs.ShowNotice(Texts::translated(Texts::CivSearch)); }},
        {"dialog-confirm.png",
         [&] { appDialogs.AskYesNo(Texts::translated(Texts::AskLimitDefaults), QString()); }},
        {"dialog-limit.png", [&] { appDialogs.AskLimit(QStringLiteral("20M"), QStringLiteral("14350")); }},
        {"dialog-network-port.png",
         [&] {
             QString entry;
             appDialogs.AskNetworkPort(entry);
         }},
    };
    for (const auto& [name, show] : boxes) {
        QTimer::singleShot(300, &window, [&, file = out.filePath(QString::fromLatin1(name))] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) {
                saved = false;
                return;
            }
            saved = save(*box, file) && saved;
            box->done(QDialog::Rejected);
        });
        show();
    }
    // Qt's own Save and Open windows, on the whole screen, to show that they fit it.
    for (const auto& [name, mode] : {std::pair{"file-save.png", QFileDialog::AcceptSave},
                                     std::pair{"file-open.png", QFileDialog::AcceptOpen}}) {
        QFileDialog files(&window, QStringLiteral("Save Setup to File"), QDir::homePath(),
                          QStringLiteral("Decoder setups (*.json);;All files (*)"));
        files.setAcceptMode(mode);
        files.show();
        waitFor([] { return false; }, 300);
        saved = window.screen()->grabWindow(0).save(out.filePath(QString::fromLatin1(name))) && saved;
        files.close();
    }
    // A log line longer than the log is wide.
    window.LogMessage(
        QStringLiteral("Restored from station-2026-12-13.json: radio setup, antennas and 12 band "
                       "limits written; verified"));
    waitFor([] { return false; }, 300);
    saved = save(window, out.filePath(QStringLiteral("main-window-long-log.png"))) && saved;
    // The progress window of a File action, part way.
    fileDialogs.BeginProgress(TfmMain::tr("Reading the decoder"), 3);
    fileDialogs.SetProgress(2, TfmMain::tr("Reading the decoder") + QStringLiteral(": ") +
                                   QCoreApplication::translate("TDecoderSession", "band limits"));
    if (auto* progress = window.findChild<QProgressDialog*>()) {
        progress->show();
        waitFor([] { return false; }, 300);
        saved = save(*progress, out.filePath(QStringLiteral("progress.png"))) && saved;
    }
    fileDialogs.EndProgress();
    return saved ? 0 : 1;
}
