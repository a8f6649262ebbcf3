#pragma once
// The layer's one link to the live-operations client: starts it offline,
// turns its callbacks into four readiness events and keeps the two profile
// records. The events come in the client's order; a service that needs a
// state tests the flag first and subscribes only when it is not reached yet.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "liveops/BalancySegmentation.h"
#include "liveops/BalancySpriteConfigs.h"
#include "sdk/liveops/Client.h"

class BalancyService : public eng::Object {
public:
    BalancyService();
    ~BalancyService() override;

    // Starts the client offline with the layer's settings; once only.
    void Initialize(std::shared_ptr<const BalancySpriteConfigs> spriteConfigs);

    bool IsInitialized() const { return isInitialized_; }
    bool IsSmartObjectsReady() const { return isSmartObjectsReady_; }
    const std::shared_ptr<sdk::liveops::Profile>& Profile() const { return profile_; }
    const std::shared_ptr<sdk::liveops::InternalProfile>& InternalProfile() const { return internalProfile_; }
    bool IsProfileReady() const { return profile_ != nullptr; }
    bool IsInternalProfileReady() const { return internalProfile_ != nullptr; }
    BalancySegmentation& Segmentation() { return segmentation_; }
    const std::shared_ptr<const BalancySpriteConfigs>& SpriteConfigs() const { return spriteConfigs_; }
    sdk::liveops::Client& Client() { return *client_; }
    const sdk::liveops::Client& Client() const { return *client_; }

    eng::Multicast<> OnBalancyInitialized;
    eng::Multicast<> OnProfileLoaded;
    eng::Multicast<> OnInternalProfileLoaded;
    eng::Multicast<> OnSmartObjectsInitialized;

    // Status Finished marks the bridge initialised and raises OnBalancyInitialized; the others change nothing.
    void HandleInitProgress(sdk::liveops::InitStatus status);
    // The same, whatever the status (nothing calls it).
    void SetInitialized();
    // Asks the client for both profile records.
    void LoadProfile();

    // Where the game's live-operations data files live.
    static constexpr const char* ResourceFolder = "liveops/";
    // A data file among the game's resources, read as T (a record, or a list
    // of records). Missing, broken or of another shape: none, with an error
    // line naming the file.
    template <class T>
    std::optional<T> GetFormResources(std::string_view path) const {
        auto j = ReadResource(path);
        if (!j) return std::nullopt;
        std::string context = ResourceFolder + std::string(path) + ".json";
        eng::JsonReader r(*j, context);
        T out{};
        if (!r.Convert(*j, out, "")) {
            LogShape(path);
            return std::nullopt;
        }
        return out;
    }

private:
    std::optional<eng::Json> ReadResource(std::string_view path) const;
    static void LogShape(std::string_view path);
    void OnSmartObjectsReady();

    std::shared_ptr<sdk::liveops::Client> client_;
    bool isInitialized_ = false;
    bool isSmartObjectsReady_ = false;
    std::shared_ptr<sdk::liveops::Profile> profile_;
    std::shared_ptr<sdk::liveops::InternalProfile> internalProfile_;
    BalancySegmentation segmentation_;
    std::shared_ptr<const BalancySpriteConfigs> spriteConfigs_;
};
