#pragma once

#include <cstddef>
#include <cstdint>

namespace ember {

/// Asks for the first two cache lines at an address, which may be null, ahead of their use. A walk over many scattered
/// things then waits on memory for several at once, rather than for each in turn.
inline void Prefetch(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    __builtin_prefetch(address);
    __builtin_prefetch(reinterpret_cast<const void*>(at + 64));
}

/// How many steps of such a walk to look ahead: enough for memory to answer in time, few enough to stay in the cache.
constexpr size_t kPrefetchAhead = 4;

}  // namespace ember
