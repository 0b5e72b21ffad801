#pragma once

#include <cstddef>
#include <cstdint>

namespace ember {

/// Asks for the first two cache lines at an address, which may be null, ahead of their use. A walk over many scattered
/// things then waits on memory for several at once, rather than for each in turn.
///
/// Both helpers here are always inlined: the compiler counts a prefetch as doing nothing, and so may drop a call to a
/// function that only prefetches.
[[gnu::always_inline]] inline void Prefetch(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    __builtin_prefetch(address);
    __builtin_prefetch(reinterpret_cast<const void*>(at + 64));
}

/// At step `i` of a walk over `size` things that each lead to another, asks for the thing a few steps ahead, and for
/// where the nearer thing that was asked for earlier leads: enough for memory to answer in time, few enough to stay in
/// the cache.
template <class Item, class Next>
[[gnu::always_inline]] inline void PrefetchAhead(size_t i, size_t size, const Item& item, const Next& next) {
    constexpr size_t kAhead = 4;
    if (i + 2 * kAhead < size) Prefetch(item(i + 2 * kAhead));
    if (i + kAhead < size) Prefetch(next(item(i + kAhead)));
}

}  // namespace ember
