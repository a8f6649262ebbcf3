// Loaders filling visuals from assets loaded by reference: material order
// whatever the completion order, transparency until a sprite arrives, one
// load per loader, errors at once for missing files, release on destroy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AssetLoaderStarter.h"
#include "core/MeshLoader.h"
#include "core/SpriteLoader.h"
#include "engine/core/AssetLoads.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// The order is part of the contract: tests compare the raised names and the renderer's materials
// with this list index by index, and a loaded material's name is expected to equal its path.
const std::vector<std::string> kMaterials = {"models/materials/wood.json", "models/materials/metal.json",
                                             "models/materials/paint.json"};

// Builds one loader on its own object per call. The helpers fill the fields by hand, in place of
// what a scene or prefab would set, and the tests then steer the shared AssetLoads queue to decide
// when each load finishes.
class AssetLoaderTest : public testsupport::EngineTest {
protected:
    AssetLoads& Loads() { return AssetLoads::Current(); }

    MeshLoader* MakeMeshLoader(const std::string& mesh, const std::vector<std::string>& materials) {
        GameObject* go = GameObject::Create("Crate");
        // The references are assigned after AddComponent, so the scope has to stay open until the
        // fields are filled. The loads are already queued when this helper returns, which the
        // tests rely on when they look at pending or started loads without running a frame.
        Engine::BuildScope scope(Engine::Current());
        auto* renderer = go->AddComponent<MeshRenderer>();
        auto* loader = go->AddComponent<MeshLoader>();
        // One MeshRenderer serves as both the filter and the renderer, so the mesh and the
        // materials end up on the same component.
        loader->_meshFilter = renderer;
        loader->_meshRenderer = renderer;
        // An empty path makes a reference with nothing to load; the loader then counts the mesh as
        // done instead of reporting an error.
        loader->_meshRef = {mesh};
        for (const auto& m : materials) loader->_materialRefs.push_back({m});
        return loader;
    }

    SpriteLoader* MakeSpriteLoader(const std::string& path, Color color) {
        GameObject* go = GameObject::Create<RectTransform>("Icon");
        Engine::BuildScope scope(Engine::Current());
        auto* image = go->AddComponent<Image>();
        // The tint has to be on the image before the scope ends, because the loader hides the
        // image by its alpha and later puts this same colour back.
        image->SetColor(color);
        auto* loader = go->AddComponent<SpriteLoader>();
        loader->m_Image = image;
        loader->m_SpriteRef = {path};
        return loader;
    }
};

TEST_F(AssetLoaderTest, MaterialsLandAtTheirOwnIndexWhateverOrderTheyComplete) {
    // Four of the six permutations: list order, reverse order and the two rotations. Appending
    // materials as they arrive would pass the first and break the others.
    const std::vector<std::vector<size_t>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}, {2, 1, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        // Holding has to be switched on before the loader exists, since creating it already starts
        // its loads.
        Loads().SetHoldCompletions(true);
        MeshLoader* loader = MakeMeshLoader("models/crate.json", kMaterials);
        std::vector<std::string> raised;
        loader->OnMaterialsLoaded.Add(loader, [&](const std::vector<Material>& ms) {
            for (const auto& m : ms) raised.push_back(m.name);
        });
        // The mesh load first, then the three materials in list order.
        auto pending = Loads().PendingPaths();
        // Stops here on a wrong count, because the completions below address the queue by position
        // and would otherwise finish the wrong load.
        ASSERT_EQ(pending.size(), 4u);
        ASSERT_TRUE(Loads().CompletePending(0));
        EXPECT_TRUE(loader->IsMeshLoaded);
        // Completing by original index: later indexes shift as earlier ones leave.
        std::vector<size_t> left = {0, 1, 2};
        for (size_t k = 0; k < order.size(); ++k) {
            EXPECT_FALSE(loader->IsMaterialsLoaded);
            // Translates an original index into its present place in the queue. For order {2, 0,
            // 1}: 2 sits at position 2, leaving {0, 1}; 0 sits at 0, leaving {1}; 1 then sits at 0
            // as well.
            auto at = std::find(left.begin(), left.end(), order[k]);
            ASSERT_TRUE(Loads().CompletePending(static_cast<size_t>(at - left.begin())));
            left.erase(at);
        }
        EXPECT_TRUE(loader->IsLoaded());
        // The handler appends on every call, so equality also proves a single raise: a second one
        // would give six names.
        EXPECT_EQ(raised, kMaterials);
        const auto& given = loader->_meshRenderer->sharedMaterials();
        ASSERT_EQ(given.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(given[i].name, kMaterials[i]);
        EXPECT_FALSE(loader->_meshFilter->mesh().triangles.empty());
        DestroyImmediate(&loader->gameObject());
    }
}

TEST_F(AssetLoaderTest, MeshLoaderWithoutReferencesIsLoadedInItsCreationHook) {
    MeshLoader* loader = MakeMeshLoader("", {});
    EXPECT_TRUE(loader->IsLoaded());
    Task<bool> wait = loader->LoadAsync();
    // No frame has run, so a wait with nothing outstanding must come back already finished rather
    // than end on the next step.
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(Loads().StartedCount(), 0);
}

TEST_F(AssetLoaderTest, LoadAsyncEndsOnTheFrameTheLoadsArrive) {
    // Completions are not held here, so the loads stay pending until the engine steps and then
    // arrive in that one frame.
    MeshLoader* loader = MakeMeshLoader("models/crate.json", kMaterials);
    Task<bool> wait = loader->LoadAsync();
    EXPECT_FALSE(wait.IsDone());
    Frames(1);
    EXPECT_TRUE(loader->IsLoaded());
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(wait.Result());
}

TEST_F(AssetLoaderTest, MissingAssetsReportTheirErrorAtOnceAndTheWaitEndsFalse) {
    struct Case {
        const char* what;
        std::string mesh;
        std::vector<std::string> materials;
        const char* line;
    };
    // In the material case the first path is good and the second is missing, so one of two
    // materials loads. That is the short count checked below, and the error line names index=1,
    // counted from zero.
    const std::vector<Case> cases = {
        {"mesh", "models/nothing.json", {}, "[MeshLoader] Crate Load Mesh Failed: asset not found: models/nothing.json"},
        {"material", "", {kMaterials[0], "models/materials/none.json"},
         "[MeshLoader] Crate Load materials index=1 Failed: asset not found: models/materials/none.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Captures before the loader is built, because the error is logged during creation and is
        // checked before any frame runs.
        LogCapture log;
        MeshLoader* loader = MakeMeshLoader(c.mesh, c.materials);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
        // The wait starts after the failure is already known; it must still end, with false,
        // instead of waiting for an asset that cannot come.
        Task<bool> wait = loader->LoadAsync();
        Frames(2);
        // A short material count keeps the template's materials and raises nothing.
        EXPECT_FALSE(loader->IsLoaded());
        EXPECT_TRUE(loader->_meshRenderer->sharedMaterials().empty());
        EXPECT_TRUE(wait.IsDone());
        EXPECT_FALSE(wait.Result());
        DestroyImmediate(&loader->gameObject());
    }
}

TEST_F(AssetLoaderTest, SpriteImageIsInvisibleUntilTheSpriteArrives) {
    const Color tint{0.9f, 0.5f, 0.1f, 0.8f};
    Loads().SetHoldCompletions(true);
    SpriteLoader* loader = MakeSpriteLoader("sprites/items/coin.png", tint);
    int raised = 0;
    loader->OnLoaded.Add(loader, [&] { ++raised; });
    // Only the alpha drops to 0; red, green and blue stay, so the image has its tint ready when
    // the sprite arrives.
    EXPECT_EQ(loader->m_Image->color(), tint.WithAlpha(0));
    // Several frames pass with the load held, to show that time alone does not bring the image
    // back.
    Frames(3);
    EXPECT_EQ(loader->m_Image->color().a, 0);
    EXPECT_FALSE(loader->m_Image->sprite().has_value());
    ASSERT_TRUE(Loads().CompletePending(0));
    EXPECT_EQ(loader->m_Image->color(), tint);
    ASSERT_TRUE(loader->m_Image->sprite().has_value());
    EXPECT_EQ(loader->m_Image->sprite()->path, "sprites/items/coin.png");
    EXPECT_GT(loader->m_Image->sprite()->size.x, 0);
    EXPECT_TRUE(loader->IsLoaded());
    EXPECT_EQ(raised, 1);
}

TEST_F(AssetLoaderTest, MissingOrBrokenSpriteStaysTransparentWithItsLine) {
    struct Case {
        const char* path;
        const char* line;
    };
    // The second path names a file that exists but holds no picture, so it gets past the lookup
    // and fails at decoding. Both failures must leave the image at alpha 0 even though its own
    // colour is opaque white.
    const std::vector<Case> cases = {
        {"sprites/items/none.png", "[SpriteLoader] Icon Load Sprite Failed: asset not found: sprites/items/none.png"},
        {"models/crate.json", "[SpriteLoader] Icon Load Sprite Failed: not a PNG picture: models/crate.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        SpriteLoader* loader = MakeSpriteLoader(c.path, Color::White());
        Frames(2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
        EXPECT_EQ(loader->m_Image->color().a, 0);
        EXPECT_FALSE(loader->IsLoaded());
        DestroyImmediate(&loader->gameObject());
    }
}

TEST_F(AssetLoaderTest, SpriteArrivingAfterItsLoaderIsGoneChangesNothing) {
    Loads().SetHoldCompletions(true);
    SpriteLoader* loader = MakeSpriteLoader("sprites/items/coin.png", Color::White());
    Ref<Image> image = loader->m_Image;
    // A copy of the handle taken before the destroy, so that the test can still ask about the load
    // once the loader is gone.
    AssetLoadHandle<Sprite> handle = loader->m_OperationHandle;
    GameObject* other = GameObject::Create<RectTransform>("Other");
    auto* keep = other->AddComponent<Image>();
    // The loader goes, its image stays (another object's image).
    loader->m_Image = keep;
    // Destroys the component alone, not its object. Its destroy hook must release the handle,
    // which is why the copy turns invalid right away.
    DestroyImmediate(loader);
    EXPECT_FALSE(keep->sprite().has_value());
    EXPECT_FALSE(handle.IsValid());
    // The held load is still in the queue after the release and can complete; its result must
    // reach neither the image nor the old handle.
    ASSERT_TRUE(Loads().CompletePending(0));
    EXPECT_FALSE(keep->sprite().has_value());
    EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(AssetLoaderTest, LoaderInAStarterAndCreatedNormallyLoadsOnce) {
    GameObject* go = GameObject::Create("Building");
    MeshLoader* loader;
    {
        Engine::BuildScope scope(Engine::Current());
        auto* starter = go->AddComponent<AssetLoaderStarter>();
        loader = go->AddComponent<MeshLoader>();
        loader->_meshRef = {"models/crate.json"};
        loader->_materialRefs = {{kMaterials[0]}};
        starter->_assetLoaders = {loader};
    }
    // Two loads are one mesh plus one material, both started as soon as the scope closed. The
    // count must not move after the frame in which the starter has also had its turn with the same
    // loader.
    EXPECT_EQ(Loads().StartedCount(), 2);
    Frames(1);
    EXPECT_TRUE(loader->IsLoaded());
    EXPECT_EQ(Loads().StartedCount(), 2);
}

} // namespace
