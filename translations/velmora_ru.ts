<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Hide Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>%1 was not made by Velmora, so Velmora leaves it as it is. Change it in your desktop&apos;s autostart settings, or remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora runs from %1, whose name holds a control character that an autostart entry cannot hold. Move Velmora to a folder with a plain name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Quit Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Switcher…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural (auto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>install xdg-desktop-portal and your desktop&apos;s backend (xdg-desktop-portal-kde, -gnome, -wlr, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: no session bus (see above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the desktop portal yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS names no bus that answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: %1, so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal (screenshots, global shortcuts, the colour scheme); run Velmora in your desktop session, or start it with dbus-run-session velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X display: run Velmora in your desktop session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X11, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland, %1, without XWayland: install xwayland, which placing the window under the tray icon and scans need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland, %1; Velmora&apos;s windows run through XWayland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusNotifierItem host (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XEmbed tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: install gnome-shell-extension-appindicator and turn it on in Extensions; until then the notes open as an ordinary window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: add a system tray (notification area) to a panel; until then the notes open as an ordinary window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X11 grab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop portal (Screenshot, %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X key grabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop portal (GlobalShortcuts, %1); the desktop may ask you to confirm the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: %1 offers no global-shortcuts portal (GNOME&apos;s comes with version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher or velmora --scan to keys in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: bind velmora, velmora --new-note, --quick-switcher or --scan in your desktop&apos;s keyboard settings (see the README)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no portal: the System theme cannot follow a dark desktop; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop portal, prefers dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop portal, prefers light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop portal, no preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no language installed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; missing %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off: tick Start at Login in the tray menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Settings → Keyboard → View and Customise Shortcuts → Custom Shortcuts → +</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedDownload</name>
    <message>
        <source>The update server gave an address that is not secure (HTTPS): Velmora did not follow it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update address is not a secure (HTTPS) web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update information is larger than 64 KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server answered with an error: HTTP %1%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server could not prove its identity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not reach the update server: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchAction</name>
    <message>
        <source>Show or Hide Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Writing Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteView</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesJournal</name>
    <message>
        <source>The change journal has not been started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change journal was changed by another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesStorage</name>
    <message>
        <source>the change journal has not been started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OCREngine</name>
    <message>
        <source>Tesseract could not recognize the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install a tesseract-ocr-&lt;language&gt; package, such as tesseract-ocr-eng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tesseract could not load the languages %1 from %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OCRProtocol</name>
    <message>
        <source>The text recognizer gave an answer of an unknown kind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>The text recognizer did not finish within %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large to recognize: %1 × %2 pixels, more than any screen gives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not start its text recognizer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text recognizer %1 stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in languages written right to left, &quot;LTR&quot; in the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickSwitcherView</name>
    <message>
        <source>No notes match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a note…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickSwitcherWindowController</name>
    <message>
        <source>Quick Switcher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFailureLine</name>
    <message>
        <source>Velmora cannot save your notes: %1. They are kept and will be saved as soon as possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot write its change journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Your notes are saved in both copies, so quitting now loses nothing; until the journal, notes.journal, can be written again, every save writes all of your notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot save the backup copy of your notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the copy beside Velmora&apos;s settings, so quitting now loses nothing; only the backup, notes.json in Velmora&apos;s data folder, lacks the latest changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot save your notes beside its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the backup, notes.json in Velmora&apos;s data folder, so quitting now loses nothing; only the copy beside its settings lacks the latest changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot save your notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 If you quit now, the changes since the last save are lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>The desktop&apos;s screenshot failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal answered, but the desktop took no picture of the screen. Try the scan again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal gave no picture of the screen within %1 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of the screen that the desktop&apos;s screenshot portal gave is too large to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen capture is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora needs the desktop&apos;s screenshot portal to capture a region of the screen for OCR in a Wayland session, but no portal gave a picture of the screen.

Install xdg-desktop-portal with the portal backend of your desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or xdg-desktop-portal-wlr), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCR failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not recognize any text in that selection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Default size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Velmora developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 The Velmora developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop lets no program bind keys of its own. Bind these commands in its keyboard settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1: %2, a command above, then its keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The README&apos;s “Command line and global shortcuts” tells where, desktop by desktop.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Velmora Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Add Ctrl, Alt or Super: the key alone is for typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsController</name>
    <message>
        <source>The desktop runs it with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken by another program: choose other keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key of this keyboard gives these keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the desktop to confirm…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop assigned no keys: set them in its keyboard settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already runs %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartAtLoginAction</name>
    <message>
        <source>Start at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot start at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New note (Ctrl+T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan text from screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabButton</name>
    <message>
        <source>Delete this note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be permanently removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update information could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update information names a version Velmora cannot read: “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update information gives a download address that is not a secure (HTTPS) web address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not start its update check %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>You have version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not check for updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelmoraActions</name>
    <message>
        <source>Plain text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowSizePreset</name>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
