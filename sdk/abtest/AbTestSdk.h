#pragma once
// Stand-in for the outside A/B-testing and event-tracking client. It sends
// nothing: it records every call, answers its start on the main thread a
// little later (as the real client answers from its network call), and can
// be told to fail the start or to never answer, so that callers waiting on
// it can be tested.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace sdk {

class AbTestSdk : public eng::EngineService {
public:
    using Properties = std::map<std::string, std::string>;
    // Status code (0 = started) and a message.
    using InitCallback = eng::Delegate<void(int, const std::string&)>;

    enum class InitBehaviour { Succeed, Fail, NeverAnswer };
    enum class CallType { Init, Login, SetCommonProperties, Track, GetExperiment, GetConfig };

    struct Call {
        CallType type = CallType::Init;
        // Init: the game id; Login: the user id; Track: the event name;
        // GetExperiment / GetConfig: the key.
        std::string name;
        // Init only: the key it was given.
        std::string apiKey;
        Properties properties;
    };

    // Seconds of unscaled time before the start is answered.
    static constexpr double kInitLatencySeconds = 0.1;

    explicit AbTestSdk(eng::Engine& engine) : engine_(engine) {}

    // Answers `done` once on the main thread, never from inside this call.
    // A start without a game id or key fails like a refused one.
    void Init(const std::string& gameId, const std::string& apiKey, InitCallback done);
    void Login(const std::string& userId);
    void SetCommonProperties(const Properties& properties);
    void Track(const std::string& eventName, const Properties& properties);
    // The records a test set, or null.
    eng::Json GetExperiment(const std::string& layerKey);
    eng::Json GetConfig(const std::string& configKey);

    // ---- test controls ----
    void SetInitBehaviour(InitBehaviour behaviour, int failCode = 1001, std::string failMessage = "init refused");
    void SetExperiment(const std::string& layerKey, eng::Json record) { experiments_[layerKey] = std::move(record); }
    void SetConfig(const std::string& configKey, eng::Json record) { configs_[configKey] = std::move(record); }

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(CallType type) const;
    bool IsStarted() const { return started_; }
    const std::string& UserId() const { return userId_; }
    const Properties& CommonProperties() const { return common_; }
    void ClearCalls() { calls_.clear(); }

private:
    eng::Engine& engine_;
    InitBehaviour behaviour_ = InitBehaviour::Succeed;
    int failCode_ = 1001;
    std::string failMessage_ = "init refused";
    std::vector<Call> calls_;
    std::map<std::string, eng::Json> experiments_, configs_;
    Properties common_;
    std::string userId_;
    bool started_ = false;
};

} // namespace sdk
