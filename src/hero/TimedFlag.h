#pragma once

namespace ember {

/// A flag that stays up for a while.
struct TimedFlag {
    bool on = false;
    float timer = 0;

    explicit operator bool() const { return on; }
    void Start() { *this = {true, 0}; }
    /// Counts `dt` while it is up. True if that lowered it.
    bool Expire(float dt, float duration) {
        if (!on || (timer += dt) < duration) return false;
        *this = {};
        return true;
    }
};

/// A spell that runs for its `duration`, and may make something at intervals meanwhile.
struct TimedSpell : TimedFlag {
    float duration = 0;
    float spawnTimer = 0;

    bool Expire(float dt) { return TimedFlag::Expire(dt, duration); }
    /// Counts `dt` while it runs. True once in each `interval`.
    bool Due(float dt, float interval) {
        if (!on || (spawnTimer += dt) < interval) return false;
        spawnTimer = 0;
        return true;
    }
};

}  // namespace ember
