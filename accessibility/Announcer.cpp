/*
 * Queues text for speech through a hidden widget whose accessible name is replaced, and which is
 * hidden and shown again, for each utterance. Announcements gather in Pending until Tick finds a
 * quiet spell or a long enough wait; they are then joined with ". " into one Ready string. A
 * result closes the gathering first so that it follows the lines before it. Tick must be called
 * regularly: it speaks a waiting choice at once, and otherwise one Ready item once GapTicks have
 * passed.
 */
#include "accessibility/Announcer.h"

#include <algorithm>
#include <utility>

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Zero size and hidden until speak shows it, so it never covers anything or takes input.
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    // Empty text is dropped; anything else is queued as a plain entry with no verb.
    if (!text.isEmpty())
        gather({text, QString(), {}, 0});
}

void TAnnouncer::AnnounceCounted(const QString& line, const QString& verb, const QString& one,
                                 const QString& many)
{
    auto entry =
        std::find_if(Pending.begin(), Pending.end(), [&](const TEntry& e) { return e.verb == verb; });
    if (entry == Pending.end()) {
        gather({line, verb, {}, 0});
        if (Pending.empty() || Pending.back().verb != verb)
            return; // left out of a flood, counted there
        entry = Pending.end() - 1;
    }
    TicksSinceLast = 0;
    auto item = std::find_if(entry->items.begin(), entry->items.end(),
                             [&](const TCounted& counted) { return counted.one == one; });
    // A record read twice, to be sure of it, is one record read.
    if (item != entry->items.end() && item->lines.contains(line))
        return;
    // A verb seen once is spoken as its line; from the second line on countedText speaks it.
    // Example: two lines with one "a file" and many "%1 files" under verb "Saved" give "Saved 2
    // files".
    ++entry->count;
    if (item == entry->items.end()) {
        entry->items.push_back({one, many, 1, {line}});
    } else {
        ++item->count;
        item->lines << line;
    }
}

void TAnnouncer::AnnounceOnce(const QString& text)
{
    // Matches only plain entries; a match just restarts the quiet spell instead of queuing a
    // repeat.
    const bool pending = std::any_of(Pending.begin(), Pending.end(), [&](const TEntry& entry) {
        return entry.text == text && entry.verb.isEmpty();
    });
    if (pending)
        TicksSinceLast = 0;
    else
        Announce(text);
}

void TAnnouncer::AnnounceResult(const QString& text)
{
    if (text.isEmpty())
        return;
    // Pending lines are closed first, so they are spoken before the result.
    closeGathering();
    Ready.append(text);
}

void TAnnouncer::AnnounceChoice(const QString& text)
{
    // Only the latest choice is kept; Tick speaks it before anything in Ready, without waiting for
    // the gap.
    Choice = text;
}

void TAnnouncer::gather(TEntry entry)
{
    // Beyond MaxLines entries only a count is kept, spoken as one summary line.
    if (int(Pending.size()) < MaxLines)
        Pending.push_back(std::move(entry));
    else
        ++LinesLeftOut;
    TicksSinceLast = 0;
}

void TAnnouncer::Tick()
{
    if (TicksSinceSpoken < GapTicks)
        ++TicksSinceSpoken;
    if (!Pending.empty()) {
        ++TicksSinceLast;
        ++TicksWaited;
        // QuietTicks of silence closes a gathering; MaxWaitTicks caps how long a steady stream can
        // hold it back.
        if (TicksSinceLast >= QuietTicks || TicksWaited >= MaxWaitTicks)
            closeGathering();
    }
    if (!Choice.isEmpty())
        speak(std::exchange(Choice, QString()));
    else if (!Ready.isEmpty() && TicksSinceSpoken >= GapTicks)
        speak(Ready.takeFirst());
}

void TAnnouncer::closeGathering()
{
    // Also runs with Pending empty when lines were left out, so the summary is still spoken.
    if (Pending.empty() && LinesLeftOut == 0)
        return;
    QStringList lines;
    for (const TEntry& entry : Pending)
        lines << (entry.count > 1 ? countedText(entry) : entry.text);
    if (LinesLeftOut > 0)
        lines << tr("%n more lines in the message log", nullptr, LinesLeftOut);
    Ready.append(lines.join(QStringLiteral(". ")));
    Pending.clear();
    LinesLeftOut = 0;
    TicksSinceLast = 0;
    TicksWaited = 0;
}

QString TAnnouncer::countedText(const TEntry& entry)
{
    QStringList items;
    for (const TCounted& item : entry.items)
        items << (item.count > 1 && !item.many.isEmpty() ? item.many.arg(item.count) : item.one);
    // A counted entry always has at least one item. Two items give "a and b", three give "a, b and
    // c".
    const QString last = items.takeLast();
    const QString list = items.isEmpty() ? last
                                         : items.join(tr(", ", "between the items of a spoken list")) +
                                               tr(" and ", "before the last item of a spoken list") + last;
    return entry.verb + QLatin1Char(' ') + list;
}

void TAnnouncer::speak(const QString& text)
{
    // Hidden first, so that showing it again is an appearance even when the text repeats.
    hide();
    // The text is carried as the widget's accessible name; the factory gives this widget the
    // Notification role.
    setAccessibleName(text);
    TicksSinceSpoken = 0;
    ++SpokenCount;
    show();
    emit spoken(text);
}
