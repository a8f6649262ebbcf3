/*
 * Shows the day's videos, the mission rows and the ad-free time left while its object is on. Start
 * fills the rows; OnEnable starts the scale-in, the one-second timer and the OnChange
 * subscription, and OnDisable ends all three. The popup redraws its count, bar and timer itself,
 * while the rows follow the manager on their own.
 */
#include "features/ad_free/RemoveIntAdPopup.h"

#include "core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/ad_free/RemoveIntAdManager.h"
#include "features/ad_free/RemoveIntAdTexts.h"

using namespace eng;

void RemoveIntAdPopup::Awake() {
    // Read before OnEnable sets the scale to zero; taken later it could be zero or a value partway
    // through the tween, and the popup would come to rest at that size.
    if (RectTransform* r = root.Get()) restScale_ = r->localScale();
}

void RemoveIntAdPopup::Start() {
    BuildRows();
    if (Button* b = closeButton.Get()) b->onClick.Add(this, [this] { gameObject().SetActive(false); });
}

void RemoveIntAdPopup::BuildRows() {
    RemoveIntAdManager* manager = RemoveIntAdManager::Instance();
    if (!manager) return;
    const auto& configs = manager->MissionConfigs();
    // One row per mission: the rows the template lacks are made from its row.
    while (missionItems.size() < configs.size()) {
        // New rows go under missionItemsRoot, or under the popup itself when that is not set, and
        // are named from 1.
        GameObject* go = Instantiate(itemPrefab, missionItemsRoot ? &missionItemsRoot->gameObject() : &gameObject(),
                                     "Mission" + std::to_string(missionItems.size() + 1));
        RemoveIntAdMissionItem* item = go ? go->GetComponent<RemoveIntAdMissionItem>() : nullptr;
        // Without this break a template that yields no row would never lengthen missionItems, and
        // the loop would not end.
        if (!item) break;
        missionItems.emplace_back(item);
    }
    for (size_t i = 0; i < missionItems.size(); ++i)
        if (RemoveIntAdMissionItem* item = missionItems[i].Get()) {
            // Rows beyond the missions are hidden, not removed: with five rows and three missions,
            // rows 0 to 2 are filled and rows 3 and 4 are switched off.
            const bool used = i < configs.size();
            item->gameObject().SetActive(used);
            if (used) item->Init(configs[i], static_cast<int>(i));
        }
    rowsBuilt_ = true;
}

void RemoveIntAdPopup::OnEnable() {
    if (RectTransform* r = root.Get()) {
        showTween_.Kill();
        r->SetLocalScale({0, 0, 0});
        showTween_ = tween::Scale(r, restScale_, 0.2f);
    }
    Refresh();
    // Drawn at once, because Tick waits a second before its first update.
    UpdateTimer();
    tick_ = StartRoutine(Tick());
    // A claim or a video while it shows is seen at once.
    if (RemoveIntAdManager* manager = RemoveIntAdManager::Instance())
        changed_ = manager->OnChange.Add(this, [this] {
            Refresh();
            UpdateTimer();
        });
}

void RemoveIntAdPopup::OnDisable() {
    changed_.Disconnect();
    StopRoutine(tick_);
    // Shown again, it scales from nothing to its rest, not to where a cut-short show stopped.
    showTween_.Kill();
    if (RectTransform* r = root.Get()) r->SetLocalScale(restScale_);
}

void RemoveIntAdPopup::Refresh() {
    RemoveIntAdManager* manager = RemoveIntAdManager::Instance();
    const int count = manager ? manager->TodayRewardedAdCount() : 0;
    if (Text* t = adCount.Get()) t->SetText(RemoveIntAdTexts::CountText(count));
    if (Image* bar = progressBar.Get()) {
        // A fill still running towards the old count would compete with the new one for the bar.
        barTween_.Kill();
        barTween_ = tween::FillAmount(bar, RemoveIntAdTexts::BarFill(count), 0.5f);
    }
}

void RemoveIntAdPopup::UpdateTimer() {
    RemoveIntAdManager* manager = RemoveIntAdManager::Instance();
    const DateTime now = DateTime::Now();
    // Without a manager the end equals now, which TimerText shows as zero seconds.
    if (Text* t = timer.Get()) t->SetText(RemoveIntAdTexts::TimerText(manager ? manager->RemoveIntAdRemainingTime() : now, now));
}

Routine RemoveIntAdPopup::Tick() {
    // Has no end of its own; OnDisable stops it through tick_.
    while (true) {
        co_await WaitForSeconds(1.f);
        UpdateTimer();
    }
}
