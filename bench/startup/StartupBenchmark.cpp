// Start-up of `dravontile` against a bare Qt program showing a like screen
// (MinimalWindow.cpp), alternated in one run on one X server: the time from
// exec to the map of the program's first window and of its main window, and
// the peak resident memory (VmHWM) when the main window maps.
//
// Two kinds of home, each program in its own:
//   fresh  a new temporary home for every start: the first start of a user,
//          which registers the program with the desktop;
//   kept   one temporary home per program, started once unmeasured, then
//          reused: every later start.
// Prints the median (and the spread) of each measure for both programs and
// the ratio dravontile / reference, for both homes. The targets printed
// beside the ratios are not judged here: the exit status is 0 whenever every
// window showed.
//
// With --lean the reference is instead a lean bare Qt program
// (LeanWindow.cpp: an MDI frame, a short menu, a text toolbar, 135 check
// boxes, a button and an edit), which tells what Dravontile's screen and
// framework cost together; StartupOnDesktop.sh runs that comparison without
// a window manager.
//
// Needs DISPLAY to name an X server, with or without a window manager (with
// one, the frame it maps around a window on the root counts as the map).
//
// Usage: bench_startup [--rounds N] [--counted-rounds N] [--smoke] [--lean] [--program PATH]
//   --rounds N      rounds per home (default 7)
//   --counted-rounds N  rounds counted by callgrind per home (default 1, 0 for none)
//   --lean          the lean bare Qt program as the reference
//   --smoke         one round, for a check that the benchmark works; its
//                   times mean nothing
//   --program PATH  another build of dravontile, e.g. an earlier one, to
//                   compare against the same reference

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    const char* path;
    const char* mainTitle; // the main window's title once it shows
};

Program kDravontile{DRAVONTILE_PROGRAM, "Dravontile - Dravon1"};
const Program kSameScreen{DRAVONTILE_MINIMAL_PROGRAM, "Minimal - Doc1"};
const Program kLean{DRAVONTILE_LEAN_PROGRAM, "Lean - Doc1"};
Program kReference = kSameScreen;

// The targets printed beside the ratios, by home and measure; empty where
// none is set.
struct Targets {
    const char* mainKept;
    const char* mainFresh;
    const char* peakKept;
    const char* instructionsKept;
};
constexpr Targets kSameScreenTargets{"<= 1.00", "<= 1.10", "<= 1.05", "<= 1.05"};
constexpr Targets kLeanTargets{"<= 1.10", "", "<= 1.10", "<= 1.25"};

// The XDG folders of a home made by MakeHome: each is the subfolder of the
// home named after its variable.
constexpr const char* kXdgFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                       "XDG_STATE_HOME"};

struct Start {
    double firstMs = 0.0;      // exec to the first window's map
    double mainMs = 0.0;       // exec to the main window's map
    long peakKiB = 0;          // VmHWM when the main window mapped
    double instructions = 0.0; // exec to the main window's map request (counted starts)
};

// A start counted by callgrind: the program runs under `valgrind` (its path)
// with a dump of the counts made as it enters xcb_map_window, the call that
// asks the X server to map a top-level window. Each dump holds what ran
// since the one before, so the instructions from exec to the main window's
// map are the sum of the dumps made by the time its map is seen. A top-level
// window that the program maps in the same breath as the main window (the
// splash picture) may add its few instructions; nothing is made before the
// main window maps that is not counted.
struct Counter {
    std::string valgrind;
    std::string folder; // where callgrind writes cg.<pid>.<n>
};

bool HasTitle(Display* display, Window w, const char* title) {
    char* name = nullptr;
    if (XFetchName(display, w, &name) == 0 || name == nullptr)
        return false;
    const bool match = std::strcmp(name, title) == 0;
    XFree(name);
    return match;
}

bool HasPid(Display* display, Window w, pid_t pid) {
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success ||
        data == nullptr)
        return false;
    const bool match =
        format == 32 && count == 1 && static_cast<pid_t>(*reinterpret_cast<long*>(data)) == pid;
    XFree(data);
    return match;
}

// True when `w` or a window up to `depth` levels below it satisfies `test`:
// a window manager maps its frame on the root around the program's window
// (openbox two levels down); without one the program's window maps there.
template <typename Test> bool AnyWithin(Display* display, Window w, int depth, const Test& test) {
    if (test(w))
        return true;
    if (depth == 0)
        return false;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, w, &root, &parent, &children, &count) == 0)
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = AnyWithin(display, children[i], depth - 1, test);
    if (children != nullptr)
        XFree(children);
    return found;
}

long PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// One connection for the whole run, watching the root window's children.
Display* Connection() {
    static Display* display = [] {
        // A window may be gone by the time its map event is read: X errors
        // about it are expected, not fatal.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        Display* opened = XOpenDisplay(nullptr);
        if (opened != nullptr) {
            XSelectInput(opened, DefaultRootWindow(opened), SubstructureNotifyMask);
            XSync(opened, False);
        }
        return opened;
    }();
    return display;
}

void Discard(Display* display) {
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
}

// The "summary:" of each dump of `pid` in `folder`, added up, in the order
// callgrind numbered them, stopping at the first that is missing or not
// complete yet.
double DumpedInstructions(const std::string& folder, pid_t pid) {
    double sum = 0.0;
    for (int n = 1;; ++n) {
        std::ifstream dump(folder + "/cg." + std::to_string(pid) + "." + std::to_string(n));
        std::string line;
        bool complete = false;
        while (std::getline(dump, line)) {
            if (line.rfind("summary:", 0) == 0) {
                sum += std::strtod(line.c_str() + 8, nullptr);
                complete = true;
                break;
            }
        }
        if (!complete)
            return sum;
    }
}

// Starts `program` with HOME and the XDG folders in `home`, waits (at most
// 30 s, 180 s when counted) for its main window, then ends it. Nothing when
// a window did not show.
std::optional<Start> Launch(const Program& program, const std::string& home,
                            const Counter* counter = nullptr) {
    Display* display = Connection();
    if (display == nullptr)
        return std::nullopt;
    // What an earlier start left running (the desktop's cache tools, which
    // run on detached) settles first; its events are not this start's.
    usleep(300 * 1000);
    Discard(display);

    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOME", home.c_str(), 1);
        for (const char* variable : kXdgFolders)
            setenv(variable, (home + "/" + variable).c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        if (counter != nullptr) {
            const std::string out = "--callgrind-out-file=" + counter->folder + "/cg.%p";
            execl(counter->valgrind.c_str(), counter->valgrind.c_str(), "--tool=callgrind", "-q",
                  out.c_str(), "--dump-before=xcb_map_window", program.path,
                  static_cast<char*>(nullptr));
        } else {
            execl(program.path, program.path, static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    if (child < 0)
        return std::nullopt;

    const auto since = [begin] {
        return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    };
    Start start;
    bool first = false;
    bool shown = false;
    const auto deadline = begin + std::chrono::seconds(counter != nullptr ? 180 : 30);
    while (!shown && Clock::now() < deadline) {
        while (!shown && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            // The moment the event was read; the look-ups below are round
            // trips to a server still busy with the program's drawing.
            const double at = since();
            const Window w = event.xmap.window;
            if (!first &&
                AnyWithin(display, w, 3, [&](Window c) { return HasPid(display, c, child); })) {
                start.firstMs = at;
                first = true;
            }
            if (AnyWithin(display, w, 3,
                          [&](Window c) { return HasTitle(display, c, program.mainTitle); })) {
                start.mainMs = at;
                start.peakKiB = PeakKiB(child);
                if (counter != nullptr)
                    start.instructions = DumpedInstructions(counter->folder, child);
                shown = true;
            }
        }
        if (!shown)
            usleep(100);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!shown)
        return std::nullopt;
    if (!first) // the main window carried no process id: it is the first
        start.firstMs = start.mainMs;
    return start;
}

std::string MakeHome() {
    char pattern[] = "/tmp/dravontile-startup-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr)
        return {};
    const std::string home = made;
    for (const char* variable : kXdgFolders)
        std::filesystem::create_directories(home + "/" + variable);
    return home;
}

// A cache tool still running may be writing in the home: what it adds
// after the removal is tried again once.
void RemoveHome(const std::string& home) {
    std::error_code error;
    if (std::filesystem::remove_all(home, error) == static_cast<std::uintmax_t>(-1)) {
        usleep(500 * 1000);
        std::filesystem::remove_all(home, error);
    }
}

struct Series {
    std::vector<double> first;
    std::vector<double> main;
    std::vector<double> peak;
    std::vector<double> instructions; // millions
    void Add(const Start& s, bool counted) {
        if (counted) {
            instructions.push_back(s.instructions / 1e6);
            return;
        }
        first.push_back(s.firstMs);
        main.push_back(s.mainMs);
        peak.push_back(static_cast<double>(s.peakKiB));
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void PrintRow(const char* home, const char* measure, const char* unit,
              const std::vector<double>& ours, const std::vector<double>& reference,
              const char* target) {
    const auto [oursMin, oursMax] = std::minmax_element(ours.begin(), ours.end());
    const auto [refMin, refMax] = std::minmax_element(reference.begin(), reference.end());
    std::printf("%-6s %-13s %9.1f %-3s (%7.1f-%7.1f) %9.1f %-3s (%7.1f-%7.1f)  %5.2f   %s\n", home,
                measure, Median(ours), unit, *oursMin, *oursMax, Median(reference), unit, *refMin,
                *refMax, Median(ours) / Median(reference), target);
}

// A start counted by callgrind, in a folder of its own for the dumps.
std::optional<Start> LaunchCounted(const Program& program, const std::string& home,
                                   const std::string& valgrind) {
    char pattern[] = "/tmp/dravontile-callgrind-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr)
        return std::nullopt;
    const Counter counter{valgrind, made};
    std::optional<Start> start = Launch(program, home, &counter);
    std::error_code error;
    std::filesystem::remove_all(counter.folder, error);
    return start;
}

// Runs `rounds` rounds, each starting both programs in turns of order.
// Fresh: a new home for every start. Kept: one home per program, started
// once before the measured rounds. With `valgrind`, the starts are counted
// by callgrind instead of timed. False when a window did not show.
bool Measure(bool fresh, int rounds, Series& ours, Series& reference,
             const std::string& valgrind = {}) {
    const bool counted = !valgrind.empty();
    std::string oursHome;
    std::string referenceHome;
    if (!fresh) {
        oursHome = MakeHome();
        referenceHome = MakeHome();
        if (oursHome.empty() || referenceHome.empty() || !Launch(kDravontile, oursHome) ||
            !Launch(kReference, referenceHome))
            return false;
    }
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        for (int turn = 0; turn < 2 && ok; ++turn) {
            const bool oursNow = (round + turn) % 2 == 0;
            const Program& program = oursNow ? kDravontile : kReference;
            const std::string home = fresh ? MakeHome() : oursNow ? oursHome : referenceHome;
            const std::optional<Start> start =
                counted ? LaunchCounted(program, home, valgrind) : Launch(program, home);
            if (fresh)
                RemoveHome(home);
            if (!start)
                ok = false;
            else
                (oursNow ? ours : reference).Add(*start, counted);
        }
    }
    if (!fresh) {
        RemoveHome(oursHome);
        RemoveHome(referenceHome);
    }
    return ok;
}

// valgrind on PATH, when it is there.
std::string FindValgrind() {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t begin = 0; begin <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', begin), folders.size());
        const std::string candidate = folders.substr(begin, end - begin) + "/valgrind";
        if (end > begin && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        begin = end + 1;
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 7;
    int countedRounds = 1;
    bool lean = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            rounds = 1;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--counted-rounds") == 0 && i + 1 < argc) {
            countedRounds = std::max(0, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--lean") == 0) {
            lean = true;
        } else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
            kDravontile.path = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: %s [--rounds N] [--counted-rounds N] [--smoke] [--lean] "
                         "[--program PATH]\n",
                         argv[0]);
            return 2;
        }
    }
    if (Connection() == nullptr) {
        std::fprintf(stderr, "bench_startup: no X server in DISPLAY\n");
        return 1;
    }
    if (lean)
        kReference = kLean;
    const Targets& targets = lean ? kLeanTargets : kSameScreenTargets;
    const std::string valgrind = countedRounds > 0 ? FindValgrind() : std::string();
    std::printf("%d rounds timed, %d counted by callgrind; median (min-max) of dravontile, of the "
                "%s, and their ratio\n",
                rounds, valgrind.empty() ? 0 : countedRounds,
                lean ? "lean bare Qt program" : "reference with the same screen");
    if (countedRounds > 0 && valgrind.empty())
        std::printf("valgrind not found: instructions not counted\n");
    std::printf("%-6s %-13s %34s %34s  %5s   %s\n", "home", "measure", "dravontile", "reference",
                "ratio", "target");
    for (const bool fresh : {false, true}) {
        Series ours;
        Series reference;
        if (!Measure(fresh, rounds, ours, reference) ||
            (!valgrind.empty() && !Measure(fresh, countedRounds, ours, reference, valgrind))) {
            std::fprintf(stderr, "bench_startup: a window did not show\n");
            return 1;
        }
        const char* home = fresh ? "fresh" : "kept";
        PrintRow(home, "first window", "ms", ours.first, reference.first, "");
        PrintRow(home, "main window", "ms", ours.main, reference.main,
                 fresh ? targets.mainFresh : targets.mainKept);
        PrintRow(home, "peak memory", "KiB", ours.peak, reference.peak,
                 fresh ? "" : targets.peakKept);
        if (!valgrind.empty())
            PrintRow(home, "instructions", "M", ours.instructions, reference.instructions,
                     fresh ? "" : targets.instructionsKept);
    }
    return 0;
}
