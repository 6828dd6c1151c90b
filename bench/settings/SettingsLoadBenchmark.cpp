// What the settings cost at start (Load) and at exit (Update, read again and
// written) for a file of n values, n = 10,000 to 100,000: the cost grows in
// proportion to n. The target: 100,000 values (0.9 MB) load in under 0.3 s.
#include "framework/platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace dravontile {
namespace {

// A file with the recent files and `count` values of another section.
QString WriteFile(const QTemporaryDir& folder, int count) {
    QByteArray text = "[Other]\n";
    for (int i = 0; i < count; ++i)
        text += "k" + QByteArray::number(i) + "=v\n";
    text += "\n[Recent%20File%20List]\nFile1=/home/anna/a.dvn\n";
    const QString path = folder.filePath(QStringLiteral("Dravontile.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

// 10,000 to 100,000 values, timed in milliseconds, with the fit to O(n).
void Sizes(benchmark::internal::Benchmark* run) {
    run->Arg(10000)->Arg(40000)->Arg(100000);
    run->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_LoadSettings(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = WriteFile(folder, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CSettingsStore store(path);
        if (store.Load() != CSettingsStore::LoadResult::Loaded) {
            state.SkipWithError("the file did not load");
            break;
        }
        benchmark::DoNotOptimize(store);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadSettings)->Apply(Sizes);

void BM_UpdateSettingsAtExit(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = WriteFile(folder, static_cast<int>(state.range(0)));
    CSettingsStore store(path);
    store.Load();
    for (auto _ : state) {
        const bool saved = store.Update([](CSettingsStore& now) {
            now.WriteProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1"),
                                   QStringLiteral("/home/anna/b.dvn"));
        });
        if (!saved) {
            state.SkipWithError("the file was not written");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpdateSettingsAtExit)->Apply(Sizes);

} // namespace
} // namespace dravontile

BENCHMARK_MAIN();
