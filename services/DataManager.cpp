/*
 * Decides when player records are uploaded: an armed countdown run by Update, pause and quit
 * events, and the host's hide notice all end in PersonalDataManager's SaveToCloud. The countdown,
 * pause and quit pass true, the hide notice false.
 */
#include "services/DataManager.h"

#include "engine/core/Time.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/RemoteConfig.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

bool DataManager::CanSaveToCloud() {
    const double now = eng::Time::time();
    // With an interval of 1200 and a last time of 0, a call at 1200 is refused and one at 1201
    // passes. Passing already restarts the interval, so ask only when an upload will follow.
    if (now - lastSaveTime <= saveInterval) return false;
    lastSaveTime = now;
    return true;
}

void DataManager::SaveToCloudDelay() {
    saveDelayTimer = saveDelay;
    beginSaveDelay = true;
}

void DataManager::SaveToCloud() { PersonalDataManager::Instance().SaveToCloud(false); }

void DataManager::Start() {
    if (IsDuplicate()) return;
    saveInterval = static_cast<float>(Brelith::RemoteConfig::Instance().GetCustomInt(SaveIntervalKey, 1200));
    Brelith::BR::OnInitialize(this, [this] { Brelith::BR::OnHide(Brelith::BR::Callback::Method(this, &DataManager::OnHostHide)); });
}

void DataManager::Update() {
    if (!beginSaveDelay) return;
    saveDelayTimer -= eng::Time::deltaTime();
    if (saveDelayTimer > 0) return;
    beginSaveDelay = false;
    PersonalDataManager::Instance().SaveToCloud(true);
}

void DataManager::OnApplicationPause(bool /*paused*/) { PersonalDataManager::Instance().SaveToCloud(true); }

void DataManager::OnApplicationQuit() { PersonalDataManager::Instance().SaveToCloud(true); }

void DataManager::OnHostHide() { SaveToCloud(); }
