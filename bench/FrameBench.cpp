// CPU per frame, over all the process's threads, of the animations the pupil sees most, painted as the
// window paints them (only what changed, into a backing picture kept from frame to frame), at three
// screen sizes. Beside each: the cost of one full-screen fill measured in the same run (the ratio is
// the figure to read on a noisy machine), Qt's pool threads alive, and the context switches per frame.
// Also: the resident memory after entering every screen.
#include "app/Appli.h"
#include "platform/Damage.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "probe/Harness.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "FrameBench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv); // never destroyed: Qt's statics may be gone at exit
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long contextSwitches() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

// Threads of the process, and among them those of Qt's thread pools (named "Thread (pooled)").
struct Threads {
    int all = 0, pooled = 0;
};
Threads threads() {
    Threads t;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            ++t.all;
            char path[320], name[32] = {};
            std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", e->d_name);
            if (FILE* f = std::fopen(path, "r")) {
                if (std::fgets(name, sizeof name, f) && std::strstr(name, "pooled")) ++t.pooled;
                std::fclose(f);
            }
        }
        closedir(d);
    }
    return t;
}

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The window's backing picture, repainted where the stage changed.
struct Backing {
    explicit Backing(Harness& h)
        : h(h), image(static_cast<int>(h.stage().width()), static_cast<int>(h.stage().height()),
                      QImage::Format_RGB32) {}
    // One frame of the animation. Kept a call of its own, so that a profiler told to count only inside
    // it (callgrind's --toggle-collect) counts the animation's frames and not the first paint.
    [[gnu::noinline]] void frame() { repaint(); }
    // The changes since the last paint, painted.
    void repaint() {
        QRegion region = DamageTracker::collect(h.stage().root(), image.width(), image.height(), 1.0);
        const bool wasDirty = h.stage().dirty();
        h.stage().clearDirty();
        // ORTALIS_BENCH_FULL=1: every changed frame painted whole, as the window did before it
        // repainted only what changed (the figure to compare with).
        static const bool whole = qEnvironmentVariableIntValue("ORTALIS_BENCH_FULL") == 1;
        if (whole && wasDirty) region = QRegion(image.rect());
        if (region.isEmpty()) return;
        const double t0 = processCpuSeconds();
        {
            QPainter p(&image);
            paintRegion(h.stage().root(), p, region, 0xFFFFFF, TargetPixels::Kept);
        }
        if (qEnvironmentVariableIsSet("ORTALIS_BENCH_REGIONS")) {
            const QRect b = region.boundingRect();
            std::fprintf(stderr, "region %d rects, bounds %d,%d %dx%d, painted in %.2f ms\n",
                         region.rectCount(), b.x(), b.y(), b.width(), b.height(),
                         (processCpuSeconds() - t0) * 1e3);
        }
        ++painted;
    }
    Harness& h;
    QImage image;
    int painted = 0;
};

// CPU of one full-screen fill in the window's format, averaged over a few.
double fullFillSeconds(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    const double t0 = processCpuSeconds();
    constexpr int N = 20;
    for (int i = 0; i < N; ++i) {
        QPainter p(&img);
        p.fillRect(QRect(0, 0, w, h), QColor(0x3BAEDA));
    }
    return (processCpuSeconds() - t0) / N;
}

// An animation: `setUp` brings the program to the moment it starts (not counted), `step` makes one
// frame's input (null: time alone), for `frames` frames.
struct Animation {
    std::function<void(Harness&)> setUp;
    std::function<void(Harness&, int)> step;
    int frames;
};

void runAnimation(benchmark::State& state, const Animation& a) {
    ensureApplication();
    const int w = static_cast<int>(state.range(0)), hgt = static_cast<int>(state.range(1));
    double cpu = 0, fill = 0;
    long switches = 0;
    int frames = 0, painted = 0, newThreads = 0, poolThreads = 0;
    for (auto _ : state) {
        Harness h(w, hgt, 1);
        h.start();
        Backing backing(h);
        a.setUp(h);
        backing.repaint(); // the state the animation starts from is on screen
        const int threadsBefore = threads().all;
        const long cs0 = contextSwitches();
        const double t0 = processCpuSeconds();
        for (int f = 0; f < a.frames; ++f) {
            if (a.step) a.step(h, f);
            h.stage().advanceFrame();
            backing.frame();
        }
        const double spent = processCpuSeconds() - t0;
        switches += contextSwitches() - cs0;
        const Threads after = threads();
        newThreads = std::max(newThreads, after.all - threadsBefore);
        poolThreads = std::max(poolThreads, after.pooled);
        state.SetIterationTime(spent / a.frames);
        cpu += spent;
        frames += a.frames;
        painted += backing.painted - 1;
        fill += fullFillSeconds(w, hgt);
    }
    // An animation that paints nothing measures nothing: said, not reported as a cost.
    if (painted == 0) state.SkipWithError("the animation painted no frame");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_frame"] = cpu / frames * 1e3;
    state.counters["full_fill_ms"] = fill / iterations * 1e3;
    state.counters["frame_per_fill"] = (cpu / frames) / (fill / iterations);
    state.counters["new_threads"] = newThreads;
    state.counters["pool_threads"] = poolThreads;
    state.counters["switches_per_frame"] = static_cast<double>(switches) / frames;
    state.counters["frames_painted"] = static_cast<double>(painted) / iterations;
}

QPointF centreOf(Harness& h, const char* path) {
    return h.centre(QString::fromLatin1(path));
}

void BM_DragActivity1(benchmark::State& state) {
    static QPointF from;
    runAnimation(state, {[](Harness& h) {
                             h.click("menu/btAP1");
                             h.advance(2);
                             from = centreOf(h, "activite/triangle/ptC");
                             h.pressAt(from.x(), from.y());
                         },
                         [](Harness& h, int f) {
                             // Round and round a small circle, one step a frame.
                             const double a = f * 0.1, r = 0.08 * h.stage().height();
                             h.moveTo(from.x() + r * std::sin(a), from.y() - r + r * std::cos(a));
                         },
                         120});
}

void BM_MenuPopIn(benchmark::State& state) {
    // The window that pops in over the menu: the about panel, from the title bar's button.
    runAnimation(state, {[](Harness& h) {
                             h.advance(2);
                             h.click("titre/btInfos");
                         },
                         nullptr, 24});
}

void BM_OtherAppsPanel(benchmark::State& state) {
    runAnimation(state, {[](Harness& h) {
                             h.advance(2);
                             h.click("titre/btPub");
                         },
                         nullptr, 40});
}

void BM_QuitWindow(benchmark::State& state) {
    runAnimation(state, {[](Harness& h) {
                             h.click("menu/te1");
                             h.advance(2);
                             h.click("exercice/btQuitter");
                         },
                         nullptr, 40});
}

void BM_CardGlow(benchmark::State& state) {
    runAnimation(state, {[](Harness& h) {
                             h.advance(2);
                             h.click("titre/btPub");
                             h.advance(2);
                             const QPointF c = centreOf(h, "showMore/card6");
                             h.moveTo(c.x(), c.y());
                         },
                         nullptr, 40});
}

#define SIZES                                                                                                \
    ->Args({1024, 768})                                                                                      \
        ->Args({1920, 1080})                                                                                 \
        ->Args({3840, 2160})                                                                                 \
        ->UseManualTime()                                                                                    \
        ->Iterations(3)                                                                                      \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(BM_DragActivity1) SIZES;
BENCHMARK(BM_MenuPopIn) SIZES;
BENCHMARK(BM_OtherAppsPanel) SIZES;
BENCHMARK(BM_QuitWindow) SIZES;
BENCHMARK(BM_CardGlow) SIZES;

// The first frame of the menu, painted whole as the window paints it at start-up: CPU over all threads
// and wall time, beside the full-screen fill.
void BM_FirstPaintMenu(benchmark::State& state) {
    ensureApplication();
    const int w = static_cast<int>(state.range(0)), hgt = static_cast<int>(state.range(1));
    double cpu = 0, wall = 0, fill = 0;
    for (auto _ : state) {
        Harness h(w, hgt, 1);
        h.start();
        Backing backing(h);
        timespec t0{}, t1{};
        clock_gettime(CLOCK_MONOTONIC, &t0);
        const double c0 = processCpuSeconds();
        backing.frame();
        cpu += processCpuSeconds() - c0;
        clock_gettime(CLOCK_MONOTONIC, &t1);
        const double spent =
            static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec);
        wall += spent;
        state.SetIterationTime(spent);
        fill += fullFillSeconds(w, hgt);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / n * 1e3;
    state.counters["wall_ms"] = wall / n * 1e3;
    state.counters["full_fill_ms"] = fill / n * 1e3;
    state.counters["cpu_per_fill"] = cpu / fill;
}
BENCHMARK(BM_FirstPaintMenu)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The resident memory after entering each screen in turn (and painting it whole), at 1920 × 1080.
void BM_MemoryAfterEveryScreen(benchmark::State& state) {
    ensureApplication();
    for (auto _ : state) {
        Harness h(1920, 1080, 1);
        h.start();
        Backing backing(h);
        for (int n = 1; n <= 40; ++n) {
            if (!Appli::ecranExiste(n)) continue;
            h.app().afficheEcran(n);
            h.advance(2);
            backing.frame();
            state.counters["rss_mb_screen_" + std::to_string(n)] = residentMegabytes();
        }
        h.app().afficheEcran(2);
        h.advance(2);
        backing.frame();
        state.counters["rss_mb_at_end"] = residentMegabytes();
    }
}
BENCHMARK(BM_MemoryAfterEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
