/*
 * Sets up a town page from the shipped content and an invented saved state, then opens its balloon
 * and choice views on request. BuildScene fills one shared Demo record with the objects it
 * creates; Lot and the Open functions work from that record, so the scene must be built before a
 * view is opened. Register makes the scene known to the SceneManager, and Unregister clears the
 * text lookup and the record.
 */
#include "tests/town/TownDemoScene.h"

#include <memory>

#include "core/QORL10NManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "features/story/StoryProgressBar.h"
#include "sdk/localization/LocalizationPackage.h"
#include "town/AddPersonButton.h"
#include "town/BuildingChoiceView.h"
#include "town/Building.h"
#include "town/TownBackground.h"
#include "town/TownBalloon.h"
#include "town/TownBirthChoiceView.h"
#include "town/Town.h"
#include "town/TownContent.h"
#include "town/TownLot.h"
#include "town/TownPerson.h"
#include "town/TownPersonBar.h"
#include "town/TownPersonFactory.h"
#include "town/TownProgressView.h"
#include "town/TownStoryButton.h"
#include "ui_kit/DockEdgeButton.h"
#include "ui_kit/WorldToViewportTransformer.h"

using namespace eng;

namespace towndemo {
namespace {

Demo& State() {
    static Demo demo;
    return demo;
}

BuildingPersonReq Req(Gender gender, Occupation occupation) { return BuildingPersonReq({}, gender, occupation); }

} // namespace

Demo& Current() { return State(); }

// Gives null both before a town exists and for an id the town does not have.
TownLot* Lot(const std::string& buildingId) {
    Town* town = State().town;
    Building* building = town ? town->GetBuilding(buildingId) : nullptr;
    return building ? town->GetTownLot(building) : nullptr;
}

void BuildScene(Scene&) {
    Demo& d = State();
    // Starting from an empty record drops pointers into an earlier build and keeps d.bar from
    // growing with each rebuild.
    d = Demo{};
    Engine::Current().GetService<sdk::LocalizationPackage>().LoadFromAssets();
    auto* l10n = GameObject::Create("Languages")->AddComponent<QORL10NManager>();
    l10n->ApplyValues({{SystemLanguage::Chinese, SystemLanguage::English}});
    l10n->SetActiveLanguage(SystemLanguage::Chinese);
    // The lookup outlives this function, so it holds a Ref and asks it on each call instead of
    // keeping the raw l10n pointer.
    L10NString::SetManagerLookup([ref = Ref<QORL10NManager>(l10n)]() -> BaseL10NManager* { return ref.Get(); });

    const TownContent content = TownContent::Load();
    d.rig = TownViewTemplates::BuildCameraRig();
    auto* factory = GameObject::Create("TownPage")->AddComponent<TownPersonFactory>();
    factory->SetPortraitRepo(content.Portraits());
    factory->SetNameRepo(content.Names());
    // The constant seed gives the same five people on each build, provided the requests below keep
    // their order.
    factory->SetRandom(std::make_shared<Random>(20240611));
    d.page = TownViewTemplates::BuildTownPage(d.rig.camera, factory);

    GameObject* towns = GameObject::Create("Towns");
    d.town = content.TownTemplates()[0]->Instantiate(towns);
    TownData data(d.town->TownId());
    // The saved state has to be complete before ReloadFromData, which comes before Initialize as
    // it does in the content tests. Here house1 stands built with its default model and nobody
    // recorded in it.
    data.SetBuildingsData({BuildingData("house1", true, "default", {})});
    data.BirthCount = 4;
    d.town->ReloadFromData(data);
    d.town->Initialize();
    d.town->SetViewCamera(d.rig.camera);

    // As the page shows a town: steps on, house1 built, so the step-1 lots are open.
    const int32_t step = d.town->GetCurrentBuildStep();
    // A lot opens once the town has reached its building's step: at step 1, buildings of steps 0
    // and 1 are open and one of step 2 stays shut.
    for (TownLot* lot : d.town->Lots()) lot->SetLotEnabled(step >= lot->GetBuilding()->BuildStep());
    d.rig.background->SetBackgroundTexture(d.town->BackgroundTexture());
    d.rig.background->SetRayTexture(d.town->RayTexture());
    d.page.townNameText->SetText(d.town->TownName());
    d.page.progressView->UpdateView(*d.town);
    d.page.storyButton->SetProgressBar(0, 1, 5);
    d.page.storyButton->SetNotif(1);
    d.page.addPersonButton->SetCostText(3, false);
    d.page.closeButton->ImmediateShow();

    for (BuildingPersonReq req : {Req(Gender::Male, Occupation::None), Req(Gender::None, Occupation::Doctor),
                                  Req(Gender::Female, Occupation::None), Req(Gender::Male, Occupation::Police),
                                  Req(Gender::Female, Occupation::Nurse)}) {
        TownPersonData person = factory->CreateData(req);
        TownPerson* card = factory->CreatePerson(person);
        d.page.personBar->AddPerson(card);
        d.bar.push_back(card);
    }
    std::vector<TownPersonData> people;
    // The solvability test takes person data, not cards, so the bar's people are converted first.
    // This has to follow the loop that fills the bar.
    for (TownPerson* p : d.bar) people.push_back(p->ToData());
    for (TownLot* lot : d.town->GetBuildableTownLots())
        lot->SetNotifIconEnabled(lot->IsLotEnabled() && lot->GetBuilding()->IsPersonReqSolvable(people));

    d.page.lotBalloon->ImmediateHide();
    d.page.buildingBalloon->ImmediateHide();
}

void OpenLotBalloon(const std::string& buildingId) {
    Demo& d = State();
    TownLot* lot = Lot(buildingId);
    if (!lot) return;
    Building* building = lot->GetBuilding();
    // The balloon is placed in viewport coordinates, so the lot's reference point is converted
    // from its world position first.
    const Vec2 at = d.page.viewport->GetViewportPos(lot->DescRefTransform()->position());
    // Hiding the building balloon first leaves just one of the two balloons on show.
    d.page.buildingBalloon->ImmediateHide();
    d.page.lotBalloon->SetAsLotView(at.x, at.y, building->PersonReqs(), building->PersonsData(),
                                    building->IsPersonReqValid());
    d.page.lotBalloon->AnimateShow();
}

void OpenBirthChoice() {
    Demo& d = State();
    // Both requirement lists stop at the current build step, so later buildings do not influence
    // the people offered.
    std::vector<TownPersonData> choices = d.page.factory->CreateChoicesData(
        d.town->GetPersonReqs(d.town->GetCurrentBuildStep()), d.town->GetOccPersonReqs(d.town->GetCurrentBuildStep()));
    d.page.birthChoiceView->SetupView(choices);
    CoinRVPayOption pay;
    pay.SetIsCoinActive(true);
    pay.SetCoinCost(1200);
    // Only the first choice gets the coin price of 1200; the others stay as SetupView left them.
    d.page.birthChoiceView->Items()[0]->UpdatePayButtons(pay);
    d.page.birthChoiceView->AnimateShow(true, false, false);
}

void OpenBuildingChoice(const std::string& buildingId) {
    Demo& d = State();
    d.page.buildingChoiceView->SetupView(Lot(buildingId));
    d.page.buildingChoiceView->AnimateShow(true);
}

void Register() { SceneManager::RegisterScene(kScene, &BuildScene); }

void Unregister() {
    // Clearing the lookup releases the lambda and its Ref, so later text lookups no longer reach
    // this scene's language manager.
    L10NString::SetManagerLookup(nullptr);
    State() = Demo{};
}

} // namespace towndemo
