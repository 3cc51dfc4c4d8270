<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Catalogue</name>
    <message>
        <source>Undefined</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Radio 1</source>
        <translation>Radio 1</translation>
    </message>
    <message>
        <source>Radio 2</source>
        <translation>Radio 2</translation>
    </message>
    <message>
        <source>Radio 3</source>
        <translation>Radio 3</translation>
    </message>
    <message>
        <source>Radio 4</source>
        <translation>Radio 4</translation>
    </message>
    <message>
        <source>Band Data</source>
        <translation>Datos de banda</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>PC App</source>
        <translation>Aplicación PC</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Conmutador</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>list the serial ports, with what the system knows of each</source>
        <translation>lista los puertos serie, con lo que el sistema sabe de cada uno</translation>
    </message>
    <message>
        <source>find the link rate and print it and the firmware version</source>
        <translation>busca la velocidad del enlace y muestra esta y la versión del firmware</translation>
    </message>
    <message>
        <source>print the whole setup (--json: as a setup file)</source>
        <translation>muestra toda la configuración (--json: como archivo de configuración)</translation>
    </message>
    <message>
        <source>save the whole setup to FILE</source>
        <translation>guarda toda la configuración en FILE</translation>
    </message>
    <message>
        <source>write FILE&apos;s setup to the decoder, after asking (--yes: without)</source>
        <translation>escribe la configuración de FILE en el decodificador, tras preguntar (--yes: sin preguntar)</translation>
    </message>
    <message>
        <source>print the settings that differ from FILE; exit 1 when any do</source>
        <translation>muestra los ajustes que difieren de FILE; sale con 1 si hay alguno</translation>
    </message>
    <message>
        <source>change one thing, read it back and confirm</source>
        <translation>cambia un ajuste, lo vuelve a leer y lo confirma</translation>
    </message>
    <message>
        <source>factory values of one group, after asking (--yes: without)</source>
        <translation>valores de fábrica de un grupo, tras preguntar (--yes: sin preguntar)</translation>
    </message>
    <message>
        <source>one line per change of band or frequency, until Ctrl+C</source>
        <translation>una línea por cada cambio de banda o frecuencia, hasta Ctrl+C</translation>
    </message>
    <message>
        <source>Usage: tolvane-cli COMMAND [options] [arguments]
Reads and changes the setup of a Tolvane band decoder from the command line.

Commands:
</source>
        <translation>Uso: tolvane-cli COMMAND [opciones] [argumentos]
Lee y cambia la configuración de un decodificador de banda Tolvane desde la línea de órdenes.

Órdenes:
</translation>
    </message>
    <message>
        <source>--lang LANGUAGE, with any command, speaks LANGUAGE (de, es, ja, en) or uses the catalogue FILE.qm;
TOLVANE_LANG does the same.
</source>
        <translation>--lang LANGUAGE, con cualquier orden, habla LANGUAGE (de, es, ja, en) o usa el catálogo FILE.qm;
TOLVANE_LANG hace lo mismo.
</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>orden desconocida &quot;%1&quot;; las órdenes son %2</translation>
    </message>
    <message>
        <source>This text.</source>
        <translation>Este texto.</translation>
    </message>
    <message>
        <source>The decoder&apos;s port, named as the window lists it.</source>
        <translation>El puerto del decodificador, con el nombre que muestra la ventana.</translation>
    </message>
    <message>
        <source>Use this link rate instead of searching (1200 to 57600).</source>
        <translation>Usar esta velocidad de enlace en lugar de buscarla (1200 a 57600).</translation>
    </message>
    <message>
        <source>Address radio N, 1 to 4 (default 1).</source>
        <translation>Dirigirse a la radio N, de 1 a 4 (por defecto 1).</translation>
    </message>
    <message>
        <source>Give up when the decoder has not answered for S seconds (default 15).</source>
        <translation>Desistir si el decodificador no ha respondido en S segundos (por defecto 15).</translation>
    </message>
    <message>
        <source>No progress on standard error.</source>
        <translation>Sin progreso en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Print the setup file&apos;s JSON.</source>
        <translation>Mostrar el JSON del archivo de configuración.</translation>
    </message>
    <message>
        <source>Do not ask.</source>
        <translation>No preguntar.</translation>
    </message>
    <message>
        <source>%1 needs --port PORT (&quot;tolvane-cli ports&quot; lists them)</source>
        <translation>%1 necesita --port PORT (&quot;tolvane-cli ports&quot; los lista)</translation>
    </message>
    <message>
        <source>--rate &quot;%1&quot;: allowed are 1200, 2400, 4800, 9600, 19200, 38400, 57600</source>
        <translation>--rate &quot;%1&quot;: se admiten 1200, 2400, 4800, 9600, 19200, 38400, 57600</translation>
    </message>
    <message>
        <source>--radio &quot;%1&quot;: allowed are 1 to 4</source>
        <translation>--radio &quot;%1&quot;: se admite de 1 a 4</translation>
    </message>
    <message>
        <source>--timeout &quot;%1&quot;: allowed is a whole number of seconds from 1 to %2</source>
        <translation>--timeout &quot;%1&quot;: se admite un número entero de segundos de 1 a %2</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 espera un FILE</translation>
    </message>
    <message>
        <source>reset takes one of radio, antennas, limits</source>
        <translation>reset espera uno de radio, antennas, limits</translation>
    </message>
    <message>
        <source>set %1 takes a band and a value: set %1 20M %2</source>
        <translation>set %1 espera una banda y un valor: set %1 20M %2</translation>
    </message>
    <message>
        <source>band &quot;%1&quot;: allowed are %2</source>
        <translation>banda &quot;%1&quot;: se admiten %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: allowed is a whole number from 0 to %3</source>
        <translation>%1 &quot;%2&quot;: se admite un número entero de 0 a %3</translation>
    </message>
    <message>
        <source>antenna</source>
        <translation>antena</translation>
    </message>
    <message>
        <source>limit in kHz</source>
        <translation>límite en kHz</translation>
    </message>
    <message>
        <source>set radio takes KEY=VALUE pairs, e.g. set radio type=Icom civ=94</source>
        <translation>set radio espera pares KEY=VALUE, p. ej. set radio type=Icom civ=94</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: write KEY=VALUE, e.g. rate=19200</source>
        <translation>&quot;%1&quot;: escriba KEY=VALUE, p. ej. rate=19200</translation>
    </message>
    <message>
        <source>set takes antenna, limit or radio</source>
        <translation>set espera antenna, limit o radio</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>Interrupted: the write under way ends first; interrupt again to stop at once</source>
        <translation>Interrumpido: primero termina la escritura en curso; interrumpa de nuevo para parar en el acto</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation>Número de radio</translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation>Tipo de radio</translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation>Velocidad de la radio</translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation>Dirección CI-V</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Sondeo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>RS-232 aux.</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>Conmutador n.º</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Band </source>
        <extracomment>A row of &quot;show&quot;, joined to a band: &quot;Band 160M&quot;.</extracomment>
        <translation>Banda </translation>
    </message>
    <message>
        <source>antenna %1, limit %2 kHz</source>
        <translation>antena %1, límite %2 kHz</translation>
    </message>
    <message>
        <source>decoder %1, file %2
</source>
        <translation>decodificador %1, archivo %2
</translation>
    </message>
    <message>
        <source>cannot open %1
</source>
        <translation>no se puede abrir %1
</translation>
    </message>
    <message>
        <source>The port went away.</source>
        <translation>El puerto ha desaparecido.</translation>
    </message>
    <message>
        <source>Trying %1 bit/s</source>
        <translation>Probando %1 bit/s</translation>
    </message>
    <message>
        <source>interrupted before a decoder answered on %1</source>
        <translation>interrumpido antes de que respondiera un decodificador en %1</translation>
    </message>
    <message>
        <source>no decoder answered on %1 as radio %2</source>
        <translation>ningún decodificador respondió en %1 como radio %2</translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation>Leyendo el decodificador</translation>
    </message>
    <message>
        <source>Writing the %1</source>
        <translation>Escribiendo: %1</translation>
    </message>
    <message>
        <source>interrupted while reading the decoder</source>
        <translation>interrumpido mientras se leía el decodificador</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation>Configuración guardada en </translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder (%n settings change)?</source>
        <translation>
            <numerusform>¿Escribir %1 de %2 en el decodificador (cambia %n ajuste)?</numerusform>
            <numerusform>¿Escribir %1 de %2 en el decodificador (cambian %n ajustes)?</numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted; nothing restored</source>
        <translation>interrumpido; no se restauró nada</translation>
    </message>
    <message>
        <source>nothing restored</source>
        <translation>no se restauró nada</translation>
    </message>
    <message>
        <source>restore from %1</source>
        <translation>restauración desde %1</translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation>Restaurado desde %1: %2</translation>
    </message>
    <message>
        <source>antenna %1 set to %2</source>
        <translation>antena de %1 puesta a %2</translation>
    </message>
    <message>
        <source>limit %1 set to %2 kHz</source>
        <translation>límite de %1 puesto a %2 kHz</translation>
    </message>
    <message>
        <source>radio setup written</source>
        <translation>configuración de radio escrita</translation>
    </message>
    <message>
        <source>interrupted; nothing reset</source>
        <translation>interrumpido; no se restableció nada</translation>
    </message>
    <message>
        <source>nothing reset</source>
        <translation>no se restableció nada</translation>
    </message>
    <message>
        <source>reset interrupted: sent, not confirmed</source>
        <translation>restablecimiento interrumpido: enviado, no confirmado</translation>
    </message>
    <message>
        <source>the decoder did not confirm the reset</source>
        <translation>el decodificador no confirmó el restablecimiento</translation>
    </message>
    <message>
        <source> kHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>the decoder stopped answering</source>
        <translation>el decodificador dejó de responder</translation>
    </message>
    <message>
        <source>Take each record of the setup from one clean read instead of two that agree (for a line known to be free of noise).</source>
        <translation>Tomar cada parte de la configuración de una sola lectura limpia en lugar de dos que coincidan (para una línea que se sabe libre de ruido).</translation>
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
&quot;tolvane-cli ORDEN --help&quot; dice más. Códigos de salida: 0 hecho; 1 el decodificador no respondió,
rechazó o difiere (diff); 2 uso incorrecto o archivo erróneo; 3 no se pudo abrir el puerto;
130 interrumpido con Ctrl+C (SIGINT), 143 con SIGTERM. Una señal termina una pregunta o una espera
al instante; una escritura en curso aún termina (una segunda señal termina también esa espera), y los
mensajes dicen qué se escribió.
</translation>
    </message>
    <message>
        <source>129 by SIGHUP (the terminal closed), as SIGTERM; 1 also when standard output or error
cannot be written. &quot;tolvane-cli --version&quot; prints the version.
</source>
        <translation>129 con SIGHUP (se cerró el terminal), como SIGTERM; 1 también cuando no se puede escribir en la salida
estándar o de errores. &quot;tolvane-cli --version&quot; muestra la versión.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice; give each key once</source>
        <translation>&quot;%1&quot; aparece dos veces; dé cada clave una sola vez</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: allowed are %3</source>
        <translation>%1 &quot;%2&quot;: se admite %3</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>falta una orden</translation>
    </message>
    <message>
        <source>Write every setting of FILE even when the decoder already holds them all.</source>
        <translation>Escribir todos los ajustes de ARCHIVO aunque el decodificador ya los tenga todos.</translation>
    </message>
    <message>
        <source>Usage: tolvane-cli %1 [options] %2</source>
        <translation>Uso: tolvane-cli %1 [opciones] %2</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1: el nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>%1 before any answer: the server may be busy with another client, or the address may not be reachable from here</source>
        <translation>%1 antes de cualquier respuesta: puede que el servidor esté ocupado con otro cliente, o que la dirección no sea alcanzable desde aquí</translation>
    </message>
    <message>
        <source>The decoder already holds every setting of %1; nothing written</source>
        <translation>El decodificador ya tiene todos los ajustes de %1; no se escribió nada</translation>
    </message>
    <message>
        <source>Port %1 lost; waiting for it</source>
        <translation>Puerto %1 perdido; esperándolo</translation>
    </message>
    <message>
        <source>Port %1 back</source>
        <translation>Puerto %1 de vuelta</translation>
    </message>
</context>
<context>
    <name>DecoderSetup</name>
    <message>
        <source>radio number %1: allowed are 1 to 4</source>
        <translation>número de radio %1: se admite de 1 a 4</translation>
    </message>
    <message>
        <source>radio type %1: allowed are 0 to %2</source>
        <translation>tipo de radio %1: se admite de 0 a %2</translation>
    </message>
    <message>
        <source>radio rate %1: allowed are 0 to %2</source>
        <translation>velocidad de la radio %1: se admite de 0 a %2</translation>
    </message>
    <message>
        <source>aux output %1: allowed are 0 to %2</source>
        <translation>salida auxiliar %1: se admite de 0 a %2</translation>
    </message>
    <message>
        <source>switch %1: allowed are %2 to %3</source>
        <translation>conmutador %1: se admite de %2 a %3</translation>
    </message>
    <message>
        <source>target %1: allowed are 0 to %2</source>
        <translation>destino %1: se admite de 0 a %2</translation>
    </message>
    <message>
        <source>radio setup</source>
        <translation>configuración de radio</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>antenas</translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation>1 límite de banda</translation>
    </message>
    <message numerus="yes">
        <source>%n band limits</source>
        <translation>
            <numerusform>%n límite de banda</numerusform>
            <numerusform>%n límites de banda</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Up and Down, Home and End in the Connection list: move the highlight</source>
        <translation>Arriba y Abajo, Inicio y Fin en la lista Conexión: mover el resaltado</translation>
    </message>
    <message>
        <source>Enter or Space in the Connection list: connect to the highlighted port (&quot;Disable&quot; closes the port)</source>
        <translation>Intro o Espacio en la lista Conexión: conectar con el puerto resaltado (&quot;Desconectar&quot; cierra el puerto)</translation>
    </message>
    <message>
        <source>Menu key or Shift+F10 in the Connection list: add a network port</source>
        <translation>Tecla de menú o Mayús+F10 en la lista Conexión: añadir un puerto de red</translation>
    </message>
    <message>
        <source>Ctrl+PageDown or Ctrl+Tab: next page</source>
        <translation>Ctrl+Av Pág o Ctrl+Tab: página siguiente</translation>
    </message>
    <message>
        <source>Ctrl+PageUp or Ctrl+Shift+Tab: previous page</source>
        <translation>Ctrl+Re Pág o Ctrl+Mayús+Tab: página anterior</translation>
    </message>
    <message>
        <source>Alt with an underlined letter or digit: go to that field or press that button</source>
        <translation>Alt con una letra o cifra subrayada: ir a ese campo o pulsar ese botón</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: next and previous field</source>
        <translation>Tab y Mayús+Tab: campo siguiente y anterior</translation>
    </message>
    <message>
        <source>Enter on the Antennas page: Save</source>
        <translation>Intro en la página Antenas: Guardar</translation>
    </message>
    <message>
        <source>Enter or Space on a band limit: enter its upper limit</source>
        <translation>Intro o Espacio en un límite de banda: introducir su límite superior</translation>
    </message>
    <message>
        <source>Arrow keys in Target: the next or previous target</source>
        <translation>Flechas en Destino: el destino siguiente o anterior</translation>
    </message>
    <message>
        <source>Ctrl+S: Save Setup to File</source>
        <translation>Ctrl+S: Guardar configuración en archivo</translation>
    </message>
    <message>
        <source>Ctrl+O: Restore Setup from File</source>
        <translation>Ctrl+O: Restaurar configuración desde archivo</translation>
    </message>
    <message>
        <source>Ctrl+D: Compare with File</source>
        <translation>Ctrl+D: Comparar con archivo</translation>
    </message>
    <message>
        <source>Ctrl+Q: Quit</source>
        <translation>Ctrl+Q: Salir</translation>
    </message>
    <message>
        <source>F1: Getting started</source>
        <translation>F1: Primeros pasos</translation>
    </message>
    <message>
        <source>Alt+F: the File menu; Alt+H: the Help menu</source>
        <translation>Alt+A: el menú Archivo; Alt+U: el menú Ayuda</translation>
    </message>
    <message>
        <source>Escape: close a window like this one</source>
        <translation>Escape: cerrar una ventana como esta</translation>
    </message>
    <message>
        <source>1. Plug in the decoder. Its serial port appears in the Connection list within a second, with what the adapter is (with --demo, choose &quot;Demo decoder&quot;).</source>
        <translation>1. Conecte el decodificador. Su puerto serie aparece en la lista Conexión en menos de un segundo, junto con el tipo de adaptador (con --demo, elija &quot;Decodificador de demostración&quot;).</translation>
    </message>
    <message>
        <source>2. Choose the decoder&apos;s port: click it, or highlight it and press Enter. The lamp counts the rates down and turns green; the log says at which rate, and the three pages are read from the decoder. When no decoder answers, the log says what to check.</source>
        <translation>2. Elija el puerto del decodificador: haga clic en él, o resáltelo y pulse Intro. La lámpara recorre las velocidades y se pone verde; el registro dice a qué velocidad, y las tres páginas se leen del decodificador. Si ningún decodificador responde, el registro dice qué comprobar.</translation>
    </message>
    <message>
        <source>3. Edit a page (Radio, Antennas, Band Limits) and press &quot;Save&quot;; &quot;Load&quot; reads it back from the decoder.</source>
        <translation>3. Edite una página (Radio, Antenas, Límites de banda) y pulse &quot;Guardar&quot;; &quot;Cargar&quot; la vuelve a leer del decodificador.</translation>
    </message>
    <message>
        <source>4. Keep a copy of the whole setup with File, Save Setup to File (Ctrl+S); Restore Setup from File writes it back.</source>
        <translation>4. Guarde una copia de toda la configuración con Archivo, Guardar configuración en archivo (Ctrl+S); Restaurar configuración desde archivo la vuelve a escribir.</translation>
    </message>
    <message>
        <source>Tolvane Decoder Setup %1</source>
        <translation>Tolvane Decoder Setup %1</translation>
    </message>
    <message>
        <source>Sets up the Tolvane band decoder over a serial port: the radio setup, the default antenna of each band and each band&apos;s upper limit.</source>
        <translation>Configura el decodificador de banda Tolvane por un puerto serie: la configuración de radio, la antena predeterminada de cada banda y el límite superior de cada banda.</translation>
    </message>
    <message>
        <source>Licence: not published yet; until it is, all rights are reserved.</source>
        <translation>Licencia: aún no publicada; hasta entonces, todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Manual pages: man tolvane-setup, man tolvane-cli, man tolvane-emulator</source>
        <translation>Páginas de manual: man tolvane-setup, man tolvane-cli, man tolvane-emulator</translation>
    </message>
    <message>
        <source>README.md: in the top folder of the source</source>
        <translation>README.md: en la carpeta superior del código fuente</translation>
    </message>
    <message>
        <source>Copyright and changes: %1; README.md: in the top folder of the source</source>
        <translation>Copyright y cambios: %1; README.md: en la carpeta superior del código fuente</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>&quot;%1&quot; is not a network port: %2. Expected %3.</source>
        <translation>&quot;%1&quot; no es un puerto de red: %2. Se espera %3.</translation>
    </message>
    <message>
        <source>the &quot;[&quot; of the IPv6 address is not closed</source>
        <translation>el &quot;[&quot; de la dirección IPv6 no se cierra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address</source>
        <translation>&quot;%1&quot; no es una dirección IPv6</translation>
    </message>
    <message>
        <source>the port number is missing</source>
        <translation>falta el número de puerto</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets</source>
        <translation>una dirección IPv6 va entre corchetes</translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation>falta el host</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation>&quot;%1&quot; no es un nombre de host ni una dirección</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>el puerto debe ser un número de 1 a 65535</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a setting of the query, which takes ca, cert and key</source>
        <translation>&quot;%1&quot; no es un ajuste de la consulta, que admite ca, cert y key</translation>
    </message>
    <message>
        <source>%1= names no file</source>
        <translation>%1= no nombra ningún archivo</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= aparece dos veces</translation>
    </message>
    <message>
        <source>it starts with none of %1</source>
        <translation>no empieza por ninguno de %1</translation>
    </message>
    <message>
        <source>only rfc2217s:// and tcps:// take files after a &quot;?&quot;</source>
        <translation>solo rfc2217s:// y tcps:// admiten archivos tras un &quot;?&quot;</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT or tcp://HOST:PORT (over TLS rfc2217s://HOST:PORT or tcps://HOST:PORT), for example rfc2217://192.168.1.20:7001 or rfc2217://[::1]:7001</source>
        <translation>rfc2217://HOST:PORT o tcp://HOST:PORT (sobre TLS rfc2217s://HOST:PORT o tcps://HOST:PORT), por ejemplo rfc2217://192.168.1.20:7001 o rfc2217://[::1]:7001</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the scheme &quot;%2&quot; is not one this tool speaks; a network port starts with one of %3; a serial port is named by its device</source>
        <translation>&quot;%1&quot;: esta herramienta no habla el esquema &quot;%2&quot;; un puerto de red empieza por uno de %3; un puerto serie se nombra por su dispositivo</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>%1 is no longer present: it was unplugged or renamed since the list was drawn. Plug it in again, or choose another port.</source>
        <translation>%1 ya no está: se desconectó o cambió de nombre desde que se trazó la lista. Vuelva a conectarlo o elija otro puerto.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>El sistema no dio ningún motivo.</translation>
    </message>
    <message>
        <source>Permission denied: your user may not open %1.</source>
        <translation>Permiso denegado: su usuario no puede abrir %1.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, then choose the port again.</source>
        <translation>%1 está en uso por otro programa. Cierre ese programa y vuelva a elegir el puerto.</translation>
    </message>
    <message>
        <source>Permission denied: only %1 may open %2. Ask the computer&apos;s administrator to give the serial ports to a group you can join.</source>
        <translation>Permiso denegado: solo %1 puede abrir %2. Pida al administrador del equipo que asigne los puertos serie a un grupo al que usted pueda unirse.</translation>
    </message>
    <message>
        <source>Permission denied: your user joined the group %1, which may open %2, after this login began. Log out and in again (or restart the computer): the new group counts from the next login.</source>
        <translation>Permiso denegado: su usuario se unió al grupo %1, que puede abrir %2, después de iniciar esta sesión. Cierre la sesión y vuelva a entrar (o reinicie el equipo): el nuevo grupo cuenta desde el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>Permission denied: only members of the group %1 may open %2. Join the group with the command below, then log out and in again (a new group counts from the next login):
sudo usermod -aG %1 $USER</source>
        <translation>Permiso denegado: solo los miembros del grupo %1 pueden abrir %2. Únase al grupo con la orden de abajo y luego cierre la sesión y vuelva a entrar (un grupo nuevo cuenta desde el próximo inicio de sesión):
sudo usermod -aG %1 $USER</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, but the program that made it (process %3) has ended. Remove the lock file with the command below, then choose the port again:
%4rm %2</source>
        <translation>%1 figura como en uso por el archivo de bloqueo %2, pero el programa que lo creó (proceso %3) ha terminado. Elimine el archivo de bloqueo con la orden de abajo y vuelva a elegir el puerto:
%4rm %2</translation>
    </message>
    <message>
        <source>another program (a terminal program, a modem or GPS service, or another copy of this tool)</source>
        <translation>otro programa (un programa de terminal, un servicio de módem o GPS, u otra copia de esta herramienta)</translation>
    </message>
    <message>
        <source>another program: %1 (process %2)</source>
        <translation>otro programa: %1 (proceso %2)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, then choose the port again.</source>
        <translation>%1 está en uso por %2. Cierre ese programa y vuelva a elegir el puerto.</translation>
    </message>
    <message>
        <source>Permission denied: Windows does not let your user open %1.</source>
        <translation>Permiso denegado: Windows no deja a su usuario abrir %1.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (Windows gives a serial port to one program at a time). Close that program, then choose the port again.</source>
        <translation>%1 está en uso por otro programa (Windows da un puerto serie a un solo programa a la vez). Cierre ese programa y vuelva a elegir el puerto.</translation>
    </message>
    <message>
        <source>choose the port again</source>
        <translation>vuelva a elegir el puerto</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>vuelva a ejecutar la orden</translation>
    </message>
    <message>
        <source>%1 is not present: it is unplugged or has another name. Plug it in, or name another port (&quot;tolvane-cli ports&quot; lists them).</source>
        <translation>%1 no está presente: está desconectado o tiene otro nombre. Conéctelo, o indique otro puerto (&quot;tolvane-cli ports&quot; los lista).</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, then run the command again.</source>
        <translation>%1 está en uso por otro programa. Cierre ese programa y vuelva a ejecutar la orden.</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, but the program that made it (process %3) has ended. Remove the lock file with the command below, then run the command again:
%4rm %2</source>
        <translation>%1 figura como en uso por el archivo de bloqueo %2, pero el programa que lo creó (proceso %3) ha terminado. Elimine el archivo de bloqueo con la orden de abajo y vuelva a ejecutar la orden:
%4rm %2</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, which names no program (it is empty or damaged, as a program stopped while writing it leaves it). Remove the lock file with the command below, then %3:
%4rm %2</source>
        <translation>%1 figura como en uso por el archivo de bloqueo %2, que no nombra ningún programa (está vacío o dañado, como lo deja un programa detenido mientras lo escribía). Elimine el archivo de bloqueo con la orden de abajo y luego %3:
%4rm %2</translation>
    </message>
    <message>
        <source>%1 could not be locked, and no lock file or program holds it now: its lock file could not be written (a full disk or a file-size limit stops it), or its holder has just let go. Make room if need be, then %2.</source>
        <translation>%1 no se pudo bloquear, y ahora no lo retiene ningún archivo de bloqueo ni programa: no se pudo escribir su archivo de bloqueo (lo impide un disco lleno o un límite de tamaño de archivo), o quien lo tenía acaba de soltarlo. Libere espacio si hace falta y luego %2.</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, then run the command again.</source>
        <translation>%1 está en uso por %2. Cierre ese programa y vuelva a ejecutar la orden.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (Windows gives a serial port to one program at a time). Close that program, then run the command again.</source>
        <translation>%1 está en uso por otro programa (Windows da un puerto serie a un solo programa a la vez). Cierre ese programa y vuelva a ejecutar la orden.</translation>
    </message>
</context>
<context>
    <name>PortIdentity</name>
    <message>
        <source>the adapter with serial %1</source>
        <translation>el adaptador con número de serie %1</translation>
    </message>
    <message>
        <source>USB device %1:%2 at %3</source>
        <translation>dispositivo USB %1:%2 en %3</translation>
    </message>
    <message>
        <source>a device without a serial number</source>
        <translation>un dispositivo sin número de serie</translation>
    </message>
    <message>
        <source>Port %1 is back, but as a new pseudo-terminal, which may be any program&apos;s: not opened</source>
        <translation>El puerto %1 ha vuelto, pero como un pseudoterminal nuevo, que puede ser de cualquier programa: no se abre</translation>
    </message>
    <message>
        <source>Port %1 is back, but it is %2, not %3: not opened</source>
        <translation>El puerto %1 ha vuelto, pero es %2, no %3: no se abre</translation>
    </message>
</context>
<context>
    <name>PortLister</name>
    <message>
        <source>serial </source>
        <extracomment>Joined to an adapter&apos;s serial number in the port list&apos;s tooltip: &quot;serial A10K3X9B&quot;.</extracomment>
        <translation>n.º de serie </translation>
    </message>
    <message>
        <source>built-in serial port</source>
        <translation>puerto serie integrado</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>una tubería (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>unknown key; allowed are %1</source>
        <translation>clave desconocida; se admiten %1</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a whole number from %2 to %3</source>
        <translation>%1 no se admite; se admite un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are %2</source>
        <translation>%1 no se admite; se admiten %2</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are true and false</source>
        <translation>%1 no se admite; se admiten true y false</translation>
    </message>
    <message>
        <source>must be an object with the keys %1</source>
        <translation>debe ser un objeto con las claves %1</translation>
    </message>
    <message>
        <source>missing; the radio section needs all of %1</source>
        <translation>falta; la sección radio necesita todas las claves %1</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF (FF lets the decoder find the address)</source>
        <translation>%1 no se admite; se admiten dos dígitos hexadecimales de 00 a FF (con FF el decodificador busca la dirección)</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF</source>
        <translation>%1 no se admite; se admiten dos dígitos hexadecimales de 00 a FF</translation>
    </message>
    <message>
        <source>must be an object with one antenna for each of %1</source>
        <translation>debe ser un objeto con una antena para cada una de %1</translation>
    </message>
    <message>
        <source>missing; the decoder takes all twelve antennas at once, so the section needs every band</source>
        <translation>falta; el decodificador toma las doce antenas a la vez, así que la sección necesita todas las bandas</translation>
    </message>
    <message>
        <source>must be an object of band names (%1) and limits in kHz</source>
        <translation>debe ser un objeto de nombres de banda (%1) y límites en kHz</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: not a setup file: JSON error at line %2, column %3: %4</source>
        <translation>%1: no es un archivo de configuración: error de JSON en la línea %2, columna %3: %4</translation>
    </message>
    <message>
        <source>%1: not a setup file: it must be one JSON object</source>
        <translation>%1: no es un archivo de configuración: debe ser un único objeto JSON</translation>
    </message>
    <message>
        <source>appears more than once; each key may appear once</source>
        <translation>aparece más de una vez; cada clave puede aparecer una vez</translation>
    </message>
    <message>
        <source>missing; a setup file holds &quot;format&quot;: &quot;%1&quot;</source>
        <translation>falta; un archivo de configuración contiene &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is &quot;%2&quot;</source>
        <translation>%1 no se admite; se admite &quot;%2&quot;</translation>
    </message>
    <message>
        <source>missing; this tool reads version %1</source>
        <translation>falta; esta herramienta lee la versión %1</translation>
    </message>
    <message>
        <source>%1 is newer than this tool reads (version %2); use a newer tool</source>
        <translation>%1 es más reciente de lo que lee esta herramienta (versión %2); use una herramienta más reciente</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a text</source>
        <translation>%1 no se admite; se admite un texto</translation>
    </message>
    <message>
        <source>holds none of &quot;radio&quot;, &quot;antennas&quot; and &quot;limits_khz&quot; with a value: nothing to restore</source>
        <translation>no contiene ninguno de &quot;radio&quot;, &quot;antennas&quot; y &quot;limits_khz&quot; con un valor: nada que restaurar</translation>
    </message>
    <message>
        <source>%1: cannot read: it is %2, not a regular file</source>
        <translation>%1: no se puede leer: es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>%1: reading interrupted</source>
        <translation>%1: lectura interrumpida</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: not a setup file: larger than %2 bytes</source>
        <translation>%1: no es un archivo de configuración: ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; choose a file name</source>
        <translation>es %1, no un archivo normal; elija un nombre de archivo</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(no leído)</translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation>Número de radio</translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation>Tipo de radio</translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation>Velocidad de la radio</translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation>Dirección CI-V</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Sondeo</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>RS-232 aux.</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>Conmutador n.º</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Antenna %1</source>
        <translation>Antena %1</translation>
    </message>
    <message>
        <source>Limit %1 (kHz)</source>
        <translation>Límite %1 (kHz)</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>usuario %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to %2 and lies in the shared folder %3; a link there is followed only when it belongs to you or to the folder&apos;s owner</source>
        <translation>el enlace %1 pertenece a %2 y está en la carpeta compartida %3; allí un enlace solo se sigue cuando le pertenece a usted o al propietario de la carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it has another name (a hard link) that would keep the old text; save under another name, or remove the other name first</source>
        <translation>tiene otro nombre (un enlace duro) que conservaría el texto antiguo; guarde con otro nombre, o elimine antes el otro nombre</translation>
    </message>
    <message>
        <source>it has %1 other names (hard links) that would keep the old text; save under another name, or remove the other names first</source>
        <translation>tiene otros %1 nombres (enlaces duros) que conservarían el texto antiguo; guarde con otro nombre, o elimine antes los otros nombres</translation>
    </message>
</context>
<context>
    <name>SetupOperations</name>
    <message>
        <source>%1: decoder %2, file %3</source>
        <translation>%1: decodificador %2, archivo %3</translation>
    </message>
    <message>
        <source>; verified</source>
        <translation>; verificado</translation>
    </message>
    <message>
        <source>%1 interrupted; %2%3</source>
        <translation>%1 interrumpida; %2%3</translation>
    </message>
    <message>
        <source>; not verified</source>
        <translation>; no verificado</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>%1: %2, but not verified: %3</source>
        <translation>%1: %2, pero no verificado: %3</translation>
    </message>
    <message>
        <source> not verified: the decoder holds other values</source>
        <translation> no verificada: el decodificador tiene otros valores</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n more lines in the message log</source>
        <translation>
            <numerusform>%n línea más en el registro de mensajes</numerusform>
            <numerusform>%n líneas más en el registro de mensajes</numerusform>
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
        <translation> y </translation>
    </message>
</context>
<context>
    <name>TAppFileDialogs</name>
    <message>
        <source>Decoder setups (*.json);;All files (*)</source>
        <translation>Configuraciones del decodificador (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Setup to File</source>
        <translation>Guardar configuración en archivo</translation>
    </message>
</context>
<context>
    <name>TComm</name>
    <message>
        <source>Disable</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Port %1: %2; trying again every %3 s</source>
        <translation>Puerto %1: %2; se reintenta cada %3 s</translation>
    </message>
    <message>
        <source>Port %1: %2; trying again in %3 s</source>
        <translation>Puerto %1: %2; se reintenta en %3 s</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
</context>
<context>
    <name>TDecoderSession</name>
    <message>
        <source>radio setup</source>
        <translation>configuración de radio</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>antenas</translation>
    </message>
    <message>
        <source>band limits</source>
        <translation>límites de banda</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>límite %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>restablecimiento</translation>
    </message>
    <message>
        <source>written: </source>
        <translation>escrito: </translation>
    </message>
    <message>
        <source>; sent, not confirmed: </source>
        <translation>; enviado, no confirmado: </translation>
    </message>
    <message>
        <source>; not written: </source>
        <translation>; no escrito: </translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the decoder did not send its %1</source>
        <translation>el decodificador no envió: %1</translation>
    </message>
    <message>
        <source>the read stopped</source>
        <translation>la lectura se detuvo</translation>
    </message>
    <message>
        <source>limits %1</source>
        <translation>límites %1</translation>
    </message>
    <message>
        <source>the decoder&apos;s %1 could not be read cleanly</source>
        <translation>no se pudo leer sin errores: %1</translation>
    </message>
</context>
<context>
    <name>TDemoEmulator</name>
    <message>
        <source>The decoder emulator %1 is missing or cannot be run</source>
        <translation>El emulador del decodificador %1 falta o no se puede ejecutar</translation>
    </message>
    <message>
        <source>The decoder emulator did not start: %1</source>
        <translation>El emulador del decodificador no arrancó: %1</translation>
    </message>
    <message>
        <source>The decoder emulator named no port within %1 s</source>
        <translation>El emulador del decodificador no indicó ningún puerto en %1 s</translation>
    </message>
    <message>
        <source>The decoder emulator ended at once: %1</source>
        <translation>El emulador del decodificador terminó en el acto: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkPort</name>
    <message>
        <source>connection refused by {endpoint}</source>
        <translation>conexión rechazada por {endpoint}</translation>
    </message>
    <message>
        <source>host not found: {host}</source>
        <translation>host no encontrado: {host}</translation>
    </message>
    <message>
        <source>{endpoint} closed the connection</source>
        <translation>{endpoint} cerró la conexión</translation>
    </message>
    <message>
        <source>network unreachable on the way to {endpoint}</source>
        <translation>red inalcanzable en el camino a {endpoint}</translation>
    </message>
    <message>
        <source>not allowed to connect to {endpoint}</source>
        <translation>no se permite conectar con {endpoint}</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 s</source>
        <translation>sin respuesta de %1 en %2 s</translation>
    </message>
    <message>
        <source>no RFC 2217 answer from %1 within %2 s</source>
        <translation>sin respuesta RFC 2217 de %1 en %2 s</translation>
    </message>
    <message>
        <source>%1 refused RFC 2217 port control</source>
        <translation>%1 rechazó el control de puerto RFC 2217</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>error de red</translation>
    </message>
    <message>
        <source>%1 closed the connection without a word of RFC 2217, as a TLS server does: if it is one, use rfc2217s://%1</source>
        <translation>%1 cerró la conexión sin una palabra de RFC 2217, como hace un servidor TLS: si lo es, use rfc2217s://%1</translation>
    </message>
</context>
<context>
    <name>TRateSearch</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 baudios</translation>
    </message>
    <message>
        <source>%1 to %2 baud</source>
        <translation>%1–%2 baudios</translation>
    </message>
</context>
<context>
    <name>TStartOptions</name>
    <message>
        <source>Setup tool of the Tolvane band decoder.</source>
        <translation>Herramienta de configuración del decodificador de banda Tolvane.</translation>
    </message>
    <message>
        <source>Start a demo decoder on a pseudo-terminal and list its port.</source>
        <translation>Iniciar un decodificador de demostración en un pseudoterminal y listar su puerto.</translation>
    </message>
    <message>
        <source>Show the tool in LANGUAGE (de, es, ja, en) or with the catalogue FILE.qm instead of the system&apos;s language; TOLVANE_LANG does the same.</source>
        <translation>Mostrar la herramienta en LANGUAGE (de, es, ja, en) o con el catálogo FILE.qm en lugar del idioma del sistema; TOLVANE_LANG hace lo mismo.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
</source>
        <translation>Argumento inesperado: %1
</translation>
    </message>
    <message>
        <source>List PORT after the system&apos;s serial ports (repeatable): a port the system does not list, or a decoder on the network as rfc2217://HOST:PORT or tcp://HOST:PORT, or over TLS as rfc2217s://HOST:PORT or tcps://HOST:PORT (?ca=FILE&amp;cert=FILE&amp;key=FILE).</source>
        <translation>Listar PORT tras los puertos serie del sistema (repetible): un puerto que el sistema no lista, o un decodificador en la red como rfc2217://HOST:PORT o tcp://HOST:PORT, o sobre TLS como rfc2217s://HOST:PORT o tcps://HOST:PORT (?ca=FILE&amp;cert=FILE&amp;key=FILE).</translation>
    </message>
</context>
<context>
    <name>TTlsChannel</name>
    <message>
        <source>the station&apos;s CA certificate</source>
        <translation>el certificado de la CA de la estación</translation>
    </message>
    <message>
        <source>your certificate</source>
        <translation>su certificado</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>su clave</translation>
    </message>
    <message>
        <source> (the default; name another with ?%1=FILE)</source>
        <translation> (el predeterminado; indique otro con ?%1=FILE)</translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>no se puede leer: </translation>
    </message>
    <message>
        <source>may be read by others, so it is refused. Make it yours alone: chmod 600 %1</source>
        <translation>pueden leerla otros, así que se rechaza. Hágala solo suya: chmod 600 %1</translation>
    </message>
    <message>
        <source>holds no certificate in PEM form</source>
        <translation>no contiene ningún certificado en formato PEM</translation>
    </message>
    <message>
        <source>holds no unencrypted private key in PEM form (an encrypted key must be decrypted first: openssl pkey -in %1 -out NEWFILE)</source>
        <translation>no contiene ninguna clave privada sin cifrar en formato PEM (una clave cifrada debe descifrarse antes: openssl pkey -in %1 -out NEWFILE)</translation>
    </message>
    <message>
        <source>a plain RFC 2217 server: use rfc2217://%1</source>
        <translation>un servidor RFC 2217 sin TLS: use rfc2217://%1</translation>
    </message>
    <message>
        <source>a plain server, not TLS: try rfc2217://%1 or tcp://%1</source>
        <translation>un servidor sin TLS: pruebe rfc2217://%1 o tcp://%1</translation>
    </message>
    <message>
        <source>%1 greeted before any TLS handshake: it seems to be %2</source>
        <translation>%1 saludó antes de cualquier negociación TLS: parece ser %2</translation>
    </message>
    <message>
        <source>%1 closed the connection during the TLS handshake</source>
        <translation>%1 cerró la conexión durante la negociación TLS</translation>
    </message>
    <message>
        <source>the TLS handshake with %1 failed: %2</source>
        <translation>la negociación TLS con %1 falló: %2</translation>
    </message>
    <message>
        <source>the station closed the connection right after the TLS handshake: its ser2net did not accept your certificate %1 (CN &quot;%2&quot;). On the station, that CN needs a folder %2/allowed_certs under the authdir of ser2net&apos;s connection, holding the station&apos;s CA or this certificate, and openssl rehash run on it.</source>
        <translation>la estación cerró la conexión justo después de la negociación TLS: su ser2net no aceptó su certificado %1 (CN &quot;%2&quot;). En la estación, ese CN necesita una carpeta %2/allowed_certs bajo el authdir de la conexión de ser2net, con la CA de la estación o este certificado, y openssl rehash ejecutado sobre ella.</translation>
    </message>
    <message>
        <source>no TLS handshake with %1 within %2 s</source>
        <translation>ninguna negociación TLS con %1 en %2 s</translation>
    </message>
    <message>
        <source>the server&apos;s certificate (CN &quot;%1&quot;) is not signed by the station&apos;s CA %2: this is not the station&apos;s server, or ca= names another CA</source>
        <translation>el certificado del servidor (CN &quot;%1&quot;) no está firmado por la CA de la estación %2: no es el servidor de la estación, o ca= nombra otra CA</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for %1, not for %2: connect by one of those names, or give the station a certificate for %2</source>
        <translation>el certificado del servidor es para %1, no para %2: conéctese con uno de esos nombres, o dé a la estación un certificado para %2</translation>
    </message>
    <message>
        <source>the server&apos;s certificate expired on %1</source>
        <translation>el certificado del servidor caducó el %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is valid only from %1 (is this computer&apos;s clock right?)</source>
        <translation>el certificado del servidor solo es válido desde %1 (¿va bien el reloj de este ordenador?)</translation>
    </message>
    <message>
        <source>no name at all</source>
        <translation>ningún nombre</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Connected at </source>
        <extracomment>Joined to the rate and &quot; baud&quot;: &quot;Connected at 19200 baud&quot;.</extracomment>
        <translation>Conectado a </translation>
    </message>
    <message>
        <source> baud</source>
        <extracomment>After the rate: &quot;Connected at 19200 baud&quot;.</extracomment>
        <translation> baudios</translation>
    </message>
    <message>
        <source>No band data</source>
        <translation>Sin datos de banda</translation>
    </message>
    <message>
        <source>No Frequency</source>
        <translation>Sin frecuencia</translation>
    </message>
    <message>
        <source>Set radio configuration to factory defaults?</source>
        <translation>¿Poner la configuración de radio en los valores de fábrica?</translation>
    </message>
    <message>
        <source>Reset antenna assignements to factory defaults?</source>
        <translation>¿Restablecer la asignación de antenas a los valores de fábrica?</translation>
    </message>
    <message>
        <source>Reset Band Limits to factory defaults?</source>
        <translation>¿Restablecer los límites de banda a los valores de fábrica?</translation>
    </message>
    <message>
        <source>Radio setup set to defaults</source>
        <translation>Configuración de radio puesta a valores de fábrica</translation>
    </message>
    <message>
        <source>Antenna assignments set to defaults</source>
        <translation>Asignación de antenas puesta a valores de fábrica</translation>
    </message>
    <message>
        <source>Band limits set to defaults</source>
        <translation>Límites de banda puestos a valores de fábrica</translation>
    </message>
    <message>
        <source>Disconected</source>
        <extracomment>The link lamp when no decoder answers (the English misspelling is the decoder tool&apos;s own).</extracomment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>The link lamp during the rate search, followed by the rate&apos;s number counting down: &quot;Connecting...7&quot;.</extracomment>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Using </source>
        <extracomment>Above the port list, joined to the port&apos;s name: &quot;Using /dev/ttyUSB0&quot;.</extracomment>
        <translation>Usando </translation>
    </message>
    <message>
        <source>Error closing COM port</source>
        <translation>Error al cerrar el puerto COM</translation>
    </message>
    <message>
        <source>Error opening </source>
        <extracomment>Joined to the port&apos;s name: &quot;Error opening /dev/ttyUSB0&quot;.</extracomment>
        <translation>Error al abrir </translation>
    </message>
    <message>
        <source>Antenna assignments updated</source>
        <translation>Asignación de antenas actualizada</translation>
    </message>
    <message>
        <source>Radio configuration updated</source>
        <translation>Configuración de radio actualizada</translation>
    </message>
    <message>
        <source>Band limit updated</source>
        <translation>Límite de banda actualizado</translation>
    </message>
    <message>
        <source>Turn VFO knob to acquire Icom CI-V address</source>
        <translation>Gire el mando del VFO para obtener la dirección CI-V de Icom</translation>
    </message>
    <message>
        <source>Icom CI-V address set to </source>
        <extracomment>Joined to the address found: &quot;Icom CI-V address set to 94&quot;.</extracomment>
        <translation>Dirección CI-V de Icom fijada en </translation>
    </message>
    <message>
        <source>Tolvane Firmware Version:  </source>
        <extracomment>The status bar, joined to the version the decoder sends.</extracomment>
        <translation>Versión de firmware Tolvane:  </translation>
    </message>
    <message>
        <source> KHz</source>
        <extracomment>The status bar, after the frequency: &quot;14074 KHz&quot;.</extracomment>
        <translation> kHz</translation>
    </message>
    <message>
        <source>Radio configuration received</source>
        <translation>Configuración de radio recibida</translation>
    </message>
    <message>
        <source>Icom CI-V address must be 2 characters (0-9, A-F)</source>
        <translation>La dirección CI-V de Icom debe tener 2 caracteres (0-9, A-F)</translation>
    </message>
    <message>
        <source>Antenna configuration received</source>
        <translation>Configuración de antenas recibida</translation>
    </message>
    <message>
        <source>Upper limit for </source>
        <extracomment>Joined to a band and &quot; received&quot;: &quot;Upper limit for 160M received&quot;.</extracomment>
        <translation>Límite superior de </translation>
    </message>
    <message>
        <source> received</source>
        <extracomment>After &quot;Upper limit for &quot; and a band: &quot;Upper limit for 160M received&quot;.</extracomment>
        <translation> recibido</translation>
    </message>
    <message>
        <source>Enter the upper limit as a whole number from 0 to 65535 (KHz)</source>
        <translation>Introduzca el límite superior como número entero de 0 a 65535 (kHz)</translation>
    </message>
    <message>
        <source>Connected (rate set at the remote end)</source>
        <translation>Conectado (velocidad fijada en el extremo remoto)</translation>
    </message>
    <message>
        <source>The field shows the new limit after Load</source>
        <translation>El campo muestra el nuevo límite tras Cargar</translation>
    </message>
    <message>
        <source>The page shows the decoder&apos;s values after Load; Save before that writes the page&apos;s values back</source>
        <translation>La página muestra los valores del decodificador tras Cargar; Guardar antes escribe de nuevo los valores de la página</translation>
    </message>
    <message>
        <source> (last known)</source>
        <translation> (último valor conocido)</translation>
    </message>
    <message>
        <source>Add &amp;Network Port...</source>
        <translation>Añadir puerto de &amp;red...</translation>
    </message>
    <message>
        <source>Lists a decoder on the network (RFC 2217 or raw TCP) after the ports</source>
        <translation>Lista un decodificador en la red (RFC 2217 o TCP directo) tras los puertos</translation>
    </message>
</context>
<context>
    <name>TfmConfirm</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TfmError</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfmGetFreq</name>
    <message>
        <source>Upper Band Limit</source>
        <translation>Límite superior de banda</translation>
    </message>
    <message>
        <source>Frequency (KHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Enter top limit for </source>
        <translation>Introduzca el límite superior de </translation>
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
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>Estado del enlace</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Puertos serie</translation>
    </message>
    <message>
        <source>Choose the decoder&apos;s serial port; Disable closes the port</source>
        <translation>Elija el puerto serie del decodificador; Desconectar cierra el puerto</translation>
    </message>
    <message>
        <source>&amp;Close App</source>
        <translation>&amp;Cerrar programa</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>Radio Setup</source>
        <translation>Configuración de radio</translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation>&amp;Número</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Dirección CI-V de Icom, dos dígitos hexadecimales; introduzca FF para la detección automática</translation>
    </message>
    <message>
        <source>Enter FF for</source>
        <translation>Introduzca FF para</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>detección automática</translation>
    </message>
    <message>
        <source>Ba&amp;ud</source>
        <translation>Bau&amp;dios</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Au&amp;x RS-232</source>
        <translation>RS-232 au&amp;x.</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>RS-232 aux.</translation>
    </message>
    <message>
        <source>S&amp;witch #</source>
        <translation>Con&amp;mutador n.º</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>Conmutador n.º</translation>
    </message>
    <message>
        <source>Radio &amp;Polling</source>
        <translation>&amp;Sondeo de radio</translation>
    </message>
    <message>
        <source>Radio Ti&amp;meout</source>
        <translation>Tiempo lí&amp;mite de radio</translation>
    </message>
    <message>
        <source>Tar&amp;get</source>
        <translation>Des&amp;tino</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Valores de fábrica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Antennas</source>
        <translation>&amp;Antenas</translation>
    </message>
    <message>
        <source>Default Antennas</source>
        <translation>Antenas predeterminadas</translation>
    </message>
    <message>
        <source>&amp;160:</source>
        <translation>&amp;160:</translation>
    </message>
    <message>
        <source>Antenna for 160M</source>
        <translation>Antena para 160M</translation>
    </message>
    <message>
        <source>&amp;80:</source>
        <translation>&amp;80:</translation>
    </message>
    <message>
        <source>Antenna for 80M</source>
        <translation>Antena para 80M</translation>
    </message>
    <message>
        <source>&amp;75:</source>
        <translation>&amp;75:</translation>
    </message>
    <message>
        <source>Antenna for 75M</source>
        <translation>Antena para 75M</translation>
    </message>
    <message>
        <source>6&amp;0:</source>
        <translation>6&amp;0:</translation>
    </message>
    <message>
        <source>Antenna for 60M</source>
        <translation>Antena para 60M</translation>
    </message>
    <message>
        <source>&amp;40:</source>
        <translation>&amp;40:</translation>
    </message>
    <message>
        <source>Antenna for 40M</source>
        <translation>Antena para 40M</translation>
    </message>
    <message>
        <source>&amp;30:</source>
        <translation>&amp;30:</translation>
    </message>
    <message>
        <source>Antenna for 30M</source>
        <translation>Antena para 30M</translation>
    </message>
    <message>
        <source>&amp;20:</source>
        <translation>&amp;20:</translation>
    </message>
    <message>
        <source>Antenna for 20M</source>
        <translation>Antena para 20M</translation>
    </message>
    <message>
        <source>17:</source>
        <translation>17:</translation>
    </message>
    <message>
        <source>Antenna for 17M</source>
        <translation>Antena para 17M</translation>
    </message>
    <message>
        <source>1&amp;5:</source>
        <translation>1&amp;5:</translation>
    </message>
    <message>
        <source>Antenna for 15M</source>
        <translation>Antena para 15M</translation>
    </message>
    <message>
        <source>12:</source>
        <translation>12:</translation>
    </message>
    <message>
        <source>Antenna for 12M</source>
        <translation>Antena para 12M</translation>
    </message>
    <message>
        <source>10:</source>
        <translation>10:</translation>
    </message>
    <message>
        <source>Antenna for 10M</source>
        <translation>Antena para 10M</translation>
    </message>
    <message>
        <source>&amp;6:</source>
        <translation>&amp;6:</translation>
    </message>
    <message>
        <source>Antenna for 6M</source>
        <translation>Antena para 6M</translation>
    </message>
    <message>
        <source>&amp;Band Limits</source>
        <translation>Límites de &amp;banda</translation>
    </message>
    <message>
        <source>Band Limits</source>
        <translation>Límites de banda</translation>
    </message>
    <message>
        <source>Upper frequency limit for each band (KHz)</source>
        <translation>Límite superior de frecuencia de cada banda (kHz)</translation>
    </message>
    <message>
        <source>Lower limit  is upper limit of the next lower band</source>
        <translation>El límite inferior es el límite superior de la banda inmediatamente inferior</translation>
    </message>
    <message>
        <source>Upper limit for 160M in KHz</source>
        <translation>Límite superior de 160M en kHz</translation>
    </message>
    <message>
        <source>Press Enter or click to change</source>
        <translation>Pulse Intro o haga clic para cambiarlo</translation>
    </message>
    <message>
        <source>Upper limit for 80M in KHz</source>
        <translation>Límite superior de 80M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 75M in KHz</source>
        <translation>Límite superior de 75M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 60M in KHz</source>
        <translation>Límite superior de 60M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 40M in KHz</source>
        <translation>Límite superior de 40M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 30M in KHz</source>
        <translation>Límite superior de 30M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 20M in KHz</source>
        <translation>Límite superior de 20M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 17M in KHz</source>
        <translation>Límite superior de 17M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 15M in KHz</source>
        <translation>Límite superior de 15M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 12M in KHz</source>
        <translation>Límite superior de 12M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 10M in KHz</source>
        <translation>Límite superior de 10M en kHz</translation>
    </message>
    <message>
        <source>Upper limit for 6M in KHz</source>
        <translation>Límite superior de 6M en kHz</translation>
    </message>
    <message>
        <source>Set to &amp;Defaults</source>
        <translation>Valores de &amp;fábrica</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>MsgMemo</source>
        <translation>MsgMemo</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>the radio setup</source>
        <translation>la configuración de radio</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>antenas</translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation>1 límite de banda</translation>
    </message>
    <message>
        <source>%1 band limits</source>
        <translation>%1 límites de banda</translation>
    </message>
    <message>
        <source>Serial port in use</source>
        <translation>Puerto serie en uso</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído:</translation>
    </message>
    <message>
        <source>Port %1 lost</source>
        <translation>Puerto %1 perdido</translation>
    </message>
    <message>
        <source>Waiting for </source>
        <translation>Esperando a </translation>
    </message>
    <message>
        <source>Port %1 back</source>
        <translation>Puerto %1 de vuelta</translation>
    </message>
    <message>
        <source>The decoder must be connected first: choose its port under Connection and wait until the lamp says Connected.</source>
        <translation>Primero hay que conectar el decodificador: elija su puerto en Conexión y espere a que el indicador diga Conectado.</translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation>Leyendo el decodificador</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Restaurando</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Save Setup to File...</source>
        <translation>&amp;Guardar configuración en archivo...</translation>
    </message>
    <message>
        <source>Reads the whole setup from the decoder and saves it to a file</source>
        <translation>Lee toda la configuración del decodificador y la guarda en un archivo</translation>
    </message>
    <message>
        <source>&amp;Restore Setup from File...</source>
        <translation>&amp;Restaurar configuración desde archivo...</translation>
    </message>
    <message>
        <source>Writes a setup file to the decoder after showing what will change</source>
        <translation>Escribe un archivo de configuración en el decodificador tras mostrar qué cambiará</translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation>&amp;Comparar con archivo...</translation>
    </message>
    <message>
        <source>Shows the settings that differ between the decoder and a file</source>
        <translation>Muestra los ajustes que difieren entre el decodificador y un archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Closes the tool</source>
        <translation>Cierra la herramienta</translation>
    </message>
    <message>
        <source>Setup not saved to %1: </source>
        <translation>Configuración no guardada en %1: </translation>
    </message>
    <message>
        <source>Setup not saved: </source>
        <translation>Configuración no guardada: </translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation>Configuración guardada en </translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>Not compared: </source>
        <translation>No comparado: </translation>
    </message>
    <message>
        <source>Not compared with %1: </source>
        <translation>No comparado con %1: </translation>
    </message>
    <message>
        <source>no differences</source>
        <translation>sin diferencias</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 diferencia</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <translation>
            <numerusform>%n diferencia</numerusform>
            <numerusform>%n diferencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Compared with %1: %2</source>
        <translation>Comparado con %1: %2</translation>
    </message>
    <message>
        <source>Restore Setup from File</source>
        <translation>Restaurar configuración desde archivo</translation>
    </message>
    <message>
        <source>Nothing restored: </source>
        <translation>No se restauró nada: </translation>
    </message>
    <message>
        <source>Nothing restored from %1: </source>
        <translation>No se restauró nada desde %1: </translation>
    </message>
    <message>
        <source>Nothing restored from %1: cancelled</source>
        <translation>No se restauró nada desde %1: cancelado</translation>
    </message>
    <message>
        <source>Restore from %1</source>
        <translation>Restauración desde %1</translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation>Restaurado desde %1: %2</translation>
    </message>
    <message>
        <source> at </source>
        <translation> a </translation>
    </message>
    <message>
        <source>No decoder answered on %1 as radio %2%3. Check that this is the decoder&apos;s port, that its cable is plugged in and the decoder has power, and that the Radio page&apos;s Number is the decoder&apos;s radio number.</source>
        <translation>Ningún decodificador respondió en %1 como radio %2%3. Compruebe que este es el puerto del decodificador, que su cable está conectado y el decodificador tiene alimentación, y que el Número de la página Radio es el número de radio del decodificador.</translation>
    </message>
    <message>
        <source>Demo decoder (%1)</source>
        <translation>Decodificador de demostración (%1)</translation>
    </message>
    <message>
        <source>Choose the demo decoder in the Connection list to connect</source>
        <translation>Elija el decodificador de demostración en la lista Conexión para conectar</translation>
    </message>
    <message>
        <source>Demo (%1)</source>
        <translation>Demo (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;Getting started</source>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>The keys of the main window:</source>
        <translation>Las teclas de la ventana principal:</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Four steps to the decoder&apos;s setup:</source>
        <translation>Cuatro pasos hacia la configuración del decodificador:</translation>
    </message>
    <message>
        <source>About Tolvane Decoder Setup</source>
        <translation>Acerca de Tolvane Decoder Setup</translation>
    </message>
    <message>
        <source>What this tool is:</source>
        <translation>Qué es esta herramienta:</translation>
    </message>
    <message>
        <source>%1 (not read yet)</source>
        <translation>%1 (sin leer todavía)</translation>
    </message>
    <message>
        <source>The decoder already holds every setting of %1; nothing written</source>
        <translation>El decodificador ya tiene todos los ajustes de %1; no se escribió nada</translation>
    </message>
</context>
<context>
    <name>TfmNetPort</name>
    <message>
        <source>Add Network Port</source>
        <translation>Añadir puerto de red</translation>
    </message>
    <message>
        <source>&amp;Network port:</source>
        <translation>Puerto de &amp;red:</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT</source>
        <translation>rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>Enter %1.</source>
        <comment>%1 lists the forms of a network port&apos;s name</comment>
        <translation>Introduzca %1.</translation>
    </message>
</context>
<context>
    <name>TfmNotifier</name>
    <message>
        <source>Notification</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfmSetupChanges</name>
    <message>
        <source>Compare with File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decodificador</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore Setup</source>
        <translation>Restaurar configuración</translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder?
%n of the decoder&apos;s settings will change:</source>
        <translation>
            <numerusform>¿Escribir %1 de %2 en el decodificador?
Cambiará %n ajuste del decodificador:</numerusform>
            <numerusform>¿Escribir %1 de %2 en el decodificador?
Cambiarán %n ajustes del decodificador:</numerusform>
        </translation>
    </message>
    <message>
        <source>The decoder holds every setting of %1.</source>
        <translation>El decodificador tiene todos los ajustes de %1.</translation>
    </message>
    <message>
        <source>1 setting of %1 differs from the decoder&apos;s:</source>
        <translation>1 ajuste de %1 difiere del decodificador:</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 differ from the decoder&apos;s:</source>
        <translation>
            <numerusform>%n ajuste de %1 difiere del decodificador:</numerusform>
            <numerusform>%n ajustes de %1 difieren del decodificador:</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Demo decoder not started: </source>
        <translation>Decodificador de demostración no iniciado: </translation>
    </message>
    <message>
        <source>an option was not understood; &quot;tolvane-setup --help&quot; lists them</source>
        <translation>no se entendió una opción; &quot;tolvane-setup --help&quot; las lista</translation>
    </message>
</context>
</TS>
