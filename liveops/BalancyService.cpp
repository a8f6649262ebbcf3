/*
 * Connects the live-operations client to the game's services. The constructor installs the
 * listener and subscribes to its events before Initialize starts the client, so early callbacks
 * find their handlers. From then on the client drives the state: a finished start, loaded user
 * profiles and ready smart objects each lead to a stored value followed by an event. The rest
 * reads JSON data files and answers segment queries.
 */
#include "liveops/BalancyService.h"

#include "core/PlayerUniqueIdentifier.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "liveops/BalancySmartObjectsEvents.h"
#include "liveops/LiveOpsSystemSettings.h"
#include "liveops/TavixUserData.h"

BalancyService::BalancyService() : client_(std::make_shared<sdk::liveops::Client>()), segmentation_(this) {
    client_->SetDeviceIdSource(this, [] { return PlayerUniqueIdentifier::Get(); });
    client_->SetListener(std::make_shared<BalancySmartObjectsEvents>(client_.get()));
    BalancySmartObjectsEvents::OnUserProfileLoaded.Add(this, [this] { LoadProfile(); });
    BalancySmartObjectsEvents::OnSmartObjectInitialized.Add(this, [this] { OnSmartObjectsReady(); });
}

BalancyService::~BalancyService() = default;

void BalancyService::Initialize(std::shared_ptr<const BalancySpriteConfigs> spriteConfigs) {
    spriteConfigs_ = std::move(spriteConfigs);
    auto settings = TavixSettingsService::GetSettings<LiveOpsSystemSettings>();
    // Without stored settings the client starts with the defaults of LiveOpsSystemSettings.
    if (!settings) settings = std::make_shared<LiveOpsSystemSettings>();
    sdk::liveops::Client::StartConfig config;
    config.gameId = settings->ApiGameID;
    config.publicKey = settings->PublicKey;
    config.environment = settings->GetEnvironment();
    config.updateType = sdk::liveops::UpdateType::None;
    config.installVersion = TavixUserData::InstallVersion();
    config.onProgress = eng::Delegate<void(sdk::liveops::InitStatus)>::Method(this, &BalancyService::HandleInitProgress);
    // Left empty because readiness is taken from the Finished status in HandleInitProgress.
    config.onReady = eng::Delegate<void()>(this, [] {});
    config.offline = true;
    client_->Start(std::move(config));
}

void BalancyService::HandleInitProgress(sdk::liveops::InitStatus status) {
    if (status == sdk::liveops::InitStatus::Finished) SetInitialized();
}

void BalancyService::SetInitialized() {
    // The flag goes up before the event, so a handler that tests IsInitialized already sees true.
    isInitialized_ = true;
    OnBalancyInitialized.Invoke();
}

// Runs when the listener reports the user profiles loaded. The two requests have separate
// callbacks, so don't rely on both records being there when one event fires.
void BalancyService::LoadProfile() {
    client_->LoadProfile(eng::Delegate<void(std::shared_ptr<sdk::liveops::Profile>)>(
        this, [this](std::shared_ptr<sdk::liveops::Profile> p) {
            profile_ = std::move(p);
            OnProfileLoaded.Invoke();
        }));
    client_->LoadInternalProfile(eng::Delegate<void(std::shared_ptr<sdk::liveops::InternalProfile>)>(
        this, [this](std::shared_ptr<sdk::liveops::InternalProfile> p) {
            internalProfile_ = std::move(p);
            OnInternalProfileLoaded.Invoke();
        }));
}

void BalancyService::OnSmartObjectsReady() {
    isSmartObjectsReady_ = true;
    OnSmartObjectsInitialized.Invoke();
}

// The path has no folder or extension: "offers" reads "liveops/offers.json". Both failures are
// logged here, so GetFormResources just passes the empty result on.
std::optional<eng::Json> BalancyService::ReadResource(std::string_view path) const {
    std::string file = ResourceFolder + std::string(path) + ".json";
    auto text = eng::Assets::ReadText(file);
    if (!text) {
        eng::Log::Error("[BalancyService] the data file " + file + " is missing; read as none");
        return std::nullopt;
    }
    auto j = eng::ParseJson(*text, file);
    if (!j) eng::Log::Error("[BalancyService] the data file " + file + " is not JSON; read as none");
    return j;
}

// Covers the third failure, valid JSON of the wrong shape, which only the template in the header
// can detect.
void BalancyService::LogShape(std::string_view path) {
    eng::Log::Error("[BalancyService] the data file " + std::string(ResourceFolder) + std::string(path) +
                    ".json does not hold the record expected; read as none");
}

bool BalancySegmentation::IsInSegment(const std::string& segmentVaviId) const {
    BalancyService* bridge = bridge_.Get();
    // False can thus mean "not known yet"; a caller that must tell the difference tests
    // IsInitialized itself.
    if (!bridge || !bridge->IsInitialized()) return false;
    return bridge->Client().IsInSegment(segmentVaviId);
}
