/*
 * Shows one mission and claims it on a press. Init ties the row to a mission index and draws the
 * parts that stay the same, UpdateUI redraws the state from the manager, and OnClick claims by
 * that index. Until Init has run the index is -1 and UpdateUI does nothing.
 */
#include "features/ad_free/RemoveIntAdMissionItem.h"

#include "features/FeatureViewKit.h"
#include "features/ad_free/RemoveIntAdManager.h"
#include "features/ad_free/RemoveIntAdTexts.h"

using namespace eng;

void RemoveIntAdMissionItem::Start() {
    if (Button* b = _claimButton.Get()) b->onClick.Add(this, [this] { OnClick(); });
}

void RemoveIntAdMissionItem::OnEnable() {
    if (RemoveIntAdManager* manager = RemoveIntAdManager::Instance())
        _changed = manager->OnChange.Add(this, [this] { UpdateUI(); });
    // Changes made while the row was disabled were not heard, so it catches up here.
    UpdateUI();
}

void RemoveIntAdMissionItem::OnDisable() { _changed.Disconnect(); }

void RemoveIntAdMissionItem::Init(const RemoveIntAdMissionConfig& config, int index) {
    _rewardIndex = index;
    // Picture and words exclude each other: with an empty MissionText the image is hidden and the
    // format is shown with the number of videos.
    const bool picture = !config.MissionText.empty();
    if (Image* image = _missionTextImage.Get()) {
        image->gameObject().SetActive(picture);
        // The picture's own size is the renderer's business: it keeps its
        // shape inside the place the row gives it.
        if (picture) {
            image->SetSprite(Sprite{config.MissionText, {}, {}, 100});
            image->SetPreserveAspect(true);
        }
    }
    if (Text* t = _missionText.Get()) {
        t->gameObject().SetActive(!picture);
        t->SetText(FeatureViewKit::Fill(_missionFormat, std::to_string(config.RvRequire)));
    }
    if (Text* t = _rewardText.Get()) t->SetText(RemoveIntAdTexts::RewardText(config.Reward));
    // A row enabled before Init drew nothing in OnEnable, as its index was still -1, so the state
    // is drawn here.
    UpdateUI();
}

void RemoveIntAdMissionItem::UpdateUI() {
    RemoveIntAdManager* manager = RemoveIntAdManager::Instance();
    // Without a manager or an index the row keeps its last look and state.
    if (!manager || _rewardIndex < 0) return;
    _state = manager->GetMissionState(_rewardIndex);
    const bool claimed = _state == MissionState::Claimed;
    if (Image* bg = _backgroundImage.Get()) bg->SetSprite(claimed ? _claimedSprite : _unClaimedSprite);
    if (Image* label = _labelImage.Get())
        label->SetSprite(_state == MissionState::Progressing ? _progressingTextSprite
                         : _state == MissionState::Completed ? _completedTextSprite
                                                             : _claimedTextSprite);
    if (Text* t = _labelText.Get())
        t->SetText(_state == MissionState::Progressing ? _progressingWord
                   : _state == MissionState::Completed ? _completedWord
                                                       : _claimedWord);
    if (GameObject* n = _notification.Get()) n->SetActive(_state == MissionState::Completed);
    // A claimed row's button stays interactable; OnClick is what ignores the press.
    if (Button* b = _claimButton.Get()) b->SetInteractable(_state != MissionState::Progressing);
}

void RemoveIntAdMissionItem::OnClick() {
    // _state dates from the last UpdateUI. ClaimReward checks the stored count and index again, so
    // a stale state cannot grant a reward twice.
    if (_state != MissionState::Completed) return;
    if (RemoveIntAdManager* manager = RemoveIntAdManager::Instance()) manager->ClaimReward(_rewardIndex);
    UpdateUI();
}
