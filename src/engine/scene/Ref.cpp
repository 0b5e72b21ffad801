/*
 * Threads every link into a doubly linked list headed by its target, so that unhooking needs no
 * search and a dying target can null them all.
 */
#include "engine/scene/Ref.h"

namespace ember {

Linkable::~Linkable() {
    while (links_) links_->PointAt(nullptr);
}

void Link::PointAt(Linkable* target) {
    if (target == target_) return;
    if (target_) {
        (previous_ ? previous_->next_ : target_->links_) = next_;
        if (next_) next_->previous_ = previous_;
    }
    target_ = target;
    previous_ = nullptr;
    next_ = target ? target->links_ : nullptr;
    if (next_) next_->previous_ = this;
    if (target) target->links_ = this;
}

}  // namespace ember
