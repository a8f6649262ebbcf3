// Reward flies: when the tokens start, when and how often the receiver hears
// about them, the sounds, and tokens or receivers that change on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "services/AudioManager.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/CurrencyTweener.h"
#include "ui_kit/ScaleFadeSpawnEffect.h"
#include "ui_kit/WrongSpawnEffect.h"

using namespace eng;
using kittest::MakeCounter;
using kittest::MakeSpawner;

namespace {

// Remembers what it heard, in order.
class RecordingReceiver : public UiBehaviour, public ISpawnFlyReceiver {
public:
    std::vector<std::string> heard;
    // Runs after the value is recorded, so a test can sample other state at the moment of the
    // count.
    std::function<void()> onUpdate;
    // The receiver is its own target: tokens fly to where this transform stands.
    Transform* SpawnFlyTargetTransform() const override { return &transform(); }
    void OnSpawnFlyReachedTarget() override { heard.push_back("landed"); }
    void OnSpawnFlyUpdateValue(int32_t value) override {
        heard.push_back("count to " + std::to_string(value));
        // Calling an empty std::function throws, and most tests here leave it unset.
        if (onUpdate) onUpdate();
    }
};

// Sets up the sounds, a spawner and a starting place, then lets each test launch tokens at a
// receiver. Fly hands all of these to SpawnTweener, and the results are read from the receiver's
// list, the log of played clips and the tokens still in the scene.
class SpawnFlyTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The clips are registered before the manager is given names that refer to them.
        Engine::Current().GetService<AudioSystem>().RegisterGeneratedClips();
        audio = GameObject::Create("Sounds")->AddComponent<AudioManager>();
        AudioManager::Values v;
        // Played is asked for the clip names "pop" and "coin", not for the entry names or the
        // types.
        v._clipsData = {{"spawn", AudioClipType::CoinSpawn, "pop", 1}, {"collect", AudioClipType::CoinCollect, "coin", 1}};
        audio->ApplyValues(v);
        spawner = MakeSpawner(kittest::Element("Chest", canvas, {0, -300}));
        from = &kittest::Element("RewardItem", canvas, {0, -300})->transform();
    }
    RecordingReceiver* MakeReceiver(Vec2 pos) {
        return kittest::Element("Receiver", canvas, pos, {80, 80})->AddComponent<RecordingReceiver>();
    }
    // Tokens are destroyed on arrival, so pointers from an earlier call may be stale after frames
    // have run; ask again instead of keeping them.
    std::vector<ExplodeSpawnEffect*> Tokens() { return FindObjectsOfType<ExplodeSpawnEffect>(); }
    // The log covers the whole test so far, so the counts are running totals.
    int Played(const std::string& clip) {
        int n = 0;
        for (auto& p : Engine::Current().GetService<AudioSystem>().Played()) n += p.clip == clip;
        return n;
    }
    // The tokens exist when this returns, but sounds and movement begin with the next frame. The
    // returned handle can be dropped without stopping the fly.
    Sequence Fly(ISpawnFlyReceiver& r, int count, int32_t toValue = 100) {
        return SpawnTweener::AnimateSpawnFly(*spawner, count, *from, r, toValue, audio, AudioClipType::CoinSpawn,
                                             AudioClipType::CoinCollect);
    }
    AudioManager* audio = nullptr;
    SpawnExplodeSpawner* spawner = nullptr;
    Transform* from = nullptr;
};

TEST_F(SpawnFlyTest, TokensStartAtEvenIntervalsTheLastWithinOneAndAHalfSeconds) {
    struct Case {
        int count;
        float interval;
    };
    // The interval is 0.05 s until that would spread the tokens over more than 1.5 s, then 1.5 /
    // count. Thirty tokens sit exactly on the limit (30 * 0.05 = 1.5), and 31 are the first to be
    // squeezed.
    const std::vector<Case> cases = {{1, 0.05f}, {10, 0.05f}, {30, 0.05f}, {31, 1.5f / 31}, {60, 0.025f}, {200, 0.0075f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_FLOAT_EQ(CurrencyTweener::SpawnInterval(c.count), c.interval);
    }
    // The tokens themselves: each grows in when its turn comes.
    RecordingReceiver* r = MakeReceiver({400, 800});
    Fly(*r, 60);
    std::vector<ExplodeSpawnEffect*> tokens = Tokens();
    ASSERT_EQ(tokens.size(), 60u);
    // -1 marks a token not yet seen to grow.
    std::vector<int> startFrame(60, -1);
    for (int f = 1; f <= 120; ++f) {
        Frames(1);
        // A token's pointer is no longer followed once its start is known. That matters because
        // early tokens can land and be destroyed while later ones are still waiting.
        for (size_t j = 0; j < tokens.size(); ++j)
            if (startFrame[j] < 0 && tokens[j]->transform().localScale().x > 0) startFrame[j] = f;
    }
    for (size_t j = 0; j < tokens.size(); ++j) {
        double expected = j * 0.025;
        // Starts are seen on whole frames, hence one frame of slack. Token 1 is due at 0.025 s,
        // between frames 1 and 2, and shows up at 2 / 60 = 0.033.
        EXPECT_NEAR(startFrame[j] / 60.0, expected, 1.0 / 60 + 1e-6) << "token " << j;
    }
    EXPECT_LE(startFrame.back() / 60.0, 1.5 + 1.0 / 60);
}

TEST_F(SpawnFlyTest, ReceiverCountsOnceWhenTheFirstTokenHasLanded) {
    RecordingReceiver* r = MakeReceiver({400, 800});
    int collectsAtCount = -1;
    // Samples the number of collect sounds during the count itself; afterwards all five would have
    // played and the order would be lost.
    r->onUpdate = [&] { collectsAtCount = Played("coin"); };
    Sequence fly = Fly(*r, 5, 1234);
    EXPECT_EQ(Played("pop"), 0) << "nothing plays before the sequence does";
    Frames(1);
    EXPECT_EQ(Played("pop"), 1) << "the spawn sound is the first step";
    Seconds(3);
    EXPECT_FALSE(fly.IsActive());
    // The count falls between the first and second landing, and the later tokens do not repeat it.
    EXPECT_EQ(r->heard, (std::vector<std::string>{"landed", "count to 1234", "landed", "landed", "landed", "landed"}));
    EXPECT_EQ(collectsAtCount, 1) << "after the first token's collect sound";
    EXPECT_EQ(Played("coin"), 5);
    EXPECT_TRUE(Tokens().empty()) << "every token went on arrival";
}

// The receiver's count hangs on the first landing, so without tokens it hears nothing at all, not
// even the value.
TEST_F(SpawnFlyTest, NoTokensPlaysTheSpawnSoundOnly) {
    RecordingReceiver* r = MakeReceiver({400, 800});
    Fly(*r, 0);
    Seconds(1);
    EXPECT_EQ(Played("pop"), 1);
    EXPECT_EQ(Played("coin"), 0);
    EXPECT_TRUE(r->heard.empty());
}

TEST_F(SpawnFlyTest, AReceiverThatMovesStillGetsItsTokensWhereItWas) {
    RecordingReceiver* r = MakeReceiver({400, 800});
    // Read before the move, since this is the place the tokens are expected to keep as their
    // target.
    Vec3 old = r->transform().position();
    Fly(*r, 4);
    // Moved after the fly is built but before a frame has run, which shows that the target is
    // fixed when the fly is made.
    r->rectTransform().SetAnchoredPosition({-400, -800});
    Vec3 moved = r->transform().position();
    float nearestOld = 1e9f, nearestNew = 1e9f;
    for (int f = 0; f < 180; ++f) {
        // Looked up afresh each frame because landed tokens disappear during the loop.
        for (ExplodeSpawnEffect* t : Tokens()) {
            Vec3 p = t->transform().position();
            nearestOld = std::min(nearestOld, std::hypot(p.x - old.x, p.y - old.y));
            nearestNew = std::min(nearestNew, std::hypot(p.x - moved.x, p.y - moved.y));
        }
        Frames(1);
    }
    EXPECT_LT(nearestOld, 40.f) << "the tokens reached the old place (sampled a frame before landing)";
    // The fly starts about 640 canvas units from the new place, so staying beyond 500 means that
    // no token headed there.
    EXPECT_GT(nearestNew, 500.f);
    // The landings are still reported to the receiver, although it is no longer where they happen.
    EXPECT_EQ(std::count(r->heard.begin(), r->heard.end(), "landed"), 4);
}

TEST_F(SpawnFlyTest, ATokenDestroyedOnTheWayLeavesTheOthersFlying) {
    RecordingReceiver* r = MakeReceiver({400, 800});
    Fly(*r, 4);
    Seconds(0.5);
    std::vector<ExplodeSpawnEffect*> tokens = Tokens();
    // All four must still be in flight at half a second, or the index below would be out of range.
    ASSERT_EQ(tokens.size(), 4u);
    // Opened just before the token goes, to catch tween messages about a missing target.
    LogCapture logs;
    Destroy(&tokens[2]->gameObject());
    Seconds(3);
    EXPECT_EQ(std::count(r->heard.begin(), r->heard.end(), "landed"), 3);
    // The value still arrives once although one token is missing.
    EXPECT_EQ(std::count(r->heard.begin(), r->heard.end(), "count to 100"), 1);
    EXPECT_EQ(logs.Count("[Tween]"), 0);
}

TEST_F(SpawnFlyTest, CurrencyFlyCountsTheCounterToItsTotal) {
    CurrencyView* coins = MakeCounter(canvas, "CoinCounter", {300, 850});
    // Puts 250 on the counter directly, without a count that would blur the checks below.
    coins->ImmediateValue(250);
    // 1250 is the total to end on, not an amount to add to the 250.
    Sequence fly = CurrencyTweener::AnimateCurrency(*spawner, 8, *from, *coins, 1250, audio,
                                                    AudioClipType::CoinSpawn, AudioClipType::CoinCollect);
    Seconds(1.2);
    EXPECT_EQ(coins->CurrentValue(), 250) << "no count before the first token lands";
    Seconds(2.5);
    EXPECT_FALSE(fly.IsActive());
    EXPECT_EQ(coins->CurrentValue(), 1250);
}

TEST_F(SpawnFlyTest, FlyLengthIsDistanceOverSpeedHeldToTheLongest) {
    ExplodeSpawnEffect* token = spawner->Spawn();
    ASSERT_NE(token, nullptr);
    // With the token at the origin, the length of each target vector is the distance to fly.
    token->transform().SetPosition({0, 0, 0});
    struct Case {
        float speed, maxDuration;
        Vec3 to;
        float length;
    };
    const std::vector<Case> cases = {
        {10, 1, {3, 4, 0}, 0.5f},    // 5 units at 10 a second
        {10, 1, {3, 4, 90}, 0.5f},   // depth plays no part
        {10, 1, {300, 400, 0}, 1},   // held to the longest fly
        {0, 1, {3, 4, 0}, 1},        // no speed: the longest fly
        {0, 1, {0, 0, 0}, 1},        // nor a NaN when there is no way to go
        {-5, 0.8f, {3, 4, 0}, 0.8f},
    };
    // A speed of zero or below falls back to the longest fly. With -5 a plain division would give
    // 5 / -5 = -1 second, a negative length for a tween.
    for (const Case& c : cases) {
        token->_flySpeed = c.speed;
        token->_maxFlyDuration = c.maxDuration;
        EXPECT_FLOAT_EQ(token->GetFlyDuration(c.to), c.length) << c.speed;
    }
}

TEST_F(SpawnFlyTest, ABurstThrowsTheTokenOutAsItGrows) {
    ExplodeSpawnEffect* token = spawner->Spawn();
    // The burst must bring the scale from nothing to 1, so it starts from zero here.
    token->transform().SetLocalScale({0, 0, 0});
    Vec2 start = token->RectTransform()->anchoredPosition();
    Sequence burst = spawner->AnimateExplode(*token);
    Seconds(0.8);
    EXPECT_FALSE(burst.IsActive()) << "at most 0.75 s of throw and 0.42 s of twitch";
    float thrown = Vec2::Distance(token->RectTransform()->anchoredPosition(), start);
    // The throw has a random length between 100 and 150, so the test checks the range and not a
    // value.
    EXPECT_GE(thrown, 100 - 0.01f);
    EXPECT_LE(thrown, 150 + 0.01f);
    EXPECT_FLOAT_EQ(token->transform().localScale().x, 1);

    // Thrown at no speed: it stays where it is, and the burst still ends.
    spawner->_speedRange = RandomRangeFloat(0, 0);
    Vec2 before = token->RectTransform()->anchoredPosition();
    Sequence still = spawner->AnimateExplode(*token);
    // A time worked out as distance over speed would be infinite or NaN here, and the sequence
    // would not end.
    EXPECT_TRUE(std::isfinite(still.Duration()));
    Seconds(0.5);
    EXPECT_FALSE(still.IsActive());
    EXPECT_EQ(token->RectTransform()->anchoredPosition(), before);
}

TEST_F(SpawnFlyTest, OneShotEffectsGrowFadeFollowAndShake) {
    GameObject* slot = kittest::Element("Slot", canvas, {100, 100});
    GameObject* flash = kittest::Element("RightFlash", canvas);
    auto* grow = flash->AddComponent<ScaleFadeSpawnEffect>();
    grow->_canvasGroup = flash->AddComponent<CanvasGroup>();
    grow->SetAnchorTransform(&slot->transform());
    // The effect destroys its own object, so this reference tells when it has gone; the raw
    // pointers must not be used after that.
    Ref<GameObject> flashRef(flash);
    grow->AnimateSpawn();
    Seconds(0.6);
    // The anchor moves in the middle of the effect, so a position copied once at the start would
    // fail the check.
    slot->transformAs<RectTransform>()->SetAnchoredPosition({300, -200});
    Frames(1);
    EXPECT_NEAR(flash->transform().position().x, slot->transform().position().x, 0.01f) << "follows its anchor";
    // Around the middle of the effect the fade is half done while the scale is still growing past
    // 1.
    EXPECT_NEAR(grow->_canvasGroup->alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(flash->transform().localScale().x, 1.6f, 0.05f);
    Seconds(0.7);
    EXPECT_FALSE(flashRef) << "gone at its end";

    GameObject* wrong = kittest::Element("WrongMark", canvas);
    auto* shake = wrong->AddComponent<WrongSpawnEffect>();
    shake->_image = wrong->AddComponent<Image>();
    Sequence s = shake->AnimateSpawn();
    Seconds(0.1);
    Vec3 turned = wrong->transform().localEulerAngles();
    EXPECT_EQ(turned.x, 0);
    EXPECT_EQ(turned.y, 0);
    EXPECT_NE(turned.z, 0) << "about the view axis only";
    Seconds(0.35);
    EXPECT_FALSE(s.IsActive());
    // Angles may come back as 359.9999 for a tiny negative turn. Adding 180, wrapping at 360 and
    // taking 180 off maps that to -0.0001, so both sides of zero count as upright.
    EXPECT_NEAR(std::fmod(wrong->transform().localEulerAngles().z + 180, 360) - 180, 0, 1e-3f);
}

} // namespace
