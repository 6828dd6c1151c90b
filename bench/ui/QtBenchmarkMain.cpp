// main() of the window benchmarks: a QApplication (offscreen unless another
// platform is set) around Google Benchmark's runner.
//
// Before anything reads them, HOME and the XDG folders point into a fresh
// temporary folder, removed again at the end: the program under measurement
// registers itself with the desktop and keeps settings and a recent-file
// list, none of which may reach the user's real folders.

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

bool PointHomeAt(const std::filesystem::path& root) {
    const struct {
        const char* variable;
        const char* folder;
    } places[] = {{"HOME", "home"},
                  {"XDG_CONFIG_HOME", "config"},
                  {"XDG_DATA_HOME", "data"},
                  {"XDG_CACHE_HOME", "cache"},
                  {"XDG_STATE_HOME", "state"},
                  {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& place : places) {
        const std::filesystem::path path = root / place.folder;
        std::error_code error;
        std::filesystem::create_directories(path, error);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
        if (error)
            return false;
        setenv(place.variable, path.c_str(), 1);
    }
    setenv("XDG_DATA_DIRS", (root / "system-data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root / "system-config").c_str(), 1);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Outlives the application object, so that nothing is written into the
    // folder after it has been removed.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !PointHomeAt(scratch.path().toStdString())) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
