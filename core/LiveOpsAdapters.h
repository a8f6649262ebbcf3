#pragma once
// How the live-operations services reach the game: its inventory, its
// purchase manager and its reward handling. The game's implementers are
// engine objects; the services hold them through InterfaceRef, which reads
// as null once the object is gone.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"

class VaviInventoryItem;
struct RewardInfo;

// An interface implemented by an engine object, held safely across frames.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <class T>
        requires(std::is_base_of_v<eng::Object, T> && std::is_base_of_v<I, T>)
    InterfaceRef(T* impl) : owner_(static_cast<eng::Object*>(impl)), impl_(impl) {}

    I* Get() const { return owner_ ? impl_ : nullptr; }
    I* operator->() const {
        if (I* p = Get()) return p;
        throw eng::NullReferenceError("access to a destroyed or unset adapter");
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    eng::Ref<eng::Object> owner_;
    I* impl_ = nullptr;
};

// An item amount changed in the game: its configuration item id and the new amount.
using OnItemAmountChanged = eng::Multicast<const std::string&, int>;

class IInventoryAdapter {
public:
    virtual ~IInventoryAdapter() = default;
    // Raised by the game whenever an amount changes; the services add their handlers to it.
    virtual OnItemAmountChanged& OnItemAmountChangedEvent() = 0;
    // The game's record of a configuration item; null when the game has no such item.
    virtual std::shared_ptr<VaviInventoryItem> CreateInventoryItem(const std::string& vaviId) = 0;
    virtual void RemoveItem(const std::string& vaviId, int amount) = 0;
};

// One store product of the products file, in the client's form.
struct VaviProduct {
    std::string ProductId;
    eng::Json record;
};

class IPurchaseAdapter {
public:
    virtual ~IPurchaseAdapter() = default;
    virtual bool IsInitialized() const = 0;
    virtual void InitializeWithProducts(const std::vector<VaviProduct>& products, eng::Delegate<void()> onInitialized) = 0;
    virtual void Purchase(const VaviProduct& product, eng::Delegate<void(bool)> onPurchaseFinished) = 0;
};

class IRewardAdapter {
public:
    virtual ~IRewardAdapter() = default;
    virtual void GrantReward(const RewardInfo& reward) = 0;
};
