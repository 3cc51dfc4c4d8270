<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Catalogue</name>
    <message>
        <source>Undefined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Radio 1</source>
        <translation>Funkgerät 1</translation>
    </message>
    <message>
        <source>Radio 2</source>
        <translation>Funkgerät 2</translation>
    </message>
    <message>
        <source>Radio 3</source>
        <translation>Funkgerät 3</translation>
    </message>
    <message>
        <source>Radio 4</source>
        <translation>Funkgerät 4</translation>
    </message>
    <message>
        <source>Band Data</source>
        <translation>Banddaten</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>PC App</source>
        <translation>PC-Programm</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Umschalter</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>list the serial ports, with what the system knows of each</source>
        <translation>listet die seriellen Schnittstellen mit allem, was das System über jede weiß</translation>
    </message>
    <message>
        <source>find the link rate and print it and the firmware version</source>
        <translation>ermittelt die Baudrate und gibt sie und die Firmware-Version aus</translation>
    </message>
    <message>
        <source>print the whole setup (--json: as a setup file)</source>
        <translation>gibt die ganze Konfiguration aus (--json: als Konfigurationsdatei)</translation>
    </message>
    <message>
        <source>save the whole setup to FILE</source>
        <translation>speichert die ganze Konfiguration in FILE</translation>
    </message>
    <message>
        <source>write FILE&apos;s setup to the decoder, after asking (--yes: without)</source>
        <translation>schreibt die Konfiguration aus FILE in den Decoder, nach Rückfrage (--yes: ohne)</translation>
    </message>
    <message>
        <source>print the settings that differ from FILE; exit 1 when any do</source>
        <translation>gibt die Einstellungen aus, die von FILE abweichen; Exit-Code 1, wenn es welche gibt</translation>
    </message>
    <message>
        <source>change one thing, read it back and confirm</source>
        <translation>ändert eine Einstellung, liest sie zurück und bestätigt sie</translation>
    </message>
    <message>
        <source>factory values of one group, after asking (--yes: without)</source>
        <translation>setzt eine Gruppe auf Werkseinstellungen, nach Rückfrage (--yes: ohne)</translation>
    </message>
    <message>
        <source>one line per change of band or frequency, until Ctrl+C</source>
        <translation>eine Zeile je Wechsel von Band oder Frequenz, bis Strg+C</translation>
    </message>
    <message>
        <source>Usage: tolvane-cli COMMAND [options] [arguments]
Reads and changes the setup of a Tolvane band decoder from the command line.

Commands:
</source>
        <translation>Aufruf: tolvane-cli COMMAND [Optionen] [Argumente]
Liest und ändert die Konfiguration eines Tolvane-Banddecoders von der Kommandozeile aus.

Befehle:
</translation>
    </message>
    <message>
        <source>--lang LANGUAGE, with any command, speaks LANGUAGE (de, es, ja, en) or uses the catalogue FILE.qm;
TOLVANE_LANG does the same.
</source>
        <translation>--lang LANGUAGE, bei jedem Befehl, spricht LANGUAGE (de, es, ja, en) oder nutzt den Katalog FILE.qm;
TOLVANE_LANG bewirkt dasselbe.
</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>unbekannter Befehl &quot;%1&quot;; die Befehle sind %2</translation>
    </message>
    <message>
        <source>This text.</source>
        <translation>Dieser Text.</translation>
    </message>
    <message>
        <source>The decoder&apos;s port, named as the window lists it.</source>
        <translation>Die Schnittstelle des Decoders, so benannt wie im Fenster aufgeführt.</translation>
    </message>
    <message>
        <source>Use this link rate instead of searching (1200 to 57600).</source>
        <translation>Diese Baudrate verwenden statt sie zu suchen (1200 bis 57600).</translation>
    </message>
    <message>
        <source>Address radio N, 1 to 4 (default 1).</source>
        <translation>Funkgerät N ansprechen, 1 bis 4 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>Give up when the decoder has not answered for S seconds (default 15).</source>
        <translation>Aufgeben, wenn der Decoder S Sekunden lang nicht geantwortet hat (Vorgabe 15).</translation>
    </message>
    <message>
        <source>No progress on standard error.</source>
        <translation>Kein Fortschritt auf der Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Print the setup file&apos;s JSON.</source>
        <translation>Das JSON der Konfigurationsdatei ausgeben.</translation>
    </message>
    <message>
        <source>Do not ask.</source>
        <translation>Nicht nachfragen.</translation>
    </message>
    <message>
        <source>%1 needs --port PORT (&quot;tolvane-cli ports&quot; lists them)</source>
        <translation>%1 braucht --port PORT (&quot;tolvane-cli ports&quot; listet sie auf)</translation>
    </message>
    <message>
        <source>--rate &quot;%1&quot;: allowed are 1200, 2400, 4800, 9600, 19200, 38400, 57600</source>
        <translation>--rate &quot;%1&quot;: erlaubt sind 1200, 2400, 4800, 9600, 19200, 38400, 57600</translation>
    </message>
    <message>
        <source>--radio &quot;%1&quot;: allowed are 1 to 4</source>
        <translation>--radio &quot;%1&quot;: erlaubt sind 1 bis 4</translation>
    </message>
    <message>
        <source>--timeout &quot;%1&quot;: allowed is a whole number of seconds from 1 to %2</source>
        <translation>--timeout &quot;%1&quot;: erlaubt ist eine ganze Zahl von Sekunden von 1 bis %2</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 erwartet eine FILE</translation>
    </message>
    <message>
        <source>reset takes one of radio, antennas, limits</source>
        <translation>reset erwartet eines von radio, antennas, limits</translation>
    </message>
    <message>
        <source>set %1 takes a band and a value: set %1 20M %2</source>
        <translation>set %1 erwartet ein Band und einen Wert: set %1 20M %2</translation>
    </message>
    <message>
        <source>band &quot;%1&quot;: allowed are %2</source>
        <translation>Band &quot;%1&quot;: erlaubt sind %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: allowed is a whole number from 0 to %3</source>
        <translation>%1 &quot;%2&quot;: erlaubt ist eine ganze Zahl von 0 bis %3</translation>
    </message>
    <message>
        <source>antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>limit in kHz</source>
        <translation>Grenze in kHz</translation>
    </message>
    <message>
        <source>set radio takes KEY=VALUE pairs, e.g. set radio type=Icom civ=94</source>
        <translation>set radio erwartet KEY=VALUE-Paare, z. B. set radio type=Icom civ=94</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: write KEY=VALUE, e.g. rate=19200</source>
        <translation>&quot;%1&quot;: KEY=VALUE schreiben, z. B. rate=19200</translation>
    </message>
    <message>
        <source>set takes antenna, limit or radio</source>
        <translation>set erwartet antenna, limit oder radio</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 erwartet keine Argumente</translation>
    </message>
    <message>
        <source>Interrupted: the write under way ends first; interrupt again to stop at once</source>
        <translation>Unterbrochen: der laufende Schreibvorgang endet zuerst; erneut unterbrechen, um sofort anzuhalten</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation>Funkgerät-Nr.</translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation>Funkgerätetyp</translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation>Baudrate Funkgerät</translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation>CI-V-Adresse</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>Aux RS-232</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>Umschalter Nr.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Band </source>
        <extracomment>A row of &quot;show&quot;, joined to a band: &quot;Band 160M&quot;.</extracomment>
        <translation>Band </translation>
    </message>
    <message>
        <source>antenna %1, limit %2 kHz</source>
        <translation>Antenne %1, Grenze %2 kHz</translation>
    </message>
    <message>
        <source>decoder %1, file %2
</source>
        <translation>Decoder %1, Datei %2
</translation>
    </message>
    <message>
        <source>cannot open %1
</source>
        <translation>%1 lässt sich nicht öffnen
</translation>
    </message>
    <message>
        <source>The port went away.</source>
        <translation>Die Schnittstelle ist verschwunden.</translation>
    </message>
    <message>
        <source>Trying %1 bit/s</source>
        <translation>Versuche %1 bit/s</translation>
    </message>
    <message>
        <source>interrupted before a decoder answered on %1</source>
        <translation>unterbrochen, bevor ein Decoder an %1 geantwortet hat</translation>
    </message>
    <message>
        <source>no decoder answered on %1 as radio %2</source>
        <translation>kein Decoder hat an %1 als Funkgerät %2 geantwortet</translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation>Decoder wird gelesen</translation>
    </message>
    <message>
        <source>Writing the %1</source>
        <translation>Schreiben: %1</translation>
    </message>
    <message>
        <source>interrupted while reading the decoder</source>
        <translation>beim Lesen des Decoders unterbrochen</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation>Konfiguration gespeichert in </translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder (%n settings change)?</source>
        <translation>
            <numerusform>%1 aus %2 in den Decoder schreiben (%n Einstellung ändert sich)?</numerusform>
            <numerusform>%1 aus %2 in den Decoder schreiben (%n Einstellungen ändern sich)?</numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted; nothing restored</source>
        <translation>unterbrochen; nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>nothing restored</source>
        <translation>nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>restore from %1</source>
        <translation>Wiederherstellen aus %1</translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation>Wiederhergestellt aus %1: %2</translation>
    </message>
    <message>
        <source>antenna %1 set to %2</source>
        <translation>Antenne für %1 auf %2 gesetzt</translation>
    </message>
    <message>
        <source>limit %1 set to %2 kHz</source>
        <translation>Grenze für %1 auf %2 kHz gesetzt</translation>
    </message>
    <message>
        <source>radio setup written</source>
        <translation>Funkgerätekonfiguration geschrieben</translation>
    </message>
    <message>
        <source>interrupted; nothing reset</source>
        <translation>unterbrochen; nichts zurückgesetzt</translation>
    </message>
    <message>
        <source>nothing reset</source>
        <translation>nichts zurückgesetzt</translation>
    </message>
    <message>
        <source>reset interrupted: sent, not confirmed</source>
        <translation>Zurücksetzen unterbrochen: gesendet, nicht bestätigt</translation>
    </message>
    <message>
        <source>the decoder did not confirm the reset</source>
        <translation>der Decoder hat das Zurücksetzen nicht bestätigt</translation>
    </message>
    <message>
        <source> kHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>the decoder stopped answering</source>
        <translation>der Decoder antwortet nicht mehr</translation>
    </message>
    <message>
        <source>Take each record of the setup from one clean read instead of two that agree (for a line known to be free of noise).</source>
        <translation>Jeden Teil der Einstellungen aus einem fehlerfreien Lesen übernehmen statt aus zwei übereinstimmenden (für eine Leitung, die sicher störungsfrei ist).</translation>
    </message>
    <message>
        <source>
&quot;tolvane-cli COMMAND --help&quot; tells more. Exit codes: 0 done; 1 the decoder did not answer,
refused, or differs (diff); 2 bad usage or a bad file; 3 the port could not be opened;
130 interrupted by Ctrl+C (SIGINT), 143 by SIGTERM. A signal ends a question or a wait at once;
a write under way still ends (a second signal ends that wait too), and the messages say what
was written.
</source>
        <translation>
&quot;tolvane-cli BEFEHL --help&quot; sagt mehr. Exit-Codes: 0 erledigt; 1 der Decoder hat nicht geantwortet,
abgelehnt oder weicht ab (diff); 2 falscher Aufruf oder fehlerhafte Datei; 3 die Schnittstelle ließ sich
nicht öffnen; 130 durch Strg+C (SIGINT) unterbrochen, 143 durch SIGTERM. Ein Signal beendet eine Frage
oder ein Warten sofort; ein laufender Schreibvorgang wird noch beendet (ein zweites Signal beendet auch
dieses Warten), und die Meldungen sagen, was geschrieben wurde.
</translation>
    </message>
    <message>
        <source>129 by SIGHUP (the terminal closed), as SIGTERM; 1 also when standard output or error
cannot be written. &quot;tolvane-cli --version&quot; prints the version.
</source>
        <translation>129 durch SIGHUP (das Terminal wurde geschlossen), wie SIGTERM; 1 auch, wenn die Standardausgabe oder
-fehlerausgabe nicht geschrieben werden kann. &quot;tolvane-cli --version&quot; gibt die Version aus.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice; give each key once</source>
        <translation>&quot;%1&quot; ist doppelt angegeben; geben Sie jeden Schlüssel nur einmal an</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: allowed are %3</source>
        <translation>%1 &quot;%2&quot;: erlaubt sind %3</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>ein Befehl fehlt</translation>
    </message>
    <message>
        <source>Write every setting of FILE even when the decoder already holds them all.</source>
        <translation>Jede Einstellung aus DATEI schreiben, auch wenn der Decoder sie alle schon enthält.</translation>
    </message>
    <message>
        <source>Usage: tolvane-cli %1 [options] %2</source>
        <translation>Aufruf: tolvane-cli %1 [Optionen] %2</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 before any answer: the server may be busy with another client, or the address may not be reachable from here</source>
        <translation>%1 vor jeder Antwort: der Server ist vielleicht mit einem anderen Client beschäftigt, oder die Adresse ist von hier aus nicht erreichbar</translation>
    </message>
    <message>
        <source>The decoder already holds every setting of %1; nothing written</source>
        <translation>Der Decoder enthält schon jede Einstellung aus %1; nichts geschrieben</translation>
    </message>
    <message>
        <source>Port %1 lost; waiting for it</source>
        <translation>Schnittstelle %1 verloren; warte auf sie</translation>
    </message>
    <message>
        <source>Port %1 back</source>
        <translation>Schnittstelle %1 wieder da</translation>
    </message>
</context>
<context>
    <name>DecoderSetup</name>
    <message>
        <source>radio number %1: allowed are 1 to 4</source>
        <translation>Funkgerät-Nr. %1: erlaubt sind 1 bis 4</translation>
    </message>
    <message>
        <source>radio type %1: allowed are 0 to %2</source>
        <translation>Funkgerätetyp %1: erlaubt sind 0 bis %2</translation>
    </message>
    <message>
        <source>radio rate %1: allowed are 0 to %2</source>
        <translation>Baudrate Funkgerät %1: erlaubt sind 0 bis %2</translation>
    </message>
    <message>
        <source>aux output %1: allowed are 0 to %2</source>
        <translation>Aux-Ausgang %1: erlaubt sind 0 bis %2</translation>
    </message>
    <message>
        <source>switch %1: allowed are %2 to %3</source>
        <translation>Umschalter %1: erlaubt sind %2 bis %3</translation>
    </message>
    <message>
        <source>target %1: allowed are 0 to %2</source>
        <translation>Ziel %1: erlaubt sind 0 bis %2</translation>
    </message>
    <message>
        <source>radio setup</source>
        <translation>Funkgerätekonfiguration</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>Antennen</translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation>1 Bandgrenze</translation>
    </message>
    <message numerus="yes">
        <source>%n band limits</source>
        <translation>
            <numerusform>%n Bandgrenze</numerusform>
            <numerusform>%n Bandgrenzen</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Up and Down, Home and End in the Connection list: move the highlight</source>
        <translation>Auf, Ab, Pos1 und Ende in der Verbindungsliste: Markierung bewegen</translation>
    </message>
    <message>
        <source>Enter or Space in the Connection list: connect to the highlighted port (&quot;Disable&quot; closes the port)</source>
        <translation>Eingabe oder Leertaste in der Verbindungsliste: mit der markierten Schnittstelle verbinden (&quot;Trennen&quot; schließt die Schnittstelle)</translation>
    </message>
    <message>
        <source>Menu key or Shift+F10 in the Connection list: add a network port</source>
        <translation>Menütaste oder Umschalt+F10 in der Verbindungsliste: eine Netzwerkschnittstelle hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+PageDown or Ctrl+Tab: next page</source>
        <translation>Strg+Bild ab oder Strg+Tab: nächste Seite</translation>
    </message>
    <message>
        <source>Ctrl+PageUp or Ctrl+Shift+Tab: previous page</source>
        <translation>Strg+Bild auf oder Strg+Umschalt+Tab: vorige Seite</translation>
    </message>
    <message>
        <source>Alt with an underlined letter or digit: go to that field or press that button</source>
        <translation>Alt mit einem unterstrichenen Buchstaben oder einer Ziffer: zu diesem Feld gehen oder diese Schaltfläche drücken</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: next and previous field</source>
        <translation>Tab und Umschalt+Tab: nächstes und voriges Feld</translation>
    </message>
    <message>
        <source>Enter on the Antennas page: Save</source>
        <translation>Eingabe auf der Seite Antennen: Speichern</translation>
    </message>
    <message>
        <source>Enter or Space on a band limit: enter its upper limit</source>
        <translation>Eingabe oder Leertaste auf einer Bandgrenze: ihre Obergrenze eingeben</translation>
    </message>
    <message>
        <source>Arrow keys in Target: the next or previous target</source>
        <translation>Pfeiltasten in Ziel: das nächste oder vorige Ziel</translation>
    </message>
    <message>
        <source>Ctrl+S: Save Setup to File</source>
        <translation>Strg+S: Konfiguration in Datei speichern</translation>
    </message>
    <message>
        <source>Ctrl+O: Restore Setup from File</source>
        <translation>Strg+O: Konfiguration aus Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+D: Compare with File</source>
        <translation>Strg+D: Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Ctrl+Q: Quit</source>
        <translation>Strg+Q: Beenden</translation>
    </message>
    <message>
        <source>F1: Getting started</source>
        <translation>F1: Erste Schritte</translation>
    </message>
    <message>
        <source>Alt+F: the File menu; Alt+H: the Help menu</source>
        <translation>Alt+D: das Menü Datei; Alt+H: das Menü Hilfe</translation>
    </message>
    <message>
        <source>Escape: close a window like this one</source>
        <translation>Escape: ein Fenster wie dieses schließen</translation>
    </message>
    <message>
        <source>1. Plug in the decoder. Its serial port appears in the Connection list within a second, with what the adapter is (with --demo, choose &quot;Demo decoder&quot;).</source>
        <translation>1. Schließen Sie den Decoder an. Seine serielle Schnittstelle erscheint binnen einer Sekunde in der Verbindungsliste, zusammen mit der Art des Adapters (mit --demo wählen Sie &quot;Demo-Decoder&quot;).</translation>
    </message>
    <message>
        <source>2. Choose the decoder&apos;s port: click it, or highlight it and press Enter. The lamp counts the rates down and turns green; the log says at which rate, and the three pages are read from the decoder. When no decoder answers, the log says what to check.</source>
        <translation>2. Wählen Sie die Schnittstelle des Decoders: klicken Sie sie an, oder markieren Sie sie und drücken Sie die Eingabetaste. Die Lampe zählt die Baudraten herunter und wird grün; das Protokoll nennt die Baudrate, und die drei Seiten werden aus dem Decoder gelesen. Antwortet kein Decoder, sagt das Protokoll, was zu prüfen ist.</translation>
    </message>
    <message>
        <source>3. Edit a page (Radio, Antennas, Band Limits) and press &quot;Save&quot;; &quot;Load&quot; reads it back from the decoder.</source>
        <translation>3. Bearbeiten Sie eine Seite (Funkgerät, Antennen, Bandgrenzen) und drücken Sie &quot;Speichern&quot;; &quot;Laden&quot; liest sie wieder aus dem Decoder.</translation>
    </message>
    <message>
        <source>4. Keep a copy of the whole setup with File, Save Setup to File (Ctrl+S); Restore Setup from File writes it back.</source>
        <translation>4. Bewahren Sie eine Kopie der ganzen Konfiguration mit Datei, Konfiguration in Datei speichern (Strg+S) auf; Konfiguration aus Datei wiederherstellen schreibt sie zurück.</translation>
    </message>
    <message>
        <source>Tolvane Decoder Setup %1</source>
        <translation>Tolvane Decoder Setup %1</translation>
    </message>
    <message>
        <source>Sets up the Tolvane band decoder over a serial port: the radio setup, the default antenna of each band and each band&apos;s upper limit.</source>
        <translation>Richtet den Tolvane-Banddecoder über eine serielle Schnittstelle ein: die Funkgerätekonfiguration, die Standardantenne jedes Bandes und die Obergrenze jedes Bandes.</translation>
    </message>
    <message>
        <source>Licence: not published yet; until it is, all rights are reserved.</source>
        <translation>Lizenz: noch nicht veröffentlicht; bis dahin sind alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Manual pages: man tolvane-setup, man tolvane-cli, man tolvane-emulator</source>
        <translation>Handbuchseiten: man tolvane-setup, man tolvane-cli, man tolvane-emulator</translation>
    </message>
    <message>
        <source>README.md: in the top folder of the source</source>
        <translation>README.md: im obersten Ordner der Quellen</translation>
    </message>
    <message>
        <source>Copyright and changes: %1; README.md: in the top folder of the source</source>
        <translation>Copyright und Änderungen: %1; README.md: im obersten Ordner der Quellen</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>&quot;%1&quot; is not a network port: %2. Expected %3.</source>
        <translation>&quot;%1&quot; ist keine Netzwerkschnittstelle: %2. Erwartet wird %3.</translation>
    </message>
    <message>
        <source>the &quot;[&quot; of the IPv6 address is not closed</source>
        <translation>die &quot;[&quot; der IPv6-Adresse wird nicht geschlossen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address</source>
        <translation>&quot;%1&quot; ist keine IPv6-Adresse</translation>
    </message>
    <message>
        <source>the port number is missing</source>
        <translation>die Portnummer fehlt</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets</source>
        <translation>eine IPv6-Adresse steht in eckigen Klammern</translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation>der Host fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation>&quot;%1&quot; ist kein Hostname und keine Adresse</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>der Port muss eine Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a setting of the query, which takes ca, cert and key</source>
        <translation>&quot;%1&quot; ist keine Angabe der Abfrage; sie nimmt ca, cert und key</translation>
    </message>
    <message>
        <source>%1= names no file</source>
        <translation>%1= nennt keine Datei</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= ist doppelt angegeben</translation>
    </message>
    <message>
        <source>it starts with none of %1</source>
        <translation>der Name beginnt mit keinem von %1</translation>
    </message>
    <message>
        <source>only rfc2217s:// and tcps:// take files after a &quot;?&quot;</source>
        <translation>nur rfc2217s:// und tcps:// nehmen Dateien nach einem &quot;?&quot;</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT or tcp://HOST:PORT (over TLS rfc2217s://HOST:PORT or tcps://HOST:PORT), for example rfc2217://192.168.1.20:7001 or rfc2217://[::1]:7001</source>
        <translation>rfc2217://HOST:PORT oder tcp://HOST:PORT (über TLS rfc2217s://HOST:PORT oder tcps://HOST:PORT), zum Beispiel rfc2217://192.168.1.20:7001 oder rfc2217://[::1]:7001</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the scheme &quot;%2&quot; is not one this tool speaks; a network port starts with one of %3; a serial port is named by its device</source>
        <translation>&quot;%1&quot;: das Schema &quot;%2&quot; spricht dieses Programm nicht; eine Netzwerkschnittstelle beginnt mit einem von %3; eine serielle Schnittstelle wird mit ihrem Gerät benannt</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>%1 is no longer present: it was unplugged or renamed since the list was drawn. Plug it in again, or choose another port.</source>
        <translation>%1 ist nicht mehr vorhanden: die Schnittstelle wurde abgezogen oder umbenannt, seit die Liste erstellt wurde. Stecken Sie sie wieder ein oder wählen Sie eine andere Schnittstelle.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Das System hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>Permission denied: your user may not open %1.</source>
        <translation>Zugriff verweigert: Ihr Benutzer darf %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, then choose the port again.</source>
        <translation>%1 wird von einem anderen Programm belegt. Schließen Sie dieses Programm und wählen Sie die Schnittstelle dann erneut.</translation>
    </message>
    <message>
        <source>Permission denied: only %1 may open %2. Ask the computer&apos;s administrator to give the serial ports to a group you can join.</source>
        <translation>Zugriff verweigert: nur %1 darf %2 öffnen. Bitten Sie den Administrator des Computers, die seriellen Schnittstellen einer Gruppe zu geben, der Sie beitreten können.</translation>
    </message>
    <message>
        <source>Permission denied: your user joined the group %1, which may open %2, after this login began. Log out and in again (or restart the computer): the new group counts from the next login.</source>
        <translation>Zugriff verweigert: Ihr Benutzer ist der Gruppe %1, die %2 öffnen darf, erst nach Beginn dieser Anmeldung beigetreten. Melden Sie sich ab und wieder an (oder starten Sie den Computer neu): die neue Gruppe gilt ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>Permission denied: only members of the group %1 may open %2. Join the group with the command below, then log out and in again (a new group counts from the next login):
sudo usermod -aG %1 $USER</source>
        <translation>Zugriff verweigert: nur Mitglieder der Gruppe %1 dürfen %2 öffnen. Treten Sie der Gruppe mit dem folgenden Befehl bei, melden Sie sich dann ab und wieder an (eine neue Gruppe gilt ab der nächsten Anmeldung):
sudo usermod -aG %1 $USER</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, but the program that made it (process %3) has ended. Remove the lock file with the command below, then choose the port again:
%4rm %2</source>
        <translation>%1 ist durch die Sperrdatei %2 als belegt markiert, aber das Programm, das sie angelegt hat (Prozess %3), ist beendet. Entfernen Sie die Sperrdatei mit dem folgenden Befehl und wählen Sie die Schnittstelle dann erneut:
%4rm %2</translation>
    </message>
    <message>
        <source>another program (a terminal program, a modem or GPS service, or another copy of this tool)</source>
        <translation>ein anderes Programm (ein Terminalprogramm, ein Modem- oder GPS-Dienst oder eine weitere Instanz dieses Programms)</translation>
    </message>
    <message>
        <source>another program: %1 (process %2)</source>
        <translation>ein anderes Programm: %1 (Prozess %2)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, then choose the port again.</source>
        <translation>%1 wird belegt von %2. Schließen Sie dieses Programm und wählen Sie die Schnittstelle dann erneut.</translation>
    </message>
    <message>
        <source>Permission denied: Windows does not let your user open %1.</source>
        <translation>Zugriff verweigert: Windows lässt Ihren Benutzer %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (Windows gives a serial port to one program at a time). Close that program, then choose the port again.</source>
        <translation>%1 wird von einem anderen Programm belegt (Windows gibt eine serielle Schnittstelle immer nur einem Programm). Schließen Sie dieses Programm und wählen Sie die Schnittstelle dann erneut.</translation>
    </message>
    <message>
        <source>choose the port again</source>
        <translation>wählen Sie die Schnittstelle erneut</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>führen Sie den Befehl erneut aus</translation>
    </message>
    <message>
        <source>%1 is not present: it is unplugged or has another name. Plug it in, or name another port (&quot;tolvane-cli ports&quot; lists them).</source>
        <translation>%1 ist nicht vorhanden: das Gerät ist ausgesteckt oder heißt anders. Stecken Sie es ein, oder nennen Sie eine andere Schnittstelle (&quot;tolvane-cli ports&quot; listet sie auf).</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, then run the command again.</source>
        <translation>%1 wird von einem anderen Programm belegt. Schließen Sie dieses Programm und führen Sie den Befehl dann erneut aus.</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, but the program that made it (process %3) has ended. Remove the lock file with the command below, then run the command again:
%4rm %2</source>
        <translation>%1 ist durch die Sperrdatei %2 als belegt markiert, aber das Programm, das sie angelegt hat (Prozess %3), ist beendet. Entfernen Sie die Sperrdatei mit dem folgenden Befehl und führen Sie den Befehl dann erneut aus:
%4rm %2</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, which names no program (it is empty or damaged, as a program stopped while writing it leaves it). Remove the lock file with the command below, then %3:
%4rm %2</source>
        <translation>%1 ist durch die Sperrdatei %2 als belegt markiert, die kein Programm nennt (sie ist leer oder beschädigt, wie sie ein beim Schreiben angehaltenes Programm hinterlässt). Entfernen Sie die Sperrdatei mit dem folgenden Befehl, dann %3:
%4rm %2</translation>
    </message>
    <message>
        <source>%1 could not be locked, and no lock file or program holds it now: its lock file could not be written (a full disk or a file-size limit stops it), or its holder has just let go. Make room if need be, then %2.</source>
        <translation>%1 konnte nicht gesperrt werden, und weder eine Sperrdatei noch ein Programm hält die Schnittstelle jetzt: ihre Sperrdatei ließ sich nicht schreiben (eine volle Platte oder eine Dateigrößenbeschränkung verhindert es), oder ihr Inhaber hat sie gerade freigegeben. Schaffen Sie bei Bedarf Platz, dann %2.</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, then run the command again.</source>
        <translation>%1 wird belegt von %2. Schließen Sie dieses Programm und führen Sie den Befehl dann erneut aus.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (Windows gives a serial port to one program at a time). Close that program, then run the command again.</source>
        <translation>%1 wird von einem anderen Programm belegt (Windows gibt eine serielle Schnittstelle immer nur einem Programm). Schließen Sie dieses Programm und führen Sie den Befehl dann erneut aus.</translation>
    </message>
</context>
<context>
    <name>PortIdentity</name>
    <message>
        <source>the adapter with serial %1</source>
        <translation>der Adapter mit der Seriennummer %1</translation>
    </message>
    <message>
        <source>USB device %1:%2 at %3</source>
        <translation>USB-Gerät %1:%2 an %3</translation>
    </message>
    <message>
        <source>a device without a serial number</source>
        <translation>ein Gerät ohne Seriennummer</translation>
    </message>
    <message>
        <source>Port %1 is back, but as a new pseudo-terminal, which may be any program&apos;s: not opened</source>
        <translation>Schnittstelle %1 ist wieder da, aber als neues Pseudo-Terminal, das zu jedem Programm gehören kann: nicht geöffnet</translation>
    </message>
    <message>
        <source>Port %1 is back, but it is %2, not %3: not opened</source>
        <translation>Schnittstelle %1 ist wieder da, aber sie ist %2, nicht %3: nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>PortLister</name>
    <message>
        <source>serial </source>
        <extracomment>Joined to an adapter&apos;s serial number in the port list&apos;s tooltip: &quot;serial A10K3X9B&quot;.</extracomment>
        <translation>Seriennr. </translation>
    </message>
    <message>
        <source>built-in serial port</source>
        <translation>eingebaute serielle Schnittstelle</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>eine Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>unknown key; allowed are %1</source>
        <translation>unbekannter Schlüssel; erlaubt sind %1</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a whole number from %2 to %3</source>
        <translation>%1 ist nicht erlaubt; erlaubt ist eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are %2</source>
        <translation>%1 ist nicht erlaubt; erlaubt sind %2</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are true and false</source>
        <translation>%1 ist nicht erlaubt; erlaubt sind true und false</translation>
    </message>
    <message>
        <source>must be an object with the keys %1</source>
        <translation>muss ein Objekt mit den Schlüsseln %1 sein</translation>
    </message>
    <message>
        <source>missing; the radio section needs all of %1</source>
        <translation>fehlt; der Abschnitt radio braucht alle von %1</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF (FF lets the decoder find the address)</source>
        <translation>%1 ist nicht erlaubt; erlaubt sind zwei Hex-Ziffern 00 bis FF (mit FF sucht der Decoder die Adresse selbst)</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF</source>
        <translation>%1 ist nicht erlaubt; erlaubt sind zwei Hex-Ziffern 00 bis FF</translation>
    </message>
    <message>
        <source>must be an object with one antenna for each of %1</source>
        <translation>muss ein Objekt mit einer Antenne für jedes von %1 sein</translation>
    </message>
    <message>
        <source>missing; the decoder takes all twelve antennas at once, so the section needs every band</source>
        <translation>fehlt; der Decoder übernimmt alle zwölf Antennen auf einmal, deshalb braucht der Abschnitt jedes Band</translation>
    </message>
    <message>
        <source>must be an object of band names (%1) and limits in kHz</source>
        <translation>muss ein Objekt aus Bandnamen (%1) und Grenzen in kHz sein</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1: not a setup file: JSON error at line %2, column %3: %4</source>
        <translation>%1: keine Konfigurationsdatei: JSON-Fehler in Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>%1: not a setup file: it must be one JSON object</source>
        <translation>%1: keine Konfigurationsdatei: sie muss ein einzelnes JSON-Objekt sein</translation>
    </message>
    <message>
        <source>appears more than once; each key may appear once</source>
        <translation>kommt mehr als einmal vor; jeder Schlüssel darf einmal vorkommen</translation>
    </message>
    <message>
        <source>missing; a setup file holds &quot;format&quot;: &quot;%1&quot;</source>
        <translation>fehlt; eine Konfigurationsdatei enthält &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is &quot;%2&quot;</source>
        <translation>%1 ist nicht erlaubt; erlaubt ist &quot;%2&quot;</translation>
    </message>
    <message>
        <source>missing; this tool reads version %1</source>
        <translation>fehlt; dieses Programm liest Version %1</translation>
    </message>
    <message>
        <source>%1 is newer than this tool reads (version %2); use a newer tool</source>
        <translation>%1 ist neuer, als dieses Programm liest (Version %2); verwenden Sie ein neueres Programm</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a text</source>
        <translation>%1 ist nicht erlaubt; erlaubt ist ein Text</translation>
    </message>
    <message>
        <source>holds none of &quot;radio&quot;, &quot;antennas&quot; and &quot;limits_khz&quot; with a value: nothing to restore</source>
        <translation>enthält keines von &quot;radio&quot;, &quot;antennas&quot; und &quot;limits_khz&quot; mit einem Wert: nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>%1: cannot read: it is %2, not a regular file</source>
        <translation>%1: nicht lesbar: es ist %2, keine normale Datei</translation>
    </message>
    <message>
        <source>%1: reading interrupted</source>
        <translation>%1: Lesen unterbrochen</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1: not a setup file: larger than %2 bytes</source>
        <translation>%1: keine Konfigurationsdatei: größer als %2 Bytes</translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: nicht schreibbar: %2</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; choose a file name</source>
        <translation>es ist %1, keine normale Datei; wählen Sie einen Dateinamen</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(nicht gelesen)</translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation>Funkgerät-Nr.</translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation>Funkgerätetyp</translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation>Baudrate Funkgerät</translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation>CI-V-Adresse</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>Aux RS-232</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>Umschalter Nr.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Antenna %1</source>
        <translation>Antenne %1</translation>
    </message>
    <message>
        <source>Limit %1 (kHz)</source>
        <translation>Grenze %1 (kHz)</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to %2 and lies in the shared folder %3; a link there is followed only when it belongs to you or to the folder&apos;s owner</source>
        <translation>der Link %1 gehört %2 und liegt im gemeinsamen Ordner %3; einem Link dort wird nur gefolgt, wenn er Ihnen oder dem Eigentümer des Ordners gehört</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it has another name (a hard link) that would keep the old text; save under another name, or remove the other name first</source>
        <translation>sie hat einen weiteren Namen (einen harten Link), der den alten Text behalten würde; speichern Sie unter einem anderen Namen, oder entfernen Sie zuerst den anderen Namen</translation>
    </message>
    <message>
        <source>it has %1 other names (hard links) that would keep the old text; save under another name, or remove the other names first</source>
        <translation>sie hat %1 weitere Namen (harte Links), die den alten Text behalten würden; speichern Sie unter einem anderen Namen, oder entfernen Sie zuerst die anderen Namen</translation>
    </message>
</context>
<context>
    <name>SetupOperations</name>
    <message>
        <source>%1: decoder %2, file %3</source>
        <translation>%1: Decoder %2, Datei %3</translation>
    </message>
    <message>
        <source>; verified</source>
        <translation>; geprüft</translation>
    </message>
    <message>
        <source>%1 interrupted; %2%3</source>
        <translation>%1 unterbrochen; %2%3</translation>
    </message>
    <message>
        <source>; not verified</source>
        <translation>; nicht geprüft</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>%1: %2, but not verified: %3</source>
        <translation>%1: %2, aber nicht geprüft: %3</translation>
    </message>
    <message>
        <source> not verified: the decoder holds other values</source>
        <translation> nicht geprüft: der Decoder enthält andere Werte</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n more lines in the message log</source>
        <translation>
            <numerusform>%n weitere Zeile im Meldungsprotokoll</numerusform>
            <numerusform>%n weitere Zeilen im Meldungsprotokoll</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a spoken list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>before the last item of a spoken list</comment>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>TAppFileDialogs</name>
    <message>
        <source>Decoder setups (*.json);;All files (*)</source>
        <translation>Decoder-Konfigurationen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Setup to File</source>
        <translation>Konfiguration in Datei speichern</translation>
    </message>
</context>
<context>
    <name>TComm</name>
    <message>
        <source>Disable</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Port %1: %2; trying again every %3 s</source>
        <translation>Schnittstelle %1: %2; neuer Versuch alle %3 s</translation>
    </message>
    <message>
        <source>Port %1: %2; trying again in %3 s</source>
        <translation>Schnittstelle %1: %2; neuer Versuch in %3 s</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
</context>
<context>
    <name>TDecoderSession</name>
    <message>
        <source>radio setup</source>
        <translation>Funkgerätekonfiguration</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>Antennen</translation>
    </message>
    <message>
        <source>band limits</source>
        <translation>Bandgrenzen</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>Grenze %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>written: </source>
        <translation>geschrieben: </translation>
    </message>
    <message>
        <source>; sent, not confirmed: </source>
        <translation>; gesendet, nicht bestätigt: </translation>
    </message>
    <message>
        <source>; not written: </source>
        <translation>; nicht geschrieben: </translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the decoder did not send its %1</source>
        <translation>der Decoder hat nicht gesendet: %1</translation>
    </message>
    <message>
        <source>the read stopped</source>
        <translation>das Lesen wurde angehalten</translation>
    </message>
    <message>
        <source>limits %1</source>
        <translation>Grenzen %1</translation>
    </message>
    <message>
        <source>the decoder&apos;s %1 could not be read cleanly</source>
        <translation>nicht fehlerfrei gelesen: %1</translation>
    </message>
</context>
<context>
    <name>TDemoEmulator</name>
    <message>
        <source>The decoder emulator %1 is missing or cannot be run</source>
        <translation>Der Decoder-Emulator %1 fehlt oder lässt sich nicht ausführen</translation>
    </message>
    <message>
        <source>The decoder emulator did not start: %1</source>
        <translation>Der Decoder-Emulator ist nicht gestartet: %1</translation>
    </message>
    <message>
        <source>The decoder emulator named no port within %1 s</source>
        <translation>Der Decoder-Emulator hat innerhalb von %1 s keine Schnittstelle genannt</translation>
    </message>
    <message>
        <source>The decoder emulator ended at once: %1</source>
        <translation>Der Decoder-Emulator hat sich sofort beendet: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkPort</name>
    <message>
        <source>connection refused by {endpoint}</source>
        <translation>Verbindung von {endpoint} abgelehnt</translation>
    </message>
    <message>
        <source>host not found: {host}</source>
        <translation>Host nicht gefunden: {host}</translation>
    </message>
    <message>
        <source>{endpoint} closed the connection</source>
        <translation>{endpoint} hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>network unreachable on the way to {endpoint}</source>
        <translation>Netzwerk auf dem Weg zu {endpoint} nicht erreichbar</translation>
    </message>
    <message>
        <source>not allowed to connect to {endpoint}</source>
        <translation>keine Erlaubnis, mit {endpoint} zu verbinden</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 s</source>
        <translation>keine Antwort von %1 innerhalb von %2 s</translation>
    </message>
    <message>
        <source>no RFC 2217 answer from %1 within %2 s</source>
        <translation>keine RFC-2217-Antwort von %1 innerhalb von %2 s</translation>
    </message>
    <message>
        <source>%1 refused RFC 2217 port control</source>
        <translation>%1 hat die RFC-2217-Portsteuerung abgelehnt</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>%1 closed the connection without a word of RFC 2217, as a TLS server does: if it is one, use rfc2217s://%1</source>
        <translation>%1 hat die Verbindung ohne ein Wort RFC 2217 geschlossen, wie es ein TLS-Server tut: Ist es einer, nehmen Sie rfc2217s://%1</translation>
    </message>
</context>
<context>
    <name>TRateSearch</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 Baud</translation>
    </message>
    <message>
        <source>%1 to %2 baud</source>
        <translation>%1 bis %2 Baud</translation>
    </message>
</context>
<context>
    <name>TStartOptions</name>
    <message>
        <source>Setup tool of the Tolvane band decoder.</source>
        <translation>Konfigurationsprogramm des Tolvane-Banddecoders.</translation>
    </message>
    <message>
        <source>Start a demo decoder on a pseudo-terminal and list its port.</source>
        <translation>Einen Demo-Decoder auf einem Pseudo-Terminal starten und seine Schnittstelle aufführen.</translation>
    </message>
    <message>
        <source>Show the tool in LANGUAGE (de, es, ja, en) or with the catalogue FILE.qm instead of the system&apos;s language; TOLVANE_LANG does the same.</source>
        <translation>Das Programm in LANGUAGE (de, es, ja, en) oder mit dem Katalog FILE.qm statt in der Sprache des Systems zeigen; TOLVANE_LANG bewirkt dasselbe.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
</source>
        <translation>Unerwartetes Argument: %1
</translation>
    </message>
    <message>
        <source>List PORT after the system&apos;s serial ports (repeatable): a port the system does not list, or a decoder on the network as rfc2217://HOST:PORT or tcp://HOST:PORT, or over TLS as rfc2217s://HOST:PORT or tcps://HOST:PORT (?ca=FILE&amp;cert=FILE&amp;key=FILE).</source>
        <translation>PORT nach den seriellen Schnittstellen des Systems aufführen (wiederholbar): eine Schnittstelle, die das System nicht aufführt, oder ein Decoder im Netzwerk als rfc2217://HOST:PORT oder tcp://HOST:PORT, oder über TLS als rfc2217s://HOST:PORT oder tcps://HOST:PORT (?ca=FILE&amp;cert=FILE&amp;key=FILE).</translation>
    </message>
</context>
<context>
    <name>TTlsChannel</name>
    <message>
        <source>the station&apos;s CA certificate</source>
        <translation>das CA-Zertifikat der Station</translation>
    </message>
    <message>
        <source>your certificate</source>
        <translation>Ihr Zertifikat</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>Ihr Schlüssel</translation>
    </message>
    <message>
        <source> (the default; name another with ?%1=FILE)</source>
        <translation> (die Vorgabe; eine andere mit ?%1=FILE nennen)</translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>may be read by others, so it is refused. Make it yours alone: chmod 600 %1</source>
        <translation>ist für andere lesbar und wird daher abgelehnt. Machen Sie ihn zu Ihrem allein: chmod 600 %1</translation>
    </message>
    <message>
        <source>holds no certificate in PEM form</source>
        <translation>enthält kein Zertifikat im PEM-Format</translation>
    </message>
    <message>
        <source>holds no unencrypted private key in PEM form (an encrypted key must be decrypted first: openssl pkey -in %1 -out NEWFILE)</source>
        <translation>enthält keinen unverschlüsselten privaten Schlüssel im PEM-Format (ein verschlüsselter Schlüssel muss erst entschlüsselt werden: openssl pkey -in %1 -out NEWFILE)</translation>
    </message>
    <message>
        <source>a plain RFC 2217 server: use rfc2217://%1</source>
        <translation>ein RFC-2217-Server ohne TLS: nehmen Sie rfc2217://%1</translation>
    </message>
    <message>
        <source>a plain server, not TLS: try rfc2217://%1 or tcp://%1</source>
        <translation>ein Server ohne TLS: versuchen Sie rfc2217://%1 oder tcp://%1</translation>
    </message>
    <message>
        <source>%1 greeted before any TLS handshake: it seems to be %2</source>
        <translation>%1 hat sich vor jedem TLS-Handshake gemeldet: es scheint %2 zu sein</translation>
    </message>
    <message>
        <source>%1 closed the connection during the TLS handshake</source>
        <translation>%1 hat die Verbindung während des TLS-Handshakes geschlossen</translation>
    </message>
    <message>
        <source>the TLS handshake with %1 failed: %2</source>
        <translation>der TLS-Handshake mit %1 ist gescheitert: %2</translation>
    </message>
    <message>
        <source>the station closed the connection right after the TLS handshake: its ser2net did not accept your certificate %1 (CN &quot;%2&quot;). On the station, that CN needs a folder %2/allowed_certs under the authdir of ser2net&apos;s connection, holding the station&apos;s CA or this certificate, and openssl rehash run on it.</source>
        <translation>die Station hat die Verbindung gleich nach dem TLS-Handshake geschlossen: ihr ser2net hat Ihr Zertifikat %1 (CN &quot;%2&quot;) nicht angenommen. Auf der Station braucht dieser CN einen Ordner %2/allowed_certs unter dem authdir der ser2net-Verbindung, der die CA der Station oder dieses Zertifikat enthält und auf dem openssl rehash gelaufen ist.</translation>
    </message>
    <message>
        <source>no TLS handshake with %1 within %2 s</source>
        <translation>kein TLS-Handshake mit %1 innerhalb von %2 s</translation>
    </message>
    <message>
        <source>the server&apos;s certificate (CN &quot;%1&quot;) is not signed by the station&apos;s CA %2: this is not the station&apos;s server, or ca= names another CA</source>
        <translation>das Zertifikat des Servers (CN &quot;%1&quot;) ist nicht von der CA der Station %2 signiert: das ist nicht der Server der Station, oder ca= nennt eine andere CA</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for %1, not for %2: connect by one of those names, or give the station a certificate for %2</source>
        <translation>das Zertifikat des Servers gilt für %1, nicht für %2: verbinden Sie sich über einen dieser Namen, oder geben Sie der Station ein Zertifikat für %2</translation>
    </message>
    <message>
        <source>the server&apos;s certificate expired on %1</source>
        <translation>das Zertifikat des Servers ist am %1 abgelaufen</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is valid only from %1 (is this computer&apos;s clock right?)</source>
        <translation>das Zertifikat des Servers gilt erst ab %1 (geht die Uhr dieses Computers richtig?)</translation>
    </message>
    <message>
        <source>no name at all</source>
        <translation>überhaupt keinen Namen</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Connected at </source>
        <extracomment>Joined to the rate and &quot; baud&quot;: &quot;Connected at 19200 baud&quot;.</extracomment>
        <translation>Verbunden mit </translation>
    </message>
    <message>
        <source> baud</source>
        <extracomment>After the rate: &quot;Connected at 19200 baud&quot;.</extracomment>
        <translation> Baud</translation>
    </message>
    <message>
        <source>No band data</source>
        <translation>Keine Banddaten</translation>
    </message>
    <message>
        <source>No Frequency</source>
        <translation>Keine Frequenz</translation>
    </message>
    <message>
        <source>Set radio configuration to factory defaults?</source>
        <translation>Funkgerätekonfiguration auf Werkseinstellungen setzen?</translation>
    </message>
    <message>
        <source>Reset antenna assignements to factory defaults?</source>
        <translation>Antennenzuordnung auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset Band Limits to factory defaults?</source>
        <translation>Bandgrenzen auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Radio setup set to defaults</source>
        <translation>Funkgerätekonfiguration auf Werkseinstellungen gesetzt</translation>
    </message>
    <message>
        <source>Antenna assignments set to defaults</source>
        <translation>Antennenzuordnung auf Werkseinstellungen gesetzt</translation>
    </message>
    <message>
        <source>Band limits set to defaults</source>
        <translation>Bandgrenzen auf Werkseinstellungen gesetzt</translation>
    </message>
    <message>
        <source>Disconected</source>
        <extracomment>The link lamp when no decoder answers (the English misspelling is the decoder tool&apos;s own).</extracomment>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>The link lamp during the rate search, followed by the rate&apos;s number counting down: &quot;Connecting...7&quot;.</extracomment>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Using </source>
        <extracomment>Above the port list, joined to the port&apos;s name: &quot;Using /dev/ttyUSB0&quot;.</extracomment>
        <translation>Verwende </translation>
    </message>
    <message>
        <source>Error closing COM port</source>
        <translation>Fehler beim Schließen der COM-Schnittstelle</translation>
    </message>
    <message>
        <source>Error opening </source>
        <extracomment>Joined to the port&apos;s name: &quot;Error opening /dev/ttyUSB0&quot;.</extracomment>
        <translation>Fehler beim Öffnen von </translation>
    </message>
    <message>
        <source>Antenna assignments updated</source>
        <translation>Antennenzuordnung aktualisiert</translation>
    </message>
    <message>
        <source>Radio configuration updated</source>
        <translation>Funkgerätekonfiguration aktualisiert</translation>
    </message>
    <message>
        <source>Band limit updated</source>
        <translation>Bandgrenze aktualisiert</translation>
    </message>
    <message>
        <source>Turn VFO knob to acquire Icom CI-V address</source>
        <translation>VFO-Knopf drehen, um die Icom-CI-V-Adresse zu ermitteln</translation>
    </message>
    <message>
        <source>Icom CI-V address set to </source>
        <extracomment>Joined to the address found: &quot;Icom CI-V address set to 94&quot;.</extracomment>
        <translation>Icom-CI-V-Adresse gesetzt auf </translation>
    </message>
    <message>
        <source>Tolvane Firmware Version:  </source>
        <extracomment>The status bar, joined to the version the decoder sends.</extracomment>
        <translation>Tolvane-Firmware-Version:  </translation>
    </message>
    <message>
        <source> KHz</source>
        <extracomment>The status bar, after the frequency: &quot;14074 KHz&quot;.</extracomment>
        <translation> kHz</translation>
    </message>
    <message>
        <source>Radio configuration received</source>
        <translation>Funkgerätekonfiguration empfangen</translation>
    </message>
    <message>
        <source>Icom CI-V address must be 2 characters (0-9, A-F)</source>
        <translation>Die Icom-CI-V-Adresse muss aus 2 Zeichen bestehen (0-9, A-F)</translation>
    </message>
    <message>
        <source>Antenna configuration received</source>
        <translation>Antennenzuordnung empfangen</translation>
    </message>
    <message>
        <source>Upper limit for </source>
        <extracomment>Joined to a band and &quot; received&quot;: &quot;Upper limit for 160M received&quot;.</extracomment>
        <translation>Obergrenze für </translation>
    </message>
    <message>
        <source> received</source>
        <extracomment>After &quot;Upper limit for &quot; and a band: &quot;Upper limit for 160M received&quot;.</extracomment>
        <translation> empfangen</translation>
    </message>
    <message>
        <source>Enter the upper limit as a whole number from 0 to 65535 (KHz)</source>
        <translation>Geben Sie die Obergrenze als ganze Zahl von 0 bis 65535 ein (kHz)</translation>
    </message>
    <message>
        <source>Connected (rate set at the remote end)</source>
        <translation>Verbunden (Baudrate an der Gegenstelle eingestellt)</translation>
    </message>
    <message>
        <source>The field shows the new limit after Load</source>
        <translation>Das Feld zeigt die neue Grenze nach „Laden“</translation>
    </message>
    <message>
        <source>The page shows the decoder&apos;s values after Load; Save before that writes the page&apos;s values back</source>
        <translation>Die Seite zeigt die Werte des Decoders nach „Laden“; „Speichern“ vorher schreibt die Werte der Seite zurück</translation>
    </message>
    <message>
        <source> (last known)</source>
        <translation> (zuletzt bekannt)</translation>
    </message>
    <message>
        <source>Add &amp;Network Port...</source>
        <translation>&amp;Netzwerkschnittstelle hinzufügen...</translation>
    </message>
    <message>
        <source>Lists a decoder on the network (RFC 2217 or raw TCP) after the ports</source>
        <translation>Führt einen Decoder im Netzwerk (RFC 2217 oder reines TCP) nach den Schnittstellen auf</translation>
    </message>
</context>
<context>
    <name>TfmConfirm</name>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TfmError</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfmGetFreq</name>
    <message>
        <source>Upper Band Limit</source>
        <translation>Obere Bandgrenze</translation>
    </message>
    <message>
        <source>Frequency (KHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Enter top limit for </source>
        <translation>Obergrenze eingeben für </translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Tolvane Decoder Setup v1.2</source>
        <translation>Tolvane Decoder Setup v1.2</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle Schnittstellen</translation>
    </message>
    <message>
        <source>Choose the decoder&apos;s serial port; Disable closes the port</source>
        <translation>Serielle Schnittstelle des Decoders wählen; Trennen schließt die Schnittstelle</translation>
    </message>
    <message>
        <source>&amp;Close App</source>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>Radio Setup</source>
        <translation>Funkgerätekonfiguration</translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation>&amp;Nummer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>C&amp;I-V</source>
        <translation>C&amp;I-V</translation>
    </message>
    <message>
        <source>CI-V</source>
        <translation>CI-V</translation>
    </message>
    <message>
        <source>Icom CI-V address, two hex digits; enter FF for auto-detect</source>
        <translation>Icom-CI-V-Adresse, zwei Hex-Ziffern; FF für automatische Erkennung eingeben</translation>
    </message>
    <message>
        <source>Enter FF for</source>
        <translation>FF eingeben für</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>automatische Erkennung</translation>
    </message>
    <message>
        <source>Ba&amp;ud</source>
        <translation>Ba&amp;ud</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Au&amp;x RS-232</source>
        <translation>Au&amp;x RS-232</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>Aux RS-232</translation>
    </message>
    <message>
        <source>S&amp;witch #</source>
        <translation>Ums&amp;chalter Nr.</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>Umschalter Nr.</translation>
    </message>
    <message>
        <source>Radio &amp;Polling</source>
        <translation>Funkgerät &amp;abfragen</translation>
    </message>
    <message>
        <source>Radio Ti&amp;meout</source>
        <translation>&amp;Zeitlimit Funkgerät</translation>
    </message>
    <message>
        <source>Tar&amp;get</source>
        <translation>&amp;Ziel</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Werkseinstellungen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Antennas</source>
        <translation>&amp;Antennen</translation>
    </message>
    <message>
        <source>Default Antennas</source>
        <translation>Standardantennen</translation>
    </message>
    <message>
        <source>&amp;160:</source>
        <translation>&amp;160:</translation>
    </message>
    <message>
        <source>Antenna for 160M</source>
        <translation>Antenne für 160M</translation>
    </message>
    <message>
        <source>&amp;80:</source>
        <translation>&amp;80:</translation>
    </message>
    <message>
        <source>Antenna for 80M</source>
        <translation>Antenne für 80M</translation>
    </message>
    <message>
        <source>&amp;75:</source>
        <translation>&amp;75:</translation>
    </message>
    <message>
        <source>Antenna for 75M</source>
        <translation>Antenne für 75M</translation>
    </message>
    <message>
        <source>6&amp;0:</source>
        <translation>6&amp;0:</translation>
    </message>
    <message>
        <source>Antenna for 60M</source>
        <translation>Antenne für 60M</translation>
    </message>
    <message>
        <source>&amp;40:</source>
        <translation>&amp;40:</translation>
    </message>
    <message>
        <source>Antenna for 40M</source>
        <translation>Antenne für 40M</translation>
    </message>
    <message>
        <source>&amp;30:</source>
        <translation>&amp;30:</translation>
    </message>
    <message>
        <source>Antenna for 30M</source>
        <translation>Antenne für 30M</translation>
    </message>
    <message>
        <source>&amp;20:</source>
        <translation>&amp;20:</translation>
    </message>
    <message>
        <source>Antenna for 20M</source>
        <translation>Antenne für 20M</translation>
    </message>
    <message>
        <source>17:</source>
        <translation>17:</translation>
    </message>
    <message>
        <source>Antenna for 17M</source>
        <translation>Antenne für 17M</translation>
    </message>
    <message>
        <source>1&amp;5:</source>
        <translation>1&amp;5:</translation>
    </message>
    <message>
        <source>Antenna for 15M</source>
        <translation>Antenne für 15M</translation>
    </message>
    <message>
        <source>12:</source>
        <translation>12:</translation>
    </message>
    <message>
        <source>Antenna for 12M</source>
        <translation>Antenne für 12M</translation>
    </message>
    <message>
        <source>10:</source>
        <translation>10:</translation>
    </message>
    <message>
        <source>Antenna for 10M</source>
        <translation>Antenne für 10M</translation>
    </message>
    <message>
        <source>&amp;6:</source>
        <translation>&amp;6:</translation>
    </message>
    <message>
        <source>Antenna for 6M</source>
        <translation>Antenne für 6M</translation>
    </message>
    <message>
        <source>&amp;Band Limits</source>
        <translation>&amp;Bandgrenzen</translation>
    </message>
    <message>
        <source>Band Limits</source>
        <translation>Bandgrenzen</translation>
    </message>
    <message>
        <source>Upper frequency limit for each band (KHz)</source>
        <translation>Obere Frequenzgrenze je Band (kHz)</translation>
    </message>
    <message>
        <source>Lower limit  is upper limit of the next lower band</source>
        <translation>Die Untergrenze ist die Obergrenze des nächstniedrigeren Bandes</translation>
    </message>
    <message>
        <source>Upper limit for 160M in KHz</source>
        <translation>Obergrenze für 160M in kHz</translation>
    </message>
    <message>
        <source>Press Enter or click to change</source>
        <translation>Zum Ändern Eingabetaste drücken oder klicken</translation>
    </message>
    <message>
        <source>Upper limit for 80M in KHz</source>
        <translation>Obergrenze für 80M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 75M in KHz</source>
        <translation>Obergrenze für 75M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 60M in KHz</source>
        <translation>Obergrenze für 60M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 40M in KHz</source>
        <translation>Obergrenze für 40M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 30M in KHz</source>
        <translation>Obergrenze für 30M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 20M in KHz</source>
        <translation>Obergrenze für 20M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 17M in KHz</source>
        <translation>Obergrenze für 17M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 15M in KHz</source>
        <translation>Obergrenze für 15M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 12M in KHz</source>
        <translation>Obergrenze für 12M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 10M in KHz</source>
        <translation>Obergrenze für 10M in kHz</translation>
    </message>
    <message>
        <source>Upper limit for 6M in KHz</source>
        <translation>Obergrenze für 6M in kHz</translation>
    </message>
    <message>
        <source>Set to &amp;Defaults</source>
        <translation>Auf &amp;Werkseinstellungen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>MsgMemo</source>
        <translation>MsgMemo</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>the radio setup</source>
        <translation>die Funkgerätekonfiguration</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>Antennen</translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation>1 Bandgrenze</translation>
    </message>
    <message>
        <source>%1 band limits</source>
        <translation>%1 Bandgrenzen</translation>
    </message>
    <message>
        <source>Serial port in use</source>
        <translation>Verwendete serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen:</translation>
    </message>
    <message>
        <source>Port %1 lost</source>
        <translation>Schnittstelle %1 verloren</translation>
    </message>
    <message>
        <source>Waiting for </source>
        <translation>Warte auf </translation>
    </message>
    <message>
        <source>Port %1 back</source>
        <translation>Schnittstelle %1 wieder da</translation>
    </message>
    <message>
        <source>The decoder must be connected first: choose its port under Connection and wait until the lamp says Connected.</source>
        <translation>Der Decoder muss zuerst verbunden sein: wählen Sie seine Schnittstelle unter Verbindung und warten Sie, bis die Anzeige Verbunden meldet.</translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation>Decoder wird gelesen</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Save Setup to File...</source>
        <translation>Konfiguration in Datei &amp;speichern...</translation>
    </message>
    <message>
        <source>Reads the whole setup from the decoder and saves it to a file</source>
        <translation>Liest die ganze Konfiguration aus dem Decoder und speichert sie in einer Datei</translation>
    </message>
    <message>
        <source>&amp;Restore Setup from File...</source>
        <translation>Konfiguration aus Datei &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Writes a setup file to the decoder after showing what will change</source>
        <translation>Schreibt eine Konfigurationsdatei in den Decoder, nachdem gezeigt wurde, was sich ändert</translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>Shows the settings that differ between the decoder and a file</source>
        <translation>Zeigt die Einstellungen, die zwischen Decoder und Datei abweichen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Closes the tool</source>
        <translation>Schließt das Programm</translation>
    </message>
    <message>
        <source>Setup not saved to %1: </source>
        <translation>Konfiguration nicht in %1 gespeichert: </translation>
    </message>
    <message>
        <source>Setup not saved: </source>
        <translation>Konfiguration nicht gespeichert: </translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation>Konfiguration gespeichert in </translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Not compared: </source>
        <translation>Nicht verglichen: </translation>
    </message>
    <message>
        <source>Not compared with %1: </source>
        <translation>Nicht mit %1 verglichen: </translation>
    </message>
    <message>
        <source>no differences</source>
        <translation>keine Unterschiede</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <translation>
            <numerusform>%n Unterschied</numerusform>
            <numerusform>%n Unterschiede</numerusform>
        </translation>
    </message>
    <message>
        <source>Compared with %1: %2</source>
        <translation>Mit %1 verglichen: %2</translation>
    </message>
    <message>
        <source>Restore Setup from File</source>
        <translation>Konfiguration aus Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing restored: </source>
        <translation>Nichts wiederhergestellt: </translation>
    </message>
    <message>
        <source>Nothing restored from %1: </source>
        <translation>Nichts aus %1 wiederhergestellt: </translation>
    </message>
    <message>
        <source>Nothing restored from %1: cancelled</source>
        <translation>Nichts aus %1 wiederhergestellt: abgebrochen</translation>
    </message>
    <message>
        <source>Restore from %1</source>
        <translation>Wiederherstellen aus %1</translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation>Wiederhergestellt aus %1: %2</translation>
    </message>
    <message>
        <source> at </source>
        <translation> mit </translation>
    </message>
    <message>
        <source>No decoder answered on %1 as radio %2%3. Check that this is the decoder&apos;s port, that its cable is plugged in and the decoder has power, and that the Radio page&apos;s Number is the decoder&apos;s radio number.</source>
        <translation>Kein Decoder hat an %1 als Funkgerät %2%3 geantwortet. Prüfen Sie, ob dies die Schnittstelle des Decoders ist, ob sein Kabel eingesteckt ist und der Decoder Strom hat, und ob die Nummer auf der Seite Funkgerät die Funkgerät-Nr. des Decoders ist.</translation>
    </message>
    <message>
        <source>Demo decoder (%1)</source>
        <translation>Demo-Decoder (%1)</translation>
    </message>
    <message>
        <source>Choose the demo decoder in the Connection list to connect</source>
        <translation>Wählen Sie den Demo-Decoder in der Verbindungsliste, um zu verbinden</translation>
    </message>
    <message>
        <source>Demo (%1)</source>
        <translation>Demo (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Getting started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>The keys of the main window:</source>
        <translation>Die Tasten des Hauptfensters:</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Four steps to the decoder&apos;s setup:</source>
        <translation>Vier Schritte zur Konfiguration des Decoders:</translation>
    </message>
    <message>
        <source>About Tolvane Decoder Setup</source>
        <translation>Über Tolvane Decoder Setup</translation>
    </message>
    <message>
        <source>What this tool is:</source>
        <translation>Was dieses Programm ist:</translation>
    </message>
    <message>
        <source>%1 (not read yet)</source>
        <translation>%1 (noch nicht gelesen)</translation>
    </message>
    <message>
        <source>The decoder already holds every setting of %1; nothing written</source>
        <translation>Der Decoder enthält schon jede Einstellung aus %1; nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>TfmNetPort</name>
    <message>
        <source>Add Network Port</source>
        <translation>Netzwerkschnittstelle hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Network port:</source>
        <translation>&amp;Netzwerkschnittstelle:</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT</source>
        <translation>rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>Enter %1.</source>
        <comment>%1 lists the forms of a network port&apos;s name</comment>
        <translation>Geben Sie %1 ein.</translation>
    </message>
</context>
<context>
    <name>TfmNotifier</name>
    <message>
        <source>Notification</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfmSetupChanges</name>
    <message>
        <source>Compare with File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore Setup</source>
        <translation>Konfiguration wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder?
%n of the decoder&apos;s settings will change:</source>
        <translation>
            <numerusform>%1 aus %2 in den Decoder schreiben?
%n Einstellung des Decoders ändert sich:</numerusform>
            <numerusform>%1 aus %2 in den Decoder schreiben?
%n Einstellungen des Decoders ändern sich:</numerusform>
        </translation>
    </message>
    <message>
        <source>The decoder holds every setting of %1.</source>
        <translation>Der Decoder enthält jede Einstellung aus %1.</translation>
    </message>
    <message>
        <source>1 setting of %1 differs from the decoder&apos;s:</source>
        <translation>1 Einstellung aus %1 weicht vom Decoder ab:</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 differ from the decoder&apos;s:</source>
        <translation>
            <numerusform>%n Einstellung aus %1 weicht vom Decoder ab:</numerusform>
            <numerusform>%n Einstellungen aus %1 weichen vom Decoder ab:</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Demo decoder not started: </source>
        <translation>Demo-Decoder nicht gestartet: </translation>
    </message>
    <message>
        <source>an option was not understood; &quot;tolvane-setup --help&quot; lists them</source>
        <translation>eine Option wurde nicht verstanden; &quot;tolvane-setup --help&quot; listet sie auf</translation>
    </message>
</context>
</TS>
