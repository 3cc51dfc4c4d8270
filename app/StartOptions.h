#pragma once

#include <QStringList>

// The tool's command line: --port PORT (repeatable) lists a port the system does not, after the
// system's own (a device path, or a network port: rfc2217://HOST:PORT, tcp://HOST:PORT); --demo starts the
// decoder emulator and lists its port the same way.
class TStartOptions
{
public:
    // False when the program should end at once (help, version or a bad option), with exitCode().
    bool parse(const QStringList& arguments);
    // True when the command line asks for the help or version text, which need no display. Read
    // before the window system is opened, from the command line that still holds Qt's own options.
    static bool asksForTextOnly(const QStringList& arguments);
    int exitCode() const { return m_exitCode; }
    bool demo() const { return m_demo; }
    QStringList extraPorts() const { return m_extraPorts; }

private:
    bool m_demo = false;
    QStringList m_extraPorts;
    int m_exitCode = 0;
};
