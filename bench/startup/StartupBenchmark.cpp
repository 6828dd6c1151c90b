// Start-up of `dravontile` against a minimal Qt program of ours showing a
// like window (MinimalWindow.cpp), in the same run: the time from starting
// the process to its main window being mapped on the X server, and the
// process's peak resident memory at that moment.
//
// Needs an X server in DISPLAY (Xvfb in the project's scripts) without a
// window manager, so that top-level windows are mapped as children of the
// root window. Each program runs with HOME and the XDG folders in a fresh
// temporary folder, and is ended with SIGTERM once its window shows.
//
// --smoke runs one round instead of 15, for a check that the benchmark
// works; its times mean nothing.

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct Launch {
    double seconds = 0.0; // start to main window mapped
    long peakKiB = 0;     // peak resident set, KiB
    bool ok = false;
};

// True when window `w` carries the name `title`.
bool HasTitle(Display* display, Window w, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, w, &name) != 0 && name != nullptr) {
        const bool match = title == name;
        XFree(name);
        if (match)
            return true;
    }
    return false;
}

// True when window `w` or a window up to `depth` levels below it carries
// `title`. A window manager maps its frame on the root window around the
// program's window (openbox two levels down), and that map is the moment the
// window shows; without one, the program's own window maps on the root.
bool HasTitleWithin(Display* display, Window w, const std::string& title, int depth) {
    if (HasTitle(display, w, title))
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
        found = HasTitleWithin(display, children[i], title, depth - 1);
    if (children != nullptr)
        XFree(children);
    return found;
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

Launch Run(const char* program, const std::string& title) {
    Launch launch;
    Display* display = Connection();
    if (display == nullptr)
        return launch;
    // Events of earlier runs are not this run's.
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent stale;
        XNextEvent(display, &stale);
    }

    char scratch[] = "/tmp/dravontile-startup-XXXXXX";
    const char* home = mkdtemp(scratch);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (home != nullptr) {
            setenv("HOME", home, 1);
            for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                         "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
                setenv(variable, home, 1);
        }
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    bool shown = false;
    const auto deadline = start + std::chrono::seconds(20);
    while (!shown && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && HasTitleWithin(display, event.xmap.window, title, 3))
                shown = true;
        }
        if (!shown)
            usleep(200);
    }
    const auto end = std::chrono::steady_clock::now();
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (home != nullptr)
        std::filesystem::remove_all(home);
    launch.seconds = std::chrono::duration<double>(end - start).count();
    launch.peakKiB = usage.ru_maxrss;
    launch.ok = shown;
    return launch;
}

std::map<std::string, std::vector<Launch>>& Results() {
    static std::map<std::string, std::vector<Launch>> results;
    return results;
}

// Each iteration starts both programs, in turns of order, so that both see
// the same load of the machine; the iteration's time is Dravontile's.
void BM_StartUp(benchmark::State& state) {
    bool minimalFirst = true;
    for (auto _ : state) {
        Launch minimal;
        Launch dravontile;
        if (minimalFirst) {
            minimal = Run(DRAVONTILE_MINIMAL_PROGRAM, "Minimal - Doc1");
            dravontile = Run(DRAVONTILE_PROGRAM, "Dravontile - Dravon1");
        } else {
            dravontile = Run(DRAVONTILE_PROGRAM, "Dravontile - Dravon1");
            minimal = Run(DRAVONTILE_MINIMAL_PROGRAM, "Minimal - Doc1");
        }
        minimalFirst = !minimalFirst;
        if (!minimal.ok || !dravontile.ok) {
            state.SkipWithError("a window did not show (is DISPLAY an X server?)");
            return;
        }
        state.SetIterationTime(dravontile.seconds);
        Results()["minimal"].push_back(minimal);
        Results()["dravontile"].push_back(dravontile);
    }
}

// Median of the runs of one program.
Launch Median(std::vector<Launch> runs) {
    Launch median;
    if (runs.empty())
        return median;
    std::sort(runs.begin(), runs.end(),
              [](const Launch& a, const Launch& b) { return a.seconds < b.seconds; });
    median.seconds = runs[runs.size() / 2].seconds;
    std::sort(runs.begin(), runs.end(),
              [](const Launch& a, const Launch& b) { return a.peakKiB < b.peakKiB; });
    median.peakKiB = runs[runs.size() / 2].peakKiB;
    median.ok = true;
    return median;
}

} // namespace

int main(int argc, char** argv) {
    bool smoke = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::RegisterBenchmark("BM_StartUp", BM_StartUp)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(smoke ? 1 : 15);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const Launch minimal = Median(Results()["minimal"]);
    const Launch dravontile = Median(Results()["dravontile"]);
    if (!minimal.ok || !dravontile.ok)
        return 1;
    const double timeRatio = dravontile.seconds / minimal.seconds;
    const double memoryRatio =
        static_cast<double>(dravontile.peakKiB) / static_cast<double>(minimal.peakKiB);
    std::printf(
        "median start-up to window shown: dravontile %.1f ms, minimal %.1f ms, ratio %.2f\n",
        dravontile.seconds * 1000.0, minimal.seconds * 1000.0, timeRatio);
    std::printf("median peak RSS: dravontile %ld KiB, minimal %ld KiB, ratio %.2f\n",
                dravontile.peakKiB, minimal.peakKiB, memoryRatio);
    if (!smoke)
        std::printf("target (at most 1.3 on both): %s\n",
                    timeRatio <= 1.3 && memoryRatio <= 1.3 ? "met" : "NOT met");
    return 0;
}
