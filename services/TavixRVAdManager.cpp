#include "services/TavixRVAdManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "platform_sdk/AbTestClient.h"
#include "platform_sdk/IAA.h"
#include "services/ManagerLinks.h"
#include "services/PersonalDataManager.h"

namespace {


// What one video's close handler does; a later request does not change it.
struct PendingVideo {
    eng::Ref<TavixRVAdManager> manager;
    std::string label;
    RVAdManager::Callback rewardCallback;
    RVAdManager::Callback hiddenCallback;
    bool closed = false;
};

void OnClose(PendingVideo& video, bool isSuccess) {
    // A layer that answers twice must not reward twice.
    if (video.closed) return;
    video.closed = true;
    // Another video may still be pending in the layer (a refused second
    // request ends here at once): the flag follows the layer.
    Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV = Brelith::IAA::IsShowingRewardedVideo();
    if (isSuccess) {
        Brelith::AbTestClient::Track("rv_show", {{"label", video.label}});
        eng::Guarded("[TavixRVAdManager] reward callback", [&] { video.rewardCallback.Run(); });
        if (ManagerLinks::RemoveIntAdManager* missions = ManagerLinks::GetRemoveIntAdManager())
            missions->OnRewardedAdSuccess();
    } else {
        eng::Guarded("[TavixRVAdManager] hidden callback", [&] { video.hiddenCallback.Run(); });
    }
    if (TavixRVAdManager* manager = video.manager.Get()) RVAdManager::GlobalEndCallback.Invoke(manager);
}

} // namespace

void TavixRVAdManager::Initialize() { RVAdManager::Initialize(); }

bool TavixRVAdManager::IsReady() { return Brelith::IAA::IsRewardedVideoAvailable(); }

std::string TavixRVAdManager::GetRvLabelByPlacement(const std::string& placement) {
    if (placement == "revive") return "局内复活";
    if (placement == "double_reward") return "双倍通关奖励";
    if (placement == "replay_story") return "重玩故事模式";
    if (placement == "pick_town_building") return "高级建筑";
    if (placement == "pick_town_person") return "高级居民";
    if (placement == "retry_daily_challenge") return "重玩每日挑战";
    if (placement == "play_prev_daily_challenge") return "视频游玩每日挑战";
    return placement;
}

bool TavixRVAdManager::Show(const std::string& placement, const std::vector<GameItem>& rewards,
                            Callback rewardCallback, Callback showFailedCallback, Callback hiddenCallback,
                            const AddiData& addiData) {
    auto video = std::make_shared<PendingVideo>();
    video->manager = this;
    video->label = GetRvLabelByPlacement(placement);
    video->rewardCallback = rewardCallback;
    video->hiddenCallback = hiddenCallback;
    StoreRequest(placement, rewards, std::move(rewardCallback), std::move(showFailedCallback),
                 std::move(hiddenCallback), addiData);
    Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV = true;
    GlobalRvCallShowback.Invoke(this);
    // Unbound: the end of a video must clear the process-wide playing flag
    // even when this manager is destroyed first; the callbacks it runs keep
    // their own owners.
    Brelith::IAA::ShowRewardedVideoAd(
        Brelith::IAA::CloseCallback(eng::Unbound, [video](bool isSuccess) { OnClose(*video, isSuccess); }),
        video->label, "");
    return true;
}

void TavixRVAdManager::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/) {
    AddWatchCounter(1);
    GlobalShowCallback.Invoke(this);
}

void TavixRVAdManager::OnRewardedAdRevenuePaidEvent(const std::string& /*adUnitId*/) {
    GlobalRevenuePaidCallback.Invoke(this);
}
