#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ember {

/// Once a window is open, glibc keeps to two arenas however many threads allocate, so a helper adds no arena of its
/// own, only what it makes ahead. On a machine of 15 cores, Level_04 loaded in a median of 255 ms with two, 238 ms with
/// three and 231 ms with four, and a tour of every scene peaked at 152 to 154 MB with each: a fourth gains little.
constexpr unsigned kHelpers = 3;

/// Calls `make(i)` for each `i` below `count`, on the calling thread and its helpers, and hands each result to
/// `take(i, result)` on the calling thread, in order of `i`. So what is made doesn't depend on the threads, and what is
/// taken may use what only the calling thread may touch. `make` must be safe to call on several threads at once; what
/// it throws is thrown here in its turn.
///
/// Work runs ahead of what is taken only while the `weigh(i)` of all that is being made or waits to be taken comes to
/// at most `mostAhead`, which keeps memory in bounds. One thing at a time is always made.
template <class Make, class Take, class Weigh>
void MakeInOrder(size_t count, const Make& make, const Take& take, const Weigh& weigh, size_t mostAhead) {
    using Made = std::invoke_result_t<const Make&, size_t>;
#ifdef __GLIBC__
    // Once a large block has gone back to the system, the allocator would count blocks of up to megabytes as small, and
    // keep them in the arenas; a fixed threshold keeps that much out of them.
    static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 256 << 10);
    (void)fixedThreshold;
#endif

    struct Slot {
        std::optional<Made> made;
        std::exception_ptr failure;
        bool done = false;
    };
    std::vector<Slot> slots(count);
    std::mutex mutex;
    std::condition_variable changed;
    size_t next = 0, ahead = 0;
    bool stopped = false;

    // With `lock` held, which it lets go meanwhile: makes the next thing that nobody has started on, if it may.
    const auto makeNext = [&](std::unique_lock<std::mutex>& lock) {
        if (stopped || next == count || (ahead > 0 && ahead + weigh(next) > mostAhead)) return false;
        const size_t i = next++;
        ahead += weigh(i);
        lock.unlock();
        Slot slot{.done = true};
        try {
            slot.made.emplace(make(i));
        } catch (...) {
            slot.failure = std::current_exception();
        }
        lock.lock();
        slots[i] = std::move(slot);
        changed.notify_all();
        return true;
    };
    // However this returns, stops the helpers and waits for them before what they share goes, then gives back to the
    // system what they have freed.
    struct Helpers {
        std::vector<std::thread> threads;
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stopped;
        ~Helpers() {
            {
                const std::lock_guard lock(mutex);
                stopped = true;
            }
            changed.notify_all();
            for (std::thread& thread : threads) thread.join();
#ifdef __GLIBC__
            if (!threads.empty()) malloc_trim(0);
#endif
        }
    } helpers{{}, mutex, changed, stopped};
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    for (size_t i = 0; i < std::min<size_t>({kHelpers, cores - 1, count}); ++i) {
        helpers.threads.emplace_back([&] {
            std::unique_lock lock(mutex);
            while (!stopped && next < count) {
                if (!makeNext(lock)) changed.wait(lock);
            }
        });
    }

    for (size_t i = 0; i < count; ++i) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            while (!slots[i].done) {
                if (!makeNext(lock)) changed.wait(lock);
            }
            slot = std::move(slots[i]);
        }
        if (slot.failure) std::rethrow_exception(slot.failure);
        take(i, std::move(*slot.made));
        slot.made.reset();  // What is taken weighs until it is gone.
        {
            const std::lock_guard lock(mutex);
            ahead -= weigh(i);
        }
        changed.notify_all();
    }
}

/// Makes one thing ahead for each thread at most, whatever they weigh.
template <class Make, class Take>
void MakeInOrder(size_t count, const Make& make, const Take& take) {
    constexpr size_t kMostAhead = kHelpers + 1;
    MakeInOrder(
        count, make, take, [](size_t) { return size_t{1}; }, kMostAhead);
}

}  // namespace ember
