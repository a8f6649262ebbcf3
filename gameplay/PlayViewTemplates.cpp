/*
 * Builds the focus view and the tutorial's frames and tip, and stores pointers to them in the view
 * or manager that shows them later. The focus view stays active but starts invisible with its
 * input off, while the tutorial parts start inactive. Code that shows them must undo the same
 * state that hides them here.
 */
#include "gameplay/PlayViewTemplates.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/FocusSlotView.h"
#include "gameplay/GameplayViewManager.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/WorldToViewportTransformer.h"

using namespace eng;
namespace KT = KitTemplates;

namespace PlayViewTemplates {

namespace {

CanvasGroup* Group(GameObject* go) { return go->GetOrAddComponent<CanvasGroup>(); }

// A gold outline round a rectangle of `size` at `pos` in `parent`.
GameObject* Frame(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* frame = KT::Element(name, parent, pos, size);
    const float w = 10;
    // The bars are set in by half their width, so their outer edges meet `size`: for {200, 100}
    // the top bar is centred at y = 45 and covers 40 to 50.
    const std::pair<Vec2, Vec2> bars[] = {{{0, size.y / 2 - w / 2}, {size.x, w}},
                                          {{0, -size.y / 2 + w / 2}, {size.x, w}},
                                          {{-size.x / 2 + w / 2, 0}, {w, size.y}},
                                          {{size.x / 2 - w / 2, 0}, {w, size.y}}};
    int i = 0;
    for (const auto& [p, s] : bars) {
        Image* img = KT::Sliced(KT::Element("Bar" + std::to_string(i++), frame, p, s), KitArt::Rounded(), KitArt::kGold);
        // The frame lies over the control it marks and must let taps through to it.
        img->SetRaycastTarget(false);
    }
    return frame;
}

} // namespace

FocusSlotView* BuildFocusSlotView(GameObject* canvas, Camera* camera) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched("FocusSlotView", canvas);
    auto* view = root->AddComponent<FocusSlotView>();
    view->_camera = camera;
    CanvasGroup* group = Group(root);
    // Alpha 0 alone does not stop raycasts, so blocking is switched off too; otherwise the unseen
    // full-screen view would swallow taps.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    view->_canvasGroup = group;
    auto* dim = KT::Stretched("Dim", root)->AddComponent<Image>();
    dim->SetColor(KitArt::kDim);
    // The card read large: 2.8 times its size, raised to leave room for the
    // occupation plate under it.
    auto ref = [&](const char* name, Vec2 pos) {
        // Size zero, because the two references serve as a place and a scale and draw nothing.
        GameObject* go = KT::Element(name, root, pos, {0, 0});
        go->transform().SetLocalScale({2.8f, 2.8f, 1});
        return go->transformAs<RectTransform>();
    };
    view->_slotRefWithOccTransform = ref("SlotRefWithOcc", {0, 90});
    view->_slotRefNoOccTransform = ref("SlotRefNoOcc", {0, 0});
    GameObject* plate = KT::Element("OccupationPlate", root, {0, -430}, {560, 120});
    KT::Sliced(plate, KitArt::Pill(), KitArt::kPanel)->SetRaycastTarget(false);
    view->_occupationPlate = plate;
    Text* occupation =
        KT::Label(KT::Element("Occupation", root, {0, -430}, {900, 120}), "", KitArt::kTitleSize - 8, KitArt::kLight);
    occupation->SetRaycastTarget(false);
    view->_occupationText = occupation;
    auto* place = root->AddComponent<WorldToViewportTransformer>();
    place->_mainCamera = camera;
    place->_canvasRectTransform = canvas->transformAs<RectTransform>();
    view->_viewportTransformer = place;
    return view;
}

void BuildTutorialMarks(GameplayViewManager& views, GameObject* canvas, GameObject* toggle, GameObject* counter) {
    Engine::BuildScope scope(Engine::Current());
    // A null `toggle` or `counter` is allowed and leaves the matching field of `views` as it was.
    if (toggle) {
        auto* rt = toggle->transformAs<RectTransform>();
        // The frame reaches 20 units past the toggle at the sides and 15 above and below; with
        // bars 10 wide that leaves gaps of 10 and 5.
        GameObject* f = Frame("TutorialToggle", toggle, {0, 0}, rt->sizeDelta() + Vec2{40, 30});
        f->SetActive(false);
        views.TutorialToggleGO = f;
    }
    if (counter) {
        auto* rt = counter->transformAs<RectTransform>();
        GameObject* f = Frame("TutorialFocusLv2", counter, {0, 0}, rt->sizeDelta() + Vec2{40, 40});
        f->SetActive(false);
        views.tutorialFoucusLv2 = f;
    }
    GameObject* tip = KT::Element("TutorialTip", canvas, {0, 0}, {820, 300});
    KT::Sliced(tip, KitArt::Rounded(), KitArt::kPaper)->SetRaycastTarget(false);
    KT::Label(KT::Element("Text", tip, {0, 0}, {760, 260}), "做得好！\n剩下的就靠你自己推理了", KitArt::kBodySize + 4,
              KitArt::kInk)
        ->SetRaycastTarget(false);
    // Hidden twice, by scale and by being inactive, so showing the tip takes both a switch on and
    // a scale up.
    tip->transform().SetLocalScale({0, 0, 0});
    tip->SetActive(false);
    views.tutorialTip = tip;
}

} // namespace PlayViewTemplates
