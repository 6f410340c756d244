<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Hide Notes</source>
        <translation>Masquer les notes</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Afficher les notes</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>%1 was not made by Velmora, so Velmora leaves it as it is. Change it in your desktop&apos;s autostart settings, or remove it.</source>
        <translation>%1 n’a pas été créé par Velmora, qui le laisse donc tel quel. Modifiez-le dans les paramètres de démarrage automatique de votre bureau, ou supprimez-le.</translation>
    </message>
    <message>
        <source>Velmora could not remove %1: %2</source>
        <translation>Velmora n’a pas pu supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Velmora runs from %1, whose name holds a control character that an autostart entry cannot hold. Move Velmora to a folder with a plain name.</source>
        <translation>Velmora est lancé depuis %1, dont le nom contient un caractère de contrôle qu’une entrée de démarrage automatique ne peut pas contenir. Déplacez Velmora dans un dossier au nom simple.</translation>
    </message>
    <message>
        <source>Velmora could not create the folder %1.</source>
        <translation>Velmora n’a pas pu créer le dossier %1.</translation>
    </message>
    <message>
        <source>Velmora could not write %1: %2</source>
        <translation>Velmora n’a pas pu écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Quit Velmora</source>
        <translation>Quitter Velmora</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Quick Switcher…</source>
        <translation>Sélecteur rapide…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Natural (auto)</source>
        <translation>Naturel (automatique)</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Capturer le texte de l’écran</translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation>Note suivante</translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation>Note précédente</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Afficher les notes</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>install xdg-desktop-portal and your desktop&apos;s backend (xdg-desktop-portal-kde, -gnome, -wlr, ...)</source>
        <translation>installez xdg-desktop-portal et le backend de votre bureau (xdg-desktop-portal-kde, -gnome, -wlr, ...)</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>none: no session bus (see above)</source>
        <translation>indisponible&#xa0;: aucun bus de session (voir ci-dessus)</translation>
    </message>
    <message>
        <source>no answer from the desktop portal yet</source>
        <translation>pas encore de réponse du portail du bureau</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS names no bus that answers</source>
        <translation>DBUS_SESSION_BUS_ADDRESS ne désigne aucun bus qui réponde</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS n’est pas défini</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Bus de session</translation>
    </message>
    <message>
        <source>none: %1, so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal (screenshots, global shortcuts, the colour scheme); run Velmora in your desktop session, or start it with dbus-run-session velmora</source>
        <translation>indisponible&#xa0;: %1, donc Velmora n’atteint ni une zone de notification StatusNotifierItem ni le portail du bureau (captures d’écran, raccourcis globaux, jeu de couleurs)&#x202f;; lancez Velmora dans votre session de bureau, ou avec dbus-run-session velmora</translation>
    </message>
    <message>
        <source>desktop unknown</source>
        <translation>bureau inconnu</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>no X display: run Velmora in your desktop session</source>
        <translation>pas d’affichage X&#xa0;: lancez Velmora dans votre session de bureau</translation>
    </message>
    <message>
        <source>X11, %1</source>
        <translation>X11, %1</translation>
    </message>
    <message>
        <source>Wayland, %1, without XWayland: install xwayland, which placing the window under the tray icon and scans need</source>
        <translation>Wayland, %1, sans XWayland&#xa0;: installez xwayland, nécessaire pour placer la fenêtre sous l’icône de la zone de notification et pour capturer du texte</translation>
    </message>
    <message>
        <source>Wayland, %1; Velmora&apos;s windows run through XWayland</source>
        <translation>Wayland, %1&#x202f;; les fenêtres de Velmora passent par XWayland</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>StatusNotifierItem host (%1)</source>
        <translation>hôte StatusNotifierItem (%1)</translation>
    </message>
    <message>
        <source>XEmbed tray</source>
        <translation>zone de notification XEmbed</translation>
    </message>
    <message>
        <source>none: install gnome-shell-extension-appindicator and turn it on in Extensions; until then the notes open as an ordinary window</source>
        <translation>indisponible&#xa0;: installez gnome-shell-extension-appindicator et activez-la dans «&#xa0;Extensions&#xa0;»&#x202f;; d’ici là, les notes s’ouvrent dans une fenêtre ordinaire</translation>
    </message>
    <message>
        <source>none: add a system tray (notification area) to a panel; until then the notes open as an ordinary window</source>
        <translation>indisponible&#xa0;: ajoutez une zone de notification (boîte à miniatures) à un panneau&#x202f;; d’ici là, les notes s’ouvrent dans une fenêtre ordinaire</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>X11 grab</source>
        <translation>capture X11</translation>
    </message>
    <message>
        <source>desktop portal (Screenshot, %1)</source>
        <translation>portail du bureau (Screenshot, %1)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>X key grabs</source>
        <translation>capture des touches par X</translation>
    </message>
    <message>
        <source>desktop portal (GlobalShortcuts, %1); the desktop may ask you to confirm the keys</source>
        <translation>portail du bureau (GlobalShortcuts, %1)&#x202f;; le bureau peut vous demander de confirmer les touches</translation>
    </message>
    <message>
        <source>none: %1 offers no global-shortcuts portal (GNOME&apos;s comes with version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher or velmora --scan to keys in %2</source>
        <translation>indisponible&#xa0;: %1 n’offre aucun portail de raccourcis globaux (celui de GNOME arrive avec la version 48)&#x202f;; associez les commandes velmora, velmora --new-note, velmora --quick-switcher ou velmora --scan à des touches dans %2</translation>
    </message>
    <message>
        <source>none: bind velmora, velmora --new-note, --quick-switcher or --scan in your desktop&apos;s keyboard settings (see the README)</source>
        <translation>indisponible&#xa0;: associez velmora, velmora --new-note, --quick-switcher ou --scan à des touches dans les paramètres du clavier de votre bureau (voir le README)</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>no portal: the System theme cannot follow a dark desktop; %1</source>
        <translation>aucun portail&#xa0;: le thème «&#xa0;Système&#xa0;» ne peut pas suivre un bureau sombre&#x202f;; %1</translation>
    </message>
    <message>
        <source>desktop portal, prefers dark</source>
        <translation>portail du bureau, préfère le sombre</translation>
    </message>
    <message>
        <source>desktop portal, prefers light</source>
        <translation>portail du bureau, préfère le clair</translation>
    </message>
    <message>
        <source>desktop portal, no preference</source>
        <translation>portail du bureau, aucune préférence</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconnaissance de texte</translation>
    </message>
    <message>
        <source>no language installed: %1</source>
        <translation>aucune langue installée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>installées&#xa0;: %1</translation>
    </message>
    <message>
        <source>; missing %1: %2</source>
        <translation>&#x202f;; manquantes (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off: tick Start at Login in the tray menu</source>
        <translation>désactivé&#xa0;: cochez «&#xa0;Lancer à la connexion&#xa0;» dans le menu de la zone de notification</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Settings → Keyboard → View and Customise Shortcuts → Custom Shortcuts → +</source>
        <translation>Paramètres → Clavier → Afficher et personnaliser les raccourcis → Raccourcis personnalisés → +</translation>
    </message>
</context>
<context>
    <name>FeedDownload</name>
    <message>
        <source>The update server gave an address that is not secure (HTTPS): Velmora did not follow it.</source>
        <translation>Le serveur de mise à jour a donné une adresse qui n’est pas sécurisée (HTTPS)&#xa0;: Velmora ne l’a pas suivie.</translation>
    </message>
    <message>
        <source>The update address is not a secure (HTTPS) web address.</source>
        <translation>L’adresse de mise à jour n’est pas une adresse web sécurisée (HTTPS).</translation>
    </message>
    <message>
        <source>The update information is larger than 64 KB.</source>
        <translation>Les informations de mise à jour dépassent 64&#xa0;Ko.</translation>
    </message>
    <message>
        <source>The update server answered with an error: HTTP %1%2.</source>
        <translation>Le serveur de mise à jour a répondu par une erreur&#xa0;: HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not prove its identity: %1</source>
        <translation>Le serveur de mise à jour n’a pas pu prouver son identité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Velmora could not reach the update server: %1</source>
        <translation>Velmora n’a pas pu joindre le serveur de mise à jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>GlobalKeyRule</name>
    <message>
        <source>%1 runs %2 in Velmora&apos;s windows: choose other keys</source>
        <translation>%1 lance « %2 » dans les fenêtres de Velmora&#x202f;: choisissez d’autres touches</translation>
    </message>
    <message>
        <source>Every program uses %1 for editing, finding or closing: choose other keys</source>
        <translation>Tous les programmes utilisent %1 pour modifier, chercher ou fermer&#x202f;: choisissez d’autres touches</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
</context>
<context>
    <name>LaunchAction</name>
    <message>
        <source>Show or Hide Notes</source>
        <translation>Afficher ou masquer les notes</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Quick Switcher</source>
        <translation>Sélecteur rapide</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Capturer le texte de l’écran</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Writing Direction</source>
        <translation>Sens d’écriture</translation>
    </message>
</context>
<context>
    <name>NoteView</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>NotesJournal</name>
    <message>
        <source>The change journal has not been started</source>
        <translation>Le journal des modifications n’a pas encore été commencé</translation>
    </message>
    <message>
        <source>The change journal was changed by another program</source>
        <translation>Le journal des modifications a été modifié par un autre programme</translation>
    </message>
</context>
<context>
    <name>NotesStorage</name>
    <message>
        <source>the change journal has not been started</source>
        <translation>le journal des modifications n’a pas encore été commencé</translation>
    </message>
</context>
<context>
    <name>OCREngine</name>
    <message>
        <source>Tesseract could not recognize the image.</source>
        <translation>Tesseract n’a pas pu reconnaître l’image.</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install a tesseract-ocr-&lt;language&gt; package, such as tesseract-ocr-eng.</source>
        <translation>Aucune langue de reconnaissance de texte n’est installée. Installez un paquet tesseract-ocr-&lt;langue&gt;, par exemple tesseract-ocr-fra.</translation>
    </message>
    <message>
        <source>Tesseract could not load the languages %1 from %2.</source>
        <translation>Tesseract n’a pas pu charger les langues %1 depuis %2.</translation>
    </message>
</context>
<context>
    <name>OCRProtocol</name>
    <message>
        <source>The text recognizer gave an answer of an unknown kind.</source>
        <translation>Le programme de reconnaissance de texte a donné une réponse d’un type inconnu.</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>The text recognizer did not finish within %1.</source>
        <translation>Le programme de reconnaissance de texte n’a pas terminé en %1.</translation>
    </message>
    <message>
        <source>The picture is too large to recognize: %1 × %2 pixels, more than any screen gives.</source>
        <translation>L’image est trop grande pour être reconnue&#xa0;: %1 × %2 pixels, plus qu’aucun écran n’en donne.</translation>
    </message>
    <message>
        <source>Velmora could not start its text recognizer %1: %2</source>
        <translation>Velmora n’a pas pu lancer son programme de reconnaissance de texte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The text recognizer %1 stopped unexpectedly.</source>
        <translation>Le programme de reconnaissance de texte %1 s’est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>a second</source>
        <translation>une seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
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
        <translation>Aucune note correspondante</translation>
    </message>
    <message>
        <source>Find a note…</source>
        <translation>Rechercher une note…</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherWindowController</name>
    <message>
        <source>Quick Switcher</source>
        <translation>Sélecteur rapide</translation>
    </message>
</context>
<context>
    <name>SaveFailureLine</name>
    <message>
        <source>Velmora cannot save your notes: %1. They are kept and will be saved as soon as possible.</source>
        <translation>Velmora ne peut pas enregistrer vos notes&#xa0;: %1. Elles sont conservées et seront enregistrées dès que possible.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Velmora cannot write its change journal.</source>
        <translation>Velmora ne peut pas écrire son journal des modifications.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in both copies, so quitting now loses nothing; until the journal, notes.journal, can be written again, every save writes all of your notes.</source>
        <translation>%1 Vos notes sont enregistrées dans les deux copies, donc quitter maintenant ne fait rien perdre&#x202f;; tant que le journal, notes.journal, ne peut pas être écrit de nouveau, chaque enregistrement écrit toutes vos notes.</translation>
    </message>
    <message>
        <source>Velmora cannot save the backup copy of your notes.</source>
        <translation>Velmora ne peut pas enregistrer la copie de sauvegarde de vos notes.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the copy beside Velmora&apos;s settings, so quitting now loses nothing; only the backup, notes.json in Velmora&apos;s data folder, lacks the latest changes.</source>
        <translation>%1 Vos notes sont enregistrées dans la copie située à côté des paramètres de Velmora, donc quitter maintenant ne fait rien perdre&#x202f;; seule la sauvegarde, notes.json dans le dossier de données de Velmora, n’a pas les dernières modifications.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes beside its settings.</source>
        <translation>Velmora ne peut pas enregistrer vos notes à côté de ses paramètres.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the backup, notes.json in Velmora&apos;s data folder, so quitting now loses nothing; only the copy beside its settings lacks the latest changes.</source>
        <translation>%1 Vos notes sont enregistrées dans la sauvegarde, notes.json dans le dossier de données de Velmora, donc quitter maintenant ne fait rien perdre&#x202f;; seule la copie située à côté de ses paramètres n’a pas les dernières modifications.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes.</source>
        <translation>Velmora ne peut pas enregistrer vos notes.</translation>
    </message>
    <message>
        <source>%1 If you quit now, the changes since the last save are lost.</source>
        <translation>%1 Si vous quittez maintenant, les modifications faites depuis le dernier enregistrement seront perdues.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>The desktop&apos;s screenshot failed</source>
        <translation>La capture d’écran du bureau a échoué</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal answered, but the desktop took no picture of the screen. Try the scan again.</source>
        <translation>Le portail de capture d’écran du bureau a répondu, mais le bureau n’a pris aucune image de l’écran. Recommencez la capture.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal gave no picture of the screen within %1 minutes.</source>
        <translation>Le portail de capture d’écran du bureau n’a fourni aucune image de l’écran en %1&#xa0;minutes.</translation>
    </message>
    <message>
        <source>The picture of the screen that the desktop&apos;s screenshot portal gave is too large to read.</source>
        <translation>L’image de l’écran fournie par le portail de capture d’écran du bureau est trop grande pour être lue.</translation>
    </message>
    <message>
        <source>Screen capture is not available</source>
        <translation>La capture d’écran n’est pas disponible</translation>
    </message>
    <message>
        <source>Velmora needs the desktop&apos;s screenshot portal to capture a region of the screen for OCR in a Wayland session, but no portal gave a picture of the screen.

Install xdg-desktop-portal with the portal backend of your desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or xdg-desktop-portal-wlr), then try again.</source>
        <translation>Dans une session Wayland, Velmora a besoin du portail de capture d’écran du bureau pour capturer une zone de l’écran et en reconnaître le texte, mais aucun portail n’a fourni d’image de l’écran.

Installez xdg-desktop-portal avec le backend de portail de votre bureau (par exemple xdg-desktop-portal-gnome, xdg-desktop-portal-kde ou xdg-desktop-portal-wlr), puis réessayez.</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>Capture du %1</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>OCR failed</source>
        <translation>Échec de la reconnaissance de texte</translation>
    </message>
    <message>
        <source>Velmora could not recognize any text in that selection.</source>
        <translation>Velmora n’a reconnu aucun texte dans cette sélection.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Default size</source>
        <translation>Taille par défaut</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>This Desktop</source>
        <translation>Ce bureau</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Made by the Velmora developers</source>
        <translation>Conçu par les développeurs de Velmora</translation>
    </message>
    <message>
        <source>© 2026 The Velmora developers</source>
        <translation>© 2026 Les développeurs de Velmora</translation>
    </message>
    <message>
        <source>This desktop lets no program bind keys of its own. Bind these commands in its keyboard settings:</source>
        <translation>Ce bureau ne laisse aucun programme associer ses propres touches. Associez ces commandes à des touches dans ses paramètres du clavier&#xa0;:</translation>
    </message>
    <message>
        <source>In %1: %2, a command above, then its keys.</source>
        <translation>Dans %1&#xa0;: %2, une commande ci-dessus, puis ses touches.</translation>
    </message>
    <message>
        <source>The README&apos;s “Command line and global shortcuts” tells where, desktop by desktop.</source>
        <translation>La section «&#xa0;Command line and global shortcuts&#xa0;» du README indique où, bureau par bureau.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Velmora Settings</source>
        <translation>Paramètres de Velmora</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Add Ctrl, Alt or Super: the key alone is for typing</source>
        <translation>Ajoutez Ctrl, Alt ou Super&#xa0;: la touche seule sert à la saisie</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Appuyez sur des touches…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ShortcutsController</name>
    <message>
        <source>The desktop runs it with %1</source>
        <translation>Le bureau le lance avec %1</translation>
    </message>
    <message>
        <source>Taken by another program: choose other keys</source>
        <translation>Déjà utilisé par un autre programme&#xa0;: choisissez d’autres touches</translation>
    </message>
    <message>
        <source>No key of this keyboard gives these keys</source>
        <translation>Aucune touche de ce clavier ne donne ces touches</translation>
    </message>
    <message>
        <source>Waiting for the desktop to confirm…</source>
        <translation>En attente de la confirmation du bureau…</translation>
    </message>
    <message>
        <source>The desktop assigned no keys: set them in its keyboard settings</source>
        <translation>Le bureau n’a attribué aucune touche&#xa0;: définissez-les dans ses paramètres du clavier</translation>
    </message>
    <message>
        <source>%1 already runs %2</source>
        <translation>%1 lance déjà «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>StartAtLoginAction</name>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Velmora cannot start at login</source>
        <translation>Velmora ne peut pas se lancer à la connexion</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora se lance toujours à la connexion</translation>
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
        <translation>Nouvelle note (Ctrl+T)</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Scan text from screen</source>
        <translation>Capturer le texte de l’écran</translation>
    </message>
</context>
<context>
    <name>TabButton</name>
    <message>
        <source>Delete this note?</source>
        <translation>Supprimer cette note&#x202f;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be permanently removed.</source>
        <translation>«&#xa0;%1&#xa0;» sera supprimée définitivement.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The update information names a version Velmora cannot read: “%1”.</source>
        <translation>Les informations de mise à jour indiquent une version que Velmora ne sait pas lire&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The update information gives a download address that is not a secure (HTTPS) web address.</source>
        <translation>Les informations de mise à jour donnent une adresse de téléchargement qui n’est pas une adresse web sécurisée (HTTPS).</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mise à jour n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Velmora could not start its update check %1: %2</source>
        <translation>Velmora n’a pas pu lancer son programme de recherche de mises à jour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The update check stopped unexpectedly.</source>
        <translation>La recherche de mises à jour s’est arrêtée de façon inattendue.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>You have version %1.</source>
        <translation>Vous avez la version %1.</translation>
    </message>
    <message>
        <source>Velmora %1 is available</source>
        <translation>Velmora %1 est disponible</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Velmora is up to date</source>
        <translation>Velmora est à jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velmora could not check for updates</source>
        <translation>Velmora n’a pas pu rechercher de mises à jour</translation>
    </message>
</context>
<context>
    <name>VelmoraActions</name>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré.</translation>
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
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
</context>
</TS>
