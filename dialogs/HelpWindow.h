#pragma once
// A window of the Help menu: a line saying what it holds and a list of short texts, which screen
// readers read entry by entry with the arrow keys. It does not block the main window; Escape or
// "Close" closes it.

#include <QDialog>
#include <QStringList>

class QListWidget;

class THelpWindow : public QDialog
{
    Q_OBJECT
public:
    THelpWindow(const QString& title, const QString& introduction, const QStringList& entries,
                QWidget* parent = nullptr);

    // Shows the window in front, the keyboard in its list.
    void present();
    QStringList entries() const;

private:
    QListWidget* m_list = nullptr;
};

// The texts of the three windows.
namespace HelpTexts {
QStringList keyboardShortcuts();
QStringList gettingStarted();
// installedDocs: where the installed tool's documents are (empty when run from a build).
QStringList about(const QString& version, const QString& installedDocs);
} // namespace HelpTexts
