/*
 * Tests the helpers that work on live scene objects: components, layers, active flags, child
 * removal, parent lookup and rect copying. Each test builds a small hierarchy in the engine
 * fixture, calls a helper and reads the objects back. Where removal is deferred, a frame has to
 * run before the result can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneObjectExtension.h"
#include "core/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

class Marker : public eng::Component {};
// Never added to an object here, so it stands for the component that cannot be found.
class Other : public eng::Component {};

using SceneHelpersTest = testsupport::EngineTest;

TEST_F(SceneHelpersTest, Components) {
    auto* go = eng::GameObject::Create("Go");
    Marker* m = SceneObjectExtension::GetOrAddComponent<Marker>(*go);
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Marker>(*go), m);
    EXPECT_FALSE(SceneObjectExtension::SafeRemoveComponent<Other>(*go));
    eng::Ref<Marker> ref(m);
    EXPECT_TRUE(SceneObjectExtension::SafeRemoveComponent<Marker>(*go));
    // The weak reference and the lookup are checked after a frame, when the removal has been
    // carried out.
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
}

TEST_F(SceneHelpersTest, Layers) {
    auto* root = eng::GameObject::Create("Root");
    auto* child = eng::GameObject::Create("Child", root);
    auto* grandchild = eng::GameObject::Create("Grandchild", child);
    grandchild->SetActive(false);  // inactive ones are changed too
    eng::LayerMask::SetLayerName(8, "Cards");

    SceneObjectExtension::SetLayerRecursively(*root, "Cards");
    for (auto* g : {root, child, grandchild}) EXPECT_EQ(g->layer(), 8) << g->name();
    // The layer number becomes a mask bit: 1 shifted left by 8 is 256.
    EXPECT_EQ(SceneObjectExtension::GetPowerOfTwoLayer(*child), 256);
    EXPECT_TRUE(SceneObjectExtension::IsSameLayer(256 | 1, 8));
    EXPECT_FALSE(SceneObjectExtension::IsSameLayer(1, 8));
    // Mask -1 has every bit set, yet 40 lies outside the 32 layers and must give false. A plain
    // shift of a 32-bit int by 40 would be undefined.
    EXPECT_FALSE(SceneObjectExtension::IsSameLayer(-1, 40));

    for (std::string name : {"Nope", ""}) {
        // A new capture for each name keeps the first error from satisfying the second check. The
        // layer stays 8, so an unknown name changes nothing.
        eng::LogCapture log;
        SceneObjectExtension::SetLayerRecursively(*root, name);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Layer " + name + " does not exist."));
        EXPECT_EQ(root->layer(), 8);
    }
    // Starting at the child shows that the change travels downwards only: the root keeps 8.
    SceneObjectExtension::SetLayerRecursively(*child, 3);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(grandchild->layer(), 3);
}

TEST_F(SceneHelpersTest, ActiveFlags) {
    auto* parent = eng::GameObject::Create("Parent");
    auto* a = eng::GameObject::Create("A", parent);
    auto* b = eng::GameObject::Create("B");
    // Null entries are skipped, both when setting the flags and when asking for them.
    SceneObjectExtension::SetActives({a, nullptr, b}, false);
    EXPECT_FALSE(SceneObjectExtension::AnyActiveSelf({a, b, nullptr}));
    a->SetActive(true);
    parent->SetActive(false);  // own flag counts, not the parent's
    EXPECT_TRUE(SceneObjectExtension::AnyActiveSelf({a, b}));
    EXPECT_FALSE(SceneObjectExtension::AnyActiveSelf({}));
}

// Writes the object's name to a list owned by the test when it is destroyed, which reveals the
// order of destruction. The list must outlive the object. The pointer is assigned after
// AddComponent, so OnDestroy allows for null.
struct Recorder : public eng::Component {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override {
        if (log) log->push_back(gameObject().name());
    }
};

TEST_F(SceneHelpersTest, DestroyChildrenLastFirst) {
    std::vector<std::string> order;
    auto* node = eng::GameObject::Create("Node");
    for (const char* n : {"C0", "C1", "C2"}) eng::GameObject::Create(n, node)->AddComponent<Recorder>()->log = &order;

    TransformExtension::DestroyAllChilds(node->transform());
    EXPECT_EQ(node->childCount(), 3);  // at the end of the frame
    Frames(1);
    EXPECT_EQ(node->childCount(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"C2", "C1", "C0"}));

    // The list still holds the C names from the deferred run and would spoil the next comparison.
    order.clear();
    for (const char* n : {"D0", "D1"}) eng::GameObject::Create(n, node)->AddComponent<Recorder>()->log = &order;
    // The immediate form needs no frame: the children are gone when the call returns. Going from
    // last to first leaves the positions of the remaining children unchanged.
    TransformExtension::DestroyImmediateAllChilds(node->transform());
    EXPECT_EQ(node->childCount(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"D1", "D0"}));
}

TEST_F(SceneHelpersTest, GetInParentRecursiveLooksAtMostNNodes) {
    auto* top = eng::GameObject::Create("Top");
    auto* mid = eng::GameObject::Create("Mid", top);
    auto* leaf = eng::GameObject::Create("Leaf", mid);
    Marker* m = top->AddComponent<Marker>();
    struct Case {
        int max;
        bool found;
    };
    // The starting node counts as the first one looked at. From the leaf, the limits 1, 2 and 3
    // reach the leaf, the middle and the top, so 3 is the smallest that finds the marker.
    for (auto c : std::vector<Case>{{0, false}, {1, false}, {2, false}, {3, true}, {100, true}})
        EXPECT_EQ(TransformExtension::GetInParentRecursive<Marker>(leaf->transform(), c.max) == m, c.found) << c.max;
    EXPECT_EQ(TransformExtension::GetInParentRecursive<Marker>(top->transform(), 1), m);
    // A limit beyond the depth is harmless: the search ends at the root and returns null.
    EXPECT_EQ(TransformExtension::GetInParentRecursive<Other>(leaf->transform(), 10), nullptr);
}

TEST_F(SceneHelpersTest, CopyRectProperties) {
    auto* a = eng::GameObject::Create<eng::RectTransform>("A");
    auto* b = eng::GameObject::Create<eng::RectTransform>("B");
    auto* ra = a->transformAs<eng::RectTransform>();
    auto* rb = b->transformAs<eng::RectTransform>();
    rb->SetAnchoredPosition({10, 20});
    rb->SetSizeDelta({30, 40});
    rb->SetLocalScale({2, 2, 1});
    // Gives the target a size unlike the source, so that the copy without size can be told from
    // the one with it.
    ra->SetSizeDelta({5, 5});

    TransformExtension::CopyRectProperties(*ra, *rb, false);
    EXPECT_EQ(ra->anchoredPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(ra->sizeDelta(), eng::Vec2(5, 5));
    EXPECT_EQ(ra->localScale(), eng::Vec3(2, 2, 1));
    TransformExtension::CopyRectProperties(*ra, *rb, true);
    EXPECT_EQ(ra->sizeDelta(), eng::Vec2(30, 40));
    TransformExtension::ForceRebuildLayouts({ra, nullptr});
}

} // namespace
