<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Catalogue</name>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>list the serial ports, with what the system knows of each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>find the link rate and print it and the firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the whole setup (--json: as a setup file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save the whole setup to FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write FILE&apos;s setup to the decoder, after asking (--yes: without)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the settings that differ from FILE; exit 1 when any do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change one thing, read it back and confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factory values of one group, after asking (--yes: without)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one line per change of band or frequency, until Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tolvane-cli COMMAND [options] [arguments]
Reads and changes the setup of a Tolvane band decoder from the command line.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&quot;tolvane-cli COMMAND --help&quot; tells more. Exit codes: 0 done; 1 the decoder did not answer,
refused, or differs (diff); 2 bad usage or a bad file; 3 the port could not be opened;
130 interrupted by Ctrl+C (SIGINT), 143 by SIGTERM: a question or a wait ends at once,
a write after the step under way (a second signal: at once), and the messages say what was written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang LANGUAGE, with any command, speaks LANGUAGE (de, es, ja, en) or uses the catalogue FILE.qm;
TOLVANE_LANG does the same.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder&apos;s port, named as the window lists it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this link rate instead of searching (1200 to 57600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address radio N, 1 to 4 (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up when the decoder has not answered for S seconds (default 15).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No progress on standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the setup file&apos;s JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --port PORT (&quot;tolvane-cli ports&quot; lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rate &quot;%1&quot;: allowed are 1200, 2400, 4800, 9600, 19200, 38400, 57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--radio &quot;%1&quot;: allowed are 1 to 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--timeout &quot;%1&quot;: allowed is a whole number of seconds from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset takes one of radio, antennas, limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set %1 takes a band and a value: set %1 20M %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band &quot;%1&quot;: allowed are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: allowed is a whole number from 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit in kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set radio takes KEY=VALUE pairs, e.g. set radio type=Icom civ=94</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: write KEY=VALUE, e.g. rate=19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set takes antenna, limit or radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted: the write under way ends first; interrupt again to stop at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antenna %1, limit %2 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decoder %1, file %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port went away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying %1 bit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted before a decoder answered on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no decoder answered on %1 as radio %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted while reading the decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder (%n settings change)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted; nothing restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antenna %1 set to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit %1 set to %2 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio setup written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted; nothing reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset interrupted: sent, not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder did not confirm the reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecoderSetup</name>
    <message>
        <source>radio number %1: allowed are 1 to 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio type %1: allowed are 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio rate %1: allowed are 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aux output %1: allowed are 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch %1: allowed are %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target %1: allowed are 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n band limits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>&quot;%1&quot; is not a network port: %2. Expected %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;[&quot; of the IPv6 address is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port number is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it starts with neither rfc2217:// nor tcp://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT or tcp://HOST:PORT, for example rfc2217://192.168.1.20:7001 or rfc2217://[::1]:7001</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>%1 is no longer present: it was unplugged or renamed since the list was drawn. Plug it in again, or choose another port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: your user may not open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, then choose the port again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: only %1 may open %2. Ask the computer&apos;s administrator to give the serial ports to a group you can join.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: your user joined the group %1, which may open %2, after this login began. Log out and in again (or restart the computer): the new group counts from the next login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: only members of the group %1 may open %2. Join the group with the command below, then log out and in again (a new group counts from the next login):
sudo usermod -aG %1 $USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, but the program that made it (process %3) has ended. Remove the lock file with the command below, then choose the port again:
%4rm %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program (a terminal program, a modem or GPS service, or another copy of this tool)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program: %1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, then choose the port again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: Windows does not let your user open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program (Windows gives a serial port to one program at a time). Close that program, then choose the port again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortLister</name>
    <message>
        <source>serial </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key; allowed are %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are true and false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be an object with the keys %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing; the radio section needs all of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF (FF lets the decoder find the address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be an object with one antenna for each of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing; the decoder takes all twelve antennas at once, so the section needs every band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be an object of band names (%1) and limits in kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a setup file: JSON error at line %2, column %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a setup file: it must be one JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>appears more than once; each key may appear once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing; a setup file holds &quot;format&quot;: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing; this tool reads version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is newer than this tool reads (version %2); use a newer tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds none of &quot;radio&quot;, &quot;antennas&quot; and &quot;limits_khz&quot; with a value: nothing to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot read: it is %2, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: reading interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a setup file: larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file; choose a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit %1 (kHz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupOperations</name>
    <message>
        <source>%1: decoder %2, file %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 interrupted; %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; not verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, but not verified: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> not verified: the decoder holds other values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n more lines in the message log</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a spoken list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <comment>before the last item of a spoken list</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAppFileDialogs</name>
    <message>
        <source>Decoder setups (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Setup to File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComm</name>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDecoderSession</name>
    <message>
        <source>radio setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; sent, not confirmed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; not written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder did not send its %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the read stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDemoEmulator</name>
    <message>
        <source>The decoder emulator %1 is missing or cannot be run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder emulator did not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder emulator named no port within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder emulator ended at once: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNetworkPort</name>
    <message>
        <source>connection refused by {endpoint}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host not found: {host}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{endpoint} closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network unreachable on the way to {endpoint}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not allowed to connect to {endpoint}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from %1 within %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no RFC 2217 answer from %1 within %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refused RFC 2217 port control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStartOptions</name>
    <message>
        <source>Setup tool of the Tolvane band decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List PORT after the system&apos;s serial ports (repeatable): a port the system does not list, or a decoder on the network as rfc2217://HOST:PORT or tcp://HOST:PORT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a demo decoder on a pseudo-terminal and list its port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the tool in LANGUAGE (de, es, ja, en) or with the catalogue FILE.qm instead of the system&apos;s language; TOLVANE_LANG does the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Connected at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No band data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set radio configuration to factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset antenna assignements to factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Band Limits to factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio setup set to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna assignments set to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band limits set to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna assignments updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio configuration updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band limit updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn VFO knob to acquire Icom CI-V address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icom CI-V address set to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane Firmware Version:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio configuration received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icom CI-V address must be 2 characters (0-9, A-F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna configuration received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the upper limit as a whole number from 0 to 65535 (KHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected (rate set at the remote end)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Network Port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists a decoder on the network (RFC 2217 or raw TCP) after the ports</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmConfirm</name>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmError</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmGetFreq</name>
    <message>
        <source>Upper Band Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (KHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter top limit for </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Tolvane Decoder Setup v1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the decoder&apos;s serial port; Disable closes the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;I-V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CI-V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icom CI-V address, two hex digits; enter FF for auto-detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter FF for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ba&amp;ud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au&amp;x RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;witch #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio &amp;Polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Ti&amp;meout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tar&amp;get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;160:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 160M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;80:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 80M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;75:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 75M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;60:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 60M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;40:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 40M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;30:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 30M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;20:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 20M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 17M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 15M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 12M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 10M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna for 6M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Band Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper frequency limit for each band (KHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower limit  is upper limit of the next lower band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 160M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter or click to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 80M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 75M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 60M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 40M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 30M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 20M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 17M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 15M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 12M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 10M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit for 6M in KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to &amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MsgMemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 band limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder must be connected first: choose its port under Connection and wait until the lamp says Connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Setup to File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the whole setup from the decoder and saves it to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Setup from File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a setup file to the decoder after showing what will change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the settings that differ between the decoder and a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup not saved to %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not compared: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not compared with %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Compared with %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Setup from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing restored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing restored from %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing restored from %1: cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmNetPort</name>
    <message>
        <source>Add Network Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Network port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter %1.</source>
        <comment>%1 lists the forms of a network port&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmNotifier</name>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSetupChanges</name>
    <message>
        <source>Compare with File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder?
%n of the decoder&apos;s settings will change:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The decoder holds every setting of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 setting of %1 differs from the decoder&apos;s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 differ from the decoder&apos;s:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Demo decoder not started: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
