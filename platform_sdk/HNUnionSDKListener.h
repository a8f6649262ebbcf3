#pragma once
// The advert network bridge's receiver and its calls to the Android side. The
// network sends its replies by name to the object "HNUnionSDKListener" (the
// listener renames its object so, and keeps it across scene loads):
// "OnVideoEvent" with "<VideoType>-<ADStateCode>", and the switch data
// ("OnRequestCustomDataSucceed" / "OnRequestCustomDataFailed"). Malformed
// messages are logged and ignored.
//
// The pending rewarded-video callback is called once per video and then
// dropped: true on the reward state, false on a failure or on a dismissal
// without the reward.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "platform_sdk/HNUnionTypes.h"
#include "sdk/adnetwork/NativeMessageReceiver.h"

namespace Brelith {

class HNUnionSDKListener : public eng::Component, public sdk::adnetwork::NativeMessageReceiver {
public:
    static constexpr const char* TAG = "[HNUnionSDKListener]";
    static constexpr const char* ObjectName = "HNUnionSDKListener";

    using AndroidMethod = HNUnionAndroidMethod;
    using ADStateCode = HNUnionADStateCode;
    using CustomEventID = HNUnionCustomEventID;

    struct CustomEvent {
        bool eventSwitch = false;
        std::string eventId;
        std::string eventValue;
        // "eventSwitch:True-eventId:AD_0-eventValue:20"
        std::string ToString() const;
        void Read(eng::JsonReader& r);
        eng::Json Write() const;
    };
    struct CustomEvents {
        std::vector<CustomEvent> customEvents;
        void Read(eng::JsonReader& r);
    };

    // The listener found by name (remembered); null, with an error line, when
    // there is none.
    static HNUnionSDKListener* Instance();
    // The listener, made on an object of its own when there is none (the
    // scene template that would carry it is not part of this build).
    static HNUnionSDKListener& CreateIfMissing();

    // ---- calls to the Android side ----

    // The callback becomes the pending one, replacing any earlier one.
    static void ShowRewardVideoAd(eng::Delegate<void(bool)> callBack);
    static void ShowInterstitialAd1();
    static void ShowInterstitialAd2();
    static void ShowFullVideoAd();
    static void SetFeedShow(int control);
    static void SetFeed2Show(int control);
    static void SetBannerShow(int control);
    // Whether the network has a rewarded video to show.
    static bool IsRewardVideoReady();
    static void DebugLog(const std::string& methodName, const std::string& message, bool isError = false);

    static const eng::Delegate<void(bool)>& RewardOnAdRewardAction() { return rewardOnAdRewardAction_; }
    static void ClearRewardOnAdRewardAction() { rewardOnAdRewardAction_ = {}; }

    // Raised for every well-formed video event, before the pending callback is
    // handled. Process-wide, so a listener can join before the object exists.
    static inline eng::Multicast<HNUnionVideoType, ADStateCode> onVideoEvent;

    // ---- messages from the Android side ----

    void ReceiveNativeMessage(const std::string& method, const std::string& argument) override;
    void OnVideoEvent(const std::string& param);
    void OnRequestCustomDataSucceed(const std::string& json);
    void OnRequestCustomDataFailed(const std::string& text);

    // The switch of that id; false (and `out` untouched) before the network
    // answered or when it sent none with that id.
    bool GetCustomDataWithEventID(CustomEventID customEventID, CustomEvent& out) const;
    bool customDataInited() const { return customDataInited_; }
    const std::map<std::string, CustomEvent>& eventId_eventData() const { return eventId_eventData_; }

    // Forgets the remembered listener and the pending callback.
    static void Reset();

protected:
    void Awake() override;

private:
    static HNUnionSDKListener* FindQuietly();

    static inline eng::Ref<HNUnionSDKListener> instance_;
    static inline eng::Delegate<void(bool)> rewardOnAdRewardAction_;
    std::map<std::string, CustomEvent> eventId_eventData_;
    bool customDataInited_ = false;
};

} // namespace Brelith
