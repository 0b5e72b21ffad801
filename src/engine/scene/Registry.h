#pragma once

#include <map>

#include "engine/scene/Description.h"

namespace ember {

/// The component types that content may name. It starts with the engine's own.
class Registry {
public:
    Registry();

    template <class T>
    void Add(std::string_view name) {
        using Inherited = void (Component::*)();
        ComponentType& type = types_[std::string(name)];
        type.name = name;
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.copy = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
        type.steps = !std::is_same_v<decltype(&T::OnStep), Inherited>;
        type.frames = !std::is_same_v<decltype(&T::OnFrame), Inherited>;
        type.animates = !std::is_same_v<decltype(&T::OnAnimate), Inherited>;
        type.staysInVolume = !std::is_same_v<decltype(&T::OnVolumeStay), decltype(&Component::OnVolumeStay)>;
        type.staysInContact = !std::is_same_v<decltype(&T::OnContactStay), decltype(&Component::OnContactStay)>;
        Description description(type);
        T::Describe(description);
    }

    /// The type that `key` of a content file names; fails at `where` if there is none.
    const ComponentType& Find(std::string_view name, const Node& where) const;
    const auto& types() const { return types_; }

private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace ember
