/*
 * Gives the game one entry point to a live-operations service, whose reference Initialize takes
 * from the registry. The methods that use the service check for it first, at the level they need:
 * client initialised for the clock and the language, profile ready for player data, configuration
 * objects ready for the product id. Setters change the profile through the service and then call
 * SaveProfile. Completion travels the other way: the service's event reaches OnInitialized, which
 * raises InitializedCallback for the rest of the game.
 */
#include "game/BalancyManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "core/DateTimeExtension.h"
#include "core/LanguageHelper.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/BalancySpriteConfigs.h"
#include "liveops/DebugService.h"
#include "liveops/LiveOpsSystem.h"

namespace {

// The economy record "PurchaseSettings".
struct PurchaseSettings {
    struct Product {
        std::string ProductId;
        void Read(eng::JsonReader& r) { r.Read("ProductId", ProductId); }
    };
    Product DailyChallengeUnlockAllProduct;
    void Read(eng::JsonReader& r) { r.Read("DailyChallengeUnlockAllProduct", DailyChallengeUnlockAllProduct); }
};

constexpr const char* MonthFlag = "IsPurchased_UnlockCurrentMonthChallenge";
constexpr const char* MonthArray = "dailyChallengeMonthArray";

} // namespace

void BalancyManager::Initialize() {
    BalancyService* service = LiveOpsSystem::Find<BalancyService>();
    if (!service) {
        eng::Log::Error("[BalancyManager] the live-operations services are not running; the game never gets ready");
        return;
    }
    // Set only after a successful lookup, so when the lookup fails on the first call the other
    // methods still find no service and return their fallback values.
    _balancyService = eng::Ref<BalancyService>(service);
    // Added before service->Initialize below, so an initialisation that finishes inside that call
    // still reaches the handler.
    service->OnBalancyInitialized.Add(this, [this] { OnInitialized(); });
    // Without them no offer or shop picture would ever show: the game's own file.
    if (!_spriteConfigs) _spriteConfigs = BalancySpriteConfigs::Load();
    service->Initialize(_spriteConfigs);
}

void BalancyManager::OnInitialized() { InitializedCallback.Invoke(); }

bool BalancyManager::IsInitialized() const {
    BalancyService* service = _balancyService.Get();
    return service && service->IsInitialized();
}

void BalancyManager::ResetProfile() {
    // The debug service is looked up on each call; when it is not registered, nothing is reset.
    if (DebugService* debug = LiveOpsSystem::Find<DebugService>()) debug->ResetProfile();
}

DateTime BalancyManager::GetAdminTime() const {
    if (!IsInitialized()) return DateTimeExtension::GetGameNow();
    // IsInitialized has just returned true, so the reference holds a service and needs no second
    // check.
    return DateTime::FromSystemTime(_balancyService->Client().AdminDate());
}

int BalancyManager::GetLevel() const {
    BalancyService* service = _balancyService.Get();
    if (!service || !service->IsProfileReady()) return -1;
    // A ready profile without a stored level also gives -1, so callers cannot tell it from a
    // profile that has not loaded.
    return service->Profile()->GetInt(GeneralInfo, "level", -1);
}

void BalancyManager::SetLevel(int level) {
    BalancyService* service = _balancyService.Get();
    if (!service || !service->IsProfileReady()) return;
    service->Profile()->SetInt(GeneralInfo, "level", level);
    SaveProfile();
}

void BalancyManager::Increment(const char* part, const char* field) {
    BalancyService* service = _balancyService.Get();
    if (!service || !service->IsProfileReady()) return;
    auto& profile = *service->Profile();
    // A stored count is read as it is: one below 0 counts from 0, one at the top stays there.
    const int32_t count = std::max(profile.GetInt(part, field), 0);
    // A stored -3 is raised to 0 and written as 1, and 41 becomes 42. At 2147483647 adding one
    // would overflow a signed integer, which is undefined, so the same value is written back.
    profile.SetInt(part, field, count == INT32_MAX ? count : count + 1);
    SaveProfile();
}

// These strings are the keys the counts are stored under; with a changed key the old count would
// no longer be read.
void BalancyManager::IncrementDailyChallengeFail() { Increment(GameData, "FailCount_DailyChallenge"); }
void BalancyManager::IncrementStoryFail() { Increment(GameData, "FailCount_Story"); }
void BalancyManager::IncrementStoryRV() { Increment(AdsData, "RVCount_Story"); }
void BalancyManager::IncrementDailyChallengeRV() { Increment(AdsData, "RVCount_DailyChallenge"); }
// From here on method and key use different words, so a search for the method's name does not find
// the stored field.
void BalancyManager::IncrementBuildingRV() { Increment(AdsData, "RVCount_TownUpgrade"); }
void BalancyManager::IncrementTownPersonRV() { Increment(AdsData, "RVCount_SelectPerson"); }
void BalancyManager::IncrementReviveRV() { Increment(AdsData, "RVCount_PlusHeart"); }

std::string BalancyManager::GetDailyChallengePassProductId() const {
    BalancyService* service = _balancyService.Get();
    // The id comes from the configuration and not from player data, so this asks for the
    // configuration objects instead of the profile.
    if (!service || !service->IsSmartObjectsReady()) return "";
    const eng::Json* record = service->Client().GetCatalogue().FindSettings("PurchaseSettings");
    if (!record) {
        eng::Log::Error("[BalancyManager] the configuration has no \"PurchaseSettings\"; no month-pass product");
        return "";
    }
    PurchaseSettings settings;
    eng::JsonReader reader(*record, "configuration:PurchaseSettings");
    settings.Read(reader);
    return settings.DailyChallengeUnlockAllProduct.ProductId;
}

bool BalancyManager::GetCurrentMonthChallengePurchasedFlag() const {
    BalancyService* service = _balancyService.Get();
    return service && service->IsProfileReady() && service->Profile()->GetBool(Purchases, MonthFlag);
}

void BalancyManager::SaveCurrentMonthChallengePurchasedFlag(bool value) {
    BalancyService* service = _balancyService.Get();
    if (!service || !service->IsProfileReady()) return;
    // The flag carries no month of its own and keeps its value until the next write; the dated
    // record is the list kept by SaveDailyChallengePassPurchase.
    service->Profile()->SetBool(Purchases, MonthFlag, value);
    SaveProfile();
}

void BalancyManager::SaveDailyChallengePassPurchase(const DateTime& date) {
    BalancyService* service = _balancyService.Get();
    if (!service || !service->IsProfileReady()) return;
    char text[8];
    // The remainders keep each number to two digits, so four characters and the terminator fit the
    // buffer. October 2024 gives 10 and 24, stored as "1024".
    std::snprintf(text, sizeof text, "%02d%02d", date.Month() % 100, date.Year() % 100);
    auto months = service->Profile()->GetTexts(Purchases, MonthArray);
    // A month already listed returns before the write, so a repeated call neither lengthens the
    // list nor saves the profile.
    if (std::find(months.begin(), months.end(), text) != months.end()) return;
    months.emplace_back(text);
    service->Profile()->SetTexts(Purchases, MonthArray, months);
    SaveProfile();
}

std::vector<std::string> BalancyManager::GetDailyChallengePassPurchases() const {
    BalancyService* service = _balancyService.Get();
    if (!service || !service->IsProfileReady()) return {};
    return service->Profile()->GetTexts(Purchases, MonthArray);
}

void BalancyManager::SetBalancyLanguage(SystemLanguage language) {
    // A language passed too early is not remembered; it has to be passed again once
    // InitializedCallback has been raised.
    if (!IsInitialized()) return;
    std::string code = LanguageHelper::To2LetterISOCode(language);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Added after the lower-casing so that the region keeps its capitals: "ZH" becomes "zh" and
    // then "zh-TW".
    if (language == SystemLanguage::Chinese) code += "-TW";
    _balancyService->Client().SetLanguage(code);
}

void BalancyManager::SaveProfile() {
    // Checks only that the service exists; the callers above have already made sure that the
    // profile is ready.
    if (BalancyService* service = _balancyService.Get()) service->Client().SaveProfile();
}
