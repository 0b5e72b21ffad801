#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "engine/content/Reader.h"
#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

namespace ember {

/// Is shown every link of a fresh copy, to point it at the copy's own objects.
using LinkVisitor = std::function<void(Link&)>;

inline void VisitLinks(Link& link, const LinkVisitor& visit) { visit(link); }
inline void VisitLinks(Call& call, const LinkVisitor& visit) {
    visit(call.target);
    visit(call.argument.object);
}
template <class T>
concept HoldsLinks = requires(T& value, const LinkVisitor& visit) {
    VisitLinks(value, visit);
};
template <HoldsLinks T>
void VisitLinks(std::vector<T>& values, const LinkVisitor& visit) {
    for (T& value : values) VisitLinks(value, visit);
}

/// A member of a component that content can set.
struct FieldInfo {
    /// The types that a clip can animate.
    enum class Kind { Other, Real, Vector, Color, Flag, Picture };

    std::string name;
    bool required = false;
    Kind kind = Kind::Other;
    std::function<void*(Component&)> address;
    void (*read)(Reader&, const Node&, void* member) = nullptr;
    void (*visitLinks)(void* member, const LinkVisitor&) = nullptr;
};

/// All that the engine knows of a class of component.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();
    std::unique_ptr<Component> (*copy)(const Component&);
    /// Whether it has the hooks that come every tick.
    bool steps = false, frames = false, animates = false, staysInVolume = false, staysInContact = false;
    std::vector<FieldInfo> fields;
    /// The members that hold links, authored or not.
    std::vector<FieldInfo> links;
    std::vector<Operation> operations;
    /// Components that the same object must carry, each with its name.
    std::vector<std::pair<bool (*)(const Object&), const char*>> needs;

    const FieldInfo* FindField(std::string_view name) const;
};

/// What a component's `Describe` writes to. A derived class calls its base's `Describe` first.
class Description {
public:
    explicit Description(ComponentType& type) : type_(type) {}

    /// A field that content may set. More member pointers reach into a struct: `&Hero::buff, &Buff::duration`.
    template <class C, class T, class... Inner>
    void Field(std::string_view name, T C::*member, Inner... inner) {
        Add(name, false, [=](Component& c) { return &((static_cast<C&>(c).*member).*....*inner); });
    }
    /// Several fields that content may set, each a name and then its member, so a long list packs into few lines.
    void Fields(auto... pairs) {
        Pairwise([this](std::string_view name, auto member) { Field(name, member); }, pairs...);
    }
    /// A field that content must set.
    template <class C, class T, class... Inner>
    void Required(std::string_view name, T C::*member, Inner... inner) {
        Field(name, member, inner...);
        type_.fields.back().required = true;
    }
    /// Several fields that content must set, given as to `Fields`.
    void RequiredFields(auto... pairs) {
        Pairwise([this](std::string_view name, auto member) { Required(name, member); }, pairs...);
    }
    /// The fields `prefix`1, `prefix`2 and so on, kept in an array.
    template <class C, class T, size_t N>
    void Numbered(std::string_view prefix, std::array<T, N> C::*member, bool required = true) {
        for (size_t i = 0; i < N; ++i) {
            Add(std::string(prefix) + std::to_string(i + 1), required,
                [=](Component& c) { return &(static_cast<C&>(c).*member)[i]; });
        }
    }
    /// Fields that content may set, each with a name of its own, kept in an array.
    template <class C, class T, size_t N>
    void Named(const std::array<std::string_view, N>& names, std::array<T, N> C::*member) {
        for (size_t i = 0; i < N; ++i) {
            Add(names[i], false, [=](Component& c) { return &(static_cast<C&>(c).*member)[i]; });
        }
    }
    /// Links that `OnLoad` makes, which content doesn't set but copies must follow.
    template <class C, class T>
    void Links(T C::*member) {
        AddLinks<T>([=](Component& c) { return &(static_cast<C&>(c).*member); });
    }

    /// An operation that clips and buttons may call.
    template <class C, class R>
    void Operation(std::string_view name, R (C::*function)()) {
        type_.operations.push_back({name, nullptr, [=](Linkable& c, auto&) { (static_cast<C&>(c).*function)(); }});
    }
    /// One that takes an `int`, `float`, `bool`, `Name`, `const Sound*` or `Object*`.
    template <class C, class R, class T>
    void Operation(std::string_view name, R (C::*function)(T)) {
        type_.operations.push_back(
            {name, [](Reader& reader, const Node& node, Argument& argument) { Read(reader, node, Slot<T>(argument)); },
             [=](Linkable& c, const Argument& argument) { (static_cast<C&>(c).*function)(Slot<T>(argument)); }});
    }
    /// Several operations in their order, each a name and then its function, as `Fields` takes its members.
    void Operations(auto... pairs) {
        Pairwise([this](std::string_view name, auto function) { Operation(name, function); }, pairs...);
    }

    /// Makes it an error for the object to lack a `T`.
    template <class T>
    void Needs() {
        type_.needs.emplace_back([](const Object& object) { return object.Get<T>() != nullptr; }, typeid(T).name());
    }

private:
    /// Hands `add` the arguments two at a time, in their order.
    template <class Add, class Name, class Value, class... Rest>
    requires(sizeof...(Rest) % 2 == 0) static void Pairwise(const Add& add, Name name, Value value, Rest... rest) {
        add(name, value);
        if constexpr (sizeof...(Rest) > 0) Pairwise(add, rest...);
    }

    template <class T>
    static auto& Slot(auto& argument) {
        if constexpr (std::is_same_v<T, int>) return argument.integer;
        if constexpr (std::is_same_v<T, float>) return argument.real;
        if constexpr (std::is_same_v<T, bool>) return argument.flag;
        if constexpr (std::is_same_v<T, Name>) return argument.name;
        if constexpr (std::is_same_v<T, const Sound*>) return argument.sound;
        if constexpr (std::is_same_v<T, Object*>) return argument.object;
    }

    template <class T>
    static constexpr FieldInfo::Kind kKind = std::is_same_v<T, float>            ? FieldInfo::Kind::Real
                                             : std::is_same_v<T, Vec2>           ? FieldInfo::Kind::Vector
                                             : std::is_same_v<T, Color>          ? FieldInfo::Kind::Color
                                             : std::is_same_v<T, bool>           ? FieldInfo::Kind::Flag
                                             : std::is_same_v<T, const Picture*> ? FieldInfo::Kind::Picture
                                                                                 : FieldInfo::Kind::Other;

    template <class Address>
    void Add(std::string_view name, bool required, Address address) {
        using T = std::remove_pointer_t<std::invoke_result_t<Address, Component&>>;
        const auto read = [](Reader& reader, const Node& node, void* at) { Read(reader, node, *static_cast<T*>(at)); };
        type_.fields.push_back({std::string(name), required, kKind<T>, address, read});
        if constexpr (HoldsLinks<T>) AddLinks<T>(address);
    }

    template <class T>
    void AddLinks(std::function<void*(Component&)> address) {
        const auto visit = [](void* at, const LinkVisitor& visitor) { VisitLinks(*static_cast<T*>(at), visitor); };
        type_.links.push_back({.address = std::move(address), .visitLinks = visit});
    }

    ComponentType& type_;
};

}  // namespace ember
