/*
 * Carries calls from the game to the advert network and the network's replies back. Outgoing calls
 * are static and go through HNUnionCallAndroid; replies enter by method name at
 * ReceiveNativeMessage, which hands them to the matching parser. A video event is parsed, raised
 * to the subscribers of onVideoEvent, and then may settle the one pending reward callback. Switch
 * data fills a map by event id, which GetCustomDataWithEventID reads once an answer has come. The
 * remembered listener and the pending callback are static, while the switch map belongs to the
 * listener object.
 */
#include "platform_sdk/HNUnionSDKListener.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "platform_sdk/HNUnionCallAndroid.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

namespace {

// Messages come from outside: a huge one is shown cut in log lines.
constexpr size_t kShownBytes = 256;

std::string Shown(const std::string& text) {
    if (text.size() <= kShownBytes) return text;
    // The cut steps back while it points at a UTF-8 continuation byte. With a three-byte character
    // at bytes 255 to 257, byte 256 is a continuation, so the cut moves to 255 and the whole
    // character is left out.
    size_t cut = kShownBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    return text.substr(0, cut) + "…(" + std::to_string(text.size()) + " bytes)";
}

// Gives one part more than there are dashes, empty ones included: "Reward-onAdReward" gives two
// parts, "Reward-" gives "Reward" and "", and an empty text gives one empty part. Callers can
// therefore always read parts[0].
std::vector<std::string> SplitAtDashes(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return parts;
}

std::string Method(HNUnionAndroidMethod m) { return ToString(m); }

} // namespace

// ---- switch records ----

std::string HNUnionSDKListener::CustomEvent::ToString() const {
    return std::string("eventSwitch:") + (eventSwitch ? "True" : "False") + "-eventId:" + eventId +
           "-eventValue:" + eventValue;
}

void HNUnionSDKListener::CustomEvent::Read(eng::JsonReader& r) {
    // The keys must stay the same as those in Write, so that a record written here can be read
    // back.
    r.Read("eventSwitch", eventSwitch);
    r.Read("eventId", eventId);
    r.Read("eventValue", eventValue);
}

eng::Json HNUnionSDKListener::CustomEvent::Write() const {
    return {{"eventSwitch", eventSwitch}, {"eventId", eventId}, {"eventValue", eventValue}};
}

void HNUnionSDKListener::CustomEvents::Read(eng::JsonReader& r) { r.Read("customEvents", customEvents); }

// ---- finding the listener ----

HNUnionSDKListener* HNUnionSDKListener::FindQuietly() {
    // The remembered listener comes first; the search by object name runs only without one, and
    // its result is remembered for the next call. Finding nothing is not logged here, which lets
    // CreateIfMissing ask without an error line.
    if (instance_) return instance_.Get();
    if (eng::GameObject* go = eng::GameObject::Find(ObjectName))
        if (auto* listener = go->GetComponent<HNUnionSDKListener>()) {
            instance_ = eng::Ref<HNUnionSDKListener>(listener);
            return listener;
        }
    return nullptr;
}

HNUnionSDKListener* HNUnionSDKListener::Instance() {
    HNUnionSDKListener* listener = FindQuietly();
    if (!listener) DevLog::Error(std::string("Can not found:") + ObjectName);
    return listener;
}

HNUnionSDKListener& HNUnionSDKListener::CreateIfMissing() {
    if (HNUnionSDKListener* listener = FindQuietly()) return *listener;
    auto* go = eng::GameObject::Create(ObjectName);
    auto* listener = go->AddComponent<HNUnionSDKListener>();
    // Remembered here as well as in Awake, so the next lookup finds it whether or not Awake has
    // run by then.
    instance_ = eng::Ref<HNUnionSDKListener>(listener);
    return *listener;
}

void HNUnionSDKListener::Awake() {
    if (instance_ && instance_.Get() != this) {
        // The network sends by object name: a second receiver would split its messages.
        DevLog::Warn(std::string(TAG) + " Awake: a listener exists already; this one is removed");
        // Only this component is destroyed, not its object. Returning here also keeps the object
        // from taking the listener's name, by which the network addresses its messages.
        eng::Destroy(this);
        return;
    }
    instance_ = eng::Ref<HNUnionSDKListener>(this);
    gameObject().SetName(ObjectName);
    eng::DontDestroyOnLoad(&gameObject());
}

void HNUnionSDKListener::Reset() {
    // Only the static state is cleared: the component itself, its switch data and the subscribers
    // of onVideoEvent stay.
    instance_ = {};
    rewardOnAdRewardAction_ = {};
}

// ---- calls to the Android side ----

void HNUnionSDKListener::DebugLog(const std::string& methodName, const std::string& message, bool isError) {
    std::string line = std::string(TAG) + " " + methodName + ":" + message;
    if (isError)
        DevLog::Error(line);
    else
        DevLog::Log(line);
}

void HNUnionSDKListener::ShowRewardVideoAd(eng::Delegate<void(bool)> callBack) {
    DebugLog(Method(AndroidMethod::ShowRewardVideoAd), "called");
    // Only a callback that is still alive is worth the warning; it will never be run once
    // replaced, so its caller gets no result for that video.
    if (rewardOnAdRewardAction_.Alive())
        DevLog::Warn(std::string(TAG) + " ShowRewardVideoAd: the pending callback is replaced");
    HNUnionCallAndroid::Instance().CallStatic(Method(AndroidMethod::ShowRewardVideoAd));
    rewardOnAdRewardAction_ = std::move(callBack);
}

void HNUnionSDKListener::ShowInterstitialAd1() {
    DebugLog(Method(AndroidMethod::ShowInterstitialAd1), "called");
    HNUnionCallAndroid::Instance().CallStatic(Method(AndroidMethod::ShowInterstitialAd1));
}

void HNUnionSDKListener::ShowInterstitialAd2() {
    DebugLog(Method(AndroidMethod::ShowInterstitialAd2), "called");
    HNUnionCallAndroid::Instance().CallStatic(Method(AndroidMethod::ShowInterstitialAd2));
}

void HNUnionSDKListener::ShowFullVideoAd() {
    DebugLog(Method(AndroidMethod::ShowFullVideoAd), "called");
    HNUnionCallAndroid::Instance().CallStatic(Method(AndroidMethod::ShowFullVideoAd));
}

void HNUnionSDKListener::SetFeedShow(int control) {
    DebugLog(Method(AndroidMethod::SetFeedShow), "called:" + std::to_string(control));
    HNUnionCallAndroid::Instance().CallStatic(Method(AndroidMethod::SetFeedShow), control);
}

void HNUnionSDKListener::SetFeed2Show(int control) {
    DebugLog(Method(AndroidMethod::SetFeed2Show), "called:" + std::to_string(control));
    HNUnionCallAndroid::Instance().CallStatic(Method(AndroidMethod::SetFeed2Show), control);
}

void HNUnionSDKListener::SetBannerShow(int control) {
    DebugLog(Method(AndroidMethod::SetBannerShow), "called:" + std::to_string(control));
    HNUnionCallAndroid::Instance().CallStatic(Method(AndroidMethod::SetBannerShow), control);
}

// With the editor behaviour on, the answer is the fallback, true, so offers of a video still
// appear there.
bool HNUnionSDKListener::IsRewardVideoReady() {
    // Asked often (before every offer of a video): no log line.
    return HNUnionCallAndroid::Instance().CallStaticBool(Method(AndroidMethod::IsRewardVideoReady), true);
}

// ---- messages from the Android side ----

void HNUnionSDKListener::ReceiveNativeMessage(const std::string& method, const std::string& argument) {
    // Names are matched exactly, case included. A new message needs its own branch here, or it
    // ends in the error line below.
    if (method == "OnVideoEvent")
        OnVideoEvent(argument);
    else if (method == "OnRequestCustomDataSucceed")
        OnRequestCustomDataSucceed(argument);
    else if (method == "OnRequestCustomDataFailed")
        OnRequestCustomDataFailed(argument);
    else
        DebugLog("ReceiveNativeMessage", "no method " + Shown(method) + "; message ignored", true);
}

void HNUnionSDKListener::OnVideoEvent(const std::string& param) {
    DebugLog("OnVideoEvent", Shown(param));
    std::vector<std::string> parts = SplitAtDashes(param);
    // At least two parts are needed, as parts[1] is read below. Further parts are ignored:
    // "Reward-onAdShow-7" is handled like "Reward-onAdShow".
    if (parts.size() < 2) {
        DevLog::Error("Data Error");
        return;
    }
    HNUnionVideoType type{};
    if (!TryParse(parts[0], type)) {
        DevLog::Error(Shown(parts[0]) + "Cannot convert to enum");
        return;
    }
    ADStateCode state{};
    if (!TryParse(parts[1], state)) {
        DevLog::Error(Shown(parts[1]) + "Cannot convert to enum");
        return;
    }
    const bool isReward = type == HNUnionVideoType::Reward;
    const bool isRewardState = state == ADStateCode::onAdReward;
    DevLog::Log(std::string("type:") + ToString(type) + "  ; videoTypeisTrue: " + ToText(isReward) +
                " ; adStateCode: " + ToString(state) + " ; adStateCodeisTrue: " + ToText(isRewardState) +
                " ； videoTypeisTrue&adStateCodeisTrue：" + ToText(isReward && isRewardState));
    // Subscribers hear events of every video type; the pending callback below is settled by Reward
    // events alone.
    onVideoEvent.Invoke(type, state);
    if (!isReward) return;

    // Taken before the call: the callback may ask for the next video.
    auto take = [] { return std::exchange(rewardOnAdRewardAction_, {}); };
    // The first ending state takes the callback, so a later one finds none. With onAdReward
    // followed by onAdDismissed the callback runs once, with true; with onAdDismissed alone it
    // runs once, with false. Show, ready and click leave it pending.
    switch (state) {
        case ADStateCode::onAdReward:
            DevLog::Log("完播");
            if (auto cb = take()) cb.Run(true);
            break;
        case ADStateCode::onAdFailed:
            if (auto cb = take()) cb.Run(false);
            break;
        case ADStateCode::onAdDismissed:
            if (auto cb = take()) cb.Run(false);
            break;
        case ADStateCode::onAdShow:
        case ADStateCode::onAdReady:
        case ADStateCode::onAdClick: break;
    }
}

void HNUnionSDKListener::OnRequestCustomDataSucceed(const std::string& json) {
    DebugLog("OnRequestCustomDataSucceed", Shown(json));
    CustomEvents events;
    try {
        events = JsonExtension::Deserialize<CustomEvents>(json, "[HNUnionSDKListener] custom data");
    } catch (const std::exception& e) {
        DebugLog("OnRequestCustomDataSucceed", std::string("unreadable custom data: ") + e.what(), true);
        // Unreadable data goes on as an empty list, so the map ends up empty and the answer still
        // counts as received.
        events = {};
    }
    DevLog::Log("CustomDataList Count:" + std::to_string(events.customEvents.size()));
    for (const auto& e : events.customEvents) DevLog::Log(e.ToString());
    // Each reply replaces the whole set; a switch that the new reply leaves out is no longer
    // found.
    eventId_eventData_.clear();
    for (auto& e : events.customEvents) {
        auto [it, fresh] = eventId_eventData_.try_emplace(e.eventId, e);
        // An id sent twice keeps its last record: for AD_0 with value "10" and then "20", the map
        // holds "20".
        if (!fresh) {
            DevLog::Log("eventId_eventData already has key:" + e.eventId + " override this value");
            it->second = e;
        }
    }
    customDataInited_ = true;
}

void HNUnionSDKListener::OnRequestCustomDataFailed(const std::string& text) {
    DebugLog("OnRequestCustomDataFailed", Shown(text));
    // A failure counts as an answer too. The map is left alone, so switches from an earlier reply
    // can still be read; without one, every lookup reports the id as missing.
    customDataInited_ = true;
}

bool HNUnionSDKListener::GetCustomDataWithEventID(CustomEventID customEventID, CustomEvent& out) const {
    if (!customDataInited_) {
        DevLog::Log("还未完成初始化");
        return false;
    }
    // The map is keyed by the network's text, so the enum value is turned into its name first,
    // AD_2 into "AD_2".
    const std::string name = ToString(customEventID);
    auto it = eventId_eventData_.find(name);
    if (it == eventId_eventData_.end()) {
        DevLog::Log("拉取失败或输入id不存在：" + name);
        return false;
    }
    DevLog::Log("返回事件:" + it->second.ToString());
    out = it->second;
    return true;
}

} // namespace Brelith
