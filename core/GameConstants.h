/*
 * Holds compile-time vectors, sizes and text keys, plus ChanceCount, the one member that can
 * change while the program runs. The static constexpr members are implicitly inline, so including
 * the header in many source files still yields one definition of each. ChanceCount is a single
 * plain int shared by all of them: a value written for one level stays until something writes it
 * again, and it has no synchronisation of its own. The text members are views over string
 * literals, which live for the whole run, so the views can be stored or returned without copying
 * the text.
 */
#pragma once
// Constants shared by every subsystem: vectors, the reference canvas, the
// chance count, object tags, scene names, advert placements, configuration
// keys and analytics names.
#include <string_view>

#include "engine/core/Math.h"

// Everything is static, so the class serves as a named scope and needs no instance. Each text view
// covers a whole literal, so its data() is null-terminated. Before C++26 a view cannot be joined
// to a std::string with operator+; construct a std::string from it first.
class GameConstants {
public:
    // These constexpr lines need eng::Vec3 to stay a literal type; a constructor that cannot run
    // at compile time would stop them all from compiling.
    static constexpr eng::Vec3 Vec3One{1, 1, 1};
    static constexpr eng::Vec3 Vec3Zero{0, 0, 0};
    // Forward is +Z, up is +Y and right is +X. Each opposite is the exact negation, so a direction
    // and its counterpart sum to Vec3Zero.
    static constexpr eng::Vec3 Vec3Forward{0, 0, 1};
    static constexpr eng::Vec3 Vec3Back{0, 0, -1};
    static constexpr eng::Vec3 Vec3Up{0, 1, 0};
    static constexpr eng::Vec3 Vec3Down{0, -1, 0};
    static constexpr eng::Vec3 Vec3Right{1, 0, 0};
    static constexpr eng::Vec3 Vec3Left{-1, 0, 0};
    static constexpr eng::Vec2 Vec2One{1, 1};
    static constexpr eng::Vec2 Vec2Zero{0, 0};
    static constexpr eng::Vec2 Vec2Up{0, 1};
    static constexpr eng::Vec2 Vec2Down{0, -1};
    static constexpr eng::Vec2 Vec2Left{-1, 0};
    static constexpr eng::Vec2 Vec2Right{1, 0};

    // Width comes first: a portrait area 1080 across and 1920 high, a ratio of 9:16. It must stay
    // above DefCanvasHeightMult, whose initialiser reads it.
    static constexpr eng::Vec2 DefCanvasSize{1080, 1920};
    // Works out to 1920 / 200 = 9.6 and follows the canvas height: at 2400 it would be 12. The
    // width has no part in it.
    static constexpr float DefCanvasHeightMult = DefCanvasSize.y / 200.f;

    // Not a constant: the level lowers it to 2 in the two-chance A/B groups.
    static inline int ChanceCount = 3;

    // Tags need whole-text, case-sensitive equality rather than a prefix test: "Town" is the start
    // of "TownLot", and "Person" is the start of "PersonSlot".
    static constexpr std::string_view TagSlot = "Slot";
    static constexpr std::string_view TagBuilding = "Building";
    static constexpr std::string_view TagTownLot = "TownLot";
    static constexpr std::string_view TagTown = "Town";
    static constexpr std::string_view TagPerson = "Person";
    static constexpr std::string_view TagPersonSlot = "PersonSlot";
    static constexpr std::string_view BuildingModelDefault = "default";
    static constexpr std::string_view SceneNameMainMenu = "MainMenu";
    // This text ends in "Scene" while the main menu's does not, so scene names cannot be built by
    // adding a common suffix.
    static constexpr std::string_view SceneNameGameplay = "GameplayScene";
    static constexpr std::string_view SceneNameTestClues = "TestCluesScene";
    static constexpr std::string_view ShopMainName = "main_shop";
    // The text is "power_up" although the constant says booster, so searching data for "booster"
    // alone misses it.
    static constexpr std::string_view ItemTypeBooster = "power_up";
    static constexpr std::string_view CurrencyTypeSoft = "soft";
    static constexpr std::string_view CurrencyTypeMeta = "meta";

    // Advert placements.
    static constexpr std::string_view RVAskWitness = "ask_witness";
    static constexpr std::string_view RVRevive = "revive";
    static constexpr std::string_view RVDoubleReward = "double_reward";
    static constexpr std::string_view RVPlayPrevDailyChallenge = "play_prev_daily_challenge";
    // The text drops the "play" of the constant's name, unlike the line above; take the value from
    // here rather than rebuilding it from the identifier.
    static constexpr std::string_view RVPlayRetryDailyChallenge = "retry_daily_challenge";
    static constexpr std::string_view RVPickTownPerson = "pick_town_person";
    static constexpr std::string_view RVPickTownBuilding = "pick_town_building";
    static constexpr std::string_view RVReplayStory = "replay_story";
    // Same text as ANLKeyBuyBooster, and the next line shares its text with ANLKeyRefillEnergy.
    // The text alone therefore does not tell a placement from an event; the field or call that
    // carries it must.
    static constexpr std::string_view RVBuyBooster = "buy_booster";
    static constexpr std::string_view RVRefillEnergy = "refill_energy";
    static constexpr std::string_view IntBackToMenu = "back_to_menu";
    static constexpr std::string_view IntReviveDecline = "revive_decline";
    static constexpr std::string_view IntFailResult = "fail_result";
    static constexpr std::string_view IntWinResult = "win_result";
    static constexpr std::string_view BannerAdPlacement = "banner";

    // Offer-banner placements.
    static constexpr std::string_view BannerOfferSelectBuilding = "select_building";
    static constexpr std::string_view BannerOfferUpgradeBuilding = "upgrade_building";
    static constexpr std::string_view BannerOfferLevelBuyHint = "level_buy_hint";
    static constexpr std::string_view BannerOfferDCBuyHint = "dc_buy_hint";
    static constexpr std::string_view BannerOfferStoryBuyHint = "story_buy_hint";
    static constexpr std::string_view BannerOfferLevelFail = "level_fail";
    static constexpr std::string_view BannerOfferDCFail = "dc_fail";
    static constexpr std::string_view BannerOfferStoryFail = "story_fail";

    // Remote-configuration keys.
    static constexpr std::string_view ConfigIntAdMinLevel = "int_ad_min_level";
    // DefaultRemoteConfigManager ignores the key and returns the caller's default, so a misspelled
    // key gives no sign there. Using these constants lets the compiler catch a wrong name.
    static constexpr std::string_view ConfigIntAdCooldown = "int_ad_cooldown";
    static constexpr std::string_view ConfigPFStreakFlag = "pfstreak_flag";
    static constexpr std::string_view ConfigPFStreakMinLevel = "pfstreak_min_level";
    // Neither this key nor the two after it name a time unit, so the code that reads the number
    // has to settle it, together with the default it passes.
    static constexpr std::string_view ConfigPFStreakOfferDuration = "pfstreak_offer_duration";
    static constexpr std::string_view ConfigPFStreakActiveDuration = "pfstreak_active_duration";
    static constexpr std::string_view ConfigPFStreakCooldownDuration = "pfstreak_cooldown_duration";
    // The switches follow no single pattern: "witness_is_active" and "energy_is_active" contain
    // "is", while "double_win_active" does not.
    static constexpr std::string_view ConfigWitnessActive = "witness_is_active";
    static constexpr std::string_view ConfigWitnessViewType = "witness_view_type";
    static constexpr std::string_view ConfigWitnessMinLevel = "witness_min_level";
    static constexpr std::string_view ConfigWitnessCapPerLevel = "witness_cap_per_level";
    static constexpr std::string_view ConfigDoubleWinActive = "double_win_active";
    static constexpr std::string_view ConfigDoubleWinMinLevel = "double_win_min_level";
    static constexpr std::string_view ConfigMainFTUELevelOrder = "main_ftue_level_order";
    static constexpr std::string_view ConfigMainLevelOrder = "main_level_order";
    static constexpr std::string_view ConfigTownBuildUsingStep = "town_build_using_step";
    static constexpr std::string_view ConfigReturnMenuMinLevel = "return_menu_min_level";
    static constexpr std::string_view ConfigOpenMoreOnRetry = "main_open_more_on_retry";
    static constexpr std::string_view ConfigRVIntExtendData = "rv_int_extend_data";
    static constexpr std::string_view ConfigEnergyIsActive = "energy_is_active";
    static constexpr std::string_view ConfigEnergyRefillInterval = "energy_refill_interval";
    static constexpr std::string_view ConfigWinFoundCriminals = "win_found_criminals";
    static constexpr std::string_view ConfigExperimentName = "experiment_name";
    static constexpr std::string_view ConfigExperimentCohort = "experiment_cohort";

    // Analytics event names and counter formats.
    static constexpr std::string_view ANLKeyDoubleLevelReward = "double_level_reward";
    static constexpr std::string_view ANLKeyUseBooster = "use_booster";
    static constexpr std::string_view ANLKeyBuyBooster = "buy_booster";
    static constexpr std::string_view ANLKeyReviveShown = "revive_shown";
    static constexpr std::string_view ANLKeyUseRevive = "use_revive";
    static constexpr std::string_view ANLKeyIAPPurchase = "iap_purchase";
    static constexpr std::string_view ANLKeyIAPFail = "iap_fail";
    static constexpr std::string_view ANLKeyShowWitness = "show_witness";
    static constexpr std::string_view ANLKeyUseWitness = "use_witness";
    static constexpr std::string_view ANLKeyEnterStory = "enter_story";
    static constexpr std::string_view ANLKeyUnlockStoryLevel = "unlock_story_level";
    static constexpr std::string_view ANLKeyStartTown = "start_town";
    static constexpr std::string_view ANLKeyProgressTown = "progress_town";
    static constexpr std::string_view ANLKeyCompleteTown = "complete_town";
    static constexpr std::string_view ANLKeyAddTownPerson = "add_town_person";
    static constexpr std::string_view ANLKeyPickBuildingModel = "pick_building_model";
    static constexpr std::string_view ANLKeyPayPlayStory = "pay_play_story";
    static constexpr std::string_view ANLKeyTrackCompletedStory = "track_completed_story";
    static constexpr std::string_view ANLKeyPayPlayDailyChallenge = "pay_play_daily_challenge";
    static constexpr std::string_view ANLKeyTrackCompletedDailyChallenge = "track_completed_daily_challenge";
    static constexpr std::string_view ANLKeyClaimDailyChallengeChest = "claim_daily_challenge_chest";
    static constexpr std::string_view ANLKeyRefillEnergy = "refill_energy";
    static constexpr std::string_view ANLKeyUseEnergy = "use_energy";
    static constexpr std::string_view ANLKeyQuitAfterEnergyDepleted = "quit_energy_depleted";
    // The text says "meta_tutorial", unlike town events such as "start_town", so a report filtered
    // on "town" leaves it out.
    static constexpr std::string_view ANLKeyTownTutorial = "meta_tutorial";
    // Match these three names exactly: "iap_initialize" is also the start of both outcome events,
    // so a prefix filter would count them together.
    static constexpr std::string_view ANLKeyIAPInitialize = "iap_initialize";
    static constexpr std::string_view ANLKeyIAPInitializeSuccess = "iap_initialize_success";
    static constexpr std::string_view ANLKeyIAPInitializeFail = "iap_initialize_fail";
    static constexpr std::string_view ANLKeyWrongAnswer = "wrong_answer";
    // The {0} is literal text until a formatter replaces it: with 5 this becomes
    // "level_complete_5". Sent unformatted, every count would fall under one name.
    static constexpr std::string_view ANLLevelCompleteCounterFormat = "level_complete_{0}";
    static constexpr std::string_view ANLKeyWatchIntCounterFormat = "watch_interstitial_{0}";
    static constexpr std::string_view ANLKeyWatchRVCounterFormat = "watch_rewarded_{0}";

    // Analytics parameter names and values.
    static constexpr std::string_view ANLParamBoostersData = "boosters_data";
    static constexpr std::string_view ANLParamCoinBalance = "coin_balance";
    static constexpr std::string_view ANLParamCoinSpent = "coin_spent";
    static constexpr std::string_view ANLParamCollectedItems = "collected_items";
    static constexpr std::string_view ANLParamCount = "count";
    static constexpr std::string_view ANLParamCostType = "cost_type";
    static constexpr std::string_view ANLParamDifficulty = "difficulty";
    static constexpr std::string_view ANLParamEconomyData = "economy_data";
    static constexpr std::string_view ANLParamFailReason = "fail_reason";
    static constexpr std::string_view ANLParamGameplayData = "gameplay_data";
    static constexpr std::string_view ANLParamHeartsCount = "hearts_count";
    static constexpr std::string_view ANLParamHintsUsed = "hints_used";
    static constexpr std::string_view ANLParamItemsData = "items_data";
    static constexpr std::string_view ANLParamLevelMode = "level_mode";
    static constexpr std::string_view ANLParamLevelNumber = "level_number";
    static constexpr std::string_view ANLParamMetaCurrencyBalance = "meta_currency_balance";
    static constexpr std::string_view ANLParamMissionAttempt = "mission_attempt";
    static constexpr std::string_view ANLParamMissionData = "mission_data";
    static constexpr std::string_view ANLParamMissionId = "mission_id";
    static constexpr std::string_view ANLParamMissionName = "mission_name";
    static constexpr std::string_view ANLParamMissionType = "mission_type";
    static constexpr std::string_view ANLParamMonetizationData = "monetization_data";
    static constexpr std::string_view ANLParamName = "name";
    // Distinct from "name", so one event can carry both.
    static constexpr std::string_view ANLParamName2 = "name2";
    static constexpr std::string_view ANLParamProductId = "product_id";
    static constexpr std::string_view ANLParamProgress = "progress";
    static constexpr std::string_view ANLParamReachedScore = "reached_score";
    static constexpr std::string_view ANLParamRVWatched = "rv_watched";
    static constexpr std::string_view ANLParamTargetScore = "target_score";
    static constexpr std::string_view ANLParamTimeInLevel = "time_in_level";
    static constexpr std::string_view ANLParamTotalItems = "total_items";
    static constexpr std::string_view ANLParamType = "type";
    // This and the next line are values to place under a parameter name, not names themselves. The
    // text equals CurrencyTypeMeta but is declared separately, so changing one leaves the other as
    // it was.
    static constexpr std::string_view ANLValueMeta = "meta";
    static constexpr std::string_view ANLValueLifeDepleted = "life_depleted";
};
