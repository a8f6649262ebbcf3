/*
 * Keeps the notice in step with the manager's OnChange from waking until destruction, not just
 * while enabled, and switches its own object off each time it is enabled.
 */
#include "features/ad_free/RemoveIntAdButton.h"

#include "features/ad_free/RemoveIntAdManager.h"

void RemoveIntAdButton::Awake() {
    if (RemoveIntAdManager* manager = RemoveIntAdManager::Instance())
        _changed = manager->OnChange.Add(this, [this] { UpdateNotification(); });
}

void RemoveIntAdButton::OnEnable() { gameObject().SetActive(false); }

void RemoveIntAdButton::OnDestroy() { _changed.Disconnect(); }

void RemoveIntAdButton::UpdateNotification() {
    RemoveIntAdManager* manager = RemoveIntAdManager::Instance();
    if (eng::GameObject* n = _notification.Get()) n->SetActive(manager && manager->HasReward());
}
