#pragma once
// Where the main window goes on a screen: its client area at the size it asks for, shrunk only as
// far as the screen requires, and its frame centred on the screen's available area.

#include <QMargins>
#include <QRect>
#include <QSize>

class QStyle;

// The client-area geometry for a window of the given client size and frame margins.
QRect PlaceWindow(QSize client, QMargins frame, const QRect& available);

// The frame a window manager is assumed to give a window before it has: a title bar and thin
// borders, enough to keep the title bar's buttons on screen.
QMargins AssumedFrame(const QStyle& style);
