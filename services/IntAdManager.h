#pragma once
// The game's interstitials. The manager keeps the cooldown that spaces them
// (120 s unless the remote "IntAdCooldownInterval" says otherwise) and a
// shown count; its concrete form, TavixIntAdManager, runs the caller's close
// action at once and then asks the porting layer for the advert, so play
// never waits for it. TryShowInterstitial is the game manager's gate.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"

class IntAdManager : public eng::Component {
public:
    using Callback = eng::Delegate<void()>;
    using ManagerCallback = eng::Multicast<IntAdManager*>;

    static constexpr float DefaultCooldownInterval = 120;

    static inline ManagerCallback GlobalLoadCallback;
    static inline ManagerCallback GlobalLoadFailCallback;
    static inline ManagerCallback GlobalShowCallback;
    static inline ManagerCallback GlobalShowFailCallback;
    static inline ManagerCallback GlobalEndCallback;
    static inline ManagerCallback GlobalClickCallback;
    static inline eng::Multicast<IntAdManager*, const eng::Json&> GlobalRevenuePaidCallback;

    struct Values {
        float _cooldownInterval = DefaultCooldownInterval;
        void Read(eng::JsonReader& r) { r.Read("_cooldownInterval", _cooldownInterval); }
    };
    void ApplyValues(const Values& values);

    // Reads the shown count and the remote interval (used when 0 or more).
    virtual void Initialize();
    virtual void Load() {}
    // Stores the request; the base shows nothing.
    virtual bool Show(const std::string& placement, Callback showFailedCallback, Callback hiddenCallback);
    virtual bool IsReady() { return false; }
    virtual bool IsCooldown() const { return _cooldownTick > 0.001f; }

    // The cooldown starts again, unless a longer one is still running.
    void ResetCooldown();
    // Lengthens the running cooldown (from now when none runs); a rewarded
    // video's end adds its placement's extension here.
    void AddCooldown(float seconds);
    // The interval for the next cooldowns; the running one is left as it is.
    void SetCooldownInterval(float seconds);

    int AddWatchCounter(int n);
    int SetWatchCounter(int n);
    int ShowCount() const { return _showCount; }
    float CooldownInterval() const { return _cooldownInterval; }
    // Seconds of cooldown left; may end slightly below 0.
    float CooldownTick() const { return _cooldownTick; }
    const std::string& CurrentPlacement() const { return _currentPlacement; }

    // The game manager's TryShowInterstitial: refused while the shop's no-ads
    // time runs; with `isCheckCooldown`, also while the cooldown or the
    // missions' ad-free time runs. Otherwise the cooldown restarts and the
    // manager shows, with the close action as both its failure and its
    // hidden action. False without a manager.
    static bool TryShowInterstitial(IntAdManager* manager, const std::string& placement, bool isCheckCooldown,
                                    Callback closeCallback);

protected:
    void Update() override;
    void StoreRequest(const std::string& placement, Callback showFailedCallback, Callback hiddenCallback);

    const std::string _prefKeyShowCount = "IntAdManager_ShowCount";
    int _showCount = 0;
    float _cooldownInterval = DefaultCooldownInterval;
    float _cooldownTick = 0;
    Callback _showFailedCallback;
    Callback _hiddenCallback;

private:
    std::string _currentPlacement;
};
