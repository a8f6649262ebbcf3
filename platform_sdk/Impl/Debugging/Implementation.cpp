/*
 * Fills the inherited identity and environment fields in a coroutine, Init, that pauses for the
 * remote configuration and again for a frame at its end. OpenId and SessionKey are kept in
 * eng::Prefs, so a first run makes them and later runs read them back; each is announced through
 * its event once its field is set. The host operations log, open the debug canvas, use the
 * engine's haptics or answer at once. Of the queries, HasAddedToDesktop alone depends on an
 * earlier call.
 */
#include "platform_sdk/Impl/Debugging/Implementation.h"

#include <cstdio>

#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/DebugCanvas.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/IAATracking.h"
#include "platform_sdk/IAP.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::Impl::Debugging {

namespace {
// Adds no space after the tag, so each caller's text brings its own, as in T(" Init").
std::string T(const char* rest) { return std::string(AbstractImplementation::Tag) + rest; }
const char* BoolText(bool b) { return b ? "True" : "False"; }
} // namespace

eng::Routine Implementation::Init() {
    DevLog::Log(T(" Init"));
    Host = BR::RuntimeHost::Debugging;
    SetupLoginDays();
    AppVersion = "debug";
    BaseLibraryVersion.clear();
    AppId = RemoteConfig::Instance().appId;
    DevLog::Log(T(" AppId=") + AppId + " AppVersion=" + AppVersion);
    Env = BR::RuntimeEnv::Develop;
    // There is no editor here, so a phone and a desktop both report Windows.
    SetOS(BR::RuntimeOS::Windows);
    IAA::Tracking::HandleTrackingParams();

    eng::Routine load = RemoteConfig::Load();
    // The steps below wait here, so analytics, adverts and payments start only after the load has
    // ended.
    co_await std::move(load);

    if (AppVersion.empty()) AppVersion = RemoteConfig::Instance().fallbackAppVersion;
    Analytics::Init();
    IAA::Init();
    IAP::Init();

    OpenId = eng::Prefs::GetString(KeyOpenId, "");
    // Empty means a first run: the new id is stored so that the next run finds it and the player
    // stays the same.
    if (OpenId.empty()) {
        OpenId = NewGuid();
        eng::Prefs::SetString(KeyOpenId, OpenId);
    }
    // Raised after OpenId is set, so a listener can read it. SessionKey is not set up until the
    // next step, so listeners that need it wait for onGetSessionKey.
    onGetOpenId.Invoke();
    SetupSessionKey();
    // The identity outlives a start that ends before the next save.
    eng::Prefs::Save();

    IAA::Tracking::Init();
    // Set after the services are started and a frame before the routine ends, so code that polls
    // the flag may go on before code that awaits Init.
    IsInitialized = true;
    DevLog::Log(T(" initialized for debugging."));
    co_await eng::NextFrame{};
}

// Tries the current entry, then the old one, then a new GUID. With "abc" only under KeySessionId,
// this run moves it to KeySessionKey and the next run finds it at the first read. Saving is left
// to Init, which does it right after this call.
void Implementation::SetupSessionKey() {
    std::string key = eng::Prefs::GetString(KeySessionKey, "");
    // HasKey lets an old entry that holds an empty text be deleted too; the key then comes from
    // NewGuid. When a current key exists, the old entry is left alone.
    if (key.empty() && eng::Prefs::HasKey(KeySessionId)) {
        // An older layer wrote the key here and never read it back.
        key = eng::Prefs::GetString(KeySessionId, "");
        eng::Prefs::DeleteKey(KeySessionId);
        if (!key.empty()) eng::Prefs::SetString(KeySessionKey, key);
    }
    if (key.empty()) {
        key = NewGuid();
        eng::Prefs::SetString(KeySessionKey, key);
    }
    SessionKey = key;
    onGetSessionKey.Invoke();
}

// Changes neither OpenId nor SessionKey; it only takes a frame, so callers still see a login that
// does not end at once.
eng::Routine Implementation::Login(bool /*forceLogin*/) { co_await eng::NextFrame{}; }

void Implementation::Share(const std::string& /*templateId*/, const std::string& /*title*/,
                           const std::string& /*desc*/, const std::string& /*imageUrl*/,
                           const std::string& /*query*/, Callback onSuccess, Callback onFail) {
    // The canvas takes over both callbacks and decides which one runs. With no canvas, neither
    // runs.
    if (DebugCanvas* canvas = DebugCanvas::Instance()) canvas->ShowShare(std::move(onSuccess), std::move(onFail));
}

void Implementation::StartRecording() { DevLog::Log(T(" StartRecording: doing nothing.")); }
void Implementation::StopRecording() { DevLog::Log(T(" StopRecording: doing nothing.")); }
void Implementation::ShareRecording(Callback, Callback) { DevLog::Log(T(" ShareRecording: doing nothing.")); }
void Implementation::ShowGameClubButton(int, int, int, int) { DevLog::Log(T(" ShowGameClubButton: doing nothing.")); }
void Implementation::HideGameClubButton() { DevLog::Log(T(" HideGameClubButton: doing nothing.")); }

// The score goes to the log and nowhere else; the task is already complete when the caller gets
// it.
eng::Task<> Implementation::SetLeaderboardScore(int score, const std::string& name) {
    DevLog::Log(T(" SetLeaderboardScore: ") + name + " " + std::to_string(score));
    return eng::Task<>::Completed();
}

void Implementation::ShowLeaderboard(int texture, int x, int y, int width, int height) {
    DevLog::Log(T(" ShowLeaderboard: texture : ") + std::to_string(texture) + " x : " + std::to_string(x) +
                " y : " + std::to_string(y) + " width : " + std::to_string(width) +
                " height : " + std::to_string(height));
}

void Implementation::HideLeaderboard() { DevLog::Log(T(" HideLeaderboard")); }

void Implementation::FollowOfficialAccount(Callback onSuccess, Callback /*onFail*/) {
    DevLog::Log(T(" FollowOfficialAccount: doing nothing"));
    // Runs before this method returns, so the caller's own state must be ready before the call.
    if (onSuccess) onSuccess.Run();
}

eng::Task<bool> Implementation::HasFollowedOfficialAccount() { return eng::Task<bool>::FromResult(true); }

void Implementation::AddToDesktop(Callback onSuccess, Callback /*onFail*/) {
    DevLog::Log(T(" AddToDesktop: doing nothing"));
    // Set before the callback, so a callback that asks HasAddedToDesktop already gets true. The
    // flag lives in this object and is not stored between runs.
    hasAddedToDesktop = true;
    if (onSuccess) onSuccess.Run();
}

eng::Task<bool> Implementation::HasAddedToDesktop() { return eng::Task<bool>::FromResult(hasAddedToDesktop); }

void Implementation::AddToFavorite(Callback, Callback) { DevLog::Log(T(" AddToFavorite: doing nothing.")); }

eng::Task<bool> Implementation::HasAddedToFavorite() { return eng::Task<bool>::FromResult(true); }

void Implementation::NavigateToSideBar() { DevLog::Log(T(" Navigate to sidebar.")); }

eng::Task<bool> Implementation::IsSideBarUsable() { return eng::Task<bool>::FromResult(true); }

void Implementation::ShowToast(const std::string& message) { DevLog::Log(T(" ShowToast: ") + message); }

void Implementation::ShowLoading(const std::string& title, bool mask) {
    DevLog::Log(T(" ShowLoading: ") + title + " " + BoolText(mask));
}

void Implementation::HideLoading() { DevLog::Log(T(" HideLoading")); }

void Implementation::PullBack(float delay) {
    char text[48];
    // Two decimals, so 1.5 is logged as 1.50. Even the largest float needs 39 digits, a point, two
    // decimals, a sign and the terminator, 44 characters in all, which fits the 48.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(delay));
    DevLog::Log(T(" PullBack ") + text + " doing noting.");
}

void Implementation::ShowKeyboard(const std::string&, int, const std::string&, Callback, Callback) {
    DevLog::Log(T(" ShowKeyboard."));
}
void Implementation::HideKeyboard(Callback, Callback) { DevLog::Log(T(" HideKeyboard.")); }
void Implementation::OnKeyboardComplete(TextCallback) { DevLog::Log(T(" OnKeyboardComplete.")); }
// Neither callback runs, so a caller must not make its next step depend on one here.
void Implementation::CheckSession(Callback, Callback) { DevLog::Log(T(" CheckSession.")); }
void Implementation::RequirePrivacyAuthorize(Callback, Callback) { DevLog::Log(T(" RequirePrivacyAuthorize.")); }

void Implementation::VibrateShort() { eng::Engine::Current().GetService<eng::Haptics>().VibrateShort(); }
void Implementation::VibrateLong() { eng::Engine::Current().GetService<eng::Haptics>().VibrateLong(); }

} // namespace Brelith::Impl::Debugging
