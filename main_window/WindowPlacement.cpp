/*
 * Computes where a window's client area goes: the requested client size is clamped to what fits in
 * the available area once the frame margins are added, and the whole frame is centred there.
 * AssumedFrame supplies margins from the style's metrics.
 */
#include "main_window/WindowPlacement.h"

#include <QStyle>

QRect PlaceWindow(QSize client, QMargins frame, const QRect& available)
{
    const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The result is floored at zero, so a frame wider than the screen gives an empty size rather
    // than a negative one.
    const QSize fitted = client.boundedTo(available.size() - frameExtra).expandedTo(QSize(0, 0));
    const QSize outer = fitted + frameExtra;
    // For example, an available area at x 0 and 1000 wide, with an outer width of 800, puts the
    // frame's left edge at 100.
    const QPoint frameTopLeft(available.left() + (available.width() - outer.width()) / 2,
                              available.top() + (available.height() - outer.height()) / 2);
    return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), fitted);
}

QMargins AssumedFrame(const QStyle& style)
{
    const int border = style.pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    return QMargins(border, style.pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}
