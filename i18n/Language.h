#pragma once
// The operator's language: the tool's catalogue and Qt's own (file windows, standard buttons, the
// context menus of line edits), chosen by --lang, else TOLVANE_LANG, else the system's languages.
// The window and tolvane-cli load the same catalogues, built into both programs.

#include <QString>
#include <QStringList>

namespace Language {

// The environment variable that names the language for a run, as --lang does.
constexpr const char* EnvironmentVariable = "TOLVANE_LANG";
// The option that names it on the command line: "--lang de", "--lang=ja_JP", "--lang FILE.qm".
constexpr const char* OptionName = "lang";

// --lang's value from raw arguments (the program's name first), read before any parser exists: the
// help text is translated too.
QString requestedOnCommandLine(const QStringList& arguments);
// The same, taking the option off the arguments, for a command line that has no place for it.
QString takeFromCommandLine(QStringList& arguments);

// Installs the catalogues into the running application: for `requested` (a language such as "de",
// "es_ES" or "ja", or the path of a .qm file), else TOLVANE_LANG's, else the system's. Returns a
// warning for the operator when a requested language has no catalogue (English is kept then).
QString install(const QString& requested);

// The languages the programs carry a catalogue for, besides English.
QStringList shipped();

} // namespace Language
