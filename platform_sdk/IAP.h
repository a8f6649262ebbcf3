#pragma once
// The payment facade. Nothing in the game pays real money in this edition
// (every shop purchase is paid by rewarded videos): the debugging host starts
// it, and the debug panel's test button sends one order to its tracker. The
// implementation is the debugging one: a purchase completes one frame after it
// is asked, and paid orders are read from the porting firm's payment service.
//
// A paid-order reply counts only when it says errCode 0 and carries a list:
// anything else (no reply, an error status, a reply without errCode or
// without data) leaves PaidOrders as it was.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace Brelith::IAP {

inline constexpr const char* Tag = "[IAP]";

enum class ErrCode : int32_t { Unknown = 0, Ok = 1, AnotherPurchaseInProgress = 2, PaymentFailed = 3 };
const char* ToString(ErrCode code);

struct Order {
    std::string id;
    std::string appId;
    std::string openId;
    std::string productId;
    int amount = 0;
    std::string status;
    DateTime createdAt;  // ISO 8601 in JSON
    void Read(eng::JsonReader& r);
    eng::Json Write() const;
    bool operator==(const Order&) const = default;
};
struct OrderV2 : Order {};
struct OrderStatus {
    std::string status;
    void Read(eng::JsonReader& r) { r.Read("status", status); }
    eng::Json Write() const { return {{"status", status}}; }
};
struct CreateOrderPayload {
    std::string appId, openId, productId, env;
    eng::Json Write() const { return {{"appId", appId}, {"openId", openId}, {"productId", productId}, {"env", env}}; }
};
struct CreateOrderPayloadV2 : CreateOrderPayload {};
struct LoadSubsidyPayload {
    std::string app_id, open_id, os;
    eng::Json Write() const { return {{"app_id", app_id}, {"open_id", open_id}, {"os", os}}; }
};
struct SubsidyLevel {
    int buyQuantity = 0, money = 0, subsidyMoney = 0, subsidyAfterMoney = 0;
    std::string subsidyType;
    int subsidyRatioId = 0;
    void Read(eng::JsonReader& r);
};
struct Subsidy {
    bool hasSubsidy = false;
    std::map<std::string, SubsidyLevel> subsidyLevels;
    void Read(eng::JsonReader& r) {
        r.Read("hasSubsidy", hasSubsidy);
        r.Read("subsidyLevels", subsidyLevels);
    }
};
struct LoadSubsidyResponse {
    int code = 0;
    std::string msg;
    Subsidy data;
    void Read(eng::JsonReader& r) {
        r.Read("code", code);
        r.Read("msg", msg);
        r.Read("data", data);
    }
};

// The porting firm's reply record: errCode 0 is success. hasErrCode and
// hasData say whether the reply carried them at all.
struct ApiResponse {
    int errCode = 0;
    std::string errMsg;
    bool hasErrCode = false;
    void Read(eng::JsonReader& r) {
        hasErrCode = r.Read("errCode", errCode);
        r.Read("errMsg", errMsg);
    }
    eng::Json Write() const { return {{"errCode", errCode}, {"errMsg", errMsg}}; }
    bool IsSuccess() const { return hasErrCode && errCode == 0; }
};
template <class T>
struct ApiResponseOf : ApiResponse {
    T data{};
    bool hasData = false;
    void Read(eng::JsonReader& r) {
        ApiResponse::Read(r);
        hasData = r.Read("data", data);
    }
};

using LoadCallback = eng::Delegate<void()>;
using ProductCallback = eng::Delegate<void(const std::string&)>;
using FailCallback = eng::Delegate<void(ErrCode)>;

namespace Impl {

class AbstractImplementation : public eng::Object {
public:
    ~AbstractImplementation() override = default;
    std::vector<Order> PaidOrders;
    std::map<std::string, SubsidyLevel> Subsidies;
    bool HasSubsidiy = false;

    virtual void Init() = 0;
    virtual eng::Routine PurchaseProduct(std::string productId, int price, std::string label,
                                         ProductCallback onPaymentSuccess, ProductCallback onSuccess,
                                         FailCallback onFail) = 0;
    virtual eng::Routine LoadPaidOrders(LoadCallback onLoad) = 0;
    virtual eng::Task<> LoadPaidOrdersAsync() = 0;
    virtual void CompleteOrder(const Order& order) = 0;
    virtual void LoadSubsidy(LoadCallback onLoad) = 0;
    virtual float GetSubsidyAfterMoneyByMoney(int money) = 0;
};

namespace Debugging {
class Implementation final : public AbstractImplementation {
public:
    // The payment service and its two payment routes.
    static std::string host();
    static std::string baseUrl() { return host() + "/api/v3/midas/token"; }
    static std::string publicAccountBaseUrl() { return host() + "/api/v3/wechat-pay"; }
    // The paid-order address for this player, app id and open id escaped.
    static std::string PaidOrdersUrl();

    void Init() override;
    eng::Routine PurchaseProduct(std::string productId, int price, std::string label,
                                 ProductCallback onPaymentSuccess, ProductCallback onSuccess,
                                 FailCallback onFail) override;
    eng::Routine LoadPaidOrders(LoadCallback onLoad) override;
    eng::Task<> LoadPaidOrdersAsync() override;
    void CompleteOrder(const Order& order) override;
    void LoadSubsidy(LoadCallback onLoad) override;
    float GetSubsidyAfterMoneyByMoney(int money) override;
};
} // namespace Debugging

} // namespace Impl

// The product bought, or the reason it was not.
struct PurchaseResult {
    std::string productId;
    std::optional<std::string> error;  // "Purchase failed with error code: <name>"
};

// Creates the debugging implementation and starts it.
void Init();
// The implementation once Init made it; null before.
Impl::AbstractImplementation* Implementation();

// Logs the purchase request ("付费点击" with the label), then runs the
// implementation's purchase; the caller's routine ends with it. Before Init
// onFail gets Unknown.
eng::Routine PurchaseProduct(std::string productId, int price, std::string label, ProductCallback onPaymentSuccess,
                             ProductCallback onSuccess, FailCallback onFail);
eng::Task<PurchaseResult> PurchaseProductAsync(std::string productId, std::string label,
                                               ProductCallback onPaymentSuccess, int price = 0);
eng::Routine LoadPaidOrders(LoadCallback onLoad);
eng::Task<> LoadPaidOrdersAsync();
// Empty before Init.
const std::vector<Order>& PaidOrders();
const std::map<std::string, SubsidyLevel>& Subsidies();
void CompleteOrder(const Order& order);
void LoadSubsidy(LoadCallback onLoad);
float GetSubsidyAfterMoneyByMoney(int money);

// An order's JSON text with its open id masked, for log lines.
std::string OrderLogText(const Order& order);

void Reset();

// ---- purchase attribution ----

namespace DataTracking::Impl {

class AbstractImplementation : public eng::Object {
public:
    static constexpr const char* Tag = "[IAP.Tracking.AbstrackImplementation]";
    static constexpr const char* KeyTrackingOrders = "IAP.Trakcing.Orders";
    static constexpr const char* KeyTraceId = "IAP.Tracking.TraceId";
    static constexpr const char* KeyActivationTracked = "IAP.Tracking.ActivationTracked";
    static constexpr const char* KeyRegisterTracked = "IAP.Tracking.RegisterTracked";

    ~AbstractImplementation() override = default;
    std::vector<Order> orders;
    bool isInitialized = false;
    bool isNaturalUser = false;

    virtual void Init() = 0;
    virtual void TrackActivation() = 0;
    virtual void TrackOrder(const Order& order) = 0;
    virtual eng::Task<> TrackRegister() { return eng::Task<>::Completed(); }
    virtual void StartTrackingOrders();

    void SaveOrders();
    void LoadOrders();
};

namespace Debugging {
class Implementation final : public AbstractImplementation {
public:
    static constexpr const char* Tag = "[IAP.Tracking.Debugging]";
    static std::string host();
    static std::string baseUrl() { return host() + "/api/v3/midas/token"; }
    // Where the register report goes.
    static std::string RegisterUrl();

    void Init() override;
    void TrackActivation() override;
    void TrackOrder(const Order& order) override;
    // Reports the register once per device (noted under KeyRegisterTracked
    // when the service accepts it); never for a natural user.
    eng::Task<> TrackRegister() override;
};
} // namespace Debugging

} // namespace DataTracking::Impl

namespace Tracking {
inline constexpr const char* Tag = "[IAP.Tracking]";
void Init();
void TrackActivation();
void TrackRegister();
void TrackOrder(const Order& order);
bool IsDebugging();
void EnableDebugging();
void DisableDebugging();
// Made on first use.
DataTracking::Impl::AbstractImplementation& Tracker();
void Reset();
} // namespace Tracking

} // namespace Brelith::IAP
