/*
 * Translates game events into calls on the analytics SDK. Level starts, completions and failures
 * go out as progression events, watched ads and purchases have calls of their own, and the rest
 * are custom events with text fields. Small helpers build the shared level fields and turn modes,
 * item types and level names into text, so the same thing reads alike in each event. Nothing is
 * kept here between calls: the SDK is fetched from the engine every time, and parameters without a
 * name are not sent.
 */
#include "core/SdkAnalyticClient.h"

#include "core/GameConstants.h"
#include "core/GameItemExtension.h"
#include "core/IntExtension.h"
#include "core/StringExtension.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace {

using Sdk = sdk::AnalyticsSdk;
using K = GameConstants;

Sdk& Analytics() { return eng::Engine::Current().GetService<Sdk>(); }

// Field maps and event names take std::string, so the constants are copied into one.
std::string Key(std::string_view k) { return std::string(k); }

// The two fields that level events have in common; callers add their own to the returned map.
Sdk::Fields LevelFields(GameplayMode mode, const std::string& levelName) {
    return {{Key(K::ANLParamLevelMode), SdkAnalyticClient::ModeName(mode)},
            {Key(K::ANLParamLevelNumber), SdkAnalyticClient::LevelNumber(levelName)}};
}

// A missing item and an item of type None both read "None", so the field is present either way.
std::string CostType(const GameItemPtr& cost) { return SdkAnalyticClient::TypeName(cost ? cost->ItemType : GameItemType::None); }

// Mode and level number are formatted as in LevelFields, so progression and custom events can be
// matched. Without a value the SDK receives an empty optional, not zero.
void Progression(Sdk::ProgressionStatus status, GameplayMode mode, const std::string& levelName,
                 std::optional<float> value = std::nullopt) {
    Analytics().ProgressionEvent(status, SdkAnalyticClient::ModeName(mode), SdkAnalyticClient::LevelNumber(levelName), value);
}

} // namespace

// Pads to two digits: "7" becomes "07", while "123" keeps its three.
std::string SdkAnalyticClient::LevelNumber(const std::string& levelName) {
    return IntExtension::PadNum(StringExtension::ParseInt(levelName), 2);
}

// These texts are sent as event data, so changing one splits a mode's figures between the old and
// the new name.
std::string SdkAnalyticClient::ModeName(GameplayMode mode) {
    switch (mode) {
        case GameplayMode::Undefined: return "Undefined";
        case GameplayMode::Main: return "Main";
        case GameplayMode::DailyChallenge: return "DailyChallenge";
        case GameplayMode::Story: return "Story";
        case GameplayMode::HotCase: return "HotCase";
    }
    // Reached only by a value with no case above, which goes out as its number. With no default
    // label, compilers can warn when a new mode lacks a case.
    return std::to_string(static_cast<int>(mode));
}

// Used for boosters as well as for costs; as with the modes, changing a text breaks the link with
// events already sent.
std::string SdkAnalyticClient::TypeName(GameItemType type) {
    switch (type) {
        case GameItemType::None: return "None";
        case GameItemType::Coin: return "Coin";
        case GameItemType::Hammer: return "Hammer";
        case GameItemType::Hint: return "Hint";
        case GameItemType::Shield: return "Shield";
        case GameItemType::DailyChallengePass: return "DailyChallengePass";
        case GameItemType::DailyChallengePassSingle: return "DailyChallengePassSingle";
        case GameItemType::PiggyBankCoin: return "PiggyBankCoin";
        case GameItemType::Trophy: return "Trophy";
        case GameItemType::NoAds: return "NoAds";
        case GameItemType::Ads: return "Ads";
    }
    return std::to_string(static_cast<int>(type));
}

void SdkAnalyticClient::Initialize() { Analytics().Start(); }

// Asks the SDK instead of keeping a flag, so the answer follows the service's own state.
bool SdkAnalyticClient::IsInitialized() { return Analytics().IsInitialized(); }

void SdkAnalyticClient::LevelStart(GameplayMode mode, AnlText levelName, int, const AddiData&) {
    Progression(Sdk::ProgressionStatus::Started, mode, levelName);
}

void SdkAnalyticClient::LevelStep(GameplayMode mode, AnlText levelName, int, std::optional<int>, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyReviveShown), LevelFields(mode, levelName));
}

void SdkAnalyticClient::LevelComplete(GameplayMode mode, AnlText levelName, int, AnlItems, std::optional<int> score,
                                      const AddiData&) {
    // A missing score is sent as 0 and can't be told from a real zero. Float holds whole numbers
    // exactly up to 16777216; larger scores may be rounded.
    Progression(Sdk::ProgressionStatus::Completed, mode, levelName, static_cast<float>(score.value_or(0)));
}

// Takes the score as LevelComplete does; only the status differs.
void SdkAnalyticClient::LevelFail(GameplayMode mode, AnlText levelName, int, std::optional<int> score, const AddiData&) {
    Progression(Sdk::ProgressionStatus::Failed, mode, levelName, static_cast<float>(score.value_or(0)));
}

void SdkAnalyticClient::DoubleLevelReward(GameplayMode mode, AnlText levelName, int, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyDoubleLevelReward), LevelFields(mode, levelName));
}

void SdkAnalyticClient::UseBooster(GameplayMode mode, AnlText levelName, int, GameItemPtr booster, const AddiData&) {
    auto fields = LevelFields(mode, levelName);
    // The general name field carries the booster's type here. Other events put a town id, a story
    // number or a month in the same field, so its meaning depends on the event.
    fields[Key(K::ANLParamName)] = CostType(booster);
    Analytics().CustomEvent(Key(K::ANLKeyUseBooster), std::move(fields));
}

void SdkAnalyticClient::BuyBooster(GameplayMode mode, AnlText levelName, int, GameItemPtr booster, GameItemPtr,
                                   const AddiData&) {
    auto fields = LevelFields(mode, levelName);
    fields[Key(K::ANLParamName)] = CostType(booster);
    Analytics().CustomEvent(Key(K::ANLKeyBuyBooster), std::move(fields));
}

// Reports what kind of item paid for the revive, not how many; a null cost is sent as "None".
void SdkAnalyticClient::UseRevive(GameplayMode mode, AnlText levelName, int, GameItemPtr cost, const AddiData&) {
    auto fields = LevelFields(mode, levelName);
    fields[Key(K::ANLParamCostType)] = CostType(cost);
    Analytics().CustomEvent(Key(K::ANLKeyUseRevive), std::move(fields));
}

void SdkAnalyticClient::ShowWitness(GameplayMode mode, AnlText levelName, int, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyShowWitness), LevelFields(mode, levelName));
}

void SdkAnalyticClient::UseWitness(GameplayMode mode, AnlText levelName, int, GameItemPtr itemCost, const AddiData&) {
    auto fields = LevelFields(mode, levelName);
    fields[Key(K::ANLParamCostType)] = CostType(itemCost);
    Analytics().CustomEvent(Key(K::ANLKeyUseWitness), std::move(fields));
}

// Sends one event per filled slot: the ids "a", "" and "b" give two events, and an empty list
// gives none.
void SdkAnalyticClient::LevelWrongAnswer(GameplayMode mode, AnlText levelName, const std::vector<std::string>& slotIds,
                                         const AddiData&) {
    for (const auto& id : slotIds) {
        if (id.empty()) continue;
        // Built anew on each turn, because the map is moved into the event below.
        auto fields = LevelFields(mode, levelName);
        fields[Key(K::ANLParamName2)] = id;
        Analytics().CustomEvent(Key(K::ANLKeyWrongAnswer), std::move(fields));
    }
}

void SdkAnalyticClient::StartTown(AnlText townId, int, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyStartTown), Sdk::Fields{{Key(K::ANLParamName), townId}});
}

// Progress is the plain number of things built; the total is not sent, so it is no percentage.
void SdkAnalyticClient::ProgressTown(AnlText townId, int, int builtCount, std::optional<bool>, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyProgressTown),
                            Sdk::Fields{{Key(K::ANLParamName), townId}, {Key(K::ANLParamProgress), std::to_string(builtCount)}});
}

void SdkAnalyticClient::CompleteTown(AnlText townId, int, int, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyCompleteTown), Sdk::Fields{{Key(K::ANLParamName), townId}});
}

void SdkAnalyticClient::AddTownPerson(AnlText townId, int, int, AnlItems itemsCost, const AddiData&) {
    // Only whether an ad is among the costs is reported: a list with an ad gives "Ads", any other
    // cost "None".
    bool byAd = GameItemExtension::GetGameItem(itemsCost, GameItemType::Ads) != nullptr;
    Analytics().CustomEvent(Key(K::ANLKeyAddTownPerson),
                            Sdk::Fields{{Key(K::ANLParamName), townId},
                                        {Key(K::ANLParamCostType), TypeName(byAd ? GameItemType::Ads : GameItemType::None)}});
}

// Town and building ids go in the first and second name fields; the model's configuration is not
// sent.
void SdkAnalyticClient::PickBuildingModel(AnlText townId, int, AnlText buildingId, const BuildingModelConfig*,
                                          GameItemPtr itemCost, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyPickBuildingModel), Sdk::Fields{{Key(K::ANLParamName), townId},
                                                                         {Key(K::ANLParamName2), buildingId},
                                                                         {Key(K::ANLParamCostType), CostType(itemCost)}});
}

// Sends the step both as a number and as the mission name looked up for it.
void SdkAnalyticClient::ProgressTownTutorial(int stepNumber, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyTownTutorial),
                            Sdk::Fields{{Key(K::ANLParamMissionId), std::to_string(stepNumber)},
                                        {Key(K::ANLParamMissionName), GetTownTutorialMissionName(stepNumber)}});
}

void SdkAnalyticClient::PayPlayStory(GameItemPtr, const AddiData&) { Analytics().CustomEvent(Key(K::ANLKeyPayPlayStory)); }

void SdkAnalyticClient::EnterStoryMenu(const AddiData&) { Analytics().CustomEvent(Key(K::ANLKeyEnterStory)); }

// One event per story, so unlocking stories 3 and 4 together sends two.
void SdkAnalyticClient::UnlockLevelStories(const std::vector<int>& storyNums, const AddiData&) {
    for (int n : storyNums)
        Analytics().CustomEvent(Key(K::ANLKeyUnlockStoryLevel), Sdk::Fields{{Key(K::ANLParamName), std::to_string(n)}});
}

// Reports the count as handed in; nothing is added up here.
void SdkAnalyticClient::TrackCompleteStoryCount(int count, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyTrackCompletedStory), Sdk::Fields{{Key(K::ANLParamCount), std::to_string(count)}});
}

void SdkAnalyticClient::PayPlayDailyChallenge(GameItemPtr, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyPayPlayDailyChallenge));
}

// The name field holds year and month as one number: year 2030, month 5 gives 203005, and the day
// is dropped. Chests count from 0 in the game and from 1 in the event, so index 0 is sent as "1";
// the 64-bit sum keeps the largest index from overflowing.
void SdkAnalyticClient::ClaimDailyChallengeChest(DateTime date, int chestIndex, AnlItems, const AddiData&) {
    // Shares the completed-count event name; its keys tell the two apart.
    Analytics().CustomEvent(Key(K::ANLKeyTrackCompletedDailyChallenge),
                            Sdk::Fields{{Key(K::ANLParamName), std::to_string(date.Year() * 100 + date.Month())},
                                        {Key(K::ANLParamLevelNumber), std::to_string(int64_t{chestIndex} + 1)}});
}

// Carries only a count field, which the chest event lacks.
void SdkAnalyticClient::TrackCompleteDailyChallengeCount(int count, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyTrackCompletedDailyChallenge),
                            Sdk::Fields{{Key(K::ANLParamCount), std::to_string(count)}});
}

// The type tells whether energy had run out before the refill, with 0 or less counting as
// depleted. The count is the amount gained: from 2 to 5 sends "3", subtracted in 64 bits so that
// extreme values can't overflow.
void SdkAnalyticClient::RefillEnergy(int refillFrom, int refillTo, GameItemPtr itemCost, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyRefillEnergy),
                            Sdk::Fields{{Key(K::ANLParamType), refillFrom > 0 ? "not_from_depleted" : "from_depleted"},
                                        {Key(K::ANLParamCostType), CostType(itemCost)},
                                        {Key(K::ANLParamCount), std::to_string(int64_t{refillTo} - refillFrom)}});
}

// Judges by the energy left after the use: going from 1 to 0 is "depleted", from 2 to 1
// "not_depleted".
void SdkAnalyticClient::UseEnergy(GameplayMode, AnlText, int, int toValue, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyUseEnergy),
                            Sdk::Fields{{Key(K::ANLParamType), toValue > 0 ? "not_depleted" : "depleted"}});
}

void SdkAnalyticClient::QuitWithDepletedEnergy(const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyQuitAfterEnergyDepleted));
}

// Ads use the SDK's ad event with the placement name; this kind is the interstitial, and WatchRV
// sends the rewarded one.
void SdkAnalyticClient::WatchInt(AnlText placement, const AddiData&) {
    Analytics().AdEvent(Sdk::AdKind::Interstitial, placement);
}

void SdkAnalyticClient::WatchRV(AnlText placement, const AddiData&) { Analytics().AdEvent(Sdk::AdKind::Reward, placement); }

void SdkAnalyticClient::IAPInitialize(const AddiData&) { Analytics().CustomEvent(Key(K::ANLKeyIAPInitialize)); }

void SdkAnalyticClient::IAPInitializeSuccess(const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyIAPInitializeSuccess));
}

// The reason travels in the type field, as free text from the caller.
void SdkAnalyticClient::IAPInitializeFail(AnlText reason, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyIAPInitializeFail), Sdk::Fields{{Key(K::ANLParamType), reason}});
}

// Goes out as a purchase event rather than a custom one, with currency and price as separate
// values and the fixed tag "iap".
void SdkAnalyticClient::IAPPurchase(AnlText, AnlText productId, AnlText itemCurrency, float itemPrice, AnlText,
                                    const AddiData&) {
    Analytics().PurchaseEvent(RunningPlatform, itemCurrency, itemPrice, productId, "iap");
}

// Names the product only; no failure reason is passed in.
void SdkAnalyticClient::IAPFail(AnlText productId, const AddiData&) {
    Analytics().CustomEvent(Key(K::ANLKeyIAPFail), Sdk::Fields{{Key(K::ANLParamProductId), productId}});
}
