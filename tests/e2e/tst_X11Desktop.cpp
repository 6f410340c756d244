// The window-manager hints, on a real X server (run in the X session of x11-session).

#include "X11Desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

class TestX11Desktop : public QObject {
    Q_OBJECT

private slots:
    void skipTaskbarSetsEachStateOnce();
};

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

QList<xcb_atom_t> netWmState(const QWidget &window)
{
    xcb_connection_t *connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window.winId()),
                         atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
    QList<xcb_atom_t> states;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            states.append(values[i]);
        free(reply);
    }
    return states;
}

} // namespace

void TestX11Desktop::skipTaskbarSetsEachStateOnce()
{
    if (!qApp->nativeInterface<QNativeInterface::QX11Application>())
        QSKIP("needs an X server");
    QWidget window;
    window.resize(200, 100);
    X11Desktop::skipTaskbar(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int showing = 0; showing < 3; ++showing)
        X11Desktop::skipTaskbar(&window);

    const QList<xcb_atom_t> states = netWmState(window);
    xcb_connection_t *connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        QCOMPARE(states.count(atom(connection, name)), 1);
    QCOMPARE(QSet<xcb_atom_t>(states.cbegin(), states.cend()).size(), states.size());
}

QTEST_MAIN(TestX11Desktop)
#include "tst_X11Desktop.moc"
