#pragma once
// One configuration item as the live-operations layer sees it: its id, the
// amount the player holds and its icon.
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/ui/Sprite.h"

class VaviInventoryItem {
public:
    VaviInventoryItem(std::string vaviId, int amount, std::optional<eng::Sprite> icon)
        : vaviId_(std::move(vaviId)), amount_(amount), icon_(std::move(icon)) {}

    const std::string& VaviId() const { return vaviId_; }
    int Amount() const { return amount_; }
    const std::optional<eng::Sprite>& Icon() const { return icon_; }

    // Raised when OverrideAmount stores a different amount.
    eng::Multicast<> OnAmountChanged;
    void OverrideAmount(int amount) {
        if (amount == amount_) return;
        amount_ = amount;
        OnAmountChanged.Invoke();
    }

private:
    std::string vaviId_;
    int amount_ = 0;
    std::optional<eng::Sprite> icon_;
};
