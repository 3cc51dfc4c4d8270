/*
 * Fits each file dialog into its screen as it is shown. An application-wide event filter sees
 * every Show event. A top-level QFileDialog whose outer rectangle, frame included, leaves the
 * screen's available area is moved to the geometry PlaceWindow gives.
 */
#include "main_window/FileWindowFit.h"

#include "main_window/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QScreen>

TFileWindowFit::TFileWindowFit(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool TFileWindowFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* window = qobject_cast<QFileDialog*>(watched);
    if (!window || !window->isWindow())
        return false;
    const QRect available = window->screen()->availableGeometry();
    const QMargins frame = AssumedFrame(*window->style());
    const QRect outer = window->geometry().marginsAdded(frame);
    if (available.contains(outer))
        return false;
    // Squeezed rather than cut off: its lists scroll.
    const QRect placed = PlaceWindow(window->size(), frame, available);
    // The minimum is lowered first so that setGeometry can shrink the dialog to the placed size.
    window->setMinimumSize(window->minimumSize().boundedTo(placed.size()));
    window->setGeometry(placed);
    return false;
}
