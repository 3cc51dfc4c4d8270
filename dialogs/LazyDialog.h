#pragma once
// TLazyDialog: a dialog made when it is first needed, as a hidden child of the main window, and kept
// for every later call. Building the windows from their forms would cost start-up more than the main
// window does, and most runs open few of them or none.

#include <QPointer>
#include <QWidget>

template <typename T> class TLazyDialog
{
public:
    explicit TLazyDialog(QWidget* mainWindow) : m_window(mainWindow) {}

    // The dialog, made now if it was not yet; null once the main window has gone.
    T* get()
    {
        if (!m_dialog && m_window)
            m_dialog = new T(m_window);
        return m_dialog;
    }
    // The dialog if it has been made; nothing is made for asking.
    T* made() const { return m_dialog; }

private:
    QPointer<QWidget> m_window;
    QPointer<T> m_dialog;
};
