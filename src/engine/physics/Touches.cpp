/*
 * Compares the pairs found in a step with those remembered, and tells the components of both
 * objects what began, lasts or ended. Ends wait in a queue of their own, because an object can
 * also be withdrawn between reports or from within a hook.
 */
#include "engine/physics/Touches.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"

namespace ember {

Touches::Touches(Scene& scene, Hook begin, Hook stay, Hook end, bool ComponentType::*hasStay)
    : scene_(scene), begin_(begin), stay_(stay), end_(end), hasStay_(hasStay) {
    for (auto* pairs : {&current_, &found_, &ended_}) pairs->reserve(1024);
}

void Touches::Add(Object& one, Object& other) {
    // Ordering by serial gives a pair one key, whichever way it was found: 7 and 3 become 3 in the
    // high half and 7 in the low.
    if (one.serial() > other.serial()) return Add(other, one);
    found_.push_back({uint64_t{one.serial()} << 32 | other.serial(), &one, &other});
}

void Touches::Report() {
    std::ranges::sort(found_, {}, &Pair::key);
    found_.erase(std::ranges::unique(found_, {}, &Pair::key).begin(), found_.end());
    auto match = found_.begin();
    // Both lists are sorted by key, so one pass matches them. With A and B remembered and B and C
    // found, A ends, B keeps its state and C stays new. A withdrawn pair that is found again also
    // stays new, and so begins anew.
    for (Pair& old : current_) {
        while (match != found_.end() && match->key < old.key) ++match;
        if (match == found_.end() || match->key != old.key) {
            End(old);
        } else if (old.state == Pair::State::Begun) {
            *match = old;
        }
    }
    current_.swap(found_);
    found_.clear();
    // Tells the queued ends before anything begins.
    scene_.Settle();

    for (Pair& pair : current_) {
        if (pair.state == Pair::State::New) {
            // Set before the hook runs, so that a withdrawal from within it queues an end.
            pair.state = Pair::State::Begun;
            pair.heeded = HeedsStays(*pair.first) || HeedsStays(*pair.second);
            Tell(pair, begin_, false);
        }
        // The state is read again, as the begin hook may have ended the pair.
        if (pair.state == Pair::State::Begun && pair.heeded) Tell(pair, stay_, false);
    }
}

bool Touches::HeedsStays(const Object& object) const {
    return std::ranges::any_of(object.components(), [this](const auto& one) { return one->type().*hasStay_; });
}

void Touches::Withdraw(const Object& object) {
    const auto involved = [&](const Pair& pair) { return pair.first == &object || pair.second == &object; };
    std::erase_if(found_, involved);
    // Pairs are marked rather than erased, since `Report` may be walking this list.
    for (Pair& pair : current_) {
        if (involved(pair)) End(pair);
    }
}

void Touches::End(Pair& pair) {
    // A pair that never began gets no end, and a second call does nothing.
    if (std::exchange(pair.state, Pair::State::Over) == Pair::State::Begun) ended_.push_back(pair);
}

bool Touches::ReportWaitingEnd() {
    if (reportedEnds_ == ended_.size()) {
        ended_.clear();
        reportedEnds_ = 0;
        return false;
    }
    // Copied, because the hook may add to `ended_` and move its contents.
    const Pair pair = ended_[reportedEnds_++];
    Tell(pair, end_, true);
    return true;
}

void Touches::Tell(const Pair& pair, Hook hook, bool evenIfInactive) {
    for (const auto& [self, other] : {std::pair{pair.first, pair.second}, std::pair{pair.second, pair.first}}) {
        for (const auto& component : self->components()) {
            if (!component->started() || !(evenIfInactive ? component->enabled() : component->live())) continue;
            (*component.*hook)(*other);
            scene_.StartNewcomers();
        }
    }
    if (!evenIfInactive) scene_.Settle();  // Ends are told from within a `Settle`.
}

}  // namespace ember
