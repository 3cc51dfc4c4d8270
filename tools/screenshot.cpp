// Takes the pictures of the main window for the README: starts the tool's window (on a given port,
// normally the demo decoder's), connects, waits until the pages are filled, and saves one PNG a page.
//
//   tolvane-screenshot OUTDIR [PORT] [--dialogs]
//
// With --dialogs the four dialogs are taken too (dialog-*.png).

#include "dialogs/AppDialogs.h"
#include "dialogs/AppFileDialogs.h"
#include "link/DeviceLink.h"
#include "main_window/MainForm.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QListWidget>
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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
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
                return window.logLines().contains(QStringLiteral("Upper limit for 6M received")) &&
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
    if (!dialogs)
        return saved ? 0 : 1;

    // Each dialog with a typical text, taken while it is up and then closed.
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"dialog-error.png", [&] { appDialogs.ShowError(QStringLiteral("Error opening /dev/ttyUSB0")); }},
        {"dialog-notice.png",
         [&] { appDialogs.ShowNotice(QStringLiteral("Turn VFO knob to acquire Icom CI-V address")); }},
        {"dialog-confirm.png",
         [&] { appDialogs.AskYesNo(QStringLiteral("Reset Band Limits to factory defaults?"), QString()); }},
        {"dialog-limit.png", [&] { appDialogs.AskLimit(QStringLiteral("20M"), QStringLiteral("14350")); }},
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
    return saved ? 0 : 1;
}
