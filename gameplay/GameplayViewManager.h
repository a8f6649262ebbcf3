#pragma once
// The holder of every element of the gameplay heads-up display. It wires the
// shared button feedback once, before the gameplay manager adds its own
// handlers, so feedback always comes first; the gameplay manager, the add-ons
// and the failure modes reach the display only through it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayHudViews.h"
#include "ui_kit/BaseSpawnEffect.h"

class BoosterBuyPopup;
class CurrencyView;
class EnergyUsePrompt;
class FailResultView;
class FocusSlotView;
class HintButton;
class ReviveView;
class WinResultView;
class FullLoadingView;
class HorizontalSizeBarView;
class RectTranslateYView;
class SpawnExplodeSpawner;

class GameplayViewManager : public eng::Component {
public:
    eng::Ref<GameplayBackground> Background;
    eng::Ref<::FullLoadingView> FullLoadingView;
    eng::Ref<::IntroBarView> IntroBarView;
    eng::Ref<::IntroBarView> HardIntroBarView;
    eng::Ref<RectTranslateYView> TopGroupView;
    eng::Ref<GameplayTopBackground> TopBackground;
    eng::Ref<::RectTranslateYView> BotGroupView;
    eng::Ref<eng::Button> SettingButton;
    eng::Ref<GameplaySettingPopup> SettingPopup;
    eng::Ref<eng::Text> LevelText;
    eng::Ref<HorizontalSizeBarView> LevelBarView;
    std::string _levelBarFormat = " {0} / {1}";
    eng::Ref<CurrencyView> CoinView;
    eng::Ref<::CriminalBarView> CriminalBarView;
    eng::Ref<HorizontalImagesView> ChancesView;
    eng::Ref<eng::GameObject> HealthBarView;
    eng::Ref<InputToggleView> ToggleView;
    eng::Ref<eng::GameObject> TutorialToggleGO;
    eng::Ref<::HintButton> HintButton;
    eng::Ref<::BoosterBuyPopup> BoosterBuyPopup;
    eng::Ref<SpawnExplodeSpawner> BoosterBuyExploder;
    eng::Ref<eng::Transform> EffectParentTransform;
    eng::Prefab CorrectSpawnPrefab;
    eng::Prefab HintSpawnPrefab;
    eng::Prefab WrongSpawnPrefab;
    eng::Ref<::SpawnExplodeSpawner> CardCoinExploder;
    eng::Ref<::SpawnExplodeSpawner> ResultCoinExploder;
    eng::Ref<::SpawnExplodeSpawner> ResultHammerExploder;
    eng::Ref<::FocusSlotView> FocusSlotView;
    eng::Ref<::WinResultView> WinResultView;
    eng::Ref<::ReviveView> ReviveView;
    eng::Ref<::FailResultView> FailResultView;
    eng::Ref<::EnergyUsePrompt> EnergyUsePrompt;
    std::vector<eng::Ref<eng::GameObject>> _criminalObjectiveGOs;
    eng::Ref<eng::GameObject> tutorialFoucus;
    eng::Ref<eng::GameObject> tutorialFoucusLv2;
    eng::Ref<eng::GameObject> tutorialBlocker;
    eng::Ref<eng::Text> tutorialBlockerText;
    eng::Ref<eng::GameObject> tutorialTip;
    // A short line over the screen (a level that cannot be played).
    eng::Ref<eng::Text> NoticeText;

    // One-time wiring; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Leaves the label alone in the countdown groups (D, E, F).
    void UpdateLevelBarText(int fromValue, int toValue);
    void SetCriminalObjectiveGOs(bool value);
    void ToggleSound();
    void ToggleHaptic();
    // Shows the notice line for two seconds.
    void ShowNotice(const std::string& text);

    // " {0} / {1}" filled in.
    static std::string FormatLevelBar(const std::string& format, int fromValue, int toValue);

private:
    static void Feedback();
    bool _isInitialized = false;
};
