#pragma once

#include <cstddef>

namespace ember {

class Link;

/// Something that a `Ref` can point at: an object or a component.
class Linkable {
public:
    Linkable() = default;
    /// A copy starts with nothing pointing at it.
    Linkable(const Linkable&) {}
    Linkable& operator=(const Linkable&) = delete;
    virtual ~Linkable();

private:
    friend class Link;
    friend class Scene;
    friend class Template;

    Link* links_ = nullptr;
    int ordinal_ = 0;  // Position in its template, and so in every copy of that template.
};

/// The untyped half of `Ref`. All links to a target form a list, which the target empties when it goes.
class Link {
public:
    Link(Linkable* target = nullptr) { PointAt(target); }
    Link(const Link& other) : Link(other.target_) {}
    Link& operator=(const Link& other) {
        PointAt(other.target_);
        return *this;
    }
    ~Link() { PointAt(nullptr); }

    Linkable* target() const { return target_; }
    void PointAt(Linkable* target);

private:
    Linkable* target_ = nullptr;
    Link* previous_ = nullptr;
    Link* next_ = nullptr;
};

/// A pointer to an object or a component that never owns, and reads as null once its target is gone.
template <class T>
class Ref : public Link {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Link(target) {}
    Ref(T& target) : Link(&target) {}

    T* get() const { return static_cast<T*>(target()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

}  // namespace ember
