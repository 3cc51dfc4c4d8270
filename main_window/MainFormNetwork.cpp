// Network ports in the main window: the port list's context menu and the File menu's entry, the entry of a
// network port, and an open that fails after the rate search has started (a network port that cannot
// connect).

#include "dialogs/Dialogs.h"
#include "link/NetworkPortName.h"
#include "main_window/MainForm.h"
#include "main_window/WindowCatalogue.h"
#include "ui_MainForm.h"

#include <QMenu>
#include <QShortcut>

void TfmMain::setupPortListMenu()
{
    auto* addPort = new QAction(Texts::translated(Texts::AddNetworkPort), this);
    addPort->setObjectName(QStringLiteral("actAddNetworkPort"));
    addPort->setStatusTip(Texts::translated(Texts::AddNetworkPortTip));
    connect(addPort, &QAction::triggered, this, &TfmMain::AddNetworkPortClick);
    PortListMenu = new QMenu(this);
    PortListMenu->setObjectName(QStringLiteral("PortListMenu"));
    PortListMenu->addAction(addPort);
    // The File menu offers it too, above Quit.
    if (auto* file = findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        const QList<QAction*> items = file->actions();
        QAction* aboveQuit = items.size() >= 2 ? items[items.size() - 2] : nullptr;
        file->insertAction(aboveQuit, addPort);
        file->insertSeparator(addPort);
    }

    QListWidget* list = ui->CommListBox;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &TfmMain::popUpPortListMenu);
    // The keyboard's ways to a context menu, opened at the current entry.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, list, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [list, this] {
            const QListWidgetItem* item = list->currentItem();
            popUpPortListMenu(item ? list->visualItemRect(item).center() : QPoint(0, 0));
        });
    }

    connect(Comm.get(), &TComm::openFailed, this, [this](const QString& name, const QString& reason) {
        ++m_connectionSerial;
        SetLinkState(lsDisconnected);
        LinkTimeout = 0;
        showPortState(Texts::translated(Texts::PortDisabled));
        reportOpenFailure(name, reason);
    });
}

void TfmMain::popUpPortListMenu(const QPoint& at)
{
    PortListMenu->popup(ui->CommListBox->viewport()->mapToGlobal(at));
}

void TfmMain::AddNetworkPortClick()
{
    // A malformed entry is shown what was wrong and offered again as typed; nothing is added.
    QString entry;
    while (Dialogs->AskNetworkPort(entry)) {
        QString error;
        const std::optional<TNetworkPortName> name = ParseNetworkPortName(entry.trimmed(), &error);
        if (name) {
            Comm->addPort(name->toString());
            return;
        }
        Dialogs->ShowError(error);
    }
}
