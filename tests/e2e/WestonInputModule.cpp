// A weston module for the end-to-end tests on a headless compositor: it adds
// a seat with a keyboard and a pointer and feeds it the input that the test
// writes, one command a line, into the FIFO named by DRAVONTILE_WESTON_INPUT.
// The events go through weston's own input path (focus, activation, key
// map), as a real keyboard's and mouse's would; the headless backend has no
// input devices of its own and Wayland lets no client make input for others.
//
// Commands, each starting with a number chosen by the test:
//   N key CODE...    presses the Linux key codes in order, releases them in
//                    reverse order (CODE 29 15 is Ctrl+Tab)
//   N click X Y      moves the pointer to X,Y (compositor coordinates) and
//                    presses and releases the left button there
//   N move X Y       moves the pointer to X,Y
// After a command has been fed in, weston's log gets the line
// "dravontile-input: done N" (or "dravontile-input: bad N").
//
// The seat functions used here are exported by libweston 10 for its backends
// but not declared in its installed headers; their prototypes follow.

extern "C" {
#include <libweston/libweston.h>
}

#include <linux/input-event-codes.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" {
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor,
                      const char* seatName);
void weston_seat_release(struct weston_seat* seat);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
void notify_pointer_frame(struct weston_seat* seat);
}

namespace dravontile {
namespace {

struct InputFeed {
    weston_seat seat{};
    weston_compositor* compositor = nullptr;
    wl_event_source* source = nullptr;
    wl_listener destroyListener{};
    int fd = -1;
    std::string pending;
};

timespec Now() {
    timespec time{};
    weston_compositor_get_time(&time);
    return time;
}

void Move(InputFeed& feed, double x, double y) {
    const timespec time = Now();
    notify_motion_absolute(&feed.seat, &time, x, y);
    notify_pointer_frame(&feed.seat);
}

void Button(InputFeed& feed, wl_pointer_button_state state) {
    const timespec time = Now();
    notify_button(&feed.seat, &time, BTN_LEFT, state);
    notify_pointer_frame(&feed.seat);
}

void Key(InputFeed& feed, uint32_t code, wl_keyboard_key_state state) {
    const timespec time = Now();
    notify_key(&feed.seat, &time, code, state, STATE_UPDATE_AUTOMATIC);
}

// Feeds one command line in; false when it is not understood.
bool Run(InputFeed& feed, const std::string& verb, std::istringstream& args) {
    if (verb == "key") {
        std::vector<uint32_t> codes;
        for (uint32_t code = 0; args >> code;)
            codes.push_back(code);
        if (codes.empty() || !args.eof())
            return false;
        for (uint32_t code : codes)
            Key(feed, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            Key(feed, *it, WL_KEYBOARD_KEY_STATE_RELEASED);
        return true;
    }
    if (verb == "click" || verb == "move") {
        double x = 0;
        double y = 0;
        if (!(args >> x >> y))
            return false;
        Move(feed, x, y);
        if (verb == "click") {
            Button(feed, WL_POINTER_BUTTON_STATE_PRESSED);
            Button(feed, WL_POINTER_BUTTON_STATE_RELEASED);
        }
        return true;
    }
    return false;
}

void RunLine(InputFeed& feed, const std::string& line) {
    std::istringstream words(line);
    std::string number;
    std::string verb;
    if (!(words >> number >> verb))
        return;
    const bool done = Run(feed, verb, words);
    weston_log("dravontile-input: %s %s\n", done ? "done" : "bad", number.c_str());
}

int OnReadable(int fd, uint32_t, void* data) {
    auto& feed = *static_cast<InputFeed*>(data);
    char buffer[512];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        feed.pending.append(buffer, static_cast<size_t>(got));
    }
    for (size_t end; (end = feed.pending.find('\n')) != std::string::npos;) {
        const std::string line = feed.pending.substr(0, end);
        feed.pending.erase(0, end + 1);
        RunLine(feed, line);
    }
    return 0;
}

void OnCompositorDestroyed(wl_listener* listener, void*) {
    InputFeed* feed = wl_container_of(listener, feed, destroyListener);
    if (feed->source != nullptr)
        wl_event_source_remove(feed->source);
    if (feed->fd >= 0)
        close(feed->fd);
    weston_seat_release(&feed->seat);
    delete feed;
}

} // namespace
} // namespace dravontile

extern "C" WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int*, char*[]) {
    using namespace dravontile;
    const char* path = std::getenv("DRAVONTILE_WESTON_INPUT");
    if (path == nullptr || *path == '\0') {
        weston_log("dravontile-input: DRAVONTILE_WESTON_INPUT names no FIFO\n");
        return -1;
    }
    // Read and write, so that the FIFO never reports the end of its input
    // between two writers.
    const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        weston_log("dravontile-input: cannot open %s: %s\n", path, std::strerror(errno));
        return -1;
    }
    auto* feed = new InputFeed;
    feed->compositor = compositor;
    feed->fd = fd;
    weston_seat_init(&feed->seat, compositor, "default");
    if (weston_seat_init_keyboard(&feed->seat, nullptr) < 0 ||
        weston_seat_init_pointer(&feed->seat) < 0) {
        weston_log("dravontile-input: cannot make the seat\n");
        weston_seat_release(&feed->seat);
        close(fd);
        delete feed;
        return -1;
    }
    wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    feed->source = wl_event_loop_add_fd(loop, fd, WL_EVENT_READABLE, OnReadable, feed);
    feed->destroyListener.notify = OnCompositorDestroyed;
    weston_compositor_add_destroy_listener_once(compositor, &feed->destroyListener,
                                                OnCompositorDestroyed);
    weston_log("dravontile-input: reading %s\n", path);
    return 0;
}
