<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Hide Notes</source>
        <translation>Скрыть заметки</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Показать заметки</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>%1 was not made by Velmora, so Velmora leaves it as it is. Change it in your desktop&apos;s autostart settings, or remove it.</source>
        <translation>Файл %1 создан не Velmora, поэтому Velmora оставляет его как есть. Измените его в настройках автозапуска рабочего стола или удалите.</translation>
    </message>
    <message>
        <source>Velmora could not remove %1: %2</source>
        <translation>Velmora не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>Velmora runs from %1, whose name holds a control character that an autostart entry cannot hold. Move Velmora to a folder with a plain name.</source>
        <translation>Velmora запущена из %1, в имени которого есть управляющий символ, недопустимый в записи автозапуска. Переместите Velmora в папку с простым именем.</translation>
    </message>
    <message>
        <source>Velmora could not create the folder %1.</source>
        <translation>Velmora не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Velmora could not write %1: %2</source>
        <translation>Velmora не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Quit Velmora</source>
        <translation>Выйти из Velmora</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>Quick Switcher…</source>
        <translation>Быстрый переход…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Natural (auto)</source>
        <translation>Автоматически (по тексту)</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Распознать текст с экрана</translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation>Следующая заметка</translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation>Предыдущая заметка</translation>
    </message>
    <message>
        <source>Show Notes</source>
        <translation>Показать заметки</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>install xdg-desktop-portal and your desktop&apos;s backend (xdg-desktop-portal-kde, -gnome, -wlr, ...)</source>
        <translation>установите xdg-desktop-portal и модуль для вашего рабочего стола (xdg-desktop-portal-kde, -gnome, -wlr, ...)</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>none: no session bus (see above)</source>
        <translation>нет: сеансовая шина недоступна (см. выше)</translation>
    </message>
    <message>
        <source>no answer from the desktop portal yet</source>
        <translation>портал рабочего стола ещё не ответил</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS names no bus that answers</source>
        <translation>DBUS_SESSION_BUS_ADDRESS указывает на шину, которая не отвечает</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>переменная DBUS_SESSION_BUS_ADDRESS не задана</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Сеансовая шина</translation>
    </message>
    <message>
        <source>none: %1, so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal (screenshots, global shortcuts, the colour scheme); run Velmora in your desktop session, or start it with dbus-run-session velmora</source>
        <translation>нет: %1, поэтому Velmora не может связаться ни с системным лотком StatusNotifierItem, ни с порталом рабочего стола (снимки экрана, глобальные комбинации клавиш, цветовая схема); запустите Velmora в своём сеансе рабочего стола или через dbus-run-session velmora</translation>
    </message>
    <message>
        <source>desktop unknown</source>
        <translation>рабочий стол не определён</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>no X display: run Velmora in your desktop session</source>
        <translation>нет дисплея X: запустите Velmora в своём сеансе рабочего стола</translation>
    </message>
    <message>
        <source>X11, %1</source>
        <translation>X11, %1</translation>
    </message>
    <message>
        <source>Wayland, %1, without XWayland: install xwayland, which placing the window under the tray icon and scans need</source>
        <translation>Wayland, %1, без XWayland: установите xwayland — он нужен, чтобы размещать окно под значком в системном лотке и распознавать текст с экрана</translation>
    </message>
    <message>
        <source>Wayland, %1; Velmora&apos;s windows run through XWayland</source>
        <translation>Wayland, %1; окна Velmora работают через XWayland</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Системный лоток</translation>
    </message>
    <message>
        <source>StatusNotifierItem host (%1)</source>
        <translation>Хост StatusNotifierItem (%1)</translation>
    </message>
    <message>
        <source>XEmbed tray</source>
        <translation>Лоток XEmbed</translation>
    </message>
    <message>
        <source>none: install gnome-shell-extension-appindicator and turn it on in Extensions; until then the notes open as an ordinary window</source>
        <translation>нет: установите gnome-shell-extension-appindicator и включите его в приложении «Расширения»; до тех пор заметки открываются в обычном окне</translation>
    </message>
    <message>
        <source>none: add a system tray (notification area) to a panel; until then the notes open as an ordinary window</source>
        <translation>нет: добавьте на панель системный лоток (область уведомлений); до тех пор заметки открываются в обычном окне</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>X11 grab</source>
        <translation>Захват через X11</translation>
    </message>
    <message>
        <source>desktop portal (Screenshot, %1)</source>
        <translation>портал рабочего стола (Screenshot, %1)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>нет: %1</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Глобальные комбинации клавиш</translation>
    </message>
    <message>
        <source>X key grabs</source>
        <translation>Перехват клавиш через X</translation>
    </message>
    <message>
        <source>desktop portal (GlobalShortcuts, %1); the desktop may ask you to confirm the keys</source>
        <translation>портал рабочего стола (GlobalShortcuts, %1); рабочий стол может попросить подтвердить клавиши</translation>
    </message>
    <message>
        <source>none: %1 offers no global-shortcuts portal (GNOME&apos;s comes with version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher or velmora --scan to keys in %2</source>
        <translation>нет: %1 не предоставляет портал глобальных комбинаций клавиш (в GNOME он есть начиная с версии 48); назначьте клавиши командам velmora, velmora --new-note, velmora --quick-switcher или velmora --scan здесь: %2</translation>
    </message>
    <message>
        <source>none: bind velmora, velmora --new-note, --quick-switcher or --scan in your desktop&apos;s keyboard settings (see the README)</source>
        <translation>нет: назначьте клавиши для velmora, velmora --new-note, --quick-switcher или --scan в настройках клавиатуры рабочего стола (см. README)</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Цветовая схема</translation>
    </message>
    <message>
        <source>no portal: the System theme cannot follow a dark desktop; %1</source>
        <translation>нет портала: тема «Как в системе» не может следовать за тёмным рабочим столом; %1</translation>
    </message>
    <message>
        <source>desktop portal, prefers dark</source>
        <translation>портал рабочего стола, предпочтительна тёмная</translation>
    </message>
    <message>
        <source>desktop portal, prefers light</source>
        <translation>портал рабочего стола, предпочтительна светлая</translation>
    </message>
    <message>
        <source>desktop portal, no preference</source>
        <translation>портал рабочего стола, без предпочтений</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>no language installed: %1</source>
        <translation>не установлено ни одного языка: %1</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>установлены: %1</translation>
    </message>
    <message>
        <source>; missing %1: %2</source>
        <translation>; не хватает %1: %2</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>on</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>off: tick Start at Login in the tray menu</source>
        <translation>выключено: отметьте «Запускать при входе в систему» в меню значка в системном лотке</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Settings → Keyboard → View and Customise Shortcuts → Custom Shortcuts → +</source>
        <translation>Параметры → Клавиатура → Просмотр и настройка комбинаций клавиш → Дополнительные комбинации клавиш → +</translation>
    </message>
</context>
<context>
    <name>FeedDownload</name>
    <message>
        <source>The update server gave an address that is not secure (HTTPS): Velmora did not follow it.</source>
        <translation>Сервер обновлений дал небезопасный адрес (не HTTPS): Velmora не стала по нему переходить.</translation>
    </message>
    <message>
        <source>The update address is not a secure (HTTPS) web address.</source>
        <translation>Адрес обновлений не является защищённым (HTTPS) веб-адресом.</translation>
    </message>
    <message>
        <source>The update information is larger than 64 KB.</source>
        <translation>Сведения об обновлениях занимают больше 64 КБ.</translation>
    </message>
    <message>
        <source>The update server answered with an error: HTTP %1%2.</source>
        <translation>Сервер обновлений ответил ошибкой: HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not prove its identity: %1</source>
        <translation>Сервер обновлений не смог подтвердить свою подлинность: %1</translation>
    </message>
    <message>
        <source>Velmora could not reach the update server: %1</source>
        <translation>Velmora не удалось связаться с сервером обновлений: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Предыдущее совпадение</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Следующее совпадение</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>GlobalKeyRule</name>
    <message>
        <source>%1 runs %2 in Velmora&apos;s windows: choose other keys</source>
        <translation>%1 выполняет «%2» в окнах Velmora: выберите другие клавиши</translation>
    </message>
    <message>
        <source>Every program uses %1 for editing, finding or closing: choose other keys</source>
        <translation>Все программы используют %1 для правки, поиска или закрытия: выберите другие клавиши</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>More options</source>
        <translation>Другие параметры</translation>
    </message>
</context>
<context>
    <name>LaunchAction</name>
    <message>
        <source>Show or Hide Notes</source>
        <translation>Показать или скрыть заметки</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>Quick Switcher</source>
        <translation>Быстрый переход</translation>
    </message>
    <message>
        <source>Scan Text from Screen</source>
        <translation>Распознать текст с экрана</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Writing Direction</source>
        <translation>Направление текста</translation>
    </message>
</context>
<context>
    <name>NoteView</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>NotesJournal</name>
    <message>
        <source>The change journal has not been started</source>
        <translation>Журнал изменений не запущен</translation>
    </message>
    <message>
        <source>The change journal was changed by another program</source>
        <translation>Журнал изменений изменён другой программой</translation>
    </message>
</context>
<context>
    <name>NotesStorage</name>
    <message>
        <source>the change journal has not been started</source>
        <translation>журнал изменений не запущен</translation>
    </message>
</context>
<context>
    <name>OCREngine</name>
    <message>
        <source>Tesseract could not recognize the image.</source>
        <translation>Tesseract не удалось распознать изображение.</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install a tesseract-ocr-&lt;language&gt; package, such as tesseract-ocr-eng.</source>
        <translation>Не установлено ни одного языка распознавания текста. Установите пакет tesseract-ocr-&lt;язык&gt;, например tesseract-ocr-rus.</translation>
    </message>
    <message>
        <source>Tesseract could not load the languages %1 from %2.</source>
        <translation>Tesseract не удалось загрузить языки %1 из %2.</translation>
    </message>
</context>
<context>
    <name>OCRProtocol</name>
    <message>
        <source>The text recognizer gave an answer of an unknown kind.</source>
        <translation>Программа распознавания текста дала ответ неизвестного вида.</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>The text recognizer did not finish within %1.</source>
        <translation>Программа распознавания текста не завершила работу за %1.</translation>
    </message>
    <message>
        <source>The picture is too large to recognize: %1 × %2 pixels, more than any screen gives.</source>
        <translation>Изображение слишком велико для распознавания: %1 × %2 пикс., больше, чем даёт любой экран.</translation>
    </message>
    <message>
        <source>Velmora could not start its text recognizer %1: %2</source>
        <translation>Velmora не удалось запустить программу распознавания текста %1: %2</translation>
    </message>
    <message>
        <source>The text recognizer %1 stopped unexpectedly.</source>
        <translation>Программа распознавания текста %1 неожиданно завершилась.</translation>
    </message>
    <message>
        <source>a second</source>
        <translation>секунду</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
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
        <translation>Нет подходящих заметок</translation>
    </message>
    <message>
        <source>Find a note…</source>
        <translation>Найти заметку…</translation>
    </message>
</context>
<context>
    <name>QuickSwitcherWindowController</name>
    <message>
        <source>Quick Switcher</source>
        <translation>Быстрый переход</translation>
    </message>
</context>
<context>
    <name>SaveFailureLine</name>
    <message>
        <source>Velmora cannot save your notes: %1. They are kept and will be saved as soon as possible.</source>
        <translation>Velmora не может сохранить заметки: %1. Они не потеряны и будут сохранены при первой возможности.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Velmora cannot write its change journal.</source>
        <translation>Velmora не может записать журнал изменений.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in both copies, so quitting now loses nothing; until the journal, notes.journal, can be written again, every save writes all of your notes.</source>
        <translation>%1 Заметки сохранены в обеих копиях, поэтому при выходе сейчас ничего не потеряется; пока журнал notes.journal нельзя снова записать, при каждом сохранении записываются все заметки.</translation>
    </message>
    <message>
        <source>Velmora cannot save the backup copy of your notes.</source>
        <translation>Velmora не может сохранить резервную копию заметок.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the copy beside Velmora&apos;s settings, so quitting now loses nothing; only the backup, notes.json in Velmora&apos;s data folder, lacks the latest changes.</source>
        <translation>%1 Заметки сохранены в копии рядом с настройками Velmora, поэтому при выходе сейчас ничего не потеряется; последних изменений нет только в резервной копии — notes.json в папке данных Velmora.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes beside its settings.</source>
        <translation>Velmora не может сохранить заметки рядом со своими настройками.</translation>
    </message>
    <message>
        <source>%1 Your notes are saved in the backup, notes.json in Velmora&apos;s data folder, so quitting now loses nothing; only the copy beside its settings lacks the latest changes.</source>
        <translation>%1 Заметки сохранены в резервной копии — notes.json в папке данных Velmora, поэтому при выходе сейчас ничего не потеряется; последних изменений нет только в копии рядом с настройками.</translation>
    </message>
    <message>
        <source>Velmora cannot save your notes.</source>
        <translation>Velmora не может сохранить заметки.</translation>
    </message>
    <message>
        <source>%1 If you quit now, the changes since the last save are lost.</source>
        <translation>%1 Если выйти сейчас, изменения после последнего сохранения будут потеряны.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>The desktop&apos;s screenshot failed</source>
        <translation>Не удалось сделать снимок экрана</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal answered, but the desktop took no picture of the screen. Try the scan again.</source>
        <translation>Портал снимков экрана ответил, но рабочий стол не сделал снимок экрана. Попробуйте распознать текст ещё раз.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot portal gave no picture of the screen within %1 minutes.</source>
        <translation>Портал снимков экрана не дал снимок экрана в течение %1 мин.</translation>
    </message>
    <message>
        <source>The picture of the screen that the desktop&apos;s screenshot portal gave is too large to read.</source>
        <translation>Снимок экрана, полученный от портала снимков экрана, слишком велик для чтения.</translation>
    </message>
    <message>
        <source>Screen capture is not available</source>
        <translation>Снимок экрана недоступен</translation>
    </message>
    <message>
        <source>Velmora needs the desktop&apos;s screenshot portal to capture a region of the screen for OCR in a Wayland session, but no portal gave a picture of the screen.

Install xdg-desktop-portal with the portal backend of your desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or xdg-desktop-portal-wlr), then try again.</source>
        <translation>Чтобы в сеансе Wayland сделать снимок области экрана для распознавания текста, Velmora нужен портал снимков экрана рабочего стола, но ни один портал не дал снимок экрана.

Установите xdg-desktop-portal с модулем портала для вашего рабочего стола (например, xdg-desktop-portal-gnome, xdg-desktop-portal-kde или xdg-desktop-portal-wlr) и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>Распознано %1</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>OCR failed</source>
        <translation>Ошибка распознавания текста</translation>
    </message>
    <message>
        <source>Velmora could not recognize any text in that selection.</source>
        <translation>Velmora не удалось распознать текст в выделенной области.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Default size</source>
        <translation>Размер по умолчанию</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>This Desktop</source>
        <translation>Этот рабочий стол</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Made by the Velmora developers</source>
        <translation>Создано разработчиками Velmora</translation>
    </message>
    <message>
        <source>© 2026 The Velmora developers</source>
        <translation>© 2026 Разработчики Velmora</translation>
    </message>
    <message>
        <source>This desktop lets no program bind keys of its own. Bind these commands in its keyboard settings:</source>
        <translation>Этот рабочий стол не позволяет программам назначать свои клавиши. Назначьте эти команды в его настройках клавиатуры:</translation>
    </message>
    <message>
        <source>In %1: %2, a command above, then its keys.</source>
        <translation>В %1: %2, затем команда из списка выше и её клавиши.</translation>
    </message>
    <message>
        <source>The README&apos;s “Command line and global shortcuts” tells where, desktop by desktop.</source>
        <translation>В разделе «Command line and global shortcuts» файла README сказано, где это сделать в каждом рабочем столе.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Velmora Settings</source>
        <translation>Настройки Velmora</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Add Ctrl, Alt or Super: the key alone is for typing</source>
        <translation>Добавьте Ctrl, Alt или Super: одиночная клавиша нужна для ввода текста</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Нажмите клавиши…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ShortcutsController</name>
    <message>
        <source>The desktop runs it with %1</source>
        <translation>Рабочий стол запускает это действие по комбинации %1</translation>
    </message>
    <message>
        <source>Taken by another program: choose other keys</source>
        <translation>Занято другой программой: выберите другие клавиши</translation>
    </message>
    <message>
        <source>No key of this keyboard gives these keys</source>
        <translation>Эту комбинацию нельзя набрать на данной клавиатуре</translation>
    </message>
    <message>
        <source>Waiting for the desktop to confirm…</source>
        <translation>Ожидание подтверждения от рабочего стола…</translation>
    </message>
    <message>
        <source>The desktop assigned no keys: set them in its keyboard settings</source>
        <translation>Рабочий стол не назначил клавиши: задайте их в его настройках клавиатуры</translation>
    </message>
    <message>
        <source>%1 already runs %2</source>
        <translation>Комбинация %1 уже назначена для «%2»</translation>
    </message>
</context>
<context>
    <name>StartAtLoginAction</name>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Velmora cannot start at login</source>
        <translation>Velmora не может запускаться при входе в систему</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora по-прежнему запускается при входе в систему</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New note (Ctrl+T)</source>
        <translation>Новая заметка (Ctrl+T)</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>Scan text from screen</source>
        <translation>Распознать текст с экрана</translation>
    </message>
</context>
<context>
    <name>TabButton</name>
    <message>
        <source>Delete this note?</source>
        <translation>Удалить эту заметку?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be permanently removed.</source>
        <translation>Заметка «%1» будет удалена безвозвратно.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update information could not be read.</source>
        <translation>Не удалось прочитать сведения об обновлениях.</translation>
    </message>
    <message>
        <source>The update information names a version Velmora cannot read: “%1”.</source>
        <translation>В сведениях об обновлениях указана версия, которую Velmora не может прочитать: «%1».</translation>
    </message>
    <message>
        <source>The update information gives a download address that is not a secure (HTTPS) web address.</source>
        <translation>В сведениях об обновлениях указан адрес загрузки, который не является защищённым (HTTPS) веб-адресом.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Сервер обновлений не ответил вовремя.</translation>
    </message>
    <message>
        <source>Velmora could not start its update check %1: %2</source>
        <translation>Velmora не удалось запустить проверку обновлений %1: %2</translation>
    </message>
    <message>
        <source>The update check stopped unexpectedly.</source>
        <translation>Проверка обновлений неожиданно прервалась.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>You have version %1.</source>
        <translation>У вас версия %1.</translation>
    </message>
    <message>
        <source>Velmora %1 is available</source>
        <translation>Доступна Velmora %1</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Velmora is up to date</source>
        <translation>Установлена последняя версия Velmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Velmora could not check for updates</source>
        <translation>Velmora не удалось проверить наличие обновлений</translation>
    </message>
</context>
<context>
    <name>VelmoraActions</name>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Простой текст (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <translation>Не удалось сохранить файл «%1».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>WindowSizePreset</name>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Очень большой</translation>
    </message>
</context>
</TS>
