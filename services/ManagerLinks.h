#pragma once
// How the sound and advert managers reach features that are built elsewhere:
// the game manager's own managers, the ad-free-time missions, the playing
// flag of the personal-data store, the shop's no-ads time and offer popups.
// Each link is named as its feature names itself. A feature installs its
// object here when it starts; until then, and once that object is gone, the
// link reads as absent and the managers go on without it: no game manager,
// no ad-free time, no no-ads time, no offers.
#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "services/PersonalDataManager.h"

class AudioManager;
class IntAdManager;
class BannerAdManager;
class RVAdManager;

// An interface implemented by an engine object, read as null once the
// object is gone.
template <class I>
class ManagerLink {
public:
    template <class T>
        requires(std::is_base_of_v<eng::Object, T> && std::is_base_of_v<I, T>)
    void Set(T* impl) {
        owner_ = eng::Ref<eng::Object>(static_cast<eng::Object*>(impl));
        impl_ = impl;
    }
    I* Get() const { return owner_.Get() ? impl_ : nullptr; }
    // Forgets `impl` when it is the one installed (a newer one stays).
    void Clear(const I* impl) {
        if (impl_ != impl) return;
        owner_ = {};
        impl_ = nullptr;
    }

private:
    eng::Ref<eng::Object> owner_;
    I* impl_ = nullptr;
};

class ManagerLinks {
public:
    // GameManager.Instance, as these managers see it: the managers held in
    // its template. Any of them may be missing.
    class GameManager {
    public:
        virtual ~GameManager() = default;
        virtual AudioManager* GetAudioManager() = 0;
        virtual IntAdManager* GetIntAdManager() = 0;
        virtual BannerAdManager* GetBannerAdManager() = 0;
        virtual RVAdManager* GetRVAdManager() = 0;
    };

    // RemoveIntAdManager.Instance: the ad-free-time missions.
    class RemoveIntAdManager {
    public:
        virtual ~RemoveIntAdManager() = default;
        // Counts one completed rewarded video for today's missions.
        virtual void OnRewardedAdSuccess() = 0;
        // Ad-free time is running.
        virtual bool IsCooldown() const = 0;
    };

    // The shop's temporary no-ads time (LiveOpsSystem.Get<NoAdsService>).
    class NoAdsService {
    public:
        virtual ~NoAdsService() = default;
        virtual bool IsInitialized() const = 0;
        virtual bool IsNoAdsActive() const = 0;
        virtual eng::Multicast<bool>& OnNoAdsStatusChanged() = 0;
        // Whole seconds left; zero when none.
        virtual TimeSpan GetNoAdsTimeLeft() const = 0;
    };

    // LiveOpsSystem.Get<OfferPopupService>.
    class OfferPopupService {
    public:
        virtual ~OfferPopupService() = default;
        // Shows the placement's offers and returns true, or runs the closing
        // action (when given) at once and returns false.
        virtual bool ShowOffers(const std::string& placement, eng::Delegate<void()> closingAction, bool force) = 0;
    };

    // Installers take an engine object implementing the interface, or
    // nullptr to uninstall.
    template <class T>
    static void SetGameManager(T* impl) { gameManager_.Set(impl); }
    template <class T>
    static void SetRemoveIntAdManager(T* impl) { removeIntAd_.Set(impl); }
    template <class T>
    static void SetNoAdsService(T* impl) { noAds_.Set(impl); }
    template <class T>
    static void SetOfferPopupService(T* impl) { offerPopups_.Set(impl); }
    static void SetGameManager(std::nullptr_t) { gameManager_ = {}; }
    static void SetRemoveIntAdManager(std::nullptr_t) { removeIntAd_ = {}; }
    static void SetNoAdsService(std::nullptr_t) { noAds_ = {}; }
    static void SetOfferPopupService(std::nullptr_t) { offerPopups_ = {}; }
    // TimeUtils.FormatTime, the shop's countdown text. Without it a count
    // shows as whole seconds followed by "s".
    static void SetFormatTime(std::function<std::string(int64_t seconds)> format) { formatTime_ = std::move(format); }

    // Null when absent or gone; valid for the current call only.
    static GameManager* GetGameManager() { return gameManager_.Get(); }
    static RemoveIntAdManager* GetRemoveIntAdManager() { return removeIntAd_.Get(); }
    static NoAdsService* GetNoAdsService() { return noAds_.Get(); }
    static OfferPopupService* GetOfferPopupService() { return offerPopups_.Get(); }
    static std::string FormatTime(int64_t seconds) {
        return formatTime_ ? formatTime_(seconds) : std::to_string(seconds) + "s";
    }

    // Forgets every link and the playing flag, as a new process would.
    static void Reset() {
        gameManager_ = {};
        removeIntAd_ = {};
        noAds_ = {};
        offerPopups_ = {};
        formatTime_ = nullptr;
        Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV = false;
    }

private:
    static inline ManagerLink<GameManager> gameManager_;
    static inline ManagerLink<RemoveIntAdManager> removeIntAd_;
    static inline ManagerLink<NoAdsService> noAds_;
    static inline ManagerLink<OfferPopupService> offerPopups_;
    static inline std::function<std::string(int64_t)> formatTime_;
};
