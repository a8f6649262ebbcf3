// Preloaded into the executable by the app tests: the device's wall clock
// reads 3000-01-01 00:00:00 UTC at the start and runs on from there, as on
// a device whose date was set far ahead. Other clocks are left as they are.
#include <dlfcn.h>
#include <time.h>

namespace {

using Real = int (*)(clockid_t, struct timespec*);

Real RealClock() {
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

constexpr time_t kYear3000 = 32503680000;

} // namespace

extern "C" int clock_gettime(clockid_t clock, struct timespec* out) {
    if (clock != CLOCK_REALTIME && clock != CLOCK_REALTIME_COARSE) return RealClock()(clock, out);
    static struct timespec start = [] {
        struct timespec t {};
        RealClock()(CLOCK_MONOTONIC, &t);
        return t;
    }();
    struct timespec now {};
    const int r = RealClock()(CLOCK_MONOTONIC, &now);
    if (r != 0) return r;
    long nanos = now.tv_nsec - start.tv_nsec;
    time_t seconds = now.tv_sec - start.tv_sec;
    if (nanos < 0) {
        nanos += 1000000000L;
        --seconds;
    }
    out->tv_sec = kYear3000 + seconds;
    out->tv_nsec = nanos;
    return 0;
}
