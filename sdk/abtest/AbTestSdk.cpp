/*
 * Records incoming calls in order and answers them from values set by a test. Init picks its
 * result from the configured behaviour and posts it to the engine with a delay, while the other
 * calls take effect at once. The lookups return what SetExperiment and SetConfig stored.
 */
#include "sdk/abtest/AbTestSdk.h"

#include <utility>

namespace sdk {

void AbTestSdk::Init(const std::string& gameId, const std::string& apiKey, InitCallback done) {
    calls_.push_back({CallType::Init, gameId, apiKey, {}});
    // The call is still recorded, but the callback is dropped.
    if (behaviour_ == InitBehaviour::NeverAnswer) return;

    int code = 0;
    std::string message = "ok";
    // A configured failure wins over the check for missing values: with Fail set, an empty id
    // reports failCode_, not 1002.
    if (behaviour_ == InitBehaviour::Fail) {
        code = failCode_;
        message = failMessage_;
    } else if (gameId.empty() || apiKey.empty()) {
        code = 1002;
        message = "missing game id or key";
    }
    // Owned by the caller's callback owner: a caller that is gone is not answered.
    eng::Owner owner = done.owner();
    engine_.PostAfter(kInitLatencySeconds, std::move(owner), [this, done = std::move(done), code, message] {
        // Set before the callback runs, so the callback already sees IsStarted as true.
        if (code == 0) started_ = true;
        done.Run(code, message);
    });
}

void AbTestSdk::Login(const std::string& userId) {
    calls_.push_back({CallType::Login, userId, {}, {}});
    userId_ = userId;
}

void AbTestSdk::SetCommonProperties(const Properties& properties) {
    calls_.push_back({CallType::SetCommonProperties, {}, {}, properties});
    // Merges by key: a=1, b=2 followed by b=3 leaves a=1, b=3.
    for (auto& [k, v] : properties) common_[k] = v;
}

void AbTestSdk::Track(const std::string& eventName, const Properties& properties) {
    calls_.push_back({CallType::Track, eventName, {}, properties});
}

eng::Json AbTestSdk::GetExperiment(const std::string& layerKey) {
    calls_.push_back({CallType::GetExperiment, layerKey, {}, {}});
    auto it = experiments_.find(layerKey);
    return it == experiments_.end() ? eng::Json() : it->second;
}

eng::Json AbTestSdk::GetConfig(const std::string& configKey) {
    calls_.push_back({CallType::GetConfig, configKey, {}, {}});
    auto it = configs_.find(configKey);
    return it == configs_.end() ? eng::Json() : it->second;
}

void AbTestSdk::SetInitBehaviour(InitBehaviour behaviour, int failCode, std::string failMessage) {
    behaviour_ = behaviour;
    failCode_ = failCode;
    failMessage_ = std::move(failMessage);
}

std::vector<AbTestSdk::Call> AbTestSdk::CallsOf(CallType type) const {
    std::vector<Call> out;
    for (auto& c : calls_)
        if (c.type == type) out.push_back(c);
    return out;
}

} // namespace sdk
