/*
 * Connects the button's parts to the town page; each reference is tested before use, so an
 * unassigned part is skipped.
 */
#include "town/TownStoryButton.h"

#include "engine/core/GameObject.h"
#include "features/story/StoryProgressBar.h"

void TownStoryButton::Awake() {
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { ButtonClickedCallback.Invoke(); });
}

void TownStoryButton::SetViewActive(bool value) { gameObject().SetActive(value); }

void TownStoryButton::SetProgressBar(int baseValue, int fromValue, int toValue) {
    if (StoryProgressBar* bar = _progressBar.Get()) bar->SetProgress(baseValue, fromValue, toValue);
}

void TownStoryButton::SetNotif(int count) {
    if (eng::GameObject* go = _notifGO.Get()) go->SetActive(count > 0);
    // The text is written for 0 too, although the dot is hidden then.
    if (eng::Text* t = _notifText.Get()) t->SetText(std::to_string(count));
}
