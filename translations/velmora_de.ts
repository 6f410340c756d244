<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Hide Notes</source>
        <translation>Notizen ausblenden</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Notizen anzeigen</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>%1 was not made by Velmora, so Velmora leaves it as it is. Change it in your desktop&apos;s autostart settings, or remove it.</source>
        <translation>%1 wurde nicht von Velmora angelegt, daher lässt Velmora die Datei unverändert. Ändern Sie sie in den Autostart-Einstellungen Ihrer Arbeitsumgebung oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>Velmora could not remove %1: %2</source>
        <translation>Velmora konnte %1 nicht entfernen: %2</translation>
    </message>
    <message>
        <source>Velmora runs from %1, whose name holds a control character that an autostart entry cannot hold. Move Velmora to a folder with a plain name.</source>
        <translation>Velmora wird aus %1 ausgeführt, dessen Name ein Steuerzeichen enthält, das ein Autostart-Eintrag nicht aufnehmen kann. Verschieben Sie Velmora in einen Ordner mit einem einfachen Namen.</translation>
    </message>
    <message>
        <source>Velmora could not create the folder %1.</source>
        <translation>Velmora konnte den Ordner %1 nicht anlegen.</translation>
    </message>
    <message>
        <source>Velmora could not write %1: %2</source>
        <translation>Velmora konnte %1 nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Quit Velmora</source>
        <translation>Velmora beenden</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Quick Switcher…</source>
        <translation>Schnellwechsler…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Natural (auto)</source>
        <translation>Natürlich (automatisch)</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Text vom Bildschirm scannen</translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation>Nächste Notiz</translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation>Vorherige Notiz</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Notizen anzeigen</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>install xdg-desktop-portal and your desktop&apos;s backend (xdg-desktop-portal-kde, -gnome, -wlr, ...)</source>
        <translation>installieren Sie xdg-desktop-portal und das Backend Ihrer Arbeitsumgebung (xdg-desktop-portal-kde, -gnome, -wlr, ...)</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>none: no session bus (see above)</source>
        <translation>nicht verfügbar: kein Sitzungsbus (siehe oben)</translation>
    </message>
    <message>
        <source>no answer from the desktop portal yet</source>
        <translation>noch keine Antwort vom Desktop-Portal</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS names no bus that answers</source>
        <translation>DBUS_SESSION_BUS_ADDRESS nennt keinen Bus, der antwortet</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS ist nicht gesetzt</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Sitzungsbus</translation>
    </message>
    <message>
        <source>none: %1, so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal (screenshots, global shortcuts, the colour scheme); run Velmora in your desktop session, or start it with dbus-run-session velmora</source>
        <translation>nicht verfügbar: %1, daher erreicht Velmora weder einen StatusNotifierItem-Systemabschnitt noch das Desktop-Portal (Bildschirmfotos, globale Tastenkürzel, Farbschema); starten Sie Velmora in Ihrer Desktop-Sitzung oder mit dbus-run-session velmora</translation>
    </message>
    <message>
        <source>desktop unknown</source>
        <translation>Arbeitsumgebung unbekannt</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>no X display: run Velmora in your desktop session</source>
        <translation>keine X-Anzeige: starten Sie Velmora in Ihrer Desktop-Sitzung</translation>
    </message>
    <message>
        <source>X11, %1</source>
        <translation>X11, %1</translation>
    </message>
    <message>
        <source>Wayland, %1, without XWayland: install xwayland, which placing the window under the tray icon and scans need</source>
        <translation>Wayland, %1, ohne XWayland: installieren Sie xwayland, das zum Platzieren des Fensters unter dem Symbol im Systemabschnitt und zum Scannen nötig ist</translation>
    </message>
    <message>
        <source>Wayland, %1; Velmora&apos;s windows run through XWayland</source>
        <translation>Wayland, %1; die Fenster von Velmora laufen über XWayland</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Systemabschnitt</translation>
    </message>
    <message>
        <source>StatusNotifierItem host (%1)</source>
        <translation>StatusNotifierItem-Host (%1)</translation>
    </message>
    <message>
        <source>XEmbed tray</source>
        <translation>XEmbed-Systemabschnitt</translation>
    </message>
    <message>
        <source>none: install gnome-shell-extension-appindicator and turn it on in Extensions; until then the notes open as an ordinary window</source>
        <translation>nicht verfügbar: installieren Sie gnome-shell-extension-appindicator und schalten Sie es unter „Erweiterungen“ ein; bis dahin öffnen sich die Notizen als gewöhnliches Fenster</translation>
    </message>
    <message>
        <source>none: add a system tray (notification area) to a panel; until then the notes open as an ordinary window</source>
        <translation>nicht verfügbar: fügen Sie einer Leiste einen Systemabschnitt (Benachrichtigungsfeld) hinzu; bis dahin öffnen sich die Notizen als gewöhnliches Fenster</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>X11 grab</source>
        <translation>X11-Aufnahme</translation>
    </message>
    <message>
        <source>desktop portal (Screenshot, %1)</source>
        <translation>Desktop-Portal (Screenshot, %1)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>X key grabs</source>
        <translation>Tastenerfassung über X</translation>
    </message>
    <message>
        <source>desktop portal (GlobalShortcuts, %1); the desktop may ask you to confirm the keys</source>
        <translation>Desktop-Portal (GlobalShortcuts, %1); die Arbeitsumgebung bittet Sie eventuell, die Tasten zu bestätigen</translation>
    </message>
    <message>
        <source>none: %1 offers no global-shortcuts portal (GNOME&apos;s comes with version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher or velmora --scan to keys in %2</source>
        <translation>nicht verfügbar: %1 bietet kein Portal für globale Tastenkürzel (das von GNOME kommt mit Version 48); legen Sie die Befehle velmora, velmora --new-note, velmora --quick-switcher oder velmora --scan unter %2 auf Tasten</translation>
    </message>
    <message>
        <source>none: bind velmora, velmora --new-note, --quick-switcher or --scan in your desktop&apos;s keyboard settings (see the README)</source>
        <translation>nicht verfügbar: legen Sie velmora, velmora --new-note, --quick-switcher oder --scan in den Tastatureinstellungen Ihrer Arbeitsumgebung auf Tasten (siehe README)</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>no portal: the System theme cannot follow a dark desktop; %1</source>
        <translation>kein Portal: das Design „System“ kann einer dunklen Arbeitsumgebung nicht folgen; %1</translation>
    </message>
    <message>
        <source>desktop portal, prefers dark</source>
        <translation>Desktop-Portal, bevorzugt dunkel</translation>
    </message>
    <message>
        <source>desktop portal, prefers light</source>
        <translation>Desktop-Portal, bevorzugt hell</translation>
    </message>
    <message>
        <source>desktop portal, no preference</source>
        <translation>Desktop-Portal, keine Vorgabe</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>no language installed: %1</source>
        <translation>keine Sprache installiert: %1</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 installiert</translation>
    </message>
    <message>
        <source>; missing %1: %2</source>
        <translation>; es fehlen %1: %2</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off: tick Start at Login in the tray menu</source>
        <translation>aus: kreuzen Sie „Bei Anmeldung starten“ im Menü des Systemabschnitts an</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Settings → Keyboard → View and Customise Shortcuts → Custom Shortcuts → +</source>
        <translation>Einstellungen → Tastatur → Tastenkürzel anzeigen und anpassen → Eigene Tastenkürzel → +</translation>
    </message>
</context>
<context>
    <name>FeedDownload</name>
    <message>
        <source>The update server gave an address that is not secure (HTTPS): Velmora did not follow it.</source>
        <translation>Der Aktualisierungsserver hat auf eine Adresse verwiesen, die nicht sicher (HTTPS) ist: Velmora ist ihr nicht gefolgt.</translation>
    </message>
    <message>
        <source>The update address is not a secure (HTTPS) web address.</source>
        <translation>Die Aktualisierungsadresse ist keine sichere (HTTPS-)Webadresse.</translation>
    </message>
    <message>
        <source>The update information is larger than 64 KB.</source>
        <translation>Die Aktualisierungsinformationen sind größer als 64 KB.</translation>
    </message>
    <message>
        <source>The update server answered with an error: HTTP %1%2.</source>
        <translation>Der Aktualisierungsserver hat mit einem Fehler geantwortet: HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not prove its identity: %1</source>
        <translation>Der Aktualisierungsserver konnte seine Identität nicht nachweisen: %1</translation>
    </message>
    <message>
        <source>Velmora could not reach the update server: %1</source>
        <translation>Velmora konnte den Aktualisierungsserver nicht erreichen: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>GlobalKeyRule</name>
    <message>
        <source>%1 runs %2 in Velmora&apos;s windows: choose other keys</source>
        <translation>%1 führt in Velmoras Fenstern „%2“ aus: Wählen Sie andere Tasten</translation>
    </message>
    <message>
        <source>Every program uses %1 for editing, finding or closing: choose other keys</source>
        <translation>Jedes Programm verwendet %1 zum Bearbeiten, Suchen oder Schließen: Wählen Sie andere Tasten</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
</context>
<context>
    <name>LaunchAction</name>
    <message>
        <source>Show or Hide Notes</source>
        <translation>Notizen anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Quick Switcher</source>
        <translation>Schnellwechsler</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Text vom Bildschirm scannen</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Writing Direction</source>
        <translation>Schreibrichtung</translation>
    </message>
</context>
<context>
    <name>NoteView</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>NotesJournal</name>
    <message>
        <source>The change journal has not been started</source>
        <translation>Das Änderungsprotokoll wurde noch nicht begonnen</translation>
    </message>
    <message>
        <source>The change journal was changed by another program</source>
        <translation>Das Änderungsprotokoll wurde von einem anderen Programm verändert</translation>
    </message>
</context>
<context>
    <name>NotesStorage</name>
    <message>
        <source>the change journal has not been started</source>
        <translation>das Änderungsprotokoll wurde noch nicht begonnen</translation>
    </message>
</context>
<context>
    <name>OCREngine</name>
    <message>
        <source>Tesseract could not recognize the image.</source>
        <translation>Tesseract konnte das Bild nicht erkennen.</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install a tesseract-ocr-&lt;language&gt; package, such as tesseract-ocr-eng.</source>
        <translation>Es ist keine Sprache für die Texterkennung installiert. Installieren Sie ein Paket tesseract-ocr-&lt;Sprache&gt;, etwa tesseract-ocr-deu.</translation>
    </message>
    <message>
        <source>Tesseract could not load the languages %1 from %2.</source>
        <translation>Tesseract konnte die Sprachen %1 nicht aus %2 laden.</translation>
    </message>
</context>
<context>
    <name>OCRProtocol</name>
    <message>
        <source>The text recognizer gave an answer of an unknown kind.</source>
        <translation>Das Texterkennungsprogramm hat eine Antwort unbekannter Art gegeben.</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>The text recognizer did not finish within %1.</source>
        <translation>Das Texterkennungsprogramm wurde nicht innerhalb von %1 fertig.</translation>
    </message>
    <message>
        <source>The picture is too large to recognize: %1 × %2 pixels, more than any screen gives.</source>
        <translation>Das Bild ist zu groß für die Erkennung: %1 × %2 Pixel, mehr als jeder Bildschirm liefert.</translation>
    </message>
    <message>
        <source>Velmora could not start its text recognizer %1: %2</source>
        <translation>Velmora konnte sein Texterkennungsprogramm %1 nicht starten: %2</translation>
    </message>
    <message>
        <source>The text recognizer %1 stopped unexpectedly.</source>
        <translation>Das Texterkennungsprogramm %1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>a second</source>
        <translation>einer Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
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
        <translation>Keine passenden Notizen</translation>
    </message>
    <message>
        <source>Find a note…</source>
        <translation>Notiz suchen…</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherWindowController</name>
    <message>
        <source>Quick Switcher</source>
        <translation>Schnellwechsler</translation>
    </message>
</context>
<context>
    <name>SaveFailureLine</name>
    <message>
        <source>Velmora cannot save your notes: %1. They are kept and will be saved as soon as possible.</source>
        <translation>Velmora kann Ihre Notizen nicht speichern: %1. Sie bleiben erhalten und werden so bald wie möglich gespeichert.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Velmora cannot write its change journal.</source>
        <translation>Velmora kann sein Änderungsprotokoll nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in both copies, so quitting now loses nothing; until the journal, notes.journal, can be written again, every save writes all of your notes.</source>
        <translation>%1 Ihre Notizen sind in beiden Kopien gespeichert, daher geht beim Beenden jetzt nichts verloren; bis das Protokoll notes.journal wieder geschrieben werden kann, schreibt jedes Speichern alle Ihre Notizen.</translation>
    </message>
    <message>
        <source>Velmora cannot save the backup copy of your notes.</source>
        <translation>Velmora kann die Sicherungskopie Ihrer Notizen nicht speichern.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the copy beside Velmora&apos;s settings, so quitting now loses nothing; only the backup, notes.json in Velmora&apos;s data folder, lacks the latest changes.</source>
        <translation>%1 Ihre Notizen sind in der Kopie neben den Einstellungen von Velmora gespeichert, daher geht beim Beenden jetzt nichts verloren; nur der Sicherung, notes.json im Datenordner von Velmora, fehlen die letzten Änderungen.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes beside its settings.</source>
        <translation>Velmora kann Ihre Notizen nicht neben seinen Einstellungen speichern.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the backup, notes.json in Velmora&apos;s data folder, so quitting now loses nothing; only the copy beside its settings lacks the latest changes.</source>
        <translation>%1 Ihre Notizen sind in der Sicherung gespeichert, notes.json im Datenordner von Velmora, daher geht beim Beenden jetzt nichts verloren; nur der Kopie neben seinen Einstellungen fehlen die letzten Änderungen.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes.</source>
        <translation>Velmora kann Ihre Notizen nicht speichern.</translation>
    </message>
    <message>
        <source>%1 If you quit now, the changes since the last save are lost.</source>
        <translation>%1 Wenn Sie jetzt beenden, gehen die Änderungen seit dem letzten Speichern verloren.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>The desktop&apos;s screenshot failed</source>
        <translation>Das Bildschirmfoto der Arbeitsumgebung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal answered, but the desktop took no picture of the screen. Try the scan again.</source>
        <translation>Das Bildschirmfoto-Portal der Arbeitsumgebung hat geantwortet, aber die Arbeitsumgebung hat kein Bild des Bildschirms aufgenommen. Scannen Sie erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal gave no picture of the screen within %1 minutes.</source>
        <translation>Das Bildschirmfoto-Portal der Arbeitsumgebung hat innerhalb von %1 Minuten kein Bild des Bildschirms geliefert.</translation>
    </message>
    <message>
        <source>The picture of the screen that the desktop&apos;s screenshot portal gave is too large to read.</source>
        <translation>Das Bild des Bildschirms, das das Bildschirmfoto-Portal der Arbeitsumgebung geliefert hat, ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>Screen capture is not available</source>
        <translation>Bildschirmaufnahme ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Velmora needs the desktop&apos;s screenshot portal to capture a region of the screen for OCR in a Wayland session, but no portal gave a picture of the screen.

Install xdg-desktop-portal with the portal backend of your desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or xdg-desktop-portal-wlr), then try again.</source>
        <translation>Velmora benötigt in einer Wayland-Sitzung das Bildschirmfoto-Portal der Arbeitsumgebung, um einen Bildschirmbereich für die Texterkennung aufzunehmen, aber kein Portal hat ein Bild des Bildschirms geliefert.

Installieren Sie xdg-desktop-portal mit dem Portal-Backend Ihrer Arbeitsumgebung (etwa xdg-desktop-portal-gnome, xdg-desktop-portal-kde oder xdg-desktop-portal-wlr) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>Scan vom %1</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>OCR failed</source>
        <translation>Texterkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Velmora could not recognize any text in that selection.</source>
        <translation>Velmora konnte in diesem Bereich keinen Text erkennen.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Default size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>This Desktop</source>
        <translation>Diese Arbeitsumgebung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Made by the Velmora developers</source>
        <translation>Erstellt von den Velmora-Entwicklern</translation>
    </message>
    <message>
        <source>© 2026 The Velmora developers</source>
        <translation>© 2026 Die Velmora-Entwickler</translation>
    </message>
    <message>
        <source>This desktop lets no program bind keys of its own. Bind these commands in its keyboard settings:</source>
        <translation>Diese Arbeitsumgebung lässt Programme keine eigenen Tasten belegen. Legen Sie diese Befehle in ihren Tastatureinstellungen auf Tasten:</translation>
    </message>
    <message>
        <source>In %1: %2, a command above, then its keys.</source>
        <translation>In %1: %2, einen der obigen Befehle, dann seine Tasten.</translation>
    </message>
    <message>
        <source>The README&apos;s “Command line and global shortcuts” tells where, desktop by desktop.</source>
        <translation>Der Abschnitt „Command line and global shortcuts“ im README nennt die Stelle für jede Arbeitsumgebung.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Velmora Settings</source>
        <translation>Velmora-Einstellungen</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Add Ctrl, Alt or Super: the key alone is for typing</source>
        <translation>Fügen Sie Strg, Alt oder Super hinzu: Die Taste allein dient zum Tippen</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Tasten drücken…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ShortcutsController</name>
    <message>
        <source>The desktop runs it with %1</source>
        <translation>Die Arbeitsumgebung startet es mit %1</translation>
    </message>
    <message>
        <source>Taken by another program: choose other keys</source>
        <translation>Von einem anderen Programm belegt: Wählen Sie andere Tasten</translation>
    </message>
    <message>
        <source>No key of this keyboard gives these keys</source>
        <translation>Keine Taste dieser Tastatur erzeugt diese Tasten</translation>
    </message>
    <message>
        <source>Waiting for the desktop to confirm…</source>
        <translation>Warten auf Bestätigung durch die Arbeitsumgebung…</translation>
    </message>
    <message>
        <source>The desktop assigned no keys: set them in its keyboard settings</source>
        <translation>Die Arbeitsumgebung hat keine Tasten zugewiesen: Legen Sie sie in ihren Tastatureinstellungen fest</translation>
    </message>
    <message>
        <source>%1 already runs %2</source>
        <translation>%1 startet bereits „%2“</translation>
    </message>
</context>
<context>
    <name>StartAtLoginAction</name>
    <message>
        <source>Start at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Velmora cannot start at login</source>
        <translation>Velmora kann nicht bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora startet weiterhin bei der Anmeldung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New note (Ctrl+T)</source>
        <translation>Neue Notiz (Strg+T)</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Scan text from screen</source>
        <translation>Text vom Bildschirm scannen</translation>
    </message>
</context>
<context>
    <name>TabButton</name>
    <message>
        <source>Delete this note?</source>
        <translation>Diese Notiz löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be permanently removed.</source>
        <translation>„%1“ wird endgültig entfernt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Aktualisierungsinformationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update information names a version Velmora cannot read: “%1”.</source>
        <translation>Die Aktualisierungsinformationen nennen eine Version, die Velmora nicht lesen kann: „%1“.</translation>
    </message>
    <message>
        <source>The update information gives a download address that is not a secure (HTTPS) web address.</source>
        <translation>Die Aktualisierungsinformationen geben eine Download-Adresse an, die keine sichere (HTTPS-)Webadresse ist.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Aktualisierungsserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Velmora could not start its update check %1: %2</source>
        <translation>Velmora konnte sein Programm zur Aktualisierungsprüfung %1 nicht starten: %2</translation>
    </message>
    <message>
        <source>The update check stopped unexpectedly.</source>
        <translation>Die Aktualisierungsprüfung wurde unerwartet beendet.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>You have version %1.</source>
        <translation>Sie haben Version %1.</translation>
    </message>
    <message>
        <source>Velmora %1 is available</source>
        <translation>Velmora %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Velmora is up to date</source>
        <translation>Velmora ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velmora could not check for updates</source>
        <translation>Velmora konnte nicht nach Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>VelmoraActions</name>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WindowSizePreset</name>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
</context>
</TS>
