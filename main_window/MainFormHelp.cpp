// The main window's "Help" menu: the keys, the first steps and what the tool is, in windows of their
// own that leave the main window usable.

#include "dialogs/HelpWindow.h"
#include "main_window/MainForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace {

// Where an installed tool's copyright and changelog are, beside its bin folder; empty in a build tree.
QString installedDocs()
{
    // The path is taken relative to the executable's folder. For example, /usr/bin gives
    // /usr/share/doc/tolvane-setup, and canonicalPath resolves the "..".
    const QDir docs(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/tolvane-setup"));
    return docs.exists() ? docs.canonicalPath() : QString();
}

} // namespace

void TfmMain::setupHelpMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&Help"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    menu->setAccessibleName(tr("Help"));
    struct TItem
    {
        const char* name;
        const char* text;
        QKeySequence keys;
        THelpTopic topic;
    };
    const TItem items[] = {
        {"actKeyboardShortcuts", QT_TR_NOOP("&Keyboard shortcuts"), {}, THelpTopic::Keys},
        {"actGettingStarted", QT_TR_NOOP("&Getting started"), QKeySequence(Qt::Key_F1), THelpTopic::Start},
        {"actAbout", QT_TR_NOOP("&About"), {}, THelpTopic::About},
    };
    for (const TItem& item : items) {
        QAction* action = menu->addAction(tr(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.keys);
        // The topic is copied into the lambda, so each action opens its own topic.
        connect(action, &QAction::triggered, this, [this, topic = item.topic] { showHelp(topic); });
    }
}

void TfmMain::showHelp(THelpTopic topic)
{
    // This is a reference into the array slot for the topic, so the window created below is stored
    // there. Each topic builds its window once, and later calls reuse it.
    THelpWindow*& window = m_helpWindows[std::size_t(topic)];
    if (!window) {
        switch (topic) {
        case THelpTopic::Keys:
            window = new THelpWindow(tr("Keyboard shortcuts"), tr("The keys of the main window:"),
                                     HelpTexts::keyboardShortcuts(), this);
            break;
        case THelpTopic::Start:
            window = new THelpWindow(tr("Getting started"), tr("Four steps to the decoder's setup:"),
                                     HelpTexts::gettingStarted(), this);
            break;
        case THelpTopic::About:
            window = new THelpWindow(
                tr("About Tolvane Decoder Setup"), tr("What this tool is:"),
                HelpTexts::about(QCoreApplication::applicationVersion(), installedDocs()), this);
            break;
        }
        // The object name carries the topic's integer value, so each window's name is distinct.
        window->setObjectName(QStringLiteral("HelpWindow%1").arg(int(topic)));
    }
    // Both a new window and a reused one are brought forward the same way.
    window->present();
}
