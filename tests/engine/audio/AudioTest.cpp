/*
 * Checks the generated sound clips, their WAV form, the playback record and the vibration record.
 * The clip and WAV tests need no engine, while the others take their service from the engine the
 * fixture creates. AudioSystem notes what was played, when and how loud even with no device open,
 * so most tests read that record instead of listening. One test opens a real mixer on SDL's dummy
 * driver.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

using namespace eng;

TEST(ClipGeneratorTest, ClipsAreAudibleCleanAndShort) {
    // Rows are matched to the generated clips by index, so they must follow the order in which
    // ClipGenerator::All returns them.
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    } cases[] = {
        {"click", 0.02, 0.06}, {"coin", 0.2, 0.5},  {"correct", 0.3, 0.6}, {"wrong", 0.3, 0.6},
        {"win", 0.8, 1.5},     {"lose", 0.7, 1.3},  {"pop", 0.05, 0.15},   {"whoosh", 0.25, 0.5},
        {"sparkle", 0.3, 0.5}, {"flip", 0.06, 0.15}, {"knock", 0.1, 0.2}, {"whistle", 0.4, 0.7},
        {"burst", 0.5, 0.9},
    };
    std::vector<AudioClip> clips = ClipGenerator::All();
    // Must stop the test on a mismatch, since the loop indexes cases with the number of clips.
    ASSERT_EQ(clips.size(), std::size(cases));
    std::set<std::vector<float>> distinct;
    for (size_t i = 0; i < clips.size(); ++i) {
        const AudioClip& c = clips[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, cases[i].name);
        EXPECT_EQ(c.sampleRate, ClipGenerator::kSampleRate);
        EXPECT_GE(c.Duration(), cases[i].minSeconds);
        EXPECT_LE(c.Duration(), cases[i].maxSeconds);
        EXPECT_GT(c.Rms(), 0.05f) << "audible";
        EXPECT_LE(c.Peak(), 0.81f) << "headroom";
        // Stops at the first bad sample, before the clip reaches the set below: a NaN breaks the
        // ordering a std::set relies on.
        for (float s : c.samples) ASSERT_TRUE(std::isfinite(s));
        // Silence at both ends, or the speaker clicks.
        EXPECT_LT(std::fabs(c.samples.front()), 0.01f);
        EXPECT_LT(std::fabs(c.samples.back()), 0.01f);
        distinct.insert(c.samples);
    }
    // Equal sample vectors collapse into one entry, so a smaller set means that two names share
    // the same sound.
    EXPECT_EQ(distinct.size(), clips.size());
}

TEST(AudioClipTest, WavEncodingReadsBackThroughSdl) {
    // Covers zero, half and full scale in both directions, then a value above the range and a NaN.
    AudioClip clip{"ramp", 22050, {0.f, 0.5f, -0.5f, 1.f, -1.f, 2.f, std::nanf("")}};
    std::vector<uint8_t> wav = clip.ToWav();
    SDL_AudioSpec wavFormat{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // SDL reads straight from the vector's memory without copying it, so wav has to live through
    // this call. The 1 lets SDL close the stream itself, and the buffer it returns has to be given
    // back with SDL_FreeWAV.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &wavFormat, &buf, &len), nullptr)
        << SDL_GetError();
    EXPECT_EQ(wavFormat.freq, 22050);
    EXPECT_EQ(wavFormat.channels, 1);
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
    // Seven 16-bit samples are 14 bytes. The check stops the test because the loop below reads
    // seven values whatever the length.
    ASSERT_EQ(len, clip.samples.size() * 2);
    const auto* pcm = reinterpret_cast<const int16_t*>(buf);
    // Out of range clips to full scale; not-a-number is silence.
    const int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767, 0};
    // Half scale lands between two integers (0.5 x 32767 = 16383.5), so a difference of 1 is
    // allowed.
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(pcm[i], expected[i], 1) << i;
    SDL_FreeWAV(buf);
}

class AudioSystemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine owns the service; this is only a borrowed pointer, valid as long as that
        // engine.
        audio = &engine->GetService<AudioSystem>();
        audio->RegisterGeneratedClips();
    }
    AudioSystem* audio = nullptr;
};

TEST_F(AudioSystemTest, RecordsWhatPlayedInOrderAndHowLoud) {
    EXPECT_TRUE(audio->Play("click"));
    Frames(3);
    EXPECT_TRUE(audio->Play("coin", 0.5f));
    EXPECT_TRUE(audio->Play("coin", 0.5f));  // overlapping one-shots both play
    // Comes after the coins on purpose: their recorded volume must stay 1 x 0.5 = 0.5, while the
    // later win gets 0.5 x 1 = 0.5 from the listener side.
    audio->SetListenerVolume(0.5f);
    Frames(1);
    EXPECT_TRUE(audio->Play("win"));
    EXPECT_EQ(audio->PlayedNames(), (std::vector<std::string>{"click", "coin", "coin", "win"}));
    const auto& p = audio->Played();
    EXPECT_FLOAT_EQ(p[0].volume, 1.f);
    EXPECT_FLOAT_EQ(p[1].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(p[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(p[3].volumeScale, 1.f);
    EXPECT_FLOAT_EQ(p[3].volume, 0.5f);
    EXPECT_LT(p[0].frame, p[1].frame);
    // No frame runs between the two coins, so they share a frame number.
    EXPECT_EQ(p[1].frame, p[2].frame);
    EXPECT_GT(p[3].time, p[1].time);
}

TEST_F(AudioSystemTest, BrokenVolumesNeverGetLoud) {
    // The listener volume is limited before multiplying and the product after it. 2 with 0.25
    // gives 1 x 0.25 = 0.25, not 0.5, and 0.5 with 3 gives 1.5, cut to 1. A negative or NaN scale
    // is silent.
    struct Case {
        float listener, scale;
        float heard;
    } cases[] = {
        {1, std::nanf(""), 0}, {1, -1, 0}, {0.5f, 3, 1}, {2, 0.25f, 0.25f}, {-1, 1, 0}, {0, 1, 0},
    };
    for (const Case& c : cases) {
        audio->SetListenerVolume(c.listener);
        audio->ClearPlayed();
        // A play that comes out silent still succeeds and is recorded.
        ASSERT_TRUE(audio->Play("pop", c.scale));
        EXPECT_FLOAT_EQ(audio->Played().back().volume, c.heard) << c.listener << " x " << c.scale;
    }
    audio->SetListenerVolume(0.3f);
    LogCapture log;
    // Unlike a NaN scale, which mutes one play, a NaN listener volume is dropped, and the earlier
    // 0.3 stays in force.
    audio->SetListenerVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio->ListenerVolume(), 0.3f);
    EXPECT_EQ(log.Count("[AudioSystem] ignored a listener volume"), 1);
}

TEST_F(AudioSystemTest, UnknownClipsFailQuietlyAfterOneWarning) {
    LogCapture log;
    EXPECT_FALSE(audio->Play("fanfare"));
    // The second failure is silent, so a missing clip played over and over does not flood the log.
    EXPECT_FALSE(audio->Play("fanfare"));
    EXPECT_TRUE(audio->Played().empty());
    EXPECT_EQ(log.Count("[AudioSystem] no clip named fanfare"), 1);
    audio->RegisterClip({"fanfare", 8000, std::vector<float>(800, 0.1f)});
    // The earlier failure is not held against the name: once registered, the clip plays.
    EXPECT_TRUE(audio->Play("fanfare"));
    audio->RegisterClip({"fanfare", 8000, std::vector<float>(80, 0.1f)});  // replaces
    // 80 samples at 8000 a second last 0.01 s, where the replaced clip lasted 0.1 s.
    EXPECT_NEAR(audio->FindClip("fanfare")->Duration(), 0.01, 1e-9);
    audio->RegisterClip({"", 8000, {0.f}});
    EXPECT_EQ(log.Count("without a name"), 1);
}

// A run that plays into no device synthesises nothing and never loads the
// mixer; a clip is made the first time its samples are asked for.
TEST_F(AudioSystemTest, ClipsAreMadeOnFirstUseAndHeadlessPlaysLoadNothing) {
    EXPECT_TRUE(audio->HasClip("coin"));
    // Asking whether a clip exists must not make it, or a run without a device would pay for
    // synthesis.
    EXPECT_EQ(audio->ClipsInMemory(), 0);
    EXPECT_TRUE(audio->Play("coin"));
    EXPECT_TRUE(audio->Play("win", 0.5f));
    EXPECT_EQ(audio->PlayedNames(), (std::vector<std::string>{"coin", "win"}));
    EXPECT_EQ(audio->ClipsInMemory(), 0);
    EXPECT_FALSE(MixerOutput::LibraryLoaded());

    // FindClip hands out the samples, so this is the call that makes the clip and raises the count
    // from 0 to 1.
    const AudioClip* coin = audio->FindClip("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "coin");
    EXPECT_EQ(coin->samples, ClipGenerator::Coin().samples);
    EXPECT_EQ(audio->FindClip("coin"), coin) << "made once";
    EXPECT_EQ(audio->ClipsInMemory(), 1);
    // A clip registered with its samples replaces the one still to be made.
    audio->RegisterClip(AudioClip{"win", 8000, {0.f, 0.1f}});
    EXPECT_EQ(audio->FindClip("win")->samples.size(), 2u);
}

TEST_F(AudioSystemTest, MixerPlaysOverlappingOneShots) {
    // SDL's dummy driver mixes in real time and outputs nowhere.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The driver hint has to be set before this call, because SDL picks its driver when audio is
    // initialised.
    ASSERT_TRUE(audio->OpenDevice());
    EXPECT_TRUE(audio->DeviceOpen());
    EXPECT_TRUE(audio->Play("win"));
    EXPECT_TRUE(audio->Play("win", 0.4f));
    // A win lasts at least 0.8 s by the table above, so both are still sounding when they are
    // counted.
    EXPECT_EQ(audio->Device()->PlayingChannels(), 2);
    audio->RegisterClip(ClipGenerator::Lose());  // replacing a loaded clip stops nothing else
    EXPECT_TRUE(audio->Play("lose"));
    audio->CloseDevice();
    EXPECT_FALSE(audio->DeviceOpen());
    EXPECT_TRUE(audio->Play("win"));  // still recorded with no device
    // Hints apply to the whole process, so this one is taken back for the tests that follow.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

using HapticsTest = testsupport::EngineTest;

TEST_F(HapticsTest, RequestsAreRecordedInOrder) {
    Haptics& h = engine->GetService<Haptics>();
    h.VibrateShort();
    Frames(2);
    // Both requests fall in the same frame, so only their position in the list keeps their order.
    h.VibrateLong();
    h.VibrateShort();
    ASSERT_EQ(h.Events().size(), 3u);
    EXPECT_EQ(h.Events()[0].kind, HapticKind::Short);
    EXPECT_EQ(h.Events()[1].kind, HapticKind::Long);
    EXPECT_EQ(h.Events()[2].kind, HapticKind::Short);
    EXPECT_GT(h.Events()[1].frame, h.Events()[0].frame);
    h.Clear();
    EXPECT_TRUE(h.Events().empty());
}
