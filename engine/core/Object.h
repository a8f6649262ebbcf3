#pragma once
// Base of everything the scene tree owns, and Ref<T>, the safe handle that
// reads as null once its target is destroyed. Memory of destroyed objects is
// kept until the end of the frame, so code already running on them is safe.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

class Object;

struct LifeBlock {
    Object* object = nullptr;
};

class NullReferenceError : public std::logic_error {
public:
    explicit NullReferenceError(const std::string& what) : std::logic_error(what) {}
};

class Object {
public:
    Object() : life_(std::make_shared<LifeBlock>(LifeBlock{this})) {}
    virtual ~Object() { life_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->object != nullptr; }
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }
    // Instance id, unique for the process.
    uint64_t InstanceId() const { return reinterpret_cast<uintptr_t>(life_.get()); }

protected:
    friend class Engine;
    // After this, every Ref to the object reads as null.
    void MarkDead() { life_->object = nullptr; }

private:
    std::shared_ptr<LifeBlock> life_;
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
