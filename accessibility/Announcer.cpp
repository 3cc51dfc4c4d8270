#include "accessibility/Announcer.h"

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    if (text.isEmpty())
        return;
    if (Pending.size() < MaxLines)
        Pending.append(text);
    else
        ++LinesLeftOut;
    TicksSinceLast = 0;
}

void TAnnouncer::Tick()
{
    if (Pending.isEmpty())
        return;
    ++TicksSinceLast;
    ++TicksWaited;
    if (TicksSinceLast >= QuietTicks || TicksWaited >= MaxWaitTicks)
        speak();
}

void TAnnouncer::speak()
{
    // Hidden first, so that showing it again is an appearance even when the text repeats.
    hide();
    if (LinesLeftOut > 0)
        Pending.append(QStringLiteral("%1 more lines in the message log").arg(LinesLeftOut));
    setAccessibleName(Pending.join(QStringLiteral(". ")));
    Pending.clear();
    LinesLeftOut = 0;
    TicksSinceLast = 0;
    TicksWaited = 0;
    ++SpokenCount;
    show();
}
