/*
 * Builds a help window from a title, an introduction and a list of texts: a wrapping label above a
 * list widget of the texts, and a Close button that rejects the dialog. The list's minimum size is
 * worked out from its font metrics before the window is shown, and present brings the window
 * forward with the keyboard in the list. The HelpTexts functions return the translated texts for
 * the three windows, made afresh on each call.
 */
#include "dialogs/HelpWindow.h"

#include <QCoreApplication>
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
    // A screen reader announces the list by the window's title.
    m_list->setAccessibleName(title);
    m_list->setWordWrap(true);
    // No eliding and no horizontal scroll bar: long entries wrap within the list's width, and
    // Adjust lays the items out again whenever the list is resized.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->addItems(entries);
    // A mnemonic in the introduction, if it has one, moves the focus to the list.
    label->setBuddy(m_list);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Room for the entries at the font in use, within the screen.
    const QFontMetrics metrics = m_list->fontMetrics();
    // At an average character width of 7 pixels the text column is 448 pixels wide.
    const int width = metrics.averageCharWidth() * ListWidthChars;
    // Each entry's wrapped lines and a line's room between entries.
    int lines = 0;
    for (const QString& entry : entries) {
        // Its height divided by the line spacing counts the wrapped lines, truncated, and one line
        // more is added for the room between entries: 48 pixels at a spacing of 16 count as 4.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, entry);
        lines += wrapped.height() / metrics.lineSpacing() + 1;
    }
    // Text width plus the frame on both sides and two average characters more.
    m_list->setMinimumWidth(width + 2 * m_list->frameWidth() + metrics.averageCharWidth() * 2);
    // The parent's screen, or the primary screen when the window has no parent.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // Capped at half the available height: 40 lines at 16 pixels want 640, a 1000-pixel screen
    // allows 500, and the list scrolls the rest.
    m_list->setMinimumHeight(
        std::min(lines * metrics.lineSpacing() + 2 * m_list->frameWidth(), screen.height() / 2));
    // The first entry is current, so the arrow keys start from the top; an empty list has no row
    // to select.
    if (!entries.isEmpty())
        m_list->setCurrentRow(0);
}

void THelpWindow::present()
{
    // Raising and activating bring the window in front even when it is already open behind others;
    // the focus then goes to the list.
    show();
    raise();
    activateWindow();
    m_list->setFocus(Qt::ActiveWindowFocusReason);
}

QStringList THelpWindow::entries() const
{
    // The texts as the list holds them, in row order.
    QStringList texts;
    for (int i = 0; i < m_list->count(); ++i)
        texts << m_list->item(i)->text();
    return texts;
}

namespace HelpTexts {

QStringList keyboardShortcuts()
{
    // Each text is translated in the HelpTexts context on every call, in the language installed at
    // that moment.
    return {
        QCoreApplication::translate("HelpTexts",
                                    "Up and Down, Home and End in the Connection list: move the highlight"),
        QCoreApplication::translate("HelpTexts",
                                    "Enter or Space in the Connection list: connect to the highlighted port "
                                    "(\"Disable\" closes the port)"),
        QCoreApplication::translate("HelpTexts",
                                    "Menu key or Shift+F10 in the Connection list: add a network port"),
        QCoreApplication::translate("HelpTexts", "Ctrl+PageDown or Ctrl+Tab: next page"),
        QCoreApplication::translate("HelpTexts", "Ctrl+PageUp or Ctrl+Shift+Tab: previous page"),
        QCoreApplication::translate(
            "HelpTexts", "Alt with an underlined letter or digit: go to that field or press that button"),
        QCoreApplication::translate("HelpTexts", "Tab and Shift+Tab: next and previous field"),
        QCoreApplication::translate("HelpTexts", "Enter on the Antennas page: Save"),
        QCoreApplication::translate("HelpTexts", "Enter or Space on a band limit: enter its upper limit"),
        QCoreApplication::translate("HelpTexts", "Arrow keys in Target: the next or previous target"),
        QCoreApplication::translate("HelpTexts", "Ctrl+S: Save Setup to File"),
        QCoreApplication::translate("HelpTexts", "Ctrl+O: Restore Setup from File"),
        QCoreApplication::translate("HelpTexts", "Ctrl+D: Compare with File"),
        QCoreApplication::translate("HelpTexts", "Ctrl+Q: Quit"),
        QCoreApplication::translate("HelpTexts", "F1: Getting started"),
        QCoreApplication::translate("HelpTexts", "Alt+F: the File menu; Alt+H: the Help menu"),
        QCoreApplication::translate("HelpTexts", "Escape: close a window like this one"),
    };
}

QStringList gettingStarted()
{
    return {
        QCoreApplication::translate(
            "HelpTexts", "1. Plug in the decoder. Its serial port appears in the Connection list within a "
                         "second, with what the adapter is (with --demo, choose \"Demo decoder\")."),
        QCoreApplication::translate(
            "HelpTexts",
            "2. Choose the decoder's port: click it, or highlight it and press Enter. The lamp "
            "counts the rates down and turns green; the log says at which rate, and the three "
            "pages are read from the decoder. When no decoder answers, the log says what to check."),
        QCoreApplication::translate(
            "HelpTexts", "3. Edit a page (Radio, Antennas, Band Limits) and press \"Save\"; \"Load\" reads "
                         "it back from the decoder."),
        QCoreApplication::translate(
            "HelpTexts", "4. Keep a copy of the whole setup with File, Save Setup to File (Ctrl+S); Restore "
                         "Setup from File writes it back."),
    };
}

QStringList about(const QString& version, const QString& installedDocs)
{
    // The version fills the first line's placeholder.
    QStringList lines = {
        QCoreApplication::translate("HelpTexts", "Tolvane Decoder Setup %1").arg(version),
        QCoreApplication::translate(
            "HelpTexts", "Sets up the Tolvane band decoder over a serial port: the radio setup, the default "
                         "antenna of each band and each band's upper limit."),
        QCoreApplication::translate("HelpTexts",
                                    "Licence: not published yet; until it is, all rights are reserved."),
        QCoreApplication::translate("HelpTexts",
                                    "Manual pages: man tolvane-setup, man tolvane-cli, man tolvane-emulator"),
    };
    // Always a fifth line: the README's place alone, or with the folder of the installed documents
    // when one is given.
    lines << (installedDocs.isEmpty()
                  ? QCoreApplication::translate("HelpTexts", "README.md: in the top folder of the source")
                  : QCoreApplication::translate(
                        "HelpTexts", "Copyright and changes: %1; README.md: in the top folder of the source")
                        .arg(installedDocs));
    return lines;
}

} // namespace HelpTexts
