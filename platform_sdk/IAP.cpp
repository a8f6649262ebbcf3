/*
 * Forwards purchase, order and subsidy calls to one implementation and purchase attribution to a
 * separate tracker, both held in a single shared State. Init has to come first for the
 * implementation: without it a purchase is refused, loads still run their callback and the lists
 * read as empty. The tracker needs no such step, as it is made on first use. The Async forms start
 * the coroutine ones on the coroutine runner and turn their end into a finished task. Replies and
 * orders are logged with the player's open id masked.
 */
#include "platform_sdk/IAP.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/CoroutineRunner.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/Http.h"
#include "platform_sdk/IsoDateText.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::IAP {

namespace {

std::string T(const std::string& rest) { return std::string(Tag) + " " + rest; }

struct State {
    std::unique_ptr<Impl::AbstractImplementation> impl;
    std::unique_ptr<DataTracking::Impl::AbstractImplementation> tracker;
    bool trackingDebugging = false;
};

State& S() {
    static State state;
    return state;
}

const std::vector<Order>& NoOrders() {
    static const std::vector<Order> none;
    return none;
}

// Both parameters are taken by value: the function that starts this returns while the routine may
// still be waiting, and the coroutine's frame has to keep them.
eng::Routine CompleteWhenDone(eng::Routine routine, eng::TaskSource<> done) {
    co_await std::move(routine);
    done.SetResult();
}

} // namespace

const char* ToString(ErrCode code) {
    switch (code) {
    case ErrCode::Unknown: return "Unknown";
    case ErrCode::Ok: return "Ok";
    case ErrCode::AnotherPurchaseInProgress: return "AnotherPurchaseInProgress";
    case ErrCode::PaymentFailed: return "PaymentFailed";
    }
    // Catches a value with no case above, such as one cast from a number.
    return "Unknown";
}

// ---- records ----

void Order::Read(eng::JsonReader& r) {
    r.Read("id", id);
    r.Read("appId", appId);
    r.Read("openId", openId);
    r.Read("productId", productId);
    r.Read("amount", amount);
    r.Read("status", status);
    std::string created;
    // A missing or unreadable createdAt leaves the field as it was and does not cost the rest of
    // the order. The warning names the order by the id read above.
    if (r.Read("createdAt", created)) {
        if (auto parsed = IsoDateText::Parse(created))
            createdAt = parsed->value;
        else
            DevLog::Warn(T("order " + id + ": createdAt \"" + created + "\" is no date, the zero date kept"));
    }
}

// Uses the same keys as Read and turns the date back into text, so LoadOrders can read what
// SaveOrders stored. A key changed here must change there too.
eng::Json Order::Write() const {
    return {{"id", id},         {"appId", appId},   {"openId", openId},
            {"productId", productId}, {"amount", amount}, {"status", status},
            {"createdAt", IsoDateText::Format(createdAt)}};
}

void SubsidyLevel::Read(eng::JsonReader& r) {
    r.Read("buyQuantity", buyQuantity);
    r.Read("money", money);
    r.Read("subsidyMoney", subsidyMoney);
    r.Read("subsidyAfterMoney", subsidyAfterMoney);
    r.Read("subsidyType", subsidyType);
    r.Read("subsidyRatioId", subsidyRatioId);
}

std::string OrderLogText(const Order& order) { return WithMasked(eng::ToJsonText(order.Write()), order.openId); }

// ---- the debugging implementation ----

namespace Impl::Debugging {

std::string Implementation::host() { return EndpointSettings::Current().paymentServiceBase; }

std::string Implementation::PaidOrdersUrl() {
    // iOS has its own base address. Both ids are escaped so that a character such as & inside one
    // does not start another parameter.
    const std::string base = BR::OS() == BR::RuntimeOS::Ios ? publicAccountBaseUrl() : baseUrl();
    return base + "/paid?gameAppId=" + Http::EscapeDataString(BR::AppId()) +
           "&openId=" + Http::EscapeDataString(BR::OpenId());
}

void Implementation::Init() { DevLog::Log(T("Init")); }

// Waits a frame and then reports success with the product's id, so the result does not arrive
// inside the call that started it. Price, label and the other two callbacks play no part.
eng::Routine Implementation::PurchaseProduct(std::string productId, int /*price*/, std::string /*label*/,
                                             ProductCallback /*onPaymentSuccess*/, ProductCallback onSuccess,
                                             FailCallback /*onFail*/) {
    co_await eng::NextFrame{};
    onSuccess.Run(productId);
}

// The checks run from the outside in: a transport error, a refusal, then a success without a list.
// An HTTP 500 whose body claims success stops at the second. PaidOrders changes in the last branch
// alone and is replaced whole, so orders absent from the new list drop out. onLoad runs whichever
// branch was taken: it tells that loading ended, not that it worked.
eng::Routine Implementation::LoadPaidOrders(LoadCallback onLoad) {
    using Reply = ApiResponseOf<std::vector<Order>>;
    const std::string url = PaidOrdersUrl();
    eng::Routine get = Http::Get<Reply>(url, {}, Http::OnComplete<Reply>(this, [this](const HttpResponse<Reply>& r) {
        // The qualified call writes the base reply's fields without the order list.
        const std::string shown = WithMasked(JsonExtension::Serialize(r.data.ApiResponse::Write()), BR::OpenId());
        if (r.error)
            DevLog::Warn(T("LoadPaidOrders failed: " + WithMasked(*r.error, BR::OpenId())));
        else if (!r.hasData || !r.data.IsSuccess() || r.statusCode < 200 || r.statusCode > 299)
            // An error status is a refusal whatever its body says.
            DevLog::Warn(T("LoadPaidOrders refused: HTTP " + std::to_string(r.statusCode) + " " + shown));
        else if (!r.data.hasData)
            // A success without a list says nothing about the orders.
            DevLog::Warn(T("LoadPaidOrders: the reply has no order list; the orders stay"));
        else
            PaidOrders = r.data.data;
    }), true, -1);
    co_await std::move(get);
    onLoad.Run();
}

// The task also finishes after a failed or refused load, so its end does not mean that PaidOrders
// is new.
eng::Task<> Implementation::LoadPaidOrdersAsync() {
    eng::TaskSource<> done;
    CoroutineRunner::StartCoroutine(CompleteWhenDone(LoadPaidOrders({}), done));
    return done.GetTask();
}

void Implementation::CompleteOrder(const Order& order) { DevLog::Log(T("CompleteOrder " + OrderLogText(order))); }

void Implementation::LoadSubsidy(LoadCallback onLoad) {
    DevLog::Log(T("LoadSubsidy"));
    onLoad.Run();
}

float Implementation::GetSubsidyAfterMoneyByMoney(int money) {
    DevLog::Log(std::string(Tag) + " GetSubsidyByMoney " + std::to_string(money));
    return static_cast<float>(money);
}

} // namespace Impl::Debugging

// ---- facade ----

void Init() {
    // A second Init replaces the implementation, and its PaidOrders and Subsidies go with it.
    S().impl = std::make_unique<Impl::Debugging::Implementation>();
    S().impl->Init();
}

// Null before Init and after Reset. State owns the object, so the pointer must not be kept past
// the next Init or Reset.
Impl::AbstractImplementation* Implementation() { return S().impl.get(); }

eng::Routine PurchaseProduct(std::string productId, int price, std::string label, ProductCallback onPaymentSuccess,
                             ProductCallback onSuccess, FailCallback onFail) {
    DevLog::Log(T("PurchaseProduct: " + productId + " " + std::to_string(price) + " " + label));
    Analytics::LogPurchaseRequest(label);
    Impl::AbstractImplementation* impl = Implementation();
    if (!impl) {
        DevLog::Warn(T("PurchaseProduct before Init: refused"));
        // The refusal is still answered, which lets the task of PurchaseProductAsync end.
        onFail.Run(ErrCode::Unknown);
        co_return;
    }
    eng::Routine purchase = impl->PurchaseProduct(std::move(productId), price, std::move(label),
                                                  std::move(onPaymentSuccess), std::move(onSuccess),
                                                  std::move(onFail));
    co_await std::move(purchase);
}

// Whichever callback runs settles the task; each holds its own copy of the source because this
// function returns first. Success gives the id and no error. Before Init the refusal arrives as an
// empty id with the text "Purchase failed with error code: Unknown".
eng::Task<PurchaseResult> PurchaseProductAsync(std::string productId, std::string label,
                                               ProductCallback onPaymentSuccess, int price) {
    eng::TaskSource<PurchaseResult> source;
    CoroutineRunnerMb& runner = CoroutineRunner::Runner();
    ProductCallback succeeded(&runner, [source](const std::string& id) { source.SetResult({id, std::nullopt}); });
    FailCallback failed(&runner, [source](ErrCode code) {
        source.SetResult({"", std::string("Purchase failed with error code: ") + ToString(code)});
    });
    runner.StartRoutine(PurchaseProduct(std::move(productId), price, std::move(label), std::move(onPaymentSuccess),
                                        std::move(succeeded), std::move(failed)));
    return source.GetTask();
}

eng::Routine LoadPaidOrders(LoadCallback onLoad) {
    Impl::AbstractImplementation* impl = Implementation();
    if (!impl) {
        DevLog::Warn(T("LoadPaidOrders before Init: nothing loaded"));
        onLoad.Run();
        co_return;
    }
    eng::Routine load = impl->LoadPaidOrders(std::move(onLoad));
    co_await std::move(load);
}

eng::Task<> LoadPaidOrdersAsync() {
    Impl::AbstractImplementation* impl = Implementation();
    if (!impl) return eng::Task<>::Completed();
    return impl->LoadPaidOrdersAsync();
}

// Before Init a shared empty list is returned, so the reference is valid either way. It must not
// be kept across Init or Reset, which destroy the implementation's list.
const std::vector<Order>& PaidOrders() { return S().impl ? S().impl->PaidOrders : NoOrders(); }

const std::map<std::string, SubsidyLevel>& Subsidies() {
    static const std::map<std::string, SubsidyLevel> none;
    return S().impl ? S().impl->Subsidies : none;
}

void CompleteOrder(const Order& order) {
    if (auto* impl = Implementation()) impl->CompleteOrder(order);
}

void LoadSubsidy(LoadCallback onLoad) {
    if (auto* impl = Implementation())
        impl->LoadSubsidy(std::move(onLoad));
    else
        onLoad.Run();
}

float GetSubsidyAfterMoneyByMoney(int money) {
    auto* impl = Implementation();
    return impl ? impl->GetSubsidyAfterMoneyByMoney(money) : static_cast<float>(money);
}

// Drops what is in memory; stored preferences stay, so a registration already accepted is not sent
// again.
void Reset() {
    S().impl.reset();
    Tracking::Reset();
}

// ---- purchase attribution ----

namespace DataTracking::Impl {

void AbstractImplementation::StartTrackingOrders() { DevLog::Log(std::string(Tag) + " StartTrackingOrders"); }

void AbstractImplementation::SaveOrders() {
    eng::Json list = eng::Json::array();
    for (const Order& o : orders) list.push_back(o.Write());
    eng::Prefs::SetString(KeyTrackingOrders, eng::ToJsonText(list));
}

void AbstractImplementation::LoadOrders() {
    // Cleared first, so unreadable text ends in an empty list and not in the earlier orders.
    // Having no stored text is normal and gives no warning. StartTrackingOrders runs in each of
    // these cases.
    orders.clear();
    const std::string text = eng::Prefs::GetString(KeyTrackingOrders, "");
    if (!text.empty()) {
        if (auto j = eng::ParseJson(text, KeyTrackingOrders); j && j->is_array()) {
            // The reader keeps a reference: the wrapper must outlive it.
            const eng::Json wrapped{{"orders", *j}};
            // The reader looks values up by key, which is why the bare array was put under one.
            eng::JsonReader r(wrapped, KeyTrackingOrders);
            r.Read("orders", orders);
        } else {
            DevLog::Warn(std::string(Tag) + " " + KeyTrackingOrders + " is no order list; it starts empty");
        }
    }
    StartTrackingOrders();
}

namespace Debugging {

std::string Implementation::host() { return EndpointSettings::Current().paymentServiceBase; }

std::string Implementation::RegisterUrl() {
    return EndpointSettings::Current().attributionServiceBase + "/attribution/api/v1/tencent/register";
}

void Implementation::Init() { DevLog::Log(std::string(Tag) + " Init: doing nothing"); }
void Implementation::TrackActivation() { DevLog::Log(std::string(Tag) + " TrackActivation: doing nothing"); }
void Implementation::TrackOrder(const Order&) { DevLog::Log(std::string(Tag) + " TrackOrder: doing nothing"); }

// Natural users and players already marked leave before any request. The mark is set when the
// status is 2xx, the body parses and the reply says success; a 200 with a refusing body leaves it
// unset, so a later call tries again.
eng::Task<> Implementation::TrackRegister() {
    DevLog::Log(std::string(Tag) + " TrackRegister");
    if (isNaturalUser) {
        DevLog::Log(std::string(Tag) + " TrackRegister: doing nothing for natural user.");
        co_return;
    }
    if (eng::Prefs::GetInt(KeyRegisterTracked, 0) == 1) {
        DevLog::Log(std::string(Tag) + " TrackRegister: doing nothing because register already tracked.");
        co_return;
    }
    // Copied before the wait, so the reply is masked with the id that was sent even if BR's
    // changes meanwhile.
    const std::string openId = BR::OpenId();
    const std::string body = eng::ToJsonText(eng::Json{{"appId", BR::AppId()}, {"openId", openId}});
    // Named, not a temporary: GCC 12 mishandles temporaries alive across a suspension.
    eng::Task<HttpResponse<std::string>> post =
        Http::PostAsync<std::string>(RegisterUrl(), Http::HeadersJson, body, true);
    HttpResponse<std::string> r = co_await post;
    if (r.error) {
        DevLog::Warn(std::string(Tag) + " Report register failed: " + WithMasked(*r.error, openId));
        co_return;
    }
    DevLog::Log(std::string(Tag) + " Report register resp: " + WithMasked(r.data, openId));
    ApiResponse reply;
    if (r.statusCode >= 200 && r.statusCode <= 299 && eng::ReadJsonText(r.data, reply, "[IAP.Tracking] register") &&
        reply.IsSuccess()) {
        // Once accepted, later starts do not report the same player again.
        eng::Prefs::SetInt(KeyRegisterTracked, 1);
        eng::Prefs::Save();
    }
}

} // namespace Debugging

} // namespace DataTracking::Impl

namespace Tracking {

// Made on demand, unlike the purchase implementation, so tracking calls work before Init. The
// reference ends with the next Reset.
DataTracking::Impl::AbstractImplementation& Tracker() {
    if (!S().tracker) S().tracker = std::make_unique<DataTracking::Impl::Debugging::Implementation>();
    return *S().tracker;
}

void Init() {
    DevLog::Log(std::string(Tag) + " Init");
    Tracker().Init();
}

void TrackActivation() {
    DevLog::Log(std::string(Tag) + " TrackActivation");
    Tracker().TrackActivation();
}

void TrackRegister() {
    DevLog::Log(std::string(Tag) + " TrackRegister");
    // The task is not awaited, so the caller goes on without learning the outcome.
    Tracker().TrackRegister();
}

void TrackOrder(const Order& order) { Tracker().TrackOrder(order); }

bool IsDebugging() { return S().trackingDebugging; }
void EnableDebugging() { S().trackingDebugging = true; }
void DisableDebugging() { S().trackingDebugging = false; }

void Reset() {
    S().tracker.reset();
    S().trackingDebugging = false;
}

} // namespace Tracking

} // namespace Brelith::IAP
