<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Hide Notes</source>
        <translation>Ocultar notas</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Mostrar notas</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Del sistema</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>%1 was not made by Velmora, so Velmora leaves it as it is. Change it in your desktop&apos;s autostart settings, or remove it.</source>
        <translation>Velmora no creó %1, así que lo deja como está. Se puede cambiar en la configuración de inicio automático del escritorio, o eliminar.</translation>
    </message>
    <message>
        <source>Velmora could not remove %1: %2</source>
        <translation>Velmora no pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>Velmora runs from %1, whose name holds a control character that an autostart entry cannot hold. Move Velmora to a folder with a plain name.</source>
        <translation>Velmora se ejecuta desde %1, cuyo nombre contiene un carácter de control que una entrada de inicio automático no admite. Mueva Velmora a una carpeta con un nombre sencillo.</translation>
    </message>
    <message>
        <source>Velmora could not create the folder %1.</source>
        <translation>Velmora no pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Velmora could not write %1: %2</source>
        <translation>Velmora no pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Quit Velmora</source>
        <translation>Salir de Velmora</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Quick Switcher…</source>
        <translation>Selector rápido…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Natural (auto)</source>
        <translation>Natural (automática)</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Escanear texto de la pantalla</translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation>Nota siguiente</translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation>Nota anterior</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Mostrar notas</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>install xdg-desktop-portal and your desktop&apos;s backend (xdg-desktop-portal-kde, -gnome, -wlr, ...)</source>
        <translation>instale xdg-desktop-portal y el backend de su escritorio (xdg-desktop-portal-kde, -gnome, -wlr, ...)</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>none: no session bus (see above)</source>
        <translation>ninguno: no hay bus de sesión (ver arriba)</translation>
    </message>
    <message>
        <source>no answer from the desktop portal yet</source>
        <translation>aún no hay respuesta del portal del escritorio</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS names no bus that answers</source>
        <translation>DBUS_SESSION_BUS_ADDRESS no indica ningún bus que responda</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS no está definida</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Bus de sesión</translation>
    </message>
    <message>
        <source>none: %1, so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal (screenshots, global shortcuts, the colour scheme); run Velmora in your desktop session, or start it with dbus-run-session velmora</source>
        <translation>ninguno: %1, así que Velmora no llega ni a una bandeja StatusNotifierItem ni al portal del escritorio (capturas de pantalla, atajos globales, esquema de colores); ejecute Velmora en su sesión de escritorio o inícielo con dbus-run-session velmora</translation>
    </message>
    <message>
        <source>desktop unknown</source>
        <translation>escritorio desconocido</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>no X display: run Velmora in your desktop session</source>
        <translation>no hay pantalla X: ejecute Velmora en su sesión de escritorio</translation>
    </message>
    <message>
        <source>X11, %1</source>
        <translation>X11, %1</translation>
    </message>
    <message>
        <source>Wayland, %1, without XWayland: install xwayland, which placing the window under the tray icon and scans need</source>
        <translation>Wayland, %1, sin XWayland: instale xwayland, que hace falta para colocar la ventana bajo el icono de la bandeja y para los escaneos</translation>
    </message>
    <message>
        <source>Wayland, %1; Velmora&apos;s windows run through XWayland</source>
        <translation>Wayland, %1; las ventanas de Velmora funcionan a través de XWayland</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>StatusNotifierItem host (%1)</source>
        <translation>Host de StatusNotifierItem (%1)</translation>
    </message>
    <message>
        <source>XEmbed tray</source>
        <translation>Bandeja XEmbed</translation>
    </message>
    <message>
        <source>none: install gnome-shell-extension-appindicator and turn it on in Extensions; until then the notes open as an ordinary window</source>
        <translation>ninguno: instale gnome-shell-extension-appindicator y actívela en Extensiones; mientras tanto, las notas se abren como una ventana normal</translation>
    </message>
    <message>
        <source>none: add a system tray (notification area) to a panel; until then the notes open as an ordinary window</source>
        <translation>ninguno: añada una bandeja del sistema (área de notificación) a un panel; mientras tanto, las notas se abren como una ventana normal</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>X11 grab</source>
        <translation>Captura de X11</translation>
    </message>
    <message>
        <source>desktop portal (Screenshot, %1)</source>
        <translation>portal del escritorio (Screenshot, %1)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>ninguno: %1</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>X key grabs</source>
        <translation>Captura de teclas de X</translation>
    </message>
    <message>
        <source>desktop portal (GlobalShortcuts, %1); the desktop may ask you to confirm the keys</source>
        <translation>portal del escritorio (GlobalShortcuts, %1); puede que el escritorio le pida confirmar las teclas</translation>
    </message>
    <message>
        <source>none: %1 offers no global-shortcuts portal (GNOME&apos;s comes with version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher or velmora --scan to keys in %2</source>
        <translation>ninguno: %1 no ofrece un portal de atajos globales (el de GNOME llega con la versión 48); asigne teclas a los comandos velmora, velmora --new-note, velmora --quick-switcher o velmora --scan en %2</translation>
    </message>
    <message>
        <source>none: bind velmora, velmora --new-note, --quick-switcher or --scan in your desktop&apos;s keyboard settings (see the README)</source>
        <translation>ninguno: asigne teclas a velmora, velmora --new-note, --quick-switcher o --scan en la configuración del teclado de su escritorio (vea el README)</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>no portal: the System theme cannot follow a dark desktop; %1</source>
        <translation>sin portal: el tema “Del sistema” no puede seguir a un escritorio oscuro; %1</translation>
    </message>
    <message>
        <source>desktop portal, prefers dark</source>
        <translation>portal del escritorio, prefiere oscuro</translation>
    </message>
    <message>
        <source>desktop portal, prefers light</source>
        <translation>portal del escritorio, prefiere claro</translation>
    </message>
    <message>
        <source>desktop portal, no preference</source>
        <translation>portal del escritorio, sin preferencia</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>no language installed: %1</source>
        <translation>ningún idioma instalado: %1</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>instalados: %1</translation>
    </message>
    <message>
        <source>; missing %1: %2</source>
        <translation>; faltan %1: %2</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off: tick Start at Login in the tray menu</source>
        <translation>desactivado: marque “Abrir al iniciar sesión” en el menú de la bandeja</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Settings → Keyboard → View and Customise Shortcuts → Custom Shortcuts → +</source>
        <translation>Configuración → Teclado → Ver y personalizar atajos → Atajos personalizados → +</translation>
    </message>
</context>
<context>
    <name>FeedDownload</name>
    <message>
        <source>The update server gave an address that is not secure (HTTPS): Velmora did not follow it.</source>
        <translation>El servidor de actualizaciones dio una dirección que no es segura (HTTPS): Velmora no la siguió.</translation>
    </message>
    <message>
        <source>The update address is not a secure (HTTPS) web address.</source>
        <translation>La dirección de actualizaciones no es una dirección web segura (HTTPS).</translation>
    </message>
    <message>
        <source>The update information is larger than 64 KB.</source>
        <translation>La información de actualizaciones ocupa más de 64 KB.</translation>
    </message>
    <message>
        <source>The update server answered with an error: HTTP %1%2.</source>
        <translation>El servidor de actualizaciones respondió con un error: HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not prove its identity: %1</source>
        <translation>El servidor de actualizaciones no pudo demostrar su identidad: %1</translation>
    </message>
    <message>
        <source>Velmora could not reach the update server: %1</source>
        <translation>Velmora no pudo conectar con el servidor de actualizaciones: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Not found</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>GlobalKeyRule</name>
    <message>
        <source>%1 runs %2 in Velmora&apos;s windows: choose other keys</source>
        <translation>%1 ejecuta «%2» en las ventanas de Velmora: elija otras teclas</translation>
    </message>
    <message>
        <source>Every program uses %1 for editing, finding or closing: choose other keys</source>
        <translation>Todos los programas usan %1 para editar, buscar o cerrar: elija otras teclas</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
</context>
<context>
    <name>LaunchAction</name>
    <message>
        <source>Show or Hide Notes</source>
        <translation>Mostrar u ocultar notas</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Quick Switcher</source>
        <translation>Selector rápido</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Escanear texto de la pantalla</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Writing Direction</source>
        <translation>Dirección de escritura</translation>
    </message>
</context>
<context>
    <name>NoteView</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>NotesJournal</name>
    <message>
        <source>The change journal has not been started</source>
        <translation>El registro de cambios no se ha iniciado</translation>
    </message>
    <message>
        <source>The change journal was changed by another program</source>
        <translation>Otro programa modificó el registro de cambios</translation>
    </message>
</context>
<context>
    <name>NotesStorage</name>
    <message>
        <source>the change journal has not been started</source>
        <translation>el registro de cambios no se ha iniciado</translation>
    </message>
</context>
<context>
    <name>OCREngine</name>
    <message>
        <source>Tesseract could not recognize the image.</source>
        <translation>Tesseract no pudo reconocer la imagen.</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install a tesseract-ocr-&lt;language&gt; package, such as tesseract-ocr-eng.</source>
        <translation>No hay ningún idioma de reconocimiento de texto instalado. Instale un paquete tesseract-ocr-&lt;idioma&gt;, como tesseract-ocr-spa.</translation>
    </message>
    <message>
        <source>Tesseract could not load the languages %1 from %2.</source>
        <translation>Tesseract no pudo cargar los idiomas %1 desde %2.</translation>
    </message>
</context>
<context>
    <name>OCRProtocol</name>
    <message>
        <source>The text recognizer gave an answer of an unknown kind.</source>
        <translation>El reconocedor de texto dio una respuesta de un tipo desconocido.</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>The text recognizer did not finish within %1.</source>
        <translation>El reconocedor de texto no terminó en el plazo de %1.</translation>
    </message>
    <message>
        <source>The picture is too large to recognize: %1 × %2 pixels, more than any screen gives.</source>
        <translation>La imagen es demasiado grande para reconocerla: %1 × %2 píxeles, más de lo que da cualquier pantalla.</translation>
    </message>
    <message>
        <source>Velmora could not start its text recognizer %1: %2</source>
        <translation>Velmora no pudo iniciar su reconocedor de texto %1: %2</translation>
    </message>
    <message>
        <source>The text recognizer %1 stopped unexpectedly.</source>
        <translation>El reconocedor de texto %1 se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>a second</source>
        <translation>un segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in languages written right to left, &quot;LTR&quot; in the others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherView</name>
    <message>
        <source>No notes match</source>
        <translation>Ninguna nota coincide</translation>
    </message>
    <message>
        <source>Find a note…</source>
        <translation>Buscar una nota…</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherWindowController</name>
    <message>
        <source>Quick Switcher</source>
        <translation>Selector rápido</translation>
    </message>
</context>
<context>
    <name>SaveFailureLine</name>
    <message>
        <source>Velmora cannot save your notes: %1. They are kept and will be saved as soon as possible.</source>
        <translation>Velmora no puede guardar sus notas: %1. Se conservan y se guardarán en cuanto sea posible.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Velmora cannot write its change journal.</source>
        <translation>Velmora no puede escribir su registro de cambios.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in both copies, so quitting now loses nothing; until the journal, notes.journal, can be written again, every save writes all of your notes.</source>
        <translation>%1 Sus notas están guardadas en ambas copias, así que salir ahora no supone perder nada; hasta que el registro, notes.journal, pueda volver a escribirse, cada guardado escribe todas sus notas.</translation>
    </message>
    <message>
        <source>Velmora cannot save the backup copy of your notes.</source>
        <translation>Velmora no puede guardar la copia de respaldo de sus notas.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the copy beside Velmora&apos;s settings, so quitting now loses nothing; only the backup, notes.json in Velmora&apos;s data folder, lacks the latest changes.</source>
        <translation>%1 Sus notas están guardadas en la copia junto a la configuración de Velmora, así que salir ahora no supone perder nada; solo a la copia de respaldo, notes.json en la carpeta de datos de Velmora, le faltan los últimos cambios.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes beside its settings.</source>
        <translation>Velmora no puede guardar sus notas junto a su configuración.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the backup, notes.json in Velmora&apos;s data folder, so quitting now loses nothing; only the copy beside its settings lacks the latest changes.</source>
        <translation>%1 Sus notas están guardadas en la copia de respaldo, notes.json en la carpeta de datos de Velmora, así que salir ahora no supone perder nada; solo a la copia junto a su configuración le faltan los últimos cambios.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes.</source>
        <translation>Velmora no puede guardar sus notas.</translation>
    </message>
    <message>
        <source>%1 If you quit now, the changes since the last save are lost.</source>
        <translation>%1 Si sale ahora, se perderán los cambios hechos desde el último guardado.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>The desktop&apos;s screenshot failed</source>
        <translation>Falló la captura de pantalla del escritorio</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal answered, but the desktop took no picture of the screen. Try the scan again.</source>
        <translation>El portal de capturas de pantalla del escritorio respondió, pero el escritorio no tomó ninguna imagen de la pantalla. Intente escanear de nuevo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal gave no picture of the screen within %1 minutes.</source>
        <translation>El portal de capturas de pantalla del escritorio no dio ninguna imagen de la pantalla en %1 minutos.</translation>
    </message>
    <message>
        <source>The picture of the screen that the desktop&apos;s screenshot portal gave is too large to read.</source>
        <translation>La imagen de la pantalla que dio el portal de capturas de pantalla del escritorio es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>Screen capture is not available</source>
        <translation>La captura de pantalla no está disponible</translation>
    </message>
    <message>
        <source>Velmora needs the desktop&apos;s screenshot portal to capture a region of the screen for OCR in a Wayland session, but no portal gave a picture of the screen.

Install xdg-desktop-portal with the portal backend of your desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or xdg-desktop-portal-wlr), then try again.</source>
        <translation>Velmora necesita el portal de capturas de pantalla del escritorio para capturar una región de la pantalla y reconocer su texto en una sesión Wayland, pero ningún portal dio una imagen de la pantalla.

Instale xdg-desktop-portal con el backend de portal de su escritorio (como xdg-desktop-portal-gnome, xdg-desktop-portal-kde o xdg-desktop-portal-wlr) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>Escaneado el %1</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>OCR failed</source>
        <translation>Falló el reconocimiento de texto</translation>
    </message>
    <message>
        <source>Velmora could not recognize any text in that selection.</source>
        <translation>Velmora no pudo reconocer ningún texto en esa selección.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Default size</source>
        <translation>Tamaño predeterminado</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>This Desktop</source>
        <translation>Este escritorio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Made by the Velmora developers</source>
        <translation>Creado por los desarrolladores de Velmora</translation>
    </message>
    <message>
        <source>© 2026 The Velmora developers</source>
        <translation>© 2026 Los desarrolladores de Velmora</translation>
    </message>
    <message>
        <source>This desktop lets no program bind keys of its own. Bind these commands in its keyboard settings:</source>
        <translation>Este escritorio no permite que los programas asignen sus propias teclas. Asigne estos comandos en la configuración del teclado del escritorio:</translation>
    </message>
    <message>
        <source>In %1: %2, a command above, then its keys.</source>
        <translation>En %1: %2, uno de los comandos de arriba y luego sus teclas.</translation>
    </message>
    <message>
        <source>The README&apos;s “Command line and global shortcuts” tells where, desktop by desktop.</source>
        <translation>La sección “Command line and global shortcuts” del README indica dónde, escritorio por escritorio.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Velmora Settings</source>
        <translation>Preferencias de Velmora</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Add Ctrl, Alt or Super: the key alone is for typing</source>
        <translation>Añada Ctrl, Alt o Super: la tecla sola sirve para escribir</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Pulse las teclas…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>ShortcutsController</name>
    <message>
        <source>The desktop runs it with %1</source>
        <translation>El escritorio lo ejecuta con %1</translation>
    </message>
    <message>
        <source>Taken by another program: choose other keys</source>
        <translation>En uso por otro programa: elija otras teclas</translation>
    </message>
    <message>
        <source>No key of this keyboard gives these keys</source>
        <translation>Ninguna tecla de este teclado produce esta combinación</translation>
    </message>
    <message>
        <source>Waiting for the desktop to confirm…</source>
        <translation>Esperando a que el escritorio confirme…</translation>
    </message>
    <message>
        <source>The desktop assigned no keys: set them in its keyboard settings</source>
        <translation>El escritorio no asignó ninguna tecla: asígnelas en la configuración del teclado del escritorio</translation>
    </message>
    <message>
        <source>%1 already runs %2</source>
        <translation>%1 ya está asignado a “%2”</translation>
    </message>
</context>
<context>
    <name>StartAtLoginAction</name>
    <message>
        <source>Start at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Velmora cannot start at login</source>
        <translation>Velmora no puede abrirse al iniciar sesión</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora se sigue abriendo al iniciar sesión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New note (Ctrl+T)</source>
        <translation>Nota nueva (Ctrl+T)</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Scan text from screen</source>
        <translation>Escanear texto de la pantalla</translation>
    </message>
</context>
<context>
    <name>TabButton</name>
    <message>
        <source>Delete this note?</source>
        <translation>¿Eliminar esta nota?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be permanently removed.</source>
        <translation>“%1” se eliminará definitivamente.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de actualizaciones.</translation>
    </message>
    <message>
        <source>The update information names a version Velmora cannot read: “%1”.</source>
        <translation>La información de actualizaciones indica una versión que Velmora no puede leer: “%1”.</translation>
    </message>
    <message>
        <source>The update information gives a download address that is not a secure (HTTPS) web address.</source>
        <translation>La información de actualizaciones da una dirección de descarga que no es una dirección web segura (HTTPS).</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Velmora could not start its update check %1: %2</source>
        <translation>Velmora no pudo iniciar su comprobación de actualizaciones %1: %2</translation>
    </message>
    <message>
        <source>The update check stopped unexpectedly.</source>
        <translation>La comprobación de actualizaciones se detuvo inesperadamente.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>You have version %1.</source>
        <translation>Tiene la versión %1.</translation>
    </message>
    <message>
        <source>Velmora %1 is available</source>
        <translation>Velmora %1 está disponible</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Velmora is up to date</source>
        <translation>Velmora está actualizado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Velmora could not check for updates</source>
        <translation>Velmora no pudo buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>VelmoraActions</name>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <translation>No se pudo guardar el archivo “%1”.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WindowSizePreset</name>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Muy grande</translation>
    </message>
</context>
</TS>
