#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
template <class T>
bool HasActive(const GameObject& go) {
    for (auto& c : go.components())
        if (dynamic_cast<T*>(c) && c->isActiveAndEnabled()) return true;
    return false;
}

void CalculateInputs(RectTransform& rt, Axis axis) {
    GameObject& go = rt.gameObject();
    if (!go.activeInHierarchy()) return;
    std::vector<Ref<RectTransform>> kids;
    for (auto& c : go.children())
        if (auto* k = c->transformAs<RectTransform>()) kids.emplace_back(k);
    for (auto& k : kids)
        if (k) CalculateInputs(*k, axis);
    for (auto& c : go.components()) {
        auto* el = dynamic_cast<ILayoutElement*>(c);
        if (!el || !c->isActiveAndEnabled()) continue;
        if (axis == Axis::Horizontal)
            el->CalculateLayoutInputHorizontal();
        else
            el->CalculateLayoutInputVertical();
    }
}

void SetLayouts(RectTransform& rt, Axis axis) {
    GameObject& go = rt.gameObject();
    if (!go.activeInHierarchy()) return;
    auto run = [&](bool selfControllers) {
        for (auto& c : go.components()) {
            auto* ctl = dynamic_cast<ILayoutController*>(c);
            if (!ctl || !c->isActiveAndEnabled()) continue;
            if ((dynamic_cast<ILayoutSelfController*>(ctl) != nullptr) != selfControllers) continue;
            if (axis == Axis::Horizontal)
                ctl->SetLayoutHorizontal();
            else
                ctl->SetLayoutVertical();
        }
    };
    run(true);
    run(false);
    std::vector<Ref<RectTransform>> kids;
    for (auto& c : go.children())
        if (auto* k = c->transformAs<RectTransform>()) kids.emplace_back(k);
    for (auto& k : kids)
        if (k) SetLayouts(*k, axis);
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    CalculateInputs(root, Axis::Horizontal);
    SetLayouts(root, Axis::Horizontal);
    CalculateInputs(root, Axis::Vertical);
    SetLayouts(root, Axis::Vertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rt) {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    UiSystem* ui = e->FindService<UiSystem>();
    if (ui && ui->rebuilding) return;
    RectTransform* root = &rt;
    for (RectTransform* p = rt.parentRect(); p && HasActive<ILayoutGroup>(p->gameObject()); p = p->parentRect())
        root = p;
    if (root == &rt && !HasActive<ILayoutController>(rt.gameObject())) return;
    e->GetService<UiSystem>().QueueLayout(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rt) {
    UiSystem& ui = UiSystem::Current();
    bool was = ui.rebuilding;
    ui.rebuilding = true;
    Rebuild(rt);
    ui.rebuilding = was;
}

void LayoutRebuilder::RebuildPending() { UiSystem::Current().RebuildLayouts(); }

bool LayoutRebuilder::IsRebuilding() {
    Engine* e = Engine::TryCurrent();
    UiSystem* ui = e ? e->FindService<UiSystem>() : nullptr;
    return ui && ui->rebuilding;
}

} // namespace eng
