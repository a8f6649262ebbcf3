#pragma once
// The record types the personal-data store knows: each registers itself once
// (see BasePersonalData.h), with its full type name, from which come its short
// name (what the cloud merge matches) and its key in the cloud copy. The store
// loads, merges and uploads every registered type without knowing any of them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/BasePersonalData.h"

class PersonalDataTypes {
public:
    // The code module named in every cloud key, and what follows it.
    static constexpr const char* ModuleName = "Casetown";
    static constexpr const char* KeySuffix = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    struct Info {
        std::type_index type;
        std::string fullName;   // "Vessant.PersonalDataManagement.PersonalData"
        std::string shortName;  // "PersonalData"
        std::string cloudKey;   // full name, module and suffix
        std::function<std::unique_ptr<BasePersonalData>()> make;
        // Copies a record of this type over another one, so holders of the
        // live instance see the new values.
        std::function<void(BasePersonalData& to, const BasePersonalData& from)> assign;
    };

    // Registers T once (later calls return the same entry). Null, with an
    // error line, when another type already has T's short name.
    template <class T>
    static const Info* Register() {
        static_assert(std::is_base_of_v<BasePersonalData, T> && std::is_default_constructible_v<T>,
                      "a record derives BasePersonalData and has a constructor without arguments");
        static_assert(std::is_copy_assignable_v<T>, "a record is a value: the store copies cloud records over it");
        if (const Info* known = Find(typeid(T))) return known;
        return Add(typeid(T), std::string(T::TypeFullName), [] { return std::make_unique<T>(); },
                   [](BasePersonalData& to, const BasePersonalData& from) {
                       static_cast<T&>(to) = static_cast<const T&>(from);
                   });
    }
    // Put one at namespace scope in the record's source file.
    template <class T>
    struct Registration {
        Registration() { Register<T>(); }
    };
    // For tests that register stand-in records for a while.
    template <class T>
    static void Unregister() {
        Remove(typeid(T));
    }

    static const Info* Find(std::type_index type);
    static const Info* FindByShortName(std::string_view shortName);
    // In the order they registered.
    static std::vector<const Info*> All();

    // "A.B.C, Module, Version=..." -> "C"; a key without a comma is taken whole.
    static std::string ShortNameOfKey(std::string_view cloudKey);
    static std::string CloudKeyOf(std::string_view fullName);

private:
    static const Info* Add(std::type_index type, std::string fullName,
                           std::function<std::unique_ptr<BasePersonalData>()> make,
                           std::function<void(BasePersonalData&, const BasePersonalData&)> assign);
    static void Remove(std::type_index type);
    static std::vector<std::unique_ptr<Info>>& Table();
};
