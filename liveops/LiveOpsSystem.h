#pragma once
// The live-operations services: plain objects created once, in a fixed
// order, before the first scene, and looked up by type. A duplicate or a
// missing service is a programming error and throws; the engine logs a throw
// out of any hook it calls and the frame goes on.
#include <map>
#include <type_traits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"

// The error a lookup of an unregistered service raises.
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& what) : std::logic_error(what) {}
};

class LiveOpsSystem {
public:
    static bool IsInitialized() { return initialized_; }
    // Raised once, after every service was created.
    static eng::Multicast<>& OnInitialized();

    // Creates the services once; later calls do nothing. A constructor that
    // throws leaves no half-built registry behind.
    static void Initialize();

    template <class T>
    static void Add(std::unique_ptr<T> service) {
        static_assert(std::is_base_of_v<eng::Object, T>, "a live-operations service is an eng::Object");
        Registry& r = Map();
        std::type_index key(typeid(T));
        if (r.services.count(key))
            throw std::invalid_argument("TAVIX OFFER SYSTEM: Service of type " + NameOf(typeid(T)) + " already added");
        r.services.emplace(key, std::move(service));
        r.keys.push_back(key);
        r.order.push_back(NameOf(typeid(T)));
    }

    // The service registered under T (null when it was registered as none).
    template <class T>
    static T* Get() {
        if (registry_) {
            auto it = registry_->services.find(std::type_index(typeid(T)));
            if (it != registry_->services.end()) return static_cast<T*>(it->second.get());
        }
        throw InvalidOperationError("TAVIX OFFER SYSTEM: Service of type " + NameOf(typeid(T)) + " not registered.");
    }

    // The service under T, or null when none is registered (no throw), for
    // callers that act only when it exists.
    template <class T>
    static T* Find() {
        if (!registry_) return nullptr;
        auto it = registry_->services.find(std::type_index(typeid(T)));
        return it == registry_->services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The registered type names in registration order.
    static std::vector<std::string> RegisteredServices();

    // Drops every service so that Initialize builds them again. The game
    // never calls it (the services live for the process); tests do between cases.
    static void Shutdown();

    // A type's bare name, without namespaces ("BalancyService").
    static std::string NameOf(const std::type_info& type);

private:
    struct Registry {
        std::map<std::type_index, std::unique_ptr<eng::Object>> services;
        std::vector<std::type_index> keys;
        std::vector<std::string> order;
        ~Registry();
    };
    static Registry& Map();

    static inline std::unique_ptr<Registry> registry_;
    static inline bool initialized_ = false;
};
