<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Hide Notes</source>
        <translation>إخفاء الملاحظات</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>إظهار الملاحظات</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>Light</source>
        <translation>فاتحة</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكنة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>حسب النظام</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>%1 was not made by Velmora, so Velmora leaves it as it is. Change it in your desktop&apos;s autostart settings, or remove it.</source>
        <translation>لم يُنشئ Velmora الملف %1، لذا يتركه Velmora كما هو. غيّره من إعدادات البدء التلقائي لسطح المكتب، أو احذفه.</translation>
    </message>
    <message>
        <source>Velmora could not remove %1: %2</source>
        <translation>تعذّر على Velmora حذف %1: %2</translation>
    </message>
    <message>
        <source>Velmora runs from %1, whose name holds a control character that an autostart entry cannot hold. Move Velmora to a folder with a plain name.</source>
        <translation>يعمل Velmora من %1، وفي اسمه محرف تحكّم لا يمكن أن يحمله مُدخل البدء التلقائي. انقل Velmora إلى مجلد باسم بسيط.</translation>
    </message>
    <message>
        <source>Velmora could not create the folder %1.</source>
        <translation>تعذّر على Velmora إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Velmora could not write %1: %2</source>
        <translation>تعذّر على Velmora كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Quit Velmora</source>
        <translation>إنهاء Velmora</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>ملاحظة جديدة</translation>
    </message>
    <message>
        <source>Quick Switcher…</source>
        <translation>المبدّل السريع…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Natural (auto)</source>
        <translation>طبيعي (تلقائي)</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>مسح نص من الشاشة</translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation>الملاحظة التالية</translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation>الملاحظة السابقة</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>إظهار الملاحظات</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>install xdg-desktop-portal and your desktop&apos;s backend (xdg-desktop-portal-kde, -gnome, -wlr, ...)</source>
        <translation>ثبّت xdg-desktop-portal والواجهة الخلفية لسطح مكتبك (⁦xdg-desktop-portal-kde, -gnome, -wlr, ...⁩)</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>الإصدارة %1</translation>
    </message>
    <message>
        <source>none: no session bus (see above)</source>
        <translation>لا يوجد: لا ناقل جلسة (انظر أعلاه)</translation>
    </message>
    <message>
        <source>no answer from the desktop portal yet</source>
        <translation>لا رد من بوابة سطح المكتب بعد</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS names no bus that answers</source>
        <translation>يشير DBUS_SESSION_BUS_ADDRESS إلى ناقل لا يجيب</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>المتغير DBUS_SESSION_BUS_ADDRESS غير مضبوط</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>ناقل الجلسة</translation>
    </message>
    <message>
        <source>none: %1, so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal (screenshots, global shortcuts, the colour scheme); run Velmora in your desktop session, or start it with dbus-run-session velmora</source>
        <translation>لا يوجد: %1، لذا لا يصل Velmora إلى علبة StatusNotifierItem ولا إلى بوابة سطح المكتب (لقطات الشاشة، والاختصارات العامة، ونظام الألوان)؛ شغّل Velmora في جلسة سطح مكتبك، أو ابدأه بالأمر dbus-run-session velmora</translation>
    </message>
    <message>
        <source>desktop unknown</source>
        <translation>سطح مكتب غير معروف</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>no X display: run Velmora in your desktop session</source>
        <translation>لا يوجد عرض X: شغّل Velmora في جلسة سطح مكتبك</translation>
    </message>
    <message>
        <source>X11, %1</source>
        <translation>X11، %1</translation>
    </message>
    <message>
        <source>Wayland, %1, without XWayland: install xwayland, which placing the window under the tray icon and scans need</source>
        <translation>Wayland، %1، دون XWayland: ثبّت xwayland، الذي يحتاجه وضع النافذة تحت أيقونة العلبة والمسح</translation>
    </message>
    <message>
        <source>Wayland, %1; Velmora&apos;s windows run through XWayland</source>
        <translation>Wayland، %1؛ تعمل نوافذ Velmora عبر XWayland</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>العلبة</translation>
    </message>
    <message>
        <source>StatusNotifierItem host (%1)</source>
        <translation>مضيف StatusNotifierItem ‏(%1)</translation>
    </message>
    <message>
        <source>XEmbed tray</source>
        <translation>علبة XEmbed</translation>
    </message>
    <message>
        <source>none: install gnome-shell-extension-appindicator and turn it on in Extensions; until then the notes open as an ordinary window</source>
        <translation>لا يوجد: ثبّت gnome-shell-extension-appindicator وفعّله من «الامتدادات»؛ وحتى ذلك الحين تُفتح الملاحظات في نافذة عادية</translation>
    </message>
    <message>
        <source>none: add a system tray (notification area) to a panel; until then the notes open as an ordinary window</source>
        <translation>لا يوجد: أضف علبة النظام (منطقة التنبيهات) إلى لوحة؛ وحتى ذلك الحين تُفتح الملاحظات في نافذة عادية</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>X11 grab</source>
        <translation>التقاط X11</translation>
    </message>
    <message>
        <source>desktop portal (Screenshot, %1)</source>
        <translation>بوابة سطح المكتب (Screenshot، %1)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>لا يوجد: %1</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>الاختصارات العامة</translation>
    </message>
    <message>
        <source>X key grabs</source>
        <translation>التقاط المفاتيح في X</translation>
    </message>
    <message>
        <source>desktop portal (GlobalShortcuts, %1); the desktop may ask you to confirm the keys</source>
        <translation>بوابة سطح المكتب (GlobalShortcuts، %1)؛ قد يطلب منك سطح المكتب تأكيد المفاتيح</translation>
    </message>
    <message>
        <source>none: %1 offers no global-shortcuts portal (GNOME&apos;s comes with version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher or velmora --scan to keys in %2</source>
        <translation>لا يوجد: لا يوفّر %1 بوابة للاختصارات العامة (تأتي بوابة جنوم مع الإصدارة 48)؛ اربط الأوامر velmora أو velmora --new-note أو velmora --quick-switcher أو velmora --scan بمفاتيح في %2</translation>
    </message>
    <message>
        <source>none: bind velmora, velmora --new-note, --quick-switcher or --scan in your desktop&apos;s keyboard settings (see the README)</source>
        <translation>لا يوجد: اربط velmora أو velmora --new-note أو ‎--quick-switcher أو ‎--scan من إعدادات لوحة المفاتيح لسطح مكتبك (انظر ملف README)</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>نظام الألوان</translation>
    </message>
    <message>
        <source>no portal: the System theme cannot follow a dark desktop; %1</source>
        <translation>لا بوابة: لا تستطيع سمة «حسب النظام» اتباع سطح مكتب داكن؛ %1</translation>
    </message>
    <message>
        <source>desktop portal, prefers dark</source>
        <translation>بوابة سطح المكتب، تفضّل الداكن</translation>
    </message>
    <message>
        <source>desktop portal, prefers light</source>
        <translation>بوابة سطح المكتب، تفضّل الفاتح</translation>
    </message>
    <message>
        <source>desktop portal, no preference</source>
        <translation>بوابة سطح المكتب، بلا تفضيل</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>التعرّف على النصوص</translation>
    </message>
    <message>
        <source>no language installed: %1</source>
        <translation>لا لغة مثبّتة: %1</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>المثبّت: %1</translation>
    </message>
    <message>
        <source>; missing %1: %2</source>
        <translation>؛ الناقص %1: %2</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>البدء عند الولوج</translation>
    </message>
    <message>
        <source>on</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>off: tick Start at Login in the tray menu</source>
        <translation>معطّل: أشّر على «البدء عند الولوج» في قائمة العلبة</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Settings → Keyboard → View and Customise Shortcuts → Custom Shortcuts → +</source>
        <translation>الإعدادات ← لوحة المفاتيح ← عرض الاختصارات وتخصيصها ← اختصارات مخصّصة ← +</translation>
    </message>
</context>
<context>
    <name>FeedDownload</name>
    <message>
        <source>The update server gave an address that is not secure (HTTPS): Velmora did not follow it.</source>
        <translation>أعطى خادوم التحديثات عنوانًا غير آمن (HTTPS)‏: لم يتبعه Velmora.</translation>
    </message>
    <message>
        <source>The update address is not a secure (HTTPS) web address.</source>
        <translation>عنوان التحديثات ليس عنوان وِب آمنًا (HTTPS).</translation>
    </message>
    <message>
        <source>The update information is larger than 64 KB.</source>
        <translation>معلومات التحديث أكبر من 64 ك.بايت.</translation>
    </message>
    <message>
        <source>The update server answered with an error: HTTP %1%2.</source>
        <translation>ردّ خادوم التحديثات بخطأ: HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not prove its identity: %1</source>
        <translation>تعذّر على خادوم التحديثات إثبات هويته: %1</translation>
    </message>
    <message>
        <source>Velmora could not reach the update server: %1</source>
        <translation>تعذّر على Velmora الوصول إلى خادوم التحديثات: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Not found</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>المطابقة السابقة</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>المطابقة التالية</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>GlobalKeyRule</name>
    <message>
        <source>%1 runs %2 in Velmora&apos;s windows: choose other keys</source>
        <translation>المفاتيح %1 تشغّل «%2» في نوافذ Velmora: اختر مفاتيح أخرى</translation>
    </message>
    <message>
        <source>Every program uses %1 for editing, finding or closing: choose other keys</source>
        <translation>تستخدم كل البرامج %1 للتحرير أو البحث أو الإغلاق: اختر مفاتيح أخرى</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>More options</source>
        <translation>خيارات أخرى</translation>
    </message>
</context>
<context>
    <name>LaunchAction</name>
    <message>
        <source>Show or Hide Notes</source>
        <translation>إظهار الملاحظات أو إخفاؤها</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>ملاحظة جديدة</translation>
    </message>
    <message>
        <source>Quick Switcher</source>
        <translation>المبدّل السريع</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>مسح نص من الشاشة</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Writing Direction</source>
        <translation>اتجاه الكتابة</translation>
    </message>
</context>
<context>
    <name>NoteView</name>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
</context>
<context>
    <name>NotesJournal</name>
    <message>
        <source>The change journal has not been started</source>
        <translation>لم يبدأ سجل التغييرات بعد</translation>
    </message>
    <message>
        <source>The change journal was changed by another program</source>
        <translation>غيّر برنامج آخر سجل التغييرات</translation>
    </message>
</context>
<context>
    <name>NotesStorage</name>
    <message>
        <source>the change journal has not been started</source>
        <translation>لم يبدأ سجل التغييرات بعد</translation>
    </message>
</context>
<context>
    <name>OCREngine</name>
    <message>
        <source>Tesseract could not recognize the image.</source>
        <translation>تعذّر على Tesseract التعرّف على الصورة.</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install a tesseract-ocr-&lt;language&gt; package, such as tesseract-ocr-eng.</source>
        <translation>لا توجد لغة مثبّتة للتعرّف على النصوص. ثبّت حزمة tesseract-ocr-&lt;اللغة&gt;، مثل tesseract-ocr-ara.</translation>
    </message>
    <message>
        <source>Tesseract could not load the languages %1 from %2.</source>
        <translation>تعذّر على Tesseract تحميل اللغات %1 من %2.</translation>
    </message>
</context>
<context>
    <name>OCRProtocol</name>
    <message>
        <source>The text recognizer gave an answer of an unknown kind.</source>
        <translation>أعاد مُتعرِّف النصوص ردًا من نوع غير معروف.</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>The text recognizer did not finish within %1.</source>
        <translation>لم ينتهِ مُتعرِّف النصوص خلال %1.</translation>
    </message>
    <message>
        <source>The picture is too large to recognize: %1 × %2 pixels, more than any screen gives.</source>
        <translation>الصورة أكبر من أن يُتعرَّف عليها: %1 × %2 بكسل، أكثر مما تعطيه أي شاشة.</translation>
    </message>
    <message>
        <source>Velmora could not start its text recognizer %1: %2</source>
        <translation>تعذّر على Velmora تشغيل مُتعرِّف النصوص %1: %2</translation>
    </message>
    <message>
        <source>The text recognizer %1 stopped unexpectedly.</source>
        <translation>توقّف مُتعرِّف النصوص %1 على غير المتوقع.</translation>
    </message>
    <message>
        <source>a second</source>
        <translation>ثانية واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتين</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>إنه وصلة رمزية</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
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
        <translation>لا ملاحظات مطابقة</translation>
    </message>
    <message>
        <source>Find a note…</source>
        <translation>ابحث عن ملاحظة…</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherWindowController</name>
    <message>
        <source>Quick Switcher</source>
        <translation>المبدّل السريع</translation>
    </message>
</context>
<context>
    <name>SaveFailureLine</name>
    <message>
        <source>Velmora cannot save your notes: %1. They are kept and will be saved as soon as possible.</source>
        <translation>يتعذّر على Velmora حفظ ملاحظاتك: %1. إنها محفوظة في الذاكرة وستُحفظ في أقرب وقت ممكن.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>أنهِ على أي حال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Velmora cannot write its change journal.</source>
        <translation>يتعذّر على Velmora كتابة سجل التغييرات.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in both copies, so quitting now loses nothing; until the journal, notes.journal, can be written again, every save writes all of your notes.</source>
        <translation>%1 ملاحظاتك محفوظة في النسختين، فلن يضيع شيء إن أنهيت الآن؛ وإلى أن تمكن كتابة السجل notes.journal من جديد، يكتب كل حفظ ملاحظاتك كلها.</translation>
    </message>
    <message>
        <source>Velmora cannot save the backup copy of your notes.</source>
        <translation>يتعذّر على Velmora حفظ النسخة الاحتياطية من ملاحظاتك.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the copy beside Velmora&apos;s settings, so quitting now loses nothing; only the backup, notes.json in Velmora&apos;s data folder, lacks the latest changes.</source>
        <translation>%1 ملاحظاتك محفوظة في النسخة التي بجانب إعدادات Velmora، فلن يضيع شيء إن أنهيت الآن؛ تنقص آخر التغييرات النسخةَ الاحتياطية وحدها، notes.json في مجلد بيانات Velmora.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes beside its settings.</source>
        <translation>يتعذّر على Velmora حفظ ملاحظاتك بجانب إعداداته.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the backup, notes.json in Velmora&apos;s data folder, so quitting now loses nothing; only the copy beside its settings lacks the latest changes.</source>
        <translation>%1 ملاحظاتك محفوظة في النسخة الاحتياطية، notes.json في مجلد بيانات Velmora، فلن يضيع شيء إن أنهيت الآن؛ تنقص آخر التغييرات النسخةَ التي بجانب إعداداته وحدها.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes.</source>
        <translation>يتعذّر على Velmora حفظ ملاحظاتك.</translation>
    </message>
    <message>
        <source>%1 If you quit now, the changes since the last save are lost.</source>
        <translation>%1 إن أنهيت الآن، تضيع التغييرات التي جرت منذ آخر حفظ.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>The desktop&apos;s screenshot failed</source>
        <translation>فشلت لقطة الشاشة من سطح المكتب</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal answered, but the desktop took no picture of the screen. Try the scan again.</source>
        <translation>ردّت بوابة لقطات الشاشة لسطح المكتب، لكن سطح المكتب لم يلتقط صورة للشاشة. حاول المسح مجددًا.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal gave no picture of the screen within %1 minutes.</source>
        <translation>لم تعطِ بوابة لقطات الشاشة لسطح المكتب صورة للشاشة خلال %1 دقائق.</translation>
    </message>
    <message>
        <source>The picture of the screen that the desktop&apos;s screenshot portal gave is too large to read.</source>
        <translation>صورة الشاشة التي أعطتها بوابة لقطات الشاشة لسطح المكتب أكبر من أن تُقرأ.</translation>
    </message>
    <message>
        <source>Screen capture is not available</source>
        <translation>التقاط الشاشة غير متاح</translation>
    </message>
    <message>
        <source>Velmora needs the desktop&apos;s screenshot portal to capture a region of the screen for OCR in a Wayland session, but no portal gave a picture of the screen.

Install xdg-desktop-portal with the portal backend of your desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or xdg-desktop-portal-wlr), then try again.</source>
        <translation>يحتاج Velmora إلى بوابة لقطات الشاشة لسطح المكتب ليلتقط منطقة من الشاشة للتعرّف على نصها في جلسة Wayland، لكن لم تعطِ أي بوابة صورة للشاشة.

ثبّت xdg-desktop-portal مع الواجهة الخلفية للبوابة الخاصة بسطح مكتبك (مثل xdg-desktop-portal-gnome أو xdg-desktop-portal-kde أو xdg-desktop-portal-wlr)، ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>مسح ضوئي %1</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>لم يُعثر على نص</translation>
    </message>
    <message>
        <source>OCR failed</source>
        <translation>فشل التعرّف على النص</translation>
    </message>
    <message>
        <source>Velmora could not recognize any text in that selection.</source>
        <translation>تعذّر على Velmora التعرّف على أي نص في المنطقة المحدّدة.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Default size</source>
        <translation>الحجم المبدئي</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>النافذة</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>This Desktop</source>
        <translation>سطح المكتب هذا</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن التطبيق</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Made by the Velmora developers</source>
        <translation>من صنع مطوّري Velmora</translation>
    </message>
    <message>
        <source>© 2026 The Velmora developers</source>
        <translation>© 2026 مطوّرو Velmora</translation>
    </message>
    <message>
        <source>This desktop lets no program bind keys of its own. Bind these commands in its keyboard settings:</source>
        <translation>لا يسمح سطح المكتب هذا لأي برنامج بربط مفاتيح خاصة به. اربط هذه الأوامر من إعدادات لوحة المفاتيح فيه:</translation>
    </message>
    <message>
        <source>In %1: %2, a command above, then its keys.</source>
        <translation>في %1: %2، ثم أمر مما سبق، ثم مفاتيحه.</translation>
    </message>
    <message>
        <source>The README&apos;s “Command line and global shortcuts” tells where, desktop by desktop.</source>
        <translation>يبيّن قسم «Command line and global shortcuts» في ملف README المكان، لكل سطح مكتب.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Velmora Settings</source>
        <translation>إعدادات Velmora</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Add Ctrl, Alt or Super: the key alone is for typing</source>
        <translation>أضف Ctrl أو Alt أو Super: المفتاح وحده للكتابة</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>اضغط المفاتيح…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>ShortcutsController</name>
    <message>
        <source>The desktop runs it with %1</source>
        <translation>يشغّله سطح المكتب بالمفاتيح %1</translation>
    </message>
    <message>
        <source>Taken by another program: choose other keys</source>
        <translation>يستخدمها برنامج آخر: اختر مفاتيح أخرى</translation>
    </message>
    <message>
        <source>No key of this keyboard gives these keys</source>
        <translation>لا مفتاح في لوحة المفاتيح هذه يعطي هذه المفاتيح</translation>
    </message>
    <message>
        <source>Waiting for the desktop to confirm…</source>
        <translation>في انتظار تأكيد سطح المكتب…</translation>
    </message>
    <message>
        <source>The desktop assigned no keys: set them in its keyboard settings</source>
        <translation>لم يعيّن سطح المكتب أي مفاتيح: اضبطها من إعدادات لوحة المفاتيح فيه</translation>
    </message>
    <message>
        <source>%1 already runs %2</source>
        <translation>المفاتيح %1 تشغّل «%2» أصلًا</translation>
    </message>
</context>
<context>
    <name>StartAtLoginAction</name>
    <message>
        <source>Start at Login</source>
        <translation>البدء عند الولوج</translation>
    </message>
    <message>
        <source>Velmora cannot start at login</source>
        <translation>يتعذّر بدء Velmora عند الولوج</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>ما زال Velmora يبدأ عند الولوج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New note (Ctrl+T)</source>
        <translation>ملاحظة جديدة (Ctrl+T)</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>ملاحظة جديدة</translation>
    </message>
    <message>
        <source>Scan text from screen</source>
        <translation>مسح نص من الشاشة</translation>
    </message>
</context>
<context>
    <name>TabButton</name>
    <message>
        <source>Delete this note?</source>
        <translation>أأحذف هذه الملاحظة؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be permanently removed.</source>
        <translation>ستُحذف «%1» نهائيًا.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>تعذّرت قراءة معلومات التحديث.</translation>
    </message>
    <message>
        <source>The update information names a version Velmora cannot read: “%1”.</source>
        <translation>تذكر معلومات التحديث إصدارة لا يستطيع Velmora قراءتها: «%1».</translation>
    </message>
    <message>
        <source>The update information gives a download address that is not a secure (HTTPS) web address.</source>
        <translation>تعطي معلومات التحديث عنوان تنزيل ليس عنوان وِب آمنًا (HTTPS).</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>لم يردّ خادوم التحديثات في الوقت المحدّد.</translation>
    </message>
    <message>
        <source>Velmora could not start its update check %1: %2</source>
        <translation>تعذّر على Velmora تشغيل التحقق من التحديثات %1: %2</translation>
    </message>
    <message>
        <source>The update check stopped unexpectedly.</source>
        <translation>توقّف التحقق من التحديثات على غير المتوقع.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>You have version %1.</source>
        <translation>لديك الإصدارة %1.</translation>
    </message>
    <message>
        <source>Velmora %1 is available</source>
        <translation>Velmora %1 متاح</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>افتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Velmora is up to date</source>
        <translation>Velmora محدَّث</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Velmora could not check for updates</source>
        <translation>تعذّر على Velmora التحقق من وجود تحديثات</translation>
    </message>
</context>
<context>
    <name>VelmoraActions</name>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>نص صِرف (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <translation>تعذّر حفظ الملف «%1».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>WindowSizePreset</name>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>كبير جدًا</translation>
    </message>
</context>
</TS>
