#include "dialogs/HelpWindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list's width in average characters: long entries wrap.
constexpr int ListWidthChars = 64;

} // namespace

THelpWindow::THelpWindow(const QString& title, const QString& introduction, const QStringList& entries,
                         QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(introduction, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("HelpList"));
    m_list->setAccessibleName(title);
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->addItems(entries);
    label->setBuddy(m_list);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Room for the entries at the font in use, within the screen.
    const QFontMetrics metrics = m_list->fontMetrics();
    const int width = metrics.averageCharWidth() * ListWidthChars;
    // Each entry's wrapped lines and a line's room between entries.
    int lines = 0;
    for (const QString& entry : entries) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, entry);
        lines += wrapped.height() / metrics.lineSpacing() + 1;
    }
    m_list->setMinimumWidth(width + 2 * m_list->frameWidth() + metrics.averageCharWidth() * 2);
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    m_list->setMinimumHeight(
        std::min(lines * metrics.lineSpacing() + 2 * m_list->frameWidth(), screen.height() / 2));
    if (!entries.isEmpty())
        m_list->setCurrentRow(0);
}

void THelpWindow::present()
{
    show();
    raise();
    activateWindow();
    m_list->setFocus(Qt::ActiveWindowFocusReason);
}

QStringList THelpWindow::entries() const
{
    QStringList texts;
    for (int i = 0; i < m_list->count(); ++i)
        texts << m_list->item(i)->text();
    return texts;
}

namespace HelpTexts {

QStringList keyboardShortcuts()
{
    return {
        QStringLiteral("Up and Down, Home and End in the Connection list: move the highlight"),
        QStringLiteral("Enter or Space in the Connection list: connect to the highlighted port "
                       "(\"Disable\" closes the port)"),
        QStringLiteral("Menu key or Shift+F10 in the Connection list: add a network port"),
        QStringLiteral("Ctrl+PageDown or Ctrl+Tab: next page"),
        QStringLiteral("Ctrl+PageUp or Ctrl+Shift+Tab: previous page"),
        QStringLiteral("Alt with an underlined letter or digit: go to that field or press that button"),
        QStringLiteral("Tab and Shift+Tab: next and previous field"),
        QStringLiteral("Enter on the Antennas page: Save"),
        QStringLiteral("Enter or Space on a band limit: enter its upper limit"),
        QStringLiteral("Arrow keys in Target: the next or previous target"),
        QStringLiteral("Ctrl+S: Save Setup to File"),
        QStringLiteral("Ctrl+O: Restore Setup from File"),
        QStringLiteral("Ctrl+D: Compare with File"),
        QStringLiteral("Ctrl+Q: Quit"),
        QStringLiteral("F1: Getting started"),
        QStringLiteral("Alt+F: the File menu; Alt+H: the Help menu"),
        QStringLiteral("Escape: close a window like this one"),
    };
}

QStringList gettingStarted()
{
    return {
        QStringLiteral("1. Plug in the decoder. Its serial port appears in the Connection list within a "
                       "second, with what the adapter is (with --demo, choose \"Demo decoder\")."),
        QStringLiteral(
            "2. Choose the decoder's port: click it, or highlight it and press Enter. The lamp "
            "counts the rates down and turns green; the log says at which rate, and the three "
            "pages are read from the decoder. When no decoder answers, the log says what to check."),
        QStringLiteral("3. Edit a page (Radio, Antennas, Band Limits) and press \"Save\"; \"Load\" reads "
                       "it back from the decoder."),
        QStringLiteral("4. Keep a copy of the whole setup with File, Save Setup to File (Ctrl+S); Restore "
                       "Setup from File writes it back."),
    };
}

QStringList about(const QString& version, const QString& installedDocs)
{
    QStringList lines = {
        QStringLiteral("Tolvane Decoder Setup %1").arg(version),
        QStringLiteral("Sets up the Tolvane band decoder over a serial port: the radio setup, the default "
                       "antenna of each band and each band's upper limit."),
        QStringLiteral("Licence: not published yet; until it is, all rights are reserved."),
        QStringLiteral("Manual pages: man tolvane-setup, man tolvane-cli, man tolvane-emulator"),
    };
    lines << (installedDocs.isEmpty()
                  ? QStringLiteral("README.md: in the top folder of the source")
                  : QStringLiteral("Copyright and changes: %1; README.md: in the top folder of the source")
                        .arg(installedDocs));
    return lines;
}

} // namespace HelpTexts
