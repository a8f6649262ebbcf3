#pragma once
// Base of everything the scene tree owns, and Ref<T>, the safe handle that
// reads as null once its target is destroyed. Memory of destroyed objects is
// kept until the end of the frame, so code already running on them is safe.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

namespace detail {
// One handler of an owner in some multicast; undone from the owner's side when it dies.
class Link {
public:
    virtual ~Link() = default;
    virtual void Unlink() = 0;
    virtual bool Linked() const = 0;
};
} // namespace detail

struct LifeBlock {
    Object* object = nullptr;
    // Multicast handlers this object owns (weak: a multicast that dies first
    // takes its handlers with it).
    std::vector<std::weak_ptr<detail::Link>> links;

    void AddLink(std::weak_ptr<detail::Link> link) {
        // Views subscribe and unsubscribe all their life: drop spent links as we go.
        if (links.size() >= 8 && links.size() == links.capacity())
            std::erase_if(links, [](const std::weak_ptr<detail::Link>& l) { return l.expired(); });
        links.push_back(std::move(link));
    }
    void Die() {
        object = nullptr;
        auto all = std::move(links);
        links.clear();
        for (auto& l : all)
            if (auto live = l.lock()) live->Unlink();
    }
};

class NullReferenceError : public std::logic_error {
public:
    explicit NullReferenceError(const std::string& what) : std::logic_error(what) {}
};

class Object {
public:
    Object() : life_(std::make_shared<LifeBlock>()), id_(NextId()) { life_->object = this; }
    virtual ~Object() { life_->Die(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->object != nullptr; }
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }
    // Instance id, unique for the process (never reused, unlike addresses).
    uint64_t InstanceId() const { return id_; }

protected:
    friend class Engine;
    // After this, every Ref to the object reads as null and its multicast
    // handlers are gone.
    void MarkDead() { life_->Die(); }

private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
    std::shared_ptr<LifeBlock> life_;
    uint64_t id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->Life();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}

    T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { life_.reset(); ptr_ = nullptr; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p) throw NullReferenceError(life_ ? "access to a destroyed object" : "access through an unset reference");
        return p;
    }

    std::shared_ptr<LifeBlock> life_;
    T* ptr_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* p) { return Ref<T>(p); }

} // namespace eng
