#pragma once
// Speaks short messages (a connection result, a log line) through a screen reader without moving
// the keyboard focus. The announcer is an invisible notification: each message shows it anew with
// the message as its name, and a screen reader reads a notification when it appears. Messages that
// arrive close together are gathered and spoken as one, so that a burst (the twelve band limits read
// after connecting) neither floods the listener nor cuts off its first line.
//
// Time advances by Tick(), called every 50 ms by its owner.

#include <QStringList>
#include <QWidget>

class TAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& text);
    void Tick();

    // What was last spoken, and how often messages were spoken.
    QString message() const { return accessibleName(); }
    int spokenCount() const { return SpokenCount; }

    // Ticks without a new message after which the gathered messages are spoken, and the longest a
    // message waits while more keep coming.
    static constexpr int QuietTicks = 8;
    static constexpr int MaxWaitTicks = 40;
    // Lines spoken in one message at most; a flood of lines is spoken as a count of the rest.
    static constexpr int MaxLines = 20;

private:
    void speak();

    QStringList Pending;
    int LinesLeftOut = 0;
    int TicksSinceLast = 0;
    int TicksWaited = 0;
    int SpokenCount = 0;
};
