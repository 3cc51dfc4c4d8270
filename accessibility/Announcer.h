#pragma once
// Speaks short messages (a connection result, a log line) through a screen reader without moving
// the keyboard focus. The announcer is an invisible notification: each message shows it anew with
// the message as its name, and a screen reader reads a notification when it appears. Messages that
// arrive close together are gathered and spoken as one, so that a burst neither floods the listener
// nor cuts off its first line; routine lines in a burst (the parts of the setup read or written) are
// counted and spoken as one short sentence. The result of an action is spoken by itself, after what
// came before it, so that it is neither lost at the end of a long message nor merged into one.
//
// Time advances by Tick(), called every 50 ms by its owner.

#include <QStringList>
#include <QWidget>

#include <vector>

class TAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    // A line, spoken with the lines around it.
    void Announce(const QString& text);
    // A routine line, counted rather than read out: the lines of one burst with the same verb are
    // spoken as "<verb> <item>, <item> and <item>"; a burst of one such line is spoken as the line.
    // `one` names a single item ("the radio setup"), `many` several, with %1 for their number
    // ("%1 band limits"; empty: said once however many).
    void AnnounceCounted(const QString& line, const QString& verb, const QString& one,
                         const QString& many = QString());
    // A hint that follows a line: spoken once in a gathered message, however many such lines it holds.
    void AnnounceOnce(const QString& text);
    // The result of an action: spoken by itself, after the lines before it.
    void AnnounceResult(const QString& text);
    // The choice a key made in a list: spoken at the next tick, before anything waiting, and only the
    // newest of several. Qt 6.4 gives a list with fixed choices no selected item for a screen reader
    // to read, so without this the arrow keys would change the choice in silence.
    void AnnounceChoice(const QString& text);
    void Tick();
    // True while messages wait to be spoken: Tick() has work.
    bool isWaiting() const
    {
        return !Pending.empty() || !Ready.isEmpty() || !Choice.isEmpty() || TicksSinceSpoken < GapTicks;
    }

    // What was last spoken, and how often messages were spoken.
    QString message() const { return accessibleName(); }
    int spokenCount() const { return SpokenCount; }

    // Ticks without a new message after which the gathered messages are spoken, and the longest a
    // message waits while more keep coming.
    static constexpr int QuietTicks = 8;
    static constexpr int MaxWaitTicks = 40;
    // Ticks between two messages, so that a screen reader does not drop the first for the second.
    static constexpr int GapTicks = 20;
    // Lines spoken in one message at most; a flood of lines is spoken as a count of the rest.
    static constexpr int MaxLines = 20;

signals:
    // Each message as it is spoken.
    void spoken(const QString& text);

private:
    struct TCounted
    {
        QString one;
        QString many;
        int count = 0;
        QStringList lines; // those counted: a line heard again is no news
    };
    // One line of a gathered message, or the place of a verb's counted items.
    struct TEntry
    {
        QString text;
        QString verb;
        std::vector<TCounted> items;
        int count = 0;
    };

    void gather(TEntry entry);
    // Ends the gathering: its lines become one message, waiting its turn to be spoken.
    void closeGathering();
    static QString countedText(const TEntry& entry);
    void speak(const QString& text);

    std::vector<TEntry> Pending;
    int LinesLeftOut = 0;
    int TicksSinceLast = 0;
    int TicksWaited = 0;
    QStringList Ready;
    QString Choice;
    int TicksSinceSpoken = GapTicks;
    int SpokenCount = 0;
};
