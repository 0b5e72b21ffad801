#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

/// Slots through which others reach the parts of an object. On a platform's collider it says that the platform moves.
class LinkToObjects final : public Component {
public:
    static void Describe(Description& type);

    /// The component of the part that content calls `Obj_<number>`, or null.
    template <class T>
    T* Part(int number) const {
        return Obj[number - 1] ? Obj[number - 1]->Get<T>() : nullptr;
    }

    /// By custom the first nine carry hitboxes and the last nine carry animation machines.
    std::array<Ref<Object>, 18> Obj;
    std::array<const Sound*, 5> sound{};
    /// For the object's own clip to raise.
    bool bool_1 = false;
    /// Whatever its user wants remembered, such as the enemies that it has healed.
    std::vector<Ref<Object>> recorded;
};

}  // namespace ember
