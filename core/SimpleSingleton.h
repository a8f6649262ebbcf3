#pragma once
// Single-instance bases. SimpleSingleton<T> is a plain object made on first
// use; SimpleSingletonMB<T> is a component whose first live instance survives
// scene loads while later duplicates remove their own scene object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Plain-object base. T needs a parameterless constructor reachable from here
// (make it public or befriend SimpleSingleton<T>).
template <class T>
class SimpleSingleton {
public:
    // Lives for the rest of the process.
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    SimpleSingleton() = default;
    ~SimpleSingleton() = default;
};

// Component base. Subclasses that override Awake call SimpleSingletonMB<T>::Awake()
// first and stop when IsDuplicate() is true: their object is already on its way out.
template <class T>
class SimpleSingletonMB : public eng::Component {
public:
    // Never creates anything: null until an object of T has woken in a scene,
    // and null again once that object is destroyed.
    static T* Instance() { return instance.Get(); }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* current = instance.Get(); current && current != self) {
            duplicate_ = true;
            eng::Destroy(&gameObject());
            return;
        }
        instance = eng::Ref<T>(self);
        eng::DontDestroyOnLoad(&gameObject());
    }

    bool IsDuplicate() const { return duplicate_; }

private:
    static inline eng::Ref<T> instance;
    bool duplicate_ = false;
};
