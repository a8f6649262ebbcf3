#pragma once
// The town page of the main menu and the one controller of every town in the
// menu scene. Towns stand side by side, 60 apart, and are made from their
// templates when first needed (the latest at start, the neighbours within
// three places when the page opens or the player navigates). One town is in
// focus; the page refreshes its views for it, routes the camera's and the
// views' taps, and carries out the actions: births for hammers or a video,
// people dragged into the requirement slots, builds for stars, and the
// completion show. Every change of people or buildings is saved at once.
//
// A placeholder town is decoration: it is never saved, so it takes no taps
// and no drops. The views come from TownViewTemplates; the page only wires
// what they report.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/IAnalyticsExtraDataProvider.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "town/TownConfig.h"
#include "town/TownPersonData.h"
#include "town/TownViewTemplates.h"
#include "ui_kit/IMainMenuContent.h"
#if CASETOWN_DEBUG_TOOLS
#include "services/debug/DebugTools.h"
#endif

class Building;
class BuildingChoiceItem;
class BuildingModel;
class BuildingPersonReq;
class GameTownManager;
class Town;
class TownBirthChoiceItem;
class TownLot;
class TownPersonBarTab;
class TownPersonSlot;
class TownPersonalData;
class TownTemplate;

class TownManager : public eng::Component,
#if CASETOWN_DEBUG_TOOLS
                    public DebugTools::TownTarget,
#endif
                    public IMainMenuContent,
                    public IAnalyticsExtraDataProvider {
public:
    static constexpr float DefaultTownDistance = 60;
    static constexpr int NeighborRange = 3;
    static constexpr float NavigateDuration = 0.35f;
    static constexpr const char* BirthVideoLabel = "城镇建造-居民";
    static constexpr const char* PickPersonPlacement = "pick_town_person";
    static constexpr const char* PickBuildingPlacement = "pick_town_building";
    static constexpr const char* BuildEventName = "建筑建造";

    // ---- scene values ----
    eng::Ref<eng::GameObject> _menuGO;
    std::vector<eng::Ref<eng::GameObject>> _menuExtraGOs;
    std::vector<eng::Ref<eng::GameObject>> _menuDisabledGOs;
    float _townDistance = DefaultTownDistance;
    // Switches the menu to a page; set by the scene.
    std::function<void(MainMenuContentType)> SwitchContent;
    // Starts the story level the story-unlocked popup offers; set by the menu.
    std::function<void()> RequestPlayCallback;
    // The story-unlocked popup shows (story id). The popup's own view is the
    // menu's; the page says when and which.
    eng::Multicast<const std::string&> StoryUnlockedShowCallback;

    // The rig and the page's views, as TownViewTemplates builds them.
    void SetViews(const TownViewTemplates::CameraRig& rig, const TownViewTemplates::TownPage& page);
    // Town templates and the authored descriptions, index for index (a null
    // template stands for one that failed to load); towns go under `parent`.
    void SetTownSources(std::vector<std::shared_ptr<const TownTemplate>> templates, std::vector<TownConfig> configs,
                        eng::Transform* parent);

    // ---- IMainMenuContent ----
    MainMenuContentType ContentType() const override { return MainMenuContentType::Town; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;

    // Once, by the menu, after the views and sources are set.
    void Initialize();

    // ---- read by the home page, the tutorial and tests ----
    Town* LatestTown() const;
    Town* FocusTown() const { return _focusTown.Get(); }
    TownLot* FocusLot() const { return _focusLot.Get(); }
    std::vector<TownPerson*> Persons() const;
    Town* TownAt(int index) const;
    int TownCount() const { return static_cast<int>(_towns.size()); }
    bool IsLatestTownHasNotif();
    bool CanAddPerson();
    bool AnyBuildableLotOnLatestTown();
    // The cached birth choices (none until the choice view opened).
    const std::optional<std::vector<TownPersonData>>& BirthChoices() const { return _birthChoices; }
    // The story the story-unlocked popup holds ("" for none).
    const std::string& UnlockedStoryId() const { return _unlockedStoryId; }

    // ---- the controller ----
    int GetLatestTownIndex() const;
    int32_t CalculateTotalTownRating() const;
    // The town made at that index, or null when it exists already, the index
    // is out of range or its template did not load (the error is logged).
    Town* CreateTown(int index);
    void FocusToTown(Town* town);
    eng::Sequence AnimateFocusTown(Town* town, float duration);
    void UpdateTownLotNotif(Town* town);
    void UpdateTownView(Town* town);
    Town* GetPrevTown(const Town* town) const;
    Town* GetNextTown(const Town* town) const;
    bool IsTownUnlocked(const Town* town) const;
    void RefreshAddPersonButton();
    Town* GetTown(const std::string& townId) const;
    int GetTownIndex(const Town* town) const;
    void NavigatePrevTown();
    void NavigateNextTown();
    void NavigateToTown(Town* town);
    void HideAllBalloons();
    void PrepareNeighborTowns(Town* town);
    int GetAllBuiltCount() const;
    void SaveTown();
    bool TryGoToTown();
    void TryCloseTownMenu();
    void TryShowStory();
    void ShowShopPopup();
    void RefreshTownStoryButton();
    void PlayUnlockedStoryLevel();
    void FilterPersons(TownPersonBarTab* tab, bool isActive);
    void UnlockAllTowns()
#if CASETOWN_DEBUG_TOOLS
        override
#endif
        ;

    // ---- taps ----
    void OnCameraSelectNothing();
    void OnCameraSelectTown(Town* town);
    void OnCameraSelectTownLot(TownLot* lot);
    void OnCameraManagerSelectBuilding(Building* building);

    // ---- births ----
    void OnAddPersonButtonClicked();
    bool IsTownBirthReqFulfilled(const Town* town) const;
    void ShowBirthChoiceView();
    static std::vector<BuildingPersonReq> GetUnfulfilledReqs(const std::vector<BuildingPersonReq>& reqs,
                                                             const std::vector<TownPersonData>& persons);
    std::vector<TownPersonData> GetBirthChoices(const std::vector<BuildingPersonReq>& reqs);
    void OnBirthChoicePicked(TownBirthChoiceItem* item, GameItemType costType);
    void DoPickBirthChoice(TownBirthChoiceItem* item, GameItem pickCost);
    TownPerson* GiveBirth(Town* town, const TownPersonData& person, GameItem pickCost);
    void HandleReshuffleBirthChoice();

    // ---- placement ----
    void OnTownPersonDraggerIdle();
    bool OnTownPersonDraggerSelectPerson(TownPerson* person) const;
    void OnTownPersonDraggerStartDrag(TownPerson* person, eng::Vec2 canvasPos);
    void OnTownPersonDraggerDrag(eng::Vec2 canvasPos);
    void OnTownPersonDraggerEnterSlot(TownPersonSlot* slot);
    void OnTownPersonDraggerExitSlot(TownPersonSlot* slot);
    void OnTownPersonDraggerEndDrag(TownPerson* person, TownPersonSlot* slot);
    void RemovePerson(TownPerson* person);
    void OnLotBalloonClearSlotClicked(int slotIndex);

    // ---- building ----
    void OnLotBalloonAction();
    void ShowBuildingChoiceView(TownLot* lot);
    void OnBuildingChoicePicked(BuildingChoiceItem* item, GameItemType costType);
    void InitiateBuildingOnLot(TownLot* lot, BuildingModel* model, GameItem buildCost);
    void BuildBuildingOnLot(TownLot* lot, const std::string& modelName);
    eng::Sequence AnimateBuildReward(TownLot* lot, int32_t stars);
    eng::Sequence AnimateTownComplete(Town* town);
    void ContinueCompleteView();

    // ---- IAnalyticsExtraDataProvider ----
    void FillAddiMissionData(AddiData& addiData, AddiData& extraData) override;
    void FillAddiEconomyData(AddiData& addiData) override;
    AddiData MissionData();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Views {
        eng::Ref<TownCameraManager> camera;
        eng::Ref<eng::Transform> cameraParent;
        eng::Ref<TownBackground> background;
        eng::Ref<TownBackground> spareBackground;
        eng::Ref<eng::Camera> townCamera;
        eng::Ref<TownPersonFactory> factory;
        eng::Ref<WorldToViewportTransformer> viewport;
        eng::Ref<TownPersonDragger> dragger;
        eng::Ref<DockEdgeButton> closeButton;
        eng::Ref<eng::Button> prevTownButton;
        eng::Ref<eng::Button> nextTownButton;
        eng::Ref<eng::Text> townNameText;
        eng::Ref<TownProgressView> progressView;
        eng::Ref<eng::GameObject> lockedMarker;
        eng::Ref<eng::GameObject> completedLabel;
        eng::Ref<TownStoryButton> storyButton;
        eng::Ref<AddPersonButton> addPersonButton;
        eng::Ref<TownPersonBar> personBar;
        eng::Ref<TownBalloon> lotBalloon;
        eng::Ref<TownBalloon> buildingBalloon;
        eng::Ref<TownBirthChoiceView> birthChoiceView;
        eng::Ref<BuildingChoiceView> buildingChoiceView;
        eng::Ref<TownCompleteView> completeView;
        std::vector<eng::Ref<eng::CanvasGroup>> completionHideGroups;
        eng::Ref<TownPerson> dragPerson;
        eng::Ref<TownPersonReturner> returner;
        eng::Ref<TownBirthAnimator> birthAnimator;
    };

    TownPersonalData& Record() const;
    GameTownManager* TownSettings() const;
    int32_t Hammers() const;
    int32_t Coins() const;
    void SpendItem(GameItemType type, int32_t amount);
    void Feedback() const;
    void HapticLight() const;
    void HapticMedium() const;
    void Play(int32_t clip) const;
    int32_t BuildStepOf(const Town* town) const;
    std::vector<TownPersonData> BarData() const;
    TownPerson* AddBarPerson(const TownPersonData& data);
    // Whether a tap or drop may change the town: created, in the list and saved.
    bool IsPlayableTown(const Town* town) const;
    void ShowStoryUnlockedPopup();
    void OnBirthVideoFinished();

    Views _v;
    std::vector<std::shared_ptr<const TownTemplate>> _townTemplates;
    std::vector<TownConfig> _townConfigs;
    eng::Ref<eng::Transform> _townParent;
    std::vector<eng::Ref<Town>> _towns;
    std::vector<bool> _creating;
    // Said once per index.
    std::vector<bool> _loadFailed;
    std::vector<eng::Ref<TownPerson>> _persons;
    eng::Ref<Town> _focusTown;
    eng::Sequence _focusTween;
    eng::Ref<TownLot> _focusLot;
    eng::Ref<Building> _focusBuilding;
    eng::Ref<Town> _rememberedTown;
    std::optional<std::vector<TownPersonData>> _birthChoices;
    std::string _unlockedStoryId;
    eng::Sequence _buildSequence;
    eng::Sequence _completeSequence;
    bool _initialized = false;
};
