#pragma once
// The porting layer's facade over its one host implementation. The boot
// routine waits on Init(); everything else reads identity and calls host
// operations through here. Identity reads before Init return empty values.
// Every callback kept here is bound to an owner and dropped with it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "platform_sdk/EndpointSettings.h"

namespace Brelith {

namespace Impl {
class AbstractImplementation;
}

class BR {
public:
    static constexpr const char* Tag = "[BR]";
    static constexpr const char* KeyUserId = "BR.UserId";
    static constexpr const char* Version = "1.0.0";

    enum class RuntimeHost : int32_t { Debugging = 0, Wx = 1, Stark = 2, Kwai = 3 };
    enum class RuntimeOS : int32_t { Unknown = 0, Android = 1, Ios = 2, Windows = 3, Mac = 4 };
    enum class RuntimeEnv : int32_t { Develop = 0, Trial = 1, Release = 2 };
    enum class UserSourceEnum : int32_t { Unknown = 0, Natural = 1, Advertisement = 2 };
    using ProjectGroup = Brelith::ProjectGroup;

    using Callback = eng::Delegate<void()>;
    using QueryCallback = eng::Delegate<void(const std::map<std::string, std::string>&)>;
    using TextCallback = eng::Delegate<void(const std::string&)>;

    // ---- starting and state ----

    // The start-up routine; a second call while one runs (or after) ends at once.
    static eng::Routine Init();
    static eng::Task<> InitAsync();
    // A host exists and reports itself initialised.
    static bool IsInitialized();
    // Runs the handler now when initialised, else once when Init finishes.
    static void OnInitialize(Callback handler);
    static void OnInitialize(eng::Owner owner, std::function<void()> handler) {
        OnInitialize(Callback(std::move(owner), std::move(handler)));
    }
    static eng::Task<> Login(bool forceLogin);
    static bool IsLoggedIn();
    static bool UseAdPurchaseLogic() { return false; }

    // ---- identity and counters (the host's values; defaults before Init) ----

    static RuntimeHost Host();
    static RuntimeOS OS();
    static RuntimeEnv Env();
    static DateTime FirstLoginDay();
    static std::string AppId();
    static std::string AppVersion();
    static std::string BaseLibraryVersion();
    static std::string OpenId();
    static std::string UnionId();
    static std::string SessionKey();
    static std::string TelnId();
    static std::string ClickId();
    static std::string Aid();
    static UserSourceEnum UserSource();
    static int DailyShareCount();
    static int LifeTimeShareCount();
    static bool IsFromSidebar();
    static bool IsFromDesktop();
    static bool IsFromFavorite();
    static bool IsOfficialAccountJustFollowed();
    static bool HasRemoteTelnId();
    static bool IsActivationReported();
    static bool IsConversionReported();
    static bool ShouldRemoveAds();
    static float LastRecordingDuration();
    // The host's show and hide handler lists (what OnShow/OnHide add to);
    // null before Init. Nothing raises them under the debugging host.
    static eng::Multicast<>* OnAppShow();
    static eng::Multicast<>* OnAppHide();
    static int64_t LoginDays();
    static void SetLoginDays(int64_t days);
    // The device-wide id made by the first Init.
    static const std::string& UserId();
    static void SetUserId(std::string id);

    // ---- identity notifications and setters ----

    static void OnGetOpenId(Callback handler);
    static void OnGetUnionId(Callback handler);
    static void OnGetTelnId(Callback handler);
    static void OnGetClickId(Callback handler);
    static void OnGetUserSource(Callback handler);
    static void OnGetAid(Callback handler);
    static void OnGetOS(Callback handler);
    static void OnGetSessionKey(Callback handler);
    static void OffGetSessionKey(const Callback& handler);
    static void SetOpenId(const std::string& value);
    static void SetUnionId(const std::string& value);
    static void SetSessionKey(const std::string& value);
    static void SetTelnId(const std::string& value);
    static void SetClickId(const std::string& value);
    static void SetAid(const std::string& value);
    static void SetUserSource(UserSourceEnum source);
    static void SetOS(RuntimeOS os);

    // ---- launch sources and visibility ----

    static void OnEnterFromShare(QueryCallback handler);
    static void OnEnterFromSidebar(Callback handler);
    static void OnEnterFromDesktop(Callback handler);
    static void OnEnterFromFavorite(Callback handler);
    static void OnOfficialAccountJustFollowed(Callback handler);
    static void OnShow(Callback handler);
    static void OffShow(const Callback& handler);
    static void OnHide(Callback handler);
    static void OffHide(const Callback& handler);

    // ---- host operations ----

    static void Share(const std::string& templateId, const std::string& title, const std::string& desc,
                      const std::string& imageUrl, const std::string& query, const std::string& label,
                      Callback onSuccess, Callback onFail);
    static void Share(const std::string& title, const std::string& imageUrl, const std::string& query,
                      const std::string& label, Callback onSuccess, Callback onFail);
    static void GetShareCount(Callback onSuccess, Callback onFail);
    static void StartRecording();
    static void StopRecording();
    static void ShareRecording(Callback onSuccess, Callback onFail);
    static void ShowGameClubButton(int left, int top, int width, int height);
    static void HideGameClubButton();
    static eng::Task<> SetLeaderboardScore(int score, const std::string& name);
    static void ShowLeaderboard(int texture, int x, int y, int width, int height);
    static void HideLeaderboard();
    static void FollowOfficialAccount(Callback onSuccess, Callback onFail);
    static eng::Task<bool> HasFollowedOfficialAccount();
    static void AddToDesktop(Callback onSuccess, Callback onFail);
    static eng::Task<bool> HasAddedToDesktop();
    static void AddToFavorite(Callback onSuccess, Callback onFail);
    static eng::Task<bool> HasAddedToFavorite();
    static void NavigateToSideBar();
    static eng::Task<bool> IsSideBarUsable();
    static void ShowToast(const std::string& message);
    static void ShowLoading(const std::string& title, bool mask);
    static void HideLoading();
    static void PullBack(float delay);
    static void VibrateShort();
    static void VibrateLong();
    static void ShowKeyboard(const std::string& defaultValue, int maxLength, const std::string& confirmType,
                             Callback onSuccess, Callback onFail);
    static void ShowKeyboard(Callback onSuccess, Callback onFail);
    static void HideKeyboard(Callback onSuccess, Callback onFail);
    static void OnKeyboardComplete(TextCallback handler);
    static eng::Task<bool> SubscribeMessage(const std::vector<std::string>& templateIds);
    static eng::Task<bool> IsMessageSubscribed(const std::vector<std::string>& templateIds);
    static void CheckSession(Callback onSuccess, Callback onFail);
    static void RequirePrivacyAuthorize(Callback onSuccess, Callback onFail);

    // ---- endpoint tables and utilities ----

    static const GroupTable& LogStoreUrls() { return EndpointSettings::Current().logStoreUrls; }
    static const GroupTable& AliStorageBuckets() { return EndpointSettings::Current().aliStorageBuckets; }
    static const GroupTable& CdnDomains() { return EndpointSettings::Current().cdnDomains; }
    static const GroupTable& AliCdnDomains() { return EndpointSettings::Current().aliCdnDomains; }
    static const GroupTable& VolcCdnDomains() { return EndpointSettings::Current().volcCdnDomains; }
    // Scheme and host of the storage service, without a trailing slash.
    static const std::string& StorageServiceBase() { return EndpointSettings::Current().storageServiceBase; }
    static const std::string& ShareCountUrl() { return EndpointSettings::Current().shareCountUrl; }

    // Unix seconds now.
    static int64_t GetTimestamp();
    // 1 when a is newer, -1 when b is, 0 when equal; parts compared from the
    // left as integers, a missing part counting as 0 ("1.2" equals "1.2.0"),
    // a pair that is not two integers skipped.
    static int CompareVersion(const std::string& a, const std::string& b);

    // The host, for the layer's own parts; null before Init.
    static Impl::AbstractImplementation* Implementation();

    // Forgets the host, the user id and every handler, as a new process
    // would start; tests use it between simulated starts.
    static void Reset();
    // Tests: `host` instead of the debugging host, taken as it is (not
    // started; its IsInitialized says whether the layer reads as started).
    static void UseHostForTests(std::unique_ptr<Impl::AbstractImplementation> host);

private:
    static eng::Routine RunInit();
};

// The base address of the game's remotely loaded assets (the publisher
// group's content network, a product folder, "Stark", "WebGL" and a build
// time stamp): a deployment setting. Nothing in code reads it.
struct AddressableParams {
    static const std::string& RemoteLoadPath() { return EndpointSettings::Current().remoteLoadPath; }
};

const char* ToString(BR::RuntimeOS os);
const char* ToString(BR::UserSourceEnum source);
const char* ToString(BR::RuntimeEnv env);
const char* ToString(BR::RuntimeHost host);

} // namespace Brelith
