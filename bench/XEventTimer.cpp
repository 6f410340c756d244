// Times what the user of a tray application waits for, from outside the application, through the
// X server alone:
//
//   velmora_bench_x_event_timer [--clicks N] [--keys N] [--settle MS] [--scans N
//                               --scan-region X,Y,W,H [--after-scan MS]] INSTANCE -- PROGRAM
//                               [ARGUMENT...]
//
// Runs in an X session with a window manager and an XEmbed tray host. Starts PROGRAM and prints,
// one figure a line:
//
//   icon_ms T       from just before the fork until PROGRAM's tray icon is embedded and viewable:
//                   a window of class instance INSTANCE whose parent is not the root window, that
//                   is viewable and has no WM_STATE (the window manager never manages it).
//   icon_cpu_ms C   the processor time PROGRAM's threads had by then.
//   rss_kb R        VmRSS of PROGRAM, SETTLE ms (default 1000) after the icon was seen.
//   click_ms T      N times (default 3): from just before a fake press of button 1 on the centre
//                   of the icon until a window of class instance INSTANCE that the window manager
//                   manages (it has WM_STATE) is viewable. Then the timer waits for the fade-in to
//                   end, clicks again, waits until that window is no longer viewable and moves the
//                   pointer away before the next click, so that no two presses make a double click.
//   click_cpu_ms C  after each click_ms: the processor time PROGRAM's threads had meanwhile.
//   key_ms T        with --keys N (after the clicks; default 0), N times: from just before a fake
//                   press of N while Control and Alt are held (the default global keys of
//                   Velmora's Show or Hide Notes) until a window of class instance INSTANCE that
//                   the window manager manages is viewable. Then the timer waits for the fade-in
//                   to end, presses the same keys again and waits until that window is no longer
//                   viewable: the window shown by the keys has the keyboard, and hides again.
//   key_cpu_ms C    after each key_ms: the processor time PROGRAM's threads had meanwhile.
//
// With --scans N (after the clicks), the window is shown and its scan button (left of the menu
// button at the right end of its tab bar) is pressed N times:
//
//   scan_rss_before_kb R  VmRSS of PROGRAM and its children, SETTLE ms after the clicks.
//   scan_ms T       each time: from just before the press until an overlay of INSTANCE (a
//                   viewable top-level window that bypasses the window manager) is viewable. The
//                   first N - 1 selections are cancelled by a plain click and the window comes
//                   back; the last drags over the region X,Y,W,H and waits for the window to come
//                   back with the note, then hides it.
//   scan_cpu_ms C   after each scan_ms: the processor time PROGRAM's threads had meanwhile.
//   scan_rss_after_kb R  VmRSS of PROGRAM and its children, MS ms (default 70000) after the last
//                   scan.
//
// The processor times come from the scheduler's accounts (/proc/PID/task/*/schedstat): on a shared
// machine they tell the program's own work from its waiting for a turn.
//
// How a state is seen: the timer selects SubstructureNotify on the root window before it starts
// PROGRAM, follows every top-level window created from then on, and selects StructureNotify on
// each of them and on every window that holds one of them (the tray host's socket, the window
// manager's frame). At each event, and every 2 ms without one, it asks the server for the
// state of the followed windows, so a state is seen at the event that made it, or within 2 ms if
// no event told of it. The clicks and keys go through the XTEST extension on the timer's own
// connection, as a user's would arrive; the clock starts before the press is sent.

#include <poll.h>
#include <signal.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// XTEST's FakeInput request, sent by hand: it is the only request of the extension the timer needs,
// and its XCB binding is not among the packages the project builds with.
xcb_extension_t xtestExtension = {"XTEST", 0};
constexpr uint8_t fakeInputOpcode = 2;

// How long the state of the windows goes unchecked when no event comes.
constexpr int checkIntervalMs = 2;

struct FakeInputRequest {
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint8_t type;
    uint8_t detail;
    uint8_t pad0[2];
    uint32_t time;
    xcb_window_t root;
    uint8_t pad1[8];
    int16_t rootX;
    int16_t rootY;
    uint8_t pad2[7];
    uint8_t deviceId;
};
static_assert(sizeof(FakeInputRequest) == 36);

// A window whose WM_CLASS names the instance watched.
struct WindowState {
    bool viewable = false;
    bool topLevel = false; // its parent is the root window
    bool managed = false;  // it has WM_STATE: the window manager manages it
    bool overrideRedirect = false;
};

bool isTrayIcon(const WindowState &state)
{
    return state.viewable && !state.topLevel && !state.managed;
}

bool isShownWindow(const WindowState &state)
{
    return state.viewable && state.managed;
}

bool isOverlay(const WindowState &state)
{
    return state.viewable && state.topLevel && state.overrideRedirect && !state.managed;
}

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T *pointer, xcb_generic_error_t *error)
{
    // Windows may be destroyed at any time: a failed request means there is nothing to report.
    std::free(error);
    return Reply<T>(pointer, &std::free);
}

class Program {
public:
    explicit Program(char **command)
    {
        m_pid = fork();
        if (m_pid == -1)
            throw std::runtime_error("fork failed");
        if (m_pid == 0) {
            // Only the figures go to standard output.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execvp(command[0], command);
            std::perror(command[0]);
            _exit(127);
        }
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    ~Program()
    {
        if (!running())
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 50 && running(); ++i)
            std::this_thread::sleep_for(100ms);
        if (running()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool running()
    {
        if (m_exited)
            return false;
        m_exited = waitpid(m_pid, nullptr, WNOHANG) == m_pid;
        return !m_exited;
    }

    // The processor time its threads have had so far; threads that ended no longer count.
    double cpuMilliseconds() const
    {
        double total = 0;
        std::error_code error;
        for (const auto &task : std::filesystem::directory_iterator(
                 "/proc/" + std::to_string(m_pid) + "/task", error)) {
            std::ifstream schedstat(task.path() / "schedstat");
            double nanoseconds = 0;
            if (schedstat >> nanoseconds)
                total += nanoseconds / 1e6;
        }
        return total;
    }

    long residentKilobytes() const
    {
        const long resident = residentKilobytesOf(m_pid);
        if (resident < 0)
            throw std::runtime_error("no VmRSS for the program");
        return resident;
    }

    // With the programs it started that still run.
    long residentKilobytesWithChildren() const
    {
        long total = residentKilobytes();
        std::error_code error;
        for (const auto &process : std::filesystem::directory_iterator("/proc", error)) {
            std::ifstream stat(process.path() / "stat");
            std::string line;
            if (!std::getline(stat, line))
                continue;
            // The parent's id is the second field after the command name in parentheses.
            const auto close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream fields(line.substr(close + 1));
            std::string state;
            pid_t parent = 0;
            fields >> state >> parent;
            if (parent == m_pid)
                total += std::max(0L, residentKilobytesOf(std::stoi(process.path().filename())));
        }
        return total;
    }

private:
    // -1 when the process has gone.
    static long residentKilobytesOf(pid_t pid)
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:"))
                return std::strtol(line.c_str() + 6, nullptr, 10);
        }
        return -1;
    }

    pid_t m_pid = -1;
    bool m_exited = false;
};

class Session {
public:
    explicit Session(std::string instance)
        : m_instance(std::move(instance))
        , m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("cannot connect to the X server");
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_screenSize = {screen->width_in_pixels, screen->height_in_pixels};
        const xcb_query_extension_reply_t *xtest =
            xcb_get_extension_data(m_connection, &xtestExtension);
        if (!xtest || !xtest->present)
            throw std::runtime_error("the X server has no XTEST extension");
        const char name[] = "WM_STATE";
        m_wmState = reply(xcb_intern_atom_reply(
                              m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name),
                              nullptr),
                          nullptr)
                        ->atom;
        selectStructureEvents(m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        // The selection is in place when the constructor returns.
        sync();
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    ~Session() { xcb_disconnect(m_connection); }

    Point screenSize() const { return m_screenSize; }

    // Waits until one of the followed windows is in the wanted state, and tells which window and
    // when it was seen so.
    std::pair<xcb_window_t, Clock::time_point> waitFor(bool (*wanted)(const WindowState &),
                                                       Clock::duration timeout, Program &program,
                                                       const char *what)
    {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            // A state reached since the last check is dated by the check that sees it.
            for (const auto &[window, state] : states()) {
                if (wanted(state))
                    return {window, Clock::now()};
            }
            expectProgress(deadline, program, what);
        }
    }

    // Waits until none of the followed windows is in the given state.
    void waitUntilNone(bool (*wanted)(const WindowState &), Clock::duration timeout,
                       Program &program, const char *what)
    {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            const auto current = states();
            if (std::ranges::none_of(current,
                                     [wanted](const auto &entry) { return wanted(entry.second); }))
                return;
            expectProgress(deadline, program, what);
        }
    }

    // Lets time pass while still following the windows that are created meanwhile.
    void idle(Clock::duration duration)
    {
        const auto until = Clock::now() + duration;
        for (auto now = Clock::now(); now < until; now = Clock::now()) {
            awaitEvent(int(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
        }
    }

    Point centre(xcb_window_t window)
    {
        const Rect area = geometry(window);
        return {area.x + area.width / 2, area.y + area.height / 2};
    }

    // The window's area in root coordinates.
    Rect geometry(xcb_window_t window)
    {
        const auto geometry = reply(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr),
            nullptr);
        const auto origin =
            reply(xcb_translate_coordinates_reply(
                      m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0),
                      nullptr),
                  nullptr);
        if (!geometry || !origin)
            throw std::runtime_error("a window went away");
        return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    }

    void movePointer(Point to)
    {
        fakeInput(XCB_MOTION_NOTIFY, 0, to);
        xcb_flush(m_connection);
    }

    // Returns the time just before the press went to the server.
    Clock::time_point click()
    {
        const auto pressed = press();
        release();
        return pressed;
    }

    Clock::time_point press()
    {
        const auto pressed = Clock::now();
        fakeInput(XCB_BUTTON_PRESS, 1, {});
        xcb_flush(m_connection);
        return pressed;
    }

    void release()
    {
        fakeInput(XCB_BUTTON_RELEASE, 1, {});
        xcb_flush(m_connection);
    }

    // The first keycode that gives `keysym`; throws when none does.
    xcb_keycode_t keycode(xcb_keysym_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const auto mapping =
            reply(xcb_get_keyboard_mapping_reply(
                      m_connection,
                      xcb_get_keyboard_mapping(m_connection, setup->min_keycode,
                                               setup->max_keycode - setup->min_keycode + 1),
                      nullptr),
                  nullptr);
        const xcb_keysym_t *syms =
            mapping ? xcb_get_keyboard_mapping_keysyms(mapping.get()) : nullptr;
        const int count = mapping ? xcb_get_keyboard_mapping_keysyms_length(mapping.get()) : 0;
        for (int index = 0; index < count; ++index) {
            if (syms[index] == keysym)
                return xcb_keycode_t(setup->min_keycode + index / mapping->keysyms_per_keycode);
        }
        throw std::runtime_error("no key of the keyboard gives a keysym the timer presses");
    }

    // Holds the `held` keys down, presses and releases `key`, and lets go of the held ones again.
    // Returns the time just before `key` went down.
    Clock::time_point pressKey(const std::vector<xcb_keycode_t> &held, xcb_keycode_t key)
    {
        for (const xcb_keycode_t modifier : held)
            fakeInput(XCB_KEY_PRESS, modifier, {});
        xcb_flush(m_connection);
        sync();
        const auto pressed = Clock::now();
        fakeInput(XCB_KEY_PRESS, key, {});
        xcb_flush(m_connection);
        fakeInput(XCB_KEY_RELEASE, key, {});
        for (const xcb_keycode_t modifier : held)
            fakeInput(XCB_KEY_RELEASE, modifier, {});
        xcb_flush(m_connection);
        return pressed;
    }

private:
    void sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    void expectProgress(Clock::time_point deadline, Program &program, const char *what)
    {
        if (!program.running())
            throw std::runtime_error(std::string("the program ended before ") + what);
        if (Clock::now() > deadline)
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        awaitEvent(checkIntervalMs);
    }

    void selectStructureEvents(xcb_window_t window, uint32_t mask)
    {
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    }

    void fakeInput(uint8_t type, uint8_t detail, Point at)
    {
        static const xcb_protocol_request_t protocol = {2, &xtestExtension, fakeInputOpcode, 1};
        FakeInputRequest request{};
        request.type = type;
        request.detail = detail;
        request.root = m_root;
        request.rootX = int16_t(at.x);
        request.rootY = int16_t(at.y);
        // xcb_send_request needs two spare entries in front of the request's own.
        iovec parts[4] = {};
        parts[2] = {&request, sizeof request};
        xcb_send_request(m_connection, 0, parts + 2, &protocol);
    }

    // Waits up to `timeoutMs` for events from the server and handles those that came.
    void awaitEvent(int timeoutMs)
    {
        pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&connection, 1, timeoutMs);
        while (auto event = reply(xcb_poll_for_event(m_connection), nullptr))
            handle(event.get());
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("lost the connection to the X server");
    }

    void handle(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7F) {
        case 0: {
            // Selecting events on a window that was destroyed meanwhile fails harmlessly.
            const auto *error = reinterpret_cast<const xcb_generic_error_t *>(event);
            if (error->error_code != XCB_WINDOW)
                throw std::runtime_error("X error " + std::to_string(error->error_code));
            break;
        }
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (created->parent == m_root) {
                m_followed.push_back(created->window);
                selectStructureEvents(created->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            std::erase(m_followed,
                       reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto *moved = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
            if (std::ranges::find(m_followed, moved->window) != m_followed.end())
                followAncestors(moved->parent);
            break;
        }
        default:
            break;
        }
    }

    // A window becomes viewable also when a window holding it is mapped: those events count too.
    void followAncestors(xcb_window_t window)
    {
        while (window != m_root && window != XCB_WINDOW_NONE) {
            selectStructureEvents(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            const auto tree = reply(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr),
                nullptr);
            window = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
        }
    }

    // The state of every followed window, asked for in one round trip. A window whose WM_CLASS
    // names another program is no longer followed; one without WM_CLASS yet may still get it.
    std::vector<std::pair<xcb_window_t, WindowState>> states()
    {
        struct Cookies {
            xcb_get_property_cookie_t wmClass;
            xcb_get_window_attributes_cookie_t attributes;
            xcb_query_tree_cookie_t tree;
            xcb_get_property_cookie_t wmState;
        };
        std::vector<Cookies> cookies;
        cookies.reserve(m_followed.size());
        for (const xcb_window_t window : m_followed) {
            cookies.push_back(
                {xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0,
                                  64),
                 xcb_get_window_attributes(m_connection, window),
                 xcb_query_tree(m_connection, window),
                 xcb_get_property(m_connection, 0, window, m_wmState, XCB_ATOM_ANY, 0, 0)});
        }
        std::vector<std::pair<xcb_window_t, WindowState>> result;
        std::vector<xcb_window_t> others;
        for (std::size_t i = 0; i < cookies.size(); ++i) {
            xcb_generic_error_t *error = nullptr;
            const auto wmClass =
                reply(xcb_get_property_reply(m_connection, cookies[i].wmClass, &error), error);
            const auto attributes =
                reply(xcb_get_window_attributes_reply(m_connection, cookies[i].attributes, &error),
                      error);
            const auto tree =
                reply(xcb_query_tree_reply(m_connection, cookies[i].tree, &error), error);
            const auto wmState =
                reply(xcb_get_property_reply(m_connection, cookies[i].wmState, &error), error);
            if (!wmClass || !attributes || !tree || !wmState)
                continue;
            // WM_CLASS holds the instance and the class, each ended by a zero byte.
            const std::string_view classValue(
                static_cast<const char *>(xcb_get_property_value(wmClass.get())),
                std::size_t(xcb_get_property_value_length(wmClass.get())));
            if (classValue.empty())
                continue;
            if (classValue.substr(0, classValue.find('\0')) != m_instance) {
                others.push_back(m_followed[i]);
                continue;
            }
            WindowState state;
            state.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            state.topLevel = tree->parent == m_root;
            state.managed = wmState->type != XCB_ATOM_NONE;
            state.overrideRedirect = attributes->override_redirect != 0;
            result.emplace_back(m_followed[i], state);
        }
        for (const xcb_window_t window : others)
            std::erase(m_followed, window);
        return result;
    }

    std::string m_instance;
    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    Point m_screenSize;
    xcb_atom_t m_wmState = XCB_ATOM_NONE;
    std::vector<xcb_window_t> m_followed;
};

int usage(const char *program)
{
    std::fprintf(stderr,
                 "usage: %s [--clicks N] [--keys N] [--settle MS] [--scans N --scan-region "
                 "X,Y,W,H [--after-scan MS]] INSTANCE -- PROGRAM [ARGUMENT...]\n",
                 program);
    return 2;
}

// Presses button 1 at `at` and prints how long it took until one of the program's windows was
// `wanted`, as NAME_ms, and the processor time the program had meanwhile, as NAME_cpu_ms. Gives
// that window.
xcb_window_t timePress(Session &session, Program &program, Point at,
                       bool (*wanted)(const WindowState &), const char *what, const char *name)
{
    session.movePointer(at);
    session.idle(50ms);
    const double cpuBefore = program.cpuMilliseconds();
    const auto pressed = session.click();
    const auto [window, seen] = session.waitFor(wanted, 5s, program, what);
    std::printf("%s_ms %.2f\n%s_cpu_ms %.2f\n", name, millisecondsBetween(pressed, seen), name,
                program.cpuMilliseconds() - cpuBefore);
    std::fflush(stdout);
    return window;
}

// Presses Ctrl+Alt+N `times` times, and prints how long each took until one of the program's
// windows was shown, as key_ms, and the processor time the program had meanwhile, as key_cpu_ms;
// each time the same keys hide that window again.
void measureKeys(Session &session, Program &program, int times)
{
    constexpr xcb_keysym_t controlL = 0xffe3, altL = 0xffe9, n = 0x6e;
    const std::vector<xcb_keycode_t> held = {session.keycode(controlL), session.keycode(altL)};
    const xcb_keycode_t key = session.keycode(n);
    for (int i = 0; i < times; ++i) {
        session.idle(50ms);
        const double cpuBefore = program.cpuMilliseconds();
        const auto pressed = session.pressKey(held, key);
        const auto seen = session.waitFor(isShownWindow, 5s, program, "the window").second;
        std::printf("key_ms %.2f\nkey_cpu_ms %.2f\n", millisecondsBetween(pressed, seen),
                    program.cpuMilliseconds() - cpuBefore);
        std::fflush(stdout);
        session.idle(400ms);
        session.pressKey(held, key);
        session.waitUntilNone(isShownWindow, 5s, program, "the window to hide after the keys");
        session.idle(450ms);
    }
}

// Shows the window, presses its scan button `scans` times and prints the figures of the scans.
void measureScans(Session &session, Program &program, xcb_window_t icon, int scans,
                  const Rect &region, std::chrono::milliseconds settle,
                  std::chrono::milliseconds afterScan)
{
    const Point away{10, session.screenSize().y - 10};
    session.idle(settle);
    std::printf("scan_rss_before_kb %ld\n", program.residentKilobytesWithChildren());
    std::fflush(stdout);

    session.movePointer(session.centre(icon));
    session.idle(50ms);
    session.click();
    const xcb_window_t window = session.waitFor(isShownWindow, 5s, program, "the window").first;
    for (int i = 0; i < scans; ++i) {
        session.idle(400ms);
        const Rect area = session.geometry(window);
        timePress(session, program, {area.x + area.width - 46, area.y + 17}, isOverlay,
                  "the overlay", "scan");

        session.idle(300ms);
        if (i + 1 < scans) {
            session.click();
        } else {
            session.movePointer({region.x, region.y});
            session.idle(50ms);
            session.press();
            session.movePointer({region.x + region.width / 2, region.y + region.height / 2});
            session.idle(50ms);
            session.movePointer({region.x + region.width, region.y + region.height});
            session.idle(50ms);
            session.release();
        }
        session.waitUntilNone(isOverlay, 5s, program, "the overlay to close");
        // The last scan's text is recognised first; the recognizer program starts for it.
        session.waitFor(isShownWindow, 60s, program, "the window to come back");
    }
    session.idle(400ms);
    session.movePointer(session.centre(icon));
    session.idle(50ms);
    session.click();
    session.waitUntilNone(isShownWindow, 5s, program, "the window to hide");
    session.movePointer(away);
    session.idle(afterScan);
    std::printf("scan_rss_after_kb %ld\n", program.residentKilobytesWithChildren());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    int clicks = 3;
    int keys = 0;
    int settleMs = 1000;
    int scans = 0;
    Rect region;
    int afterScanMs = 70000;
    int next = 1;
    for (; next + 1 < argc && std::strncmp(argv[next], "--", 2) == 0 && argv[next][2]; next += 2) {
        if (std::strcmp(argv[next], "--clicks") == 0)
            clicks = std::atoi(argv[next + 1]);
        else if (std::strcmp(argv[next], "--keys") == 0)
            keys = std::atoi(argv[next + 1]);
        else if (std::strcmp(argv[next], "--settle") == 0)
            settleMs = std::atoi(argv[next + 1]);
        else if (std::strcmp(argv[next], "--scans") == 0)
            scans = std::atoi(argv[next + 1]);
        else if (std::strcmp(argv[next], "--scan-region") == 0 &&
                 std::sscanf(argv[next + 1], "%d,%d,%d,%d", &region.x, &region.y, &region.width,
                             &region.height) == 4)
            continue;
        else if (std::strcmp(argv[next], "--after-scan") == 0)
            afterScanMs = std::atoi(argv[next + 1]);
        else
            return usage(argv[0]);
    }
    if (next + 2 >= argc || std::strcmp(argv[next + 1], "--") != 0 || clicks < 0 || keys < 0 ||
        settleMs < 0 || scans < 0 || afterScanMs < 0 ||
        (scans > 0 && (region.width < 3 || region.height < 3)))
        return usage(argv[0]);

    try {
        // The root window is watched before the program starts, so that no window it creates is
        // missed.
        Session session(argv[next]);
        const auto started = Clock::now();
        Program program(argv + next + 2);

        const auto [icon, iconShown] = session.waitFor(isTrayIcon, 20s, program, "the tray icon");
        std::printf("icon_ms %.2f\nicon_cpu_ms %.2f\n", millisecondsBetween(started, iconShown),
                    program.cpuMilliseconds());
        std::fflush(stdout);

        session.idle(std::chrono::milliseconds(settleMs));
        std::printf("rss_kb %ld\n", program.residentKilobytes());
        std::fflush(stdout);

        // Somewhere on the desktop, away from the tray and from where either window opens.
        const Point away{10, session.screenSize().y - 10};
        for (int i = 0; i < clicks; ++i) {
            timePress(session, program, session.centre(icon), isShownWindow, "the window", "click");

            // The fade-in ends, and the second press comes too late to make a double click.
            session.idle(400ms);
            session.click();
            session.waitUntilNone(isShownWindow, 5s, program, "the window to hide");
            session.movePointer(away);
            session.idle(450ms);
        }
        if (keys > 0)
            measureKeys(session, program, keys);
        if (scans > 0)
            measureScans(session, program, icon, scans, region, std::chrono::milliseconds(settleMs),
                         std::chrono::milliseconds(afterScanMs));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
