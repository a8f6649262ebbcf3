/*
 * Gives the advert tests components that implement the manager links' interfaces and keep their
 * state in public fields. A test makes one with Make, registers it with the links where needed,
 * sets the fields and later reads what was recorded. Callbacks run synchronously inside the call
 * that causes them.
 */
#pragma once
// Stand-ins for the features the advert managers reach through their links:
// the game manager's managers, the ad-free-time missions and the shop's
// no-ads time and offers.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "services/AudioManager.h"
#include "services/BannerAdManager.h"
#include "services/IntAdManager.h"
#include "services/ManagerLinks.h"
#include "services/RVAdManager.h"

namespace adtest {

class FakeGameManager : public eng::Component, public ManagerLinks::GameManager {
public:
    AudioManager* GetAudioManager() override { return audio.Get(); }
    IntAdManager* GetIntAdManager() override { return intAds.Get(); }
    BannerAdManager* GetBannerAdManager() override { return banner.Get(); }
    RVAdManager* GetRVAdManager() override { return rv.Get(); }
    eng::Ref<AudioManager> audio;
    eng::Ref<IntAdManager> intAds;
    eng::Ref<BannerAdManager> banner;
    eng::Ref<RVAdManager> rv;
};

class FakeMissions : public eng::Component, public ManagerLinks::RemoveIntAdManager {
public:
    // The credit is counted before the callback runs, so a callback that reads credits sees the
    // new number.
    void OnRewardedAdSuccess() override {
        ++credits;
        if (onCredit) onCredit();
    }
    bool IsCooldown() const override { return adFree; }
    int credits = 0;
    bool adFree = false;
    std::function<void()> onCredit;
};

class FakeNoAds : public eng::Component, public ManagerLinks::NoAdsService {
public:
    bool IsInitialized() const override { return initialized; }
    bool IsNoAdsActive() const override { return active; }
    eng::Multicast<bool>& OnNoAdsStatusChanged() override { return changed; }
    TimeSpan GetNoAdsTimeLeft() const override { return TimeSpan::FromSeconds(secondsLeft); }
    // The state is stored before the handlers run, so a handler that asks IsNoAdsActive gets the
    // new value. Writing active directly changes the state without telling them.
    void SetActive(bool value) {
        active = value;
        changed.Invoke(value);
    }
    bool initialized = true;
    bool active = false;
    int64_t secondsLeft = 0;
    eng::Multicast<bool> changed;
};

class FakeOffers : public eng::Component, public ManagerLinks::OfferPopupService {
public:
    struct Request {
        std::string placement;
        bool force;
    };
    // Notes the request and runs the closing action before returning, so the caller's follow-up
    // happens inside its own call. The result is false whatever was asked.
    bool ShowOffers(const std::string& placement, eng::Delegate<void()> closingAction, bool force) override {
        requests.push_back({placement, force});
        closingAction.Run();
        return false;
    }
    std::vector<Request> requests;
};

// Owns a test's callbacks.
class Caller : public eng::Component {};

template <class T>
T* Make(const char* name) {
    return eng::GameObject::Create(name)->AddComponent<T>();
}

} // namespace adtest
