/*
 * Holds the state shared by the host implementations and fixes how they publish it. A concrete
 * host supplies the pure virtual operations and reports what it learns through the Set methods,
 * which store a value and then run the matching handler list. An empty string or Unknown stands
 * for a value not yet known, and the registration methods test for that to choose between calling
 * a handler now and queuing it. The entry flags work differently: their handlers stay registered
 * even after an immediate call. The small JSON records at the top carry the share-count request
 * and its replies.
 */
#pragma once
// Base of the host implementations: the player's and the launch's identity,
// the handler lists registered through BR, the login-day count, and what is
// the same on every host (handler bookkeeping, the local login, share
// counting through the storage service, message subscriptions).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "platform_sdk/BR.h"

namespace Brelith::Impl {

// Replies of the porting firm's services: errCode 0 is success.
struct ApiResponse {
    // Zero is both the default and the success code, and this record does not note whether the
    // reply carried the field.
    int errCode = 0;
    std::string errMsg;
    void Read(eng::JsonReader& r) {
        r.Read("errCode", errCode);
        r.Read("errMsg", errMsg);
    }
    eng::Json Write() const { return {{"errCode", errCode}, {"errMsg", errMsg}}; }
};
// Repeats the fields instead of deriving from ApiResponse. T must be default-constructible and
// have Read and, for log output, Write.
template <class T>
struct ApiResponseOf {
    int errCode = 0;
    std::string errMsg;
    T data{};
    bool hasData = false;
    void Read(eng::JsonReader& r) {
        r.Read("errCode", errCode);
        r.Read("errMsg", errMsg);
        hasData = r.Read("data", data);
    }
    eng::Json Write() const {
        eng::Json j = {{"errCode", errCode}, {"errMsg", errMsg}};
        // Missing data is written as null, so a log line tells a reply without counts from one
        // whose daily and lifeTime are both 0.
        j["data"] = hasData ? data.Write() : eng::Json(nullptr);
        return j;
    }
};
// Here openId is the player who came in through the share and from is the one who made it;
// swapping them would credit the wrong player.
struct ShareCountPayload {
    std::string appId;
    std::string openId;
    std::string from;
    eng::Json Write() const { return {{"appId", appId}, {"openId", openId}, {"from", from}}; }
};
struct ShareCountResponse {
    int daily = 0;
    int lifeTime = 0;
    void Read(eng::JsonReader& r) {
        r.Read("daily", daily);
        r.Read("lifeTime", lifeTime);
    }
    eng::Json Write() const { return {{"daily", daily}, {"lifeTime", lifeTime}}; }
};
// Just the sharer's open id is taken from the share query. ReportEnterFromShare treats an empty
// one as a bad query and sends nothing.
struct ShareQuery {
    std::string from;
    void Read(eng::JsonReader& r) { r.Read("from", from); }
};

class AbstractImplementation : public eng::Object {
public:
    using Callback = BR::Callback;
    using QueryCallback = BR::QueryCallback;
    using TextCallback = BR::TextCallback;
    using Query = std::map<std::string, std::string>;

    static constexpr const char* Tag = "[BR]";
    static constexpr const char* KeyOpenId = "BR.OpenId";
    static constexpr const char* KeySessionKey = "BR.SessionKey";
    static constexpr const char* KeySubscribed = "BR.Subscribed";
    static constexpr const char* KeyUnionId = "BR.UnionId";
    // The spelling is part of the stored key. Changing it would hide the saved day from
    // SetupLoginDays and restart the login-day count.
    static constexpr const char* KeyFistLoginDay = "BR.FistLoginDay";
    // Held the first login as Unix seconds. SetupLoginDays reads it when the newer key is empty,
    // then deletes it, so the conversion happens once.
    static constexpr const char* OldKeyFistLoginDay = "Analytics.FistLoginDay";
    static constexpr const char* KeyRankPrefix = "BR.Rank";
    static constexpr const char* KeyRankUpdateAtPrefix = "BR.Rank.UpdatedAt";
    // This flag and the next are stored as integers, and exactly 1 counts as reported; a missing
    // entry reads as 0.
    static constexpr const char* KeyIsActivationReported = "BR.IsActiveReported";
    static constexpr const char* KeyIsConversionReported = "BR.IsConversionReported";
    static constexpr const char* ShareQueryKey = "share";
    // The share-count endpoint (an endpoint setting).
    static std::string ShareCountUrl() { return BR::ShareCountUrl(); }

    ~AbstractImplementation() override = default;

    // Unknown doubles as "not set yet": OnGetOS queues handlers while it holds.
    BR::RuntimeOS OS = BR::RuntimeOS::Unknown;
    BR::RuntimeEnv Env = BR::RuntimeEnv::Develop;
    BR::RuntimeHost Host = BR::RuntimeHost::Debugging;
    DateTime FirstLoginDay;
    std::string AppVersion;
    std::string BaseLibraryVersion;
    std::string AppId;
    // Change this and the ids below through their setters. A direct assignment makes the value
    // known to later registrations but leaves handlers already queued without a call.
    std::string OpenId;
    std::string UnionId;
    std::string SessionKey;
    std::string TelnId;
    std::string ClickId;
    std::string Aid;
    bool IsInitialized = false;
    // Whole days since FirstLoginDay, so 0 on the first day and 1 on the next; not a count of days
    // actually played.
    int64_t LoginDays = 0;
    BR::UserSourceEnum UserSource = BR::UserSourceEnum::Unknown;
    // Both counts stay at 0 until GetShareCount succeeds, and hold the last successful reply after
    // that.
    int DailyShareCount = 0;
    int LifeTimeShareCount = 0;
    // This and the next field mirror stored flags and are refreshed by LoginLocally, which may
    // return before it reaches the second.
    bool isActivationReported = false;
    bool isConversionReported = false;
    bool shouldRemoveAds = false;
    std::vector<std::string> subscribedMessages;
    // Fill FromShareQuery before setting this: OnEnterFromShare passes the query to a new handler
    // as soon as the flag is true.
    bool IsFromShare = false;
    Query FromShareQuery;
    bool IsFromSidebar = false;
    bool IsFromDesktop = false;
    bool IsFromFavorite = false;
    bool IsOfficialAccountJustFollowed = false;
    bool HasRemoteTelnId = false;
    float LastRecordingDuration = 0;

    // Says that an open id is present, whether it came from the stored preferences or from the
    // host; the session key may still be empty.
    bool IsLoggedIn() const { return !OpenId.empty(); }

    // ---- handler bookkeeping ----
    void OnGetOpenId(Callback handler) { WhenSet(!OpenId.empty(), onGetOpenId, std::move(handler)); }
    void OnGetUnionId(Callback handler) { WhenSet(!UnionId.empty(), onGetUnionId, std::move(handler)); }
    void OnGetTelnId(Callback handler) { WhenSet(!TelnId.empty(), onGetTelnId, std::move(handler)); }
    void OnGetClickId(Callback handler) { WhenSet(!ClickId.empty(), onGetClickId, std::move(handler)); }
    void OnGetAid(Callback handler) { WhenSet(!Aid.empty(), onGetAid, std::move(handler)); }
    // A source set back to Unknown still runs the list, but handlers registered afterwards are
    // queued again.
    void OnGetUserSource(Callback handler) {
        WhenSet(UserSource != BR::UserSourceEnum::Unknown, onGetUserSource, std::move(handler));
    }
    void OnGetOS(Callback handler) { WhenSet(OS != BR::RuntimeOS::Unknown, onGetOS, std::move(handler)); }
    // Unlike its neighbours this does not replay: a handler added after the key was set waits for
    // the next SetSessionKey. It stays listed until OffGetSessionKey removes it.
    void OnGetSessionKey(Callback handler) { onGetSessionKey += std::move(handler); }
    void OffGetSessionKey(const Callback& handler) { onGetSessionKey -= handler; }

    void SetOpenId(const std::string& value);
    void SetUnionId(const std::string& value);
    void SetSessionKey(const std::string& value);
    void SetTelnId(const std::string& value);
    void SetClickId(const std::string& value);
    void SetAid(const std::string& value);
    void SetUserSource(BR::UserSourceEnum source);
    void SetOS(BR::RuntimeOS os);

    void OnEnterFromShare(QueryCallback handler);
    // The flag is read at registration. Setting it later calls nobody by itself; the list has to
    // be invoked for handlers already registered. The same holds for the other entry events below.
    void OnEnterFromSidebar(Callback handler) { AddAndRunIf(IsFromSidebar, onEnterFromSidebar, std::move(handler)); }
    void OnEnterFromDesktop(Callback handler) { AddAndRunIf(IsFromDesktop, onEnterFromDesktop, std::move(handler)); }
    void OnEnterFromFavorite(Callback handler) {
        AddAndRunIf(IsFromFavorite, onEnterFromFavorite, std::move(handler));
    }
    void OnOfficialAccountJustFollowed(Callback handler) {
        AddAndRunIf(IsOfficialAccountJustFollowed, onOfficialAccountJustFollowed, std::move(handler));
    }
    // Works like the value handlers: once IsInitialized is true the handler runs at once and is
    // not kept. Handlers queued earlier need onInitialize to be invoked.
    void OnInitialize(Callback handler);

    void SetupLoginDays();

    // ---- virtual operations, in the host contract's order ----
    virtual void OnShow(Callback handler) { onShow += std::move(handler); }
    virtual void OffShow(const Callback& handler) { onShow -= handler; }
    virtual void OnHide(Callback handler) { onHide += std::move(handler); }
    virtual void OffHide(const Callback& handler) { onHide -= handler; }
    virtual eng::Routine Init() = 0;
    virtual eng::Routine Login(bool forceLogin) = 0;
    // Returns true when the stored open id was used and the setters have already run their
    // handlers. On false the caller still has to log in.
    virtual bool LoginLocally(bool forceLoginOnce);
    virtual void Share(const std::string& templateId, const std::string& title, const std::string& desc,
                       const std::string& imageUrl, const std::string& query, Callback onSuccess,
                       Callback onFail) = 0;
    // An override written as a coroutine relies on the by-value parameter, since a reference could
    // dangle once the caller's string is gone.
    virtual eng::Task<> ReportEnterFromShare(std::string shareQuery);
    // Exactly one of the two callbacks is run per finished request, and either may be left empty.
    virtual eng::Task<> GetShareCount(Callback onSuccess, Callback onFail);
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void ShareRecording(Callback onSuccess, Callback onFail) = 0;
    virtual void ShowGameClubButton(int left, int top, int width, int height) = 0;
    virtual void HideGameClubButton() = 0;
    virtual eng::Task<> SetLeaderboardScore(int score, const std::string& name) = 0;
    virtual void ShowLeaderboard(int texture, int x, int y, int width, int height) = 0;
    virtual void HideLeaderboard() = 0;
    virtual void FollowOfficialAccount(Callback onSuccess, Callback onFail) = 0;
    virtual eng::Task<bool> HasFollowedOfficialAccount() = 0;
    virtual void AddToDesktop(Callback onSuccess, Callback onFail) = 0;
    virtual eng::Task<bool> HasAddedToDesktop() = 0;
    virtual void AddToFavorite(Callback onSuccess, Callback onFail) = 0;
    virtual eng::Task<bool> HasAddedToFavorite() = 0;
    virtual void NavigateToSideBar() = 0;
    virtual eng::Task<bool> IsSideBarUsable() = 0;
    virtual void ShowToast(const std::string& message) = 0;
    virtual void ShowLoading(const std::string& title, bool mask) = 0;
    virtual void HideLoading() = 0;
    virtual void PullBack(float delay) = 0;
    virtual void VibrateShort() = 0;
    virtual void VibrateLong() = 0;
    virtual void ShowKeyboard(const std::string& defaultValue, int maxLength, const std::string& confirmType,
                              Callback onSuccess, Callback onFail) = 0;
    virtual void HideKeyboard(Callback onSuccess, Callback onFail) = 0;
    virtual void OnKeyboardComplete(TextCallback handler) = 0;
    virtual void CheckSession(Callback onSuccess, Callback onFail) = 0;
    virtual void RequirePrivacyAuthorize(Callback onSuccess, Callback onFail) = 0;
    // This default accepts every request at once and remembers the ids for IsMessageSubscribed. A
    // host with a real prompt has to override both, or the two answers will not agree.
    virtual eng::Task<bool> SubscribeMessage(const std::vector<std::string>& templateIds);
    virtual eng::Task<bool> IsMessageSubscribed(const std::vector<std::string>& templateIds);
    // The default decision is to keep ads, and it also clears an earlier true.
    virtual void DetermineShouldRemoveAds() { shouldRemoveAds = false; }

    eng::Multicast<> onShow, onHide, onInitialize, onGetOpenId, onGetUnionId, onGetSessionKey, onGetTelnId,
        onGetClickId, onGetUserSource, onGetAid, onGetOS;
    // Handlers receive the query by reference, so one that needs it after returning must copy it.
    eng::Multicast<const Query&> onEnterFromShare;
    eng::Multicast<> onEnterFromSidebar, onEnterFromDesktop, onEnterFromFavorite, onOfficialAccountJustFollowed;

protected:
    AbstractImplementation() = default;

private:
    // Static, with flag and list passed in, so one rule serves every value. The flag is a snapshot
    // taken by the caller at registration.
    static void WhenSet(bool known, eng::Multicast<>& list, Callback handler);
    static void AddAndRunIf(bool flag, eng::Multicast<>& list, Callback handler);
};

} // namespace Brelith::Impl
