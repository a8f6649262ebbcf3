/*
 * Builds the boot screen's loading view and redraws it each frame from the state of its animator.
 * Controller defines the states and the way between them, Build creates the objects and stores
 * references to them, and LateUpdate turns the current state and its time into title scale, bar
 * width, opacity and status text. The bar's value lives in progress_ and is carried from state to
 * state, so the bar goes on from where it was. BootScript sets the parameter that starts the
 * closing state and listens for the event at its end.
 */
#include "game/BootLoadingAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/BootScript.h"
#include "ui_kit/AnimEventReceiver.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;

namespace {

// The bar is 720 by 44, and a margin of 4 on each side leaves 712 by 36 for the fill.
constexpr float kFillWidth = 712, kFillHeight = 36;

float OutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

} // namespace

AnimatorController BootLoadingAnimation::Controller() {
    AnimatorController c;
    c.parameters.push_back({BootScript::LoadingCompleteParameter, false, false});
    AnimatorStateDef intro{"Intro", IntroLength, false, {}, "Loop", {}};
    intro.transitions.push_back({"Outro", {{BootScript::LoadingCompleteParameter, true}}, true});
    AnimatorStateDef loop{"Loop", LoopLength, true, {}, "", {}};
    loop.transitions.push_back({"Outro", {{BootScript::LoadingCompleteParameter, true}}, false});
    // The event sits at the state's full length, where LateUpdate has brought the opacity down to
    // 0, so the scene is let in after the fade.
    AnimatorStateDef outro{"Outro", OutroLength, false, {{OutroLength, CompleteEvent}}, "", {}};
    c.states = {intro, loop, outro};
    c.defaultState = "Intro";
    return c;
}

BootLoadingAnimation* BootLoadingAnimation::Build(GameObject* canvas) {
    GameObject* root = KitTemplates::Stretched("LoadingAnimation", canvas);
    root->AddComponent<Image>()->SetColor(KitArt::kBackground);
    auto* group = root->AddComponent<CanvasGroup>();
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(Controller());
    root->AddComponent<AnimEventReceiver>();
    auto* view = root->AddComponent<BootLoadingAnimation>();
    view->animator = Ref<Animator>(animator);
    view->group = Ref<CanvasGroup>(group);

    GameObject* title = KitTemplates::Element("Title", root, {0, 260}, {1000, 160});
    KitTemplates::Label(title, "案件小镇", 112, KitArt::kGold);
    KitTemplates::Label(KitTemplates::Element("Subtitle", title, {0, -130}, {1000, 70}), "每一张脸背后都有一个秘密", 40,
                        KitArt::kLight, false);
    view->title = Ref<RectTransform>(static_cast<RectTransform*>(&title->transform()));

    GameObject* bar = KitTemplates::Element("ProgressBar", root, {0, -520}, {720, 44});
    KitTemplates::Sliced(bar, KitArt::Pill(), KitArt::kPanelLight);
    // The fill grows from the bar's left end and keeps its round ends.
    GameObject* fillGo = KitTemplates::Element("Fill", bar, {0, 0}, {kFillHeight, kFillHeight});
    static_cast<RectTransform&>(fillGo->transform()).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {4, 0}, {kFillHeight, kFillHeight});
    view->barFill = Ref<Image>(KitTemplates::Sliced(fillGo, KitArt::Pill(), KitArt::kGold));
    view->status = Ref<Text>(KitTemplates::Label(KitTemplates::Element("Status", root, {0, -600}, {800, 60}),
                                                 "正在整理案卷", 34, KitArt::kSteel, false));
    return view;
}

void BootLoadingAnimation::LateUpdate() {
    Animator* a = animator.Get();
    if (!a) return;
    float t = a->stateTime();
    float titleIn = 1, alpha = 1;
    if (a->IsInState("Intro")) {
        float k = std::clamp(t / IntroLength, 0.f, 1.f);
        titleIn = k;
        progress_ = 0.2f * k;
    } else if (a->IsInState("Loop")) {
        // Creeps towards 0.9 and never reaches it while the game loads.
        loading_ += Time::deltaTime();
        // At loading_ = 0 this is 0.9 - 0.7 = 0.2, just where the intro ends; after 1.5 s it is
        // about 0.64. The maximum keeps the bar from moving back.
        progress_ = std::max(progress_, 0.9f - 0.7f * std::exp(-loading_ / 1.5f));
    } else if (a->IsInState("Outro")) {
        float k = std::clamp(t / OutroLength, 0.f, 1.f);
        // Each frame closes a share of the gap that is left, so this works from whatever value the
        // bar had. From k = 0.5, a quarter of a second in, the share is 1 and the bar is full.
        progress_ = progress_ + (1 - progress_) * std::min(1.f, k * 2);
        // The screen stays opaque while the bar fills and fades in the second half: k = 0.75 gives
        // 0.5.
        alpha = k < 0.5f ? 1 : 1 - (k - 0.5f) * 2;
    }
    if (RectTransform* r = title.Get()) {
        // Runs from 0.6 to 1 with the overshoot: halfway through the intro it is about 1.04. In
        // the other states titleIn is 1 and the scale stays 1.
        float s = 0.6f + 0.4f * OutBack(titleIn);
        r->SetLocalScale({s, s, 1});
    }
    // The width never starts below the height, which keeps the pill round: progress 0 gives 36,
    // 0.5 gives 374 and 1 gives 712.
    if (Image* fill = barFill.Get())
        static_cast<RectTransform&>(fill->gameObject().transform())
            .SetSizeDelta({kFillHeight + (kFillWidth - kFillHeight) * progress_, kFillHeight});
    if (CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
    if (Text* text = status.Get()) {
        // Counts 0 to 3 dots at three steps a second. The text is set only when the count changes,
        // not every frame.
        int dots = static_cast<int>(Time::time() * 3) % 4;
        if (dots != dots_) {
            dots_ = dots;
            text->SetText("正在整理案卷" + std::string(static_cast<size_t>(dots), '.'));
        }
    }
}
