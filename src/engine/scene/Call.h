#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace ember {

class Reader;
struct Node;
struct Sound;

/// What content passes to an operation. The operation's parameter decides which member counts.
struct Argument {
    int integer = 0;
    float real = 0;
    bool flag = false;
    Name name;
    const Sound* sound = nullptr;
    Ref<Object> object;
};

/// A member function that clips and buttons can call by name.
struct Operation {
    std::string_view name;
    /// Null if it takes no argument.
    void (*readArgument)(Reader&, const Node&, Argument&);
    std::function<void(Linkable&, const Argument&)> invoke;
};

/// An operation bound to its target and argument, written `path/NAME(argument)` in content.
struct Call {
    Ref<Linkable> target;
    const Operation* operation = nullptr;
    Argument argument;
    /// As in "YetiCont.ATTACK_ACTION(1)".
    std::string_view label;

    /// Does nothing once the target is gone.
    void operator()(Scene& scene) const;
};

/// What an event of a widget or a clip sets off, in order.
using Calls = std::vector<Call>;

}  // namespace ember
