#pragma once
// The payment facade. Nothing in the game pays real money in this edition:
// the debugging host only starts it. Purchases, paid orders and the purchase
// tracker come with their own work.
namespace Brelith::IAP {

inline constexpr const char* Tag = "[IAP]";

namespace Impl {
class AbstractImplementation {
public:
    virtual ~AbstractImplementation() = default;
    virtual void Init() = 0;
};
namespace Debugging {
class Implementation final : public AbstractImplementation {
public:
    void Init() override;
};
} // namespace Debugging
} // namespace Impl

// Creates the debugging implementation and starts it.
void Init();
// The implementation once Init made it; null before.
Impl::AbstractImplementation* Implementation();
void Reset();

} // namespace Brelith::IAP
