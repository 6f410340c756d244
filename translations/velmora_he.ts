<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Hide Notes</source>
        <translation>הסתרת הפתקים</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>הצגת הפתקים</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>Light</source>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>System</source>
        <translation>לפי המערכת</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>%1 was not made by Velmora, so Velmora leaves it as it is. Change it in your desktop&apos;s autostart settings, or remove it.</source>
        <translation>הקובץ %1 לא נוצר על ידי Velmora, ולכן Velmora לא נוגעת בו. אפשר לשנות אותו בהגדרות ההפעלה האוטומטית של שולחן העבודה, או להסיר אותו.</translation>
    </message>
    <message>
        <source>Velmora could not remove %1: %2</source>
        <translation>ל־Velmora לא הייתה אפשרות להסיר את %1: %2</translation>
    </message>
    <message>
        <source>Velmora runs from %1, whose name holds a control character that an autostart entry cannot hold. Move Velmora to a folder with a plain name.</source>
        <translation>Velmora פועלת מתוך %1, ששמו מכיל תו בקרה שרשומת הפעלה אוטומטית אינה יכולה להכיל. יש להעביר את Velmora לתיקייה עם שם פשוט.</translation>
    </message>
    <message>
        <source>Velmora could not create the folder %1.</source>
        <translation>ל־Velmora לא הייתה אפשרות ליצור את התיקייה %1.</translation>
    </message>
    <message>
        <source>Velmora could not write %1: %2</source>
        <translation>ל־Velmora לא הייתה אפשרות לכתוב את %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Quit Velmora</source>
        <translation>יציאה מ־Velmora</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>פתק חדש</translation>
    </message>
    <message>
        <source>Quick Switcher…</source>
        <translation>מעבר מהיר…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>שמירה בשם…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Natural (auto)</source>
        <translation>טבעי (אוטומטי)</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>משמאל לימין</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>מימין לשמאל</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>סריקת טקסט מהמסך</translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation>הפתק הבא</translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation>הפתק הקודם</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>הצגת הפתקים</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>install xdg-desktop-portal and your desktop&apos;s backend (xdg-desktop-portal-kde, -gnome, -wlr, ...)</source>
        <translation>יש להתקין את xdg-desktop-portal ואת המנגנון של שולחן העבודה שלך (⁦xdg-desktop-portal-kde, -gnome, -wlr, ...⁩)</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>none: no session bus (see above)</source>
        <translation>אין: אין אפיק הפעלה (ראו למעלה)</translation>
    </message>
    <message>
        <source>no answer from the desktop portal yet</source>
        <translation>עדיין אין תשובה משער שולחן העבודה</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS names no bus that answers</source>
        <translation>DBUS_SESSION_BUS_ADDRESS מצביע על אפיק שאינו עונה</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS אינו מוגדר</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>אפיק הפעלה</translation>
    </message>
    <message>
        <source>none: %1, so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal (screenshots, global shortcuts, the colour scheme); run Velmora in your desktop session, or start it with dbus-run-session velmora</source>
        <translation>אין: %1, ולכן Velmora אינה מגיעה למגש StatusNotifierItem ולא לשער שולחן העבודה (צילומי מסך, קיצורי מקשים גלובליים, ערכת הצבעים); יש להריץ את Velmora בהפעלת שולחן העבודה שלך, או להפעיל אותה באמצעות dbus-run-session velmora</translation>
    </message>
    <message>
        <source>desktop unknown</source>
        <translation>שולחן עבודה לא ידוע</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>no X display: run Velmora in your desktop session</source>
        <translation>אין תצוגת X: יש להריץ את Velmora בהפעלת שולחן העבודה שלך</translation>
    </message>
    <message>
        <source>X11, %1</source>
        <translation>X11,‏ %1</translation>
    </message>
    <message>
        <source>Wayland, %1, without XWayland: install xwayland, which placing the window under the tray icon and scans need</source>
        <translation>Wayland,‏ %1, ללא XWayland: יש להתקין את xwayland, שנחוץ להצבת החלון מתחת לסמל המגש ולסריקות</translation>
    </message>
    <message>
        <source>Wayland, %1; Velmora&apos;s windows run through XWayland</source>
        <translation>Wayland,‏ %1; החלונות של Velmora פועלים דרך XWayland</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>מגש</translation>
    </message>
    <message>
        <source>StatusNotifierItem host (%1)</source>
        <translation>מארח StatusNotifierItem ‏(%1)</translation>
    </message>
    <message>
        <source>XEmbed tray</source>
        <translation>מגש XEmbed</translation>
    </message>
    <message>
        <source>none: install gnome-shell-extension-appindicator and turn it on in Extensions; until then the notes open as an ordinary window</source>
        <translation>אין: יש להתקין את gnome-shell-extension-appindicator ולהפעיל אותה ב&quot;הרחבות&quot;; עד אז הפתקים נפתחים כחלון רגיל</translation>
    </message>
    <message>
        <source>none: add a system tray (notification area) to a panel; until then the notes open as an ordinary window</source>
        <translation>אין: יש להוסיף מגש מערכת (אזור ההודעות) ללוח; עד אז הפתקים נפתחים כחלון רגיל</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>צילומי מסך</translation>
    </message>
    <message>
        <source>X11 grab</source>
        <translation>לכידת X11</translation>
    </message>
    <message>
        <source>desktop portal (Screenshot, %1)</source>
        <translation>שער שולחן העבודה (Screenshot,‏ %1)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>אין: %1</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>קיצורי מקשים גלובליים</translation>
    </message>
    <message>
        <source>X key grabs</source>
        <translation>לכידת מקשים של X</translation>
    </message>
    <message>
        <source>desktop portal (GlobalShortcuts, %1); the desktop may ask you to confirm the keys</source>
        <translation>שער שולחן העבודה (GlobalShortcuts,‏ %1); ייתכן ששולחן העבודה יבקש ממך לאשר את המקשים</translation>
    </message>
    <message>
        <source>none: %1 offers no global-shortcuts portal (GNOME&apos;s comes with version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher or velmora --scan to keys in %2</source>
        <translation>אין: %1 אינו מציע שער קיצורי מקשים גלובליים (ב־GNOME הוא מגיע בגרסה 48); יש לקשר את הפקודות velmora,‏ velmora --new-note,‏ velmora --quick-switcher או velmora --scan למקשים ב־%2</translation>
    </message>
    <message>
        <source>none: bind velmora, velmora --new-note, --quick-switcher or --scan in your desktop&apos;s keyboard settings (see the README)</source>
        <translation>אין: יש לקשר את velmora,‏ velmora --new-note,‏ ‎--quick-switcher או ‎--scan בהגדרות המקלדת של שולחן העבודה שלך (ראו את ה־README)</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>ערכת צבעים</translation>
    </message>
    <message>
        <source>no portal: the System theme cannot follow a dark desktop; %1</source>
        <translation>אין שער: ערכת הנושא &quot;לפי המערכת&quot; אינה יכולה ללכת אחרי שולחן עבודה כהה; %1</translation>
    </message>
    <message>
        <source>desktop portal, prefers dark</source>
        <translation>שער שולחן העבודה, מעדיף כהה</translation>
    </message>
    <message>
        <source>desktop portal, prefers light</source>
        <translation>שער שולחן העבודה, מעדיף בהיר</translation>
    </message>
    <message>
        <source>desktop portal, no preference</source>
        <translation>שער שולחן העבודה, ללא העדפה</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>זיהוי טקסט</translation>
    </message>
    <message>
        <source>no language installed: %1</source>
        <translation>לא מותקנת אף שפה: %1</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>מותקנות: %1</translation>
    </message>
    <message>
        <source>; missing %1: %2</source>
        <translation>; חסרות %1: %2</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>הפעלה עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>on</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>off: tick Start at Login in the tray menu</source>
        <translation>כבוי: יש לסמן &quot;הפעלה עם הכניסה למערכת&quot; בתפריט המגש</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Settings → Keyboard → View and Customise Shortcuts → Custom Shortcuts → +</source>
        <translation>הגדרות ← מקלדת ← הצגה והתאמה של קיצורי מקשים ← קיצורי מקשים מותאמים אישית ← +</translation>
    </message>
</context>
<context>
    <name>FeedDownload</name>
    <message>
        <source>The update server gave an address that is not secure (HTTPS): Velmora did not follow it.</source>
        <translation>שרת העדכונים נתן כתובת שאינה מאובטחת (HTTPS):‏ Velmora לא הלכה אחריה.</translation>
    </message>
    <message>
        <source>The update address is not a secure (HTTPS) web address.</source>
        <translation>כתובת העדכונים אינה כתובת אינטרנט מאובטחת (HTTPS).</translation>
    </message>
    <message>
        <source>The update information is larger than 64 KB.</source>
        <translation>מידע העדכונים גדול מ־64 ק״ב.</translation>
    </message>
    <message>
        <source>The update server answered with an error: HTTP %1%2.</source>
        <translation>שרת העדכונים ענה בשגיאה: HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not prove its identity: %1</source>
        <translation>שרת העדכונים לא הצליח להוכיח את זהותו: %1</translation>
    </message>
    <message>
        <source>Velmora could not reach the update server: %1</source>
        <translation>ל־Velmora לא הייתה אפשרות להגיע לשרת העדכונים: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Not found</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>התוצאה הקודמת</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>התוצאה הבאה</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
</context>
<context>
    <name>GlobalKeyRule</name>
    <message>
        <source>%1 runs %2 in Velmora&apos;s windows: choose other keys</source>
        <translation>בחלונות של Velmora,‏ %1 מפעיל את &quot;%2&quot;: יש לבחור מקשים אחרים</translation>
    </message>
    <message>
        <source>Every program uses %1 for editing, finding or closing: choose other keys</source>
        <translation>כל התוכנות משתמשות ב־%1 לעריכה, לחיפוש או לסגירה: יש לבחור מקשים אחרים</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>More options</source>
        <translation>אפשרויות נוספות</translation>
    </message>
</context>
<context>
    <name>LaunchAction</name>
    <message>
        <source>Show or Hide Notes</source>
        <translation>הצגה או הסתרה של הפתקים</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>פתק חדש</translation>
    </message>
    <message>
        <source>Quick Switcher</source>
        <translation>מעבר מהיר</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>סריקת טקסט מהמסך</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Untitled</source>
        <translation>ללא כותרת</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Writing Direction</source>
        <translation>כיוון כתיבה</translation>
    </message>
</context>
<context>
    <name>NoteView</name>
    <message>
        <source>Untitled</source>
        <translation>ללא כותרת</translation>
    </message>
</context>
<context>
    <name>NotesJournal</name>
    <message>
        <source>The change journal has not been started</source>
        <translation>יומן השינויים טרם התחיל</translation>
    </message>
    <message>
        <source>The change journal was changed by another program</source>
        <translation>יומן השינויים שונה על ידי תוכנה אחרת</translation>
    </message>
</context>
<context>
    <name>NotesStorage</name>
    <message>
        <source>the change journal has not been started</source>
        <translation>יומן השינויים טרם התחיל</translation>
    </message>
</context>
<context>
    <name>OCREngine</name>
    <message>
        <source>Tesseract could not recognize the image.</source>
        <translation>ל־Tesseract לא הייתה אפשרות לזהות את התמונה.</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install a tesseract-ocr-&lt;language&gt; package, such as tesseract-ocr-eng.</source>
        <translation>לא מותקנת אף שפה לזיהוי טקסט. יש להתקין חבילת tesseract-ocr-&lt;שפה&gt;, כמו tesseract-ocr-heb.</translation>
    </message>
    <message>
        <source>Tesseract could not load the languages %1 from %2.</source>
        <translation>ל־Tesseract לא הייתה אפשרות לטעון את השפות %1 מתוך %2.</translation>
    </message>
</context>
<context>
    <name>OCRProtocol</name>
    <message>
        <source>The text recognizer gave an answer of an unknown kind.</source>
        <translation>מזהה הטקסט החזיר תשובה מסוג לא מוכר.</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>The text recognizer did not finish within %1.</source>
        <translation>מזהה הטקסט לא סיים תוך %1.</translation>
    </message>
    <message>
        <source>The picture is too large to recognize: %1 × %2 pixels, more than any screen gives.</source>
        <translation>התמונה גדולה מכדי לזהות אותה: %1 × %2 פיקסלים, יותר מכל מסך.</translation>
    </message>
    <message>
        <source>Velmora could not start its text recognizer %1: %2</source>
        <translation>ל־Velmora לא הייתה אפשרות להפעיל את מזהה הטקסט שלה %1: %2</translation>
    </message>
    <message>
        <source>The text recognizer %1 stopped unexpectedly.</source>
        <translation>מזהה הטקסט %1 נעצר באופן בלתי צפוי.</translation>
    </message>
    <message>
        <source>a second</source>
        <translation>שנייה אחת</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>שנייה אחת</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>אי אפשר לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>זה אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>זה קישור סמלי</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>זו תיקייה</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in languages written right to left, &quot;LTR&quot; in the others.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherView</name>
    <message>
        <source>No notes match</source>
        <translation>אין פתקים תואמים</translation>
    </message>
    <message>
        <source>Find a note…</source>
        <translation>חיפוש פתק…</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherWindowController</name>
    <message>
        <source>Quick Switcher</source>
        <translation>מעבר מהיר</translation>
    </message>
</context>
<context>
    <name>SaveFailureLine</name>
    <message>
        <source>Velmora cannot save your notes: %1. They are kept and will be saved as soon as possible.</source>
        <translation>ל־Velmora אין אפשרות לשמור את הפתקים שלך: %1. הם נשמרים בזיכרון ויישמרו בהקדם האפשרי.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>יציאה בכל זאת</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Velmora cannot write its change journal.</source>
        <translation>ל־Velmora אין אפשרות לכתוב את יומן השינויים שלה.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in both copies, so quitting now loses nothing; until the journal, notes.journal, can be written again, every save writes all of your notes.</source>
        <translation>%1 הפתקים שלך שמורים בשני העותקים, ולכן יציאה עכשיו לא תאבד דבר; עד שאפשר יהיה לכתוב שוב את היומן, notes.journal, כל שמירה כותבת את כל הפתקים שלך.</translation>
    </message>
    <message>
        <source>Velmora cannot save the backup copy of your notes.</source>
        <translation>ל־Velmora אין אפשרות לשמור את עותק הגיבוי של הפתקים שלך.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the copy beside Velmora&apos;s settings, so quitting now loses nothing; only the backup, notes.json in Velmora&apos;s data folder, lacks the latest changes.</source>
        <translation>%1 הפתקים שלך שמורים בעותק שליד ההגדרות של Velmora, ולכן יציאה עכשיו לא תאבד דבר; רק לגיבוי, notes.json בתיקיית הנתונים של Velmora, חסרים השינויים האחרונים.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes beside its settings.</source>
        <translation>ל־Velmora אין אפשרות לשמור את הפתקים שלך ליד ההגדרות שלה.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the backup, notes.json in Velmora&apos;s data folder, so quitting now loses nothing; only the copy beside its settings lacks the latest changes.</source>
        <translation>%1 הפתקים שלך שמורים בגיבוי, notes.json בתיקיית הנתונים של Velmora, ולכן יציאה עכשיו לא תאבד דבר; רק לעותק שליד ההגדרות שלה חסרים השינויים האחרונים.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes.</source>
        <translation>ל־Velmora אין אפשרות לשמור את הפתקים שלך.</translation>
    </message>
    <message>
        <source>%1 If you quit now, the changes since the last save are lost.</source>
        <translation>%1 יציאה עכשיו תאבד את השינויים שנעשו מאז השמירה האחרונה.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>The desktop&apos;s screenshot failed</source>
        <translation>צילום המסך של שולחן העבודה נכשל</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal answered, but the desktop took no picture of the screen. Try the scan again.</source>
        <translation>שער צילומי המסך של שולחן העבודה ענה, אבל שולחן העבודה לא צילם את המסך. נא לנסות לסרוק שוב.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal gave no picture of the screen within %1 minutes.</source>
        <translation>שער צילומי המסך של שולחן העבודה לא נתן תמונה של המסך תוך %1 דקות.</translation>
    </message>
    <message>
        <source>The picture of the screen that the desktop&apos;s screenshot portal gave is too large to read.</source>
        <translation>תמונת המסך שנתן שער צילומי המסך של שולחן העבודה גדולה מכדי לקרוא אותה.</translation>
    </message>
    <message>
        <source>Screen capture is not available</source>
        <translation>צילום המסך אינו זמין</translation>
    </message>
    <message>
        <source>Velmora needs the desktop&apos;s screenshot portal to capture a region of the screen for OCR in a Wayland session, but no portal gave a picture of the screen.

Install xdg-desktop-portal with the portal backend of your desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or xdg-desktop-portal-wlr), then try again.</source>
        <translation>כדי לצלם אזור במסך לזיהוי טקסט בהפעלת Wayland, Velmora זקוקה לשער צילומי המסך של שולחן העבודה, אך אף שער לא נתן תמונה של המסך.

יש להתקין את xdg-desktop-portal עם מנגנון השער של שולחן העבודה שלך (כמו xdg-desktop-portal-gnome,‏ xdg-desktop-portal-kde או xdg-desktop-portal-wlr), ולנסות שוב.</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>נסרק %1</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>לא נמצא טקסט</translation>
    </message>
    <message>
        <source>OCR failed</source>
        <translation>זיהוי הטקסט נכשל</translation>
    </message>
    <message>
        <source>Velmora could not recognize any text in that selection.</source>
        <translation>ל־Velmora לא הייתה אפשרות לזהות טקסט כלשהו באזור שנבחר.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Default size</source>
        <translation>גודל ברירת מחדל</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>חלון</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>קיצורי מקשים</translation>
    </message>
    <message>
        <source>This Desktop</source>
        <translation>שולחן עבודה זה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Made by the Velmora developers</source>
        <translation>נוצר על ידי המפתחים של Velmora</translation>
    </message>
    <message>
        <source>© 2026 The Velmora developers</source>
        <translation>© 2026 המפתחים של Velmora</translation>
    </message>
    <message>
        <source>This desktop lets no program bind keys of its own. Bind these commands in its keyboard settings:</source>
        <translation>שולחן עבודה זה אינו מאפשר לתוכנות לקשר מקשים משלהן. יש לקשר את הפקודות האלה בהגדרות המקלדת שלו:</translation>
    </message>
    <message>
        <source>In %1: %2, a command above, then its keys.</source>
        <translation>ב־%1: %2, פקודה מלמעלה, ואז המקשים שלה.</translation>
    </message>
    <message>
        <source>The README&apos;s “Command line and global shortcuts” tells where, desktop by desktop.</source>
        <translation>הפרק &quot;Command line and global shortcuts&quot; ב־README מפרט היכן, לכל שולחן עבודה.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Velmora Settings</source>
        <translation>הגדרות Velmora</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Add Ctrl, Alt or Super: the key alone is for typing</source>
        <translation>יש להוסיף Ctrl,‏ Alt או Super: המקש לבדו משמש להקלדה</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>נא להקיש על מקשים…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
</context>
<context>
    <name>ShortcutsController</name>
    <message>
        <source>The desktop runs it with %1</source>
        <translation>שולחן העבודה מפעיל זאת עם %1</translation>
    </message>
    <message>
        <source>Taken by another program: choose other keys</source>
        <translation>תפוס על ידי תוכנה אחרת: יש לבחור מקשים אחרים</translation>
    </message>
    <message>
        <source>No key of this keyboard gives these keys</source>
        <translation>אף מקש במקלדת זו אינו מפיק את המקשים האלה</translation>
    </message>
    <message>
        <source>Waiting for the desktop to confirm…</source>
        <translation>בהמתנה לאישור שולחן העבודה…</translation>
    </message>
    <message>
        <source>The desktop assigned no keys: set them in its keyboard settings</source>
        <translation>שולחן העבודה לא הקצה מקשים: יש להגדיר אותם בהגדרות המקלדת שלו</translation>
    </message>
    <message>
        <source>%1 already runs %2</source>
        <translation>%1 כבר מפעיל את &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>StartAtLoginAction</name>
    <message>
        <source>Start at Login</source>
        <translation>הפעלה עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Velmora cannot start at login</source>
        <translation>ל־Velmora אין אפשרות לפעול עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora עדיין פועלת עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New note (Ctrl+T)</source>
        <translation>פתק חדש (Ctrl+T)</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>פתק חדש</translation>
    </message>
    <message>
        <source>Scan text from screen</source>
        <translation>סריקת טקסט מהמסך</translation>
    </message>
</context>
<context>
    <name>TabButton</name>
    <message>
        <source>Delete this note?</source>
        <translation>למחוק את הפתק הזה?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be permanently removed.</source>
        <translation>&quot;%1&quot; יימחק לצמיתות.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>אי אפשר היה לקרוא את מידע העדכונים.</translation>
    </message>
    <message>
        <source>The update information names a version Velmora cannot read: “%1”.</source>
        <translation>מידע העדכונים נוקב בגרסה ש־Velmora אינה יכולה לקרוא: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The update information gives a download address that is not a secure (HTTPS) web address.</source>
        <translation>מידע העדכונים נותן כתובת הורדה שאינה כתובת אינטרנט מאובטחת (HTTPS).</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>שרת העדכונים לא ענה בזמן.</translation>
    </message>
    <message>
        <source>Velmora could not start its update check %1: %2</source>
        <translation>ל־Velmora לא הייתה אפשרות להפעיל את בדיקת העדכונים שלה %1: %2</translation>
    </message>
    <message>
        <source>The update check stopped unexpectedly.</source>
        <translation>בדיקת העדכונים נעצרה באופן בלתי צפוי.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>You have version %1.</source>
        <translation>הגרסה שלך היא %1.</translation>
    </message>
    <message>
        <source>Velmora %1 is available</source>
        <translation>Velmora %1 זמינה</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>פתיחת דף ההורדה</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>מאוחר יותר</translation>
    </message>
    <message>
        <source>Velmora is up to date</source>
        <translation>Velmora מעודכנת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Velmora could not check for updates</source>
        <translation>ל־Velmora לא הייתה אפשרות לבדוק אם יש עדכונים</translation>
    </message>
</context>
<context>
    <name>VelmoraActions</name>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>טקסט פשוט (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <translation>לא ניתן היה לשמור את הקובץ &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>WindowSizePreset</name>
    <message>
        <source>Small</source>
        <translation>קטן</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>גדול</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>גדול מאוד</translation>
    </message>
</context>
</TS>
