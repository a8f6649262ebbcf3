#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/TapticHapticManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "services/AudioManager.h"
#include "services/ManagerLinks.h"
#include "services/NiceHapticManager.h"
#include "support/EngineFixture.h"
#include "tests/platform_sdk/LayerFixture.h"

using eng::HapticKind;
using eng::LogCapture;
using T = AudioClipType;

namespace {

// The game manager as the sound managers see it: only its audio manager.
class FakeGameManager : public eng::Component, public ManagerLinks::GameManager {
public:
    AudioManager* GetAudioManager() override { return audio.Get(); }
    IntAdManager* GetIntAdManager() override { return nullptr; }
    BannerAdManager* GetBannerAdManager() override { return nullptr; }
    RVAdManager* GetRVAdManager() override { return nullptr; }
    eng::Ref<AudioManager> audio;
};

class SoundTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ManagerLinks::Reset();
        audio = &engine->GetService<eng::AudioSystem>();
        audio->RegisterGeneratedClips();
    }
    void TearDown() override {
        ManagerLinks::Reset();
        EngineTest::TearDown();
    }

    AudioManager* MakeManager(std::vector<AudioClipData> clips, float delay, const char* name = "Audio") {
        auto* m = eng::GameObject::Create(name)->AddComponent<AudioManager>();
        m->ApplyValues({std::move(clips), delay});
        return m;
    }
    static AudioClipData Record(T type, const char* clip, float volume = 1) { return {"", type, clip, volume}; }

    eng::AudioSystem* audio = nullptr;
};

TEST_F(SoundTest, DelayGateSpacesCheckedPlaysAndNeverHoldsBackTheFirst) {
    struct Step {
        double wait;  // game seconds before the request
        bool isCheckDelay;
        bool plays;
    };
    struct Case {
        const char* name;
        float delay;
        std::vector<Step> steps;
    } cases[] = {
        {"first play at start", 0.5f, {{0, true, true}, {0.2, true, false}, {0.4, true, true}}},
        // A delay longer than any start-up offset: the first play still passes.
        {"first play under a long delay", 500.f, {{0, true, true}, {100, true, false}, {0, false, true}}},
        {"first play late under a long delay", 500.f, {{120, true, true}, {499, true, false}, {2, true, true}}},
        {"refused plays do not restart the wait", 1.f, {{0, true, true}, {0.5, true, false}, {0.6, true, true}}},
        {"unchecked plays restart it", 1.f, {{0, true, true}, {0.9, false, true}, {0.5, true, false}}},
        {"no delay", 0.f, {{0, true, true}, {0, true, true}, {0, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AudioManager* m = MakeManager({Record(T::CoinCollect, "coin", 0.5f)}, c.delay);
        size_t heard = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            if (c.steps[i].wait > 0) Seconds(c.steps[i].wait);
            EXPECT_EQ(m->Play(T::CoinCollect, c.steps[i].isCheckDelay), c.steps[i].plays) << "step " << i;
            heard += c.steps[i].plays;
            ASSERT_EQ(audio->Played().size(), heard) << "step " << i;
        }
        EXPECT_FLOAT_EQ(audio->Played().front().volumeScale, 0.5f);
        EXPECT_EQ(audio->Played().front().clip, "coin");
    }
}

TEST_F(SoundTest, ClipLookupTakesTheFirstRecordAndMissesPlayNothing) {
    AudioManager* m = MakeManager({Record(T::Win, "win", 0.3f), Record(T::Win, "lose"), Record(T::Wrong, "no-such-clip"),
                                   Record(T::Correct, "correct")},
                                  10.f);
    ASSERT_NE(m->GetClip(T::Win), nullptr);
    EXPECT_EQ(m->GetClip(T::Win)->Clip, "win");
    EXPECT_EQ(m->GetClip(T::Lose), nullptr);
    EXPECT_EQ(m->GetClip(T::Lose), nullptr);  // the miss is remembered, and stays a miss

    EXPECT_FALSE(m->Play(T::Lose, true));
    // A record whose clip the audio system lacks plays nothing and leaves the
    // gate open for the next sound.
    EXPECT_FALSE(m->Play(T::Wrong, true));
    EXPECT_TRUE(m->Play(T::Win, true));
    EXPECT_FALSE(m->Play(T::Correct, true));  // gated by the win just played
    ASSERT_EQ(audio->PlayedNames(), std::vector<std::string>{"win"});
    EXPECT_FLOAT_EQ(audio->Played()[0].volumeScale, 0.3f);
}

TEST_F(SoundTest, GlobalFallbackPlaysOnTheGameManagersManager) {
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<FakeGameManager>();
    AudioManager* global = MakeManager({Record(T::CoinCollect, "coin"), Record(T::Win, "win")}, 1.f, "GlobalAudio");
    gm->audio = global;
    AudioManager* local = MakeManager({Record(T::CoinCollect, "pop")}, 1.f, "ScreenAudio");

    // Without a game manager only the local manager can play.
    EXPECT_TRUE(AudioManagerExtension::PlayWithGlobalFallback(local, T::CoinCollect));
    EXPECT_FALSE(AudioManagerExtension::PlayWithGlobalFallback(local, T::CoinCollect));
    EXPECT_FALSE(AudioManagerExtension::PlayWithGlobalFallback(nullptr, T::Win));

    ManagerLinks::SetGameManager(gm);
    // The local gate refuses; the game manager's own gate is still open.
    EXPECT_TRUE(AudioManagerExtension::PlayWithGlobalFallback(local, T::CoinCollect));
    // Both gates closed now.
    EXPECT_FALSE(AudioManagerExtension::PlayWithGlobalFallback(local, T::CoinCollect));
    Seconds(1.1);
    // A type the screen lacks goes to the game manager's; so does a missing screen manager.
    EXPECT_TRUE(AudioManagerExtension::PlayWithGlobalFallback(local, T::Win));
    Seconds(1.1);
    EXPECT_TRUE(AudioManagerExtension::PlayWithGlobalFallback(nullptr, T::CoinCollect));
    EXPECT_EQ(audio->PlayedNames(), (std::vector<std::string>{"pop", "coin", "win", "coin"}));

    // Once the game manager is gone its link reads as absent.
    eng::DestroyImmediate(&gm->gameObject());
    Seconds(1.1);
    EXPECT_FALSE(AudioManagerExtension::PlayWithGlobalFallback(nullptr, T::CoinCollect));
    EXPECT_EQ(audio->Played().size(), 4u);
}

TEST_F(SoundTest, ShippedClipTableCoversEveryTypeWithAGeneratedClip) {
    auto values = eng::LoadTemplate<AudioManager::Values>("AudioManager");
    std::set<std::string> generated;
    for (const eng::AudioClip& c : eng::ClipGenerator::All()) generated.insert(c.name);
    const T all[] = {T::CoinSpawn,      T::CoinCollect,     T::HammerSpawn,       T::HammerCollect,  T::StarSpawn,
                     T::StarCollect,    T::Correct,         T::Wrong,             T::Win,            T::Lose,
                     T::ButtonClick,    T::HintClick,       T::HintUsage,         T::CardFlip,       T::CriminalHighlight,
                     T::ViewShow,       T::ViewHighlight,   T::BalloonShow,       T::FireworkShoot,  T::FireworkExplode,
                     T::ChestOpen,      T::AddPersonNormal, T::AddPersonExclusive, T::BuildNormal,   T::BuildExclusive,
                     T::BuildingTwitch};
    ASSERT_EQ(values._clipsData.size(), std::size(all));
    auto* m = eng::GameObject::Create("Audio")->AddComponent<AudioManager>();
    m->ApplyValues(values);
    for (T type : all) {
        SCOPED_TRACE(static_cast<int>(type));
        const AudioClipData* data = m->GetClip(type);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(generated.count(data->Clip), 1u) << data->Clip;
        EXPECT_GT(data->VolumeScale, 0.f);
        EXPECT_LE(data->VolumeScale, 1.f);
        EXPECT_TRUE(m->Play(type, false));
    }
    EXPECT_GT(values._delayPerOneShot, 0.f);
}

// Vibrations go through the porting layer's debugging host, which notes
// them on the engine's recorder.
class HapticTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        ASSERT_TRUE(Start());
        haptics = &engine->GetService<eng::Haptics>();
        haptics->Clear();
    }
    template <class M>
    M* Make() {
        auto* m = eng::GameObject::Create("Haptics")->AddComponent<M>();
        m->ApplyValues({true});
        return m;
    }
    std::vector<HapticKind> Kinds() const {
        std::vector<HapticKind> out;
        for (const eng::HapticEvent& e : haptics->Events()) out.push_back(e.kind);
        return out;
    }
    static void AllKinds(BaseHapticManager& m) {
        m.HapticSuccess();
        m.HapticFailure();
        m.HapticLight();
        m.HapticMedium();
        m.HapticHeavy();
        m.HapticSelection();
    }

    eng::Haptics* haptics = nullptr;
};

TEST_F(HapticTest, NiceManagerVibratesEachKindWhileTheStoredSwitchIsOn) {
    auto* m = Make<NiceHapticManager>();
    EXPECT_TRUE(m->IsHapticEnabled()) << "absent reads as on";
    LogCapture log;
    AllKinds(*m);
    EXPECT_EQ(Kinds(), (std::vector<HapticKind>{HapticKind::Long, HapticKind::Long, HapticKind::Short, HapticKind::Short,
                                                 HapticKind::Long, HapticKind::Short}));
    for (const char* kind : {"Success", "Failure", "Light", "Medium", "Heavy", "Selection"})
        EXPECT_TRUE(log.Contains(std::string("Haptic Manager: ") + kind)) << kind;
}

TEST_F(HapticTest, StoredSwitchOffSilencesEveryKind) {
    struct Case {
        const char* name;
        int stored;  // -1: written through SetHapticEnabled(false)
    } cases[] = {{"stored 0", 0}, {"stored other than 1", 2}, {"switched off", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* m = Make<NiceHapticManager>();
        LogCapture log;
        if (c.stored >= 0) {
            eng::Prefs::SetInt("IsHapticEnabled", c.stored);
        } else {
            m->SetHapticEnabled(false);
        }
        EXPECT_FALSE(m->IsHapticEnabled());
        AllKinds(*m);
        EXPECT_TRUE(haptics->Events().empty());
        // Only the switch itself is logged.
        EXPECT_EQ(log.Count("Haptic Manager: "), c.stored >= 0 ? 0 : 1);
        EXPECT_EQ(log.Contains("Haptic Manager: Set haptic enabled to False"), c.stored < 0);
    }
    auto* m = Make<NiceHapticManager>();
    m->SetHapticEnabled(true);
    EXPECT_EQ(eng::Prefs::GetInt("IsHapticEnabled", -1), 1);
    m->HapticLight();
    EXPECT_EQ(Kinds(), std::vector<HapticKind>{HapticKind::Short});
}

TEST_F(HapticTest, SilentManagersNeverVibrateAndReadOff) {
    BaseHapticManager* managers[] = {Make<BaseHapticManager>(), Make<TapticHapticManager>()};
    for (BaseHapticManager* m : managers) {
        LogCapture log;
        m->SetHapticEnabled(true);
        m->SetIsHapticEnabled(true);
        EXPECT_FALSE(m->IsHapticEnabled());
        AllKinds(*m);
        EXPECT_TRUE(haptics->Events().empty());
        EXPECT_TRUE(log.Contains("Haptic Manager: Set haptic enabled to True"));
        EXPECT_TRUE(log.Contains("Haptic Manager: Selection"));
    }
    EXPECT_FALSE(eng::Prefs::HasKey("IsHapticEnabled"));
}

} // namespace
