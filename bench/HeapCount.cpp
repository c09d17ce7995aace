// Counts the bytes held through the global operator new, so that a benchmark
// can report the most a measured action held beyond what was there before.

#include "HeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> now{0}, peak{0};

void* Take(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const std::size_t held = now += malloc_usable_size(p);
    std::size_t most = peak.load();
    while (held > most && !peak.compare_exchange_weak(most, held)) {
    }
    return p;
}

void Give(void* p) noexcept {
    if (!p) return;
    now -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

namespace rastrel::bench {

std::size_t HeapNow() { return now.load(); }
std::size_t HeapPeak() { return peak.load(); }
void ResetHeapPeak() { peak.store(now.load()); }

}  // namespace rastrel::bench

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Take(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Take(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
