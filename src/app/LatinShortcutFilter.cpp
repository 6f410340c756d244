#include "LatinShortcutFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

LatinShortcutFilter::LatinShortcutFilter(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

LatinShortcutFilter::~LatinShortcutFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// Qt offers a key from the display to the shortcuts as a ShortcutOverride, by the symbol of the
// active group, and then, unless a shortcut took it, delivers it as a KeyPress. A key whose Latin
// meaning differs claims the ShortcutOverride here, so that no shortcut of the other symbol runs,
// and its KeyPress is replaced by a press of the Latin key that the application sends itself:
// Qt offers such a press to the shortcuts before any widget sees it. Both come to a widget as
// well as to its window: only the widget's are taken, since only a widget's press goes on to the
// shortcuts.
bool LatinShortcutFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !event->spontaneous() ||
        !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<QKeyCombination> latin = m_meaning.of(*key);
    if (!latin || latin->key() == key->key())
        return false;
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    QKeyEvent press(QEvent::KeyPress, latin->key(), latin->keyboardModifiers(),
                    key->nativeScanCode(), key->nativeVirtualKey(), key->nativeModifiers(),
                    key->text(), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(watched, &press);
    event->setAccepted(press.isAccepted());
    return true;
}
