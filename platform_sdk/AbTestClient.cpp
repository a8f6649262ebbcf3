/*
 * Starts the A/B client after the platform facade and lets callers wait for the outcome.
 * Initialize asks the client to start, and its reply sets the flags in State, runs the handlers,
 * settles the waiting tasks and logs the player in. Waits end with the reply, with their time
 * limit or with Reset, whichever comes first. The other calls go straight to the running engine's
 * client and do nothing, or return an empty Json, when no engine runs.
 */
#include "platform_sdk/AbTestClient.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "platform_sdk/AbTestClientConfig.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/UtilExtensions.h"
#include "sdk/abtest/AbTestSdk.h"

namespace Brelith {

namespace {

// The wrapper's state for one process; it owns the callbacks handed to the
// facade and the client, so a reset drops them all.
struct State : eng::Object {
    bool initialized = false;
    bool starting = false;
    bool startFailed = false;
    eng::Multicast<> onInitialize;
    std::vector<eng::TaskSource<bool>> waiting;

    void Settle(bool started) {
        // The list is taken out first, so a wait added while results are being set lands in a new
        // list and not in the one being walked.
        auto w = std::move(waiting);
        waiting.clear();
        for (auto& source : w)
            if (!source.IsDone()) source.SetResult(started);
    }
};

std::unique_ptr<State>& StatePtr() {
    static std::unique_ptr<State> state;
    return state;
}

State& S() {
    auto& s = StatePtr();
    if (!s) s = std::make_unique<State>();
    return *s;
}

void Log(const std::string& text) { detail::AbTestLog(std::string(AbTestClient::Tag) + " " + text); }

// The client of the running engine; null when none runs.
sdk::AbTestSdk* Client() {
    eng::Engine* e = eng::Engine::TryCurrent();
    return e ? &e->GetService<sdk::AbTestSdk>() : nullptr;
}

} // namespace

namespace detail {

void AbTestLog(const std::string& line) { DevLog::Log(line); }
void AbTestLogError(const std::string& line) { DevLog::Error(line); }

// An id of 16 characters starting with "abcd" gives "abcd... (16 chars)"; one of 11 characters
// gives "(11 chars)".
std::string MaskedId(const std::string& id) {
    const std::string length = "(" + std::to_string(id.size()) + " chars)";
    // A short id would be mostly shown by its prefix.
    if (id.size() < 12) return length;
    return id.substr(0, 4) + "... " + length;
}

} // namespace detail

void AbTestClient::InitializeOnLoad() { BR::OnInitialize(&S(), [] { Initialize(); }); }

void AbTestClient::Initialize() {
    Log("Initializing.");
    const AbTestClientConfig& config = AbTestClientConfig::Instance();
    if (!config.enabled) {
        Log("Not enabled, doing nothing.");
        return;
    }
    State& s = S();
    if (s.initialized) {
        Log("Already initialized, doing nothing.");
        return;
    }
    // A start already asked for is not asked for twice.
    if (s.starting) return;
    sdk::AbTestSdk* client = Client();
    // Nothing is marked as starting before this point, so a later call can still start the client.
    if (!client) return;
    s.starting = true;
    // After a failure a new start is allowed; clearing the flag lets waits queue for it instead of
    // returning false at once.
    s.startFailed = false;
    client->Init(config.gameId, config.apiKey,
                 sdk::AbTestSdk::InitCallback(&s, [&s](int code, const std::string& message) {
                     s.starting = false;
                     if (code != 0) {
                         detail::AbTestLogError(std::string(Tag) + " SDK initialization failed: " + message);
                         s.startFailed = true;
                         s.Settle(false);
                         return;
                     }
                     Log("SDK initialized successfully.");
                     // The flag goes up before the handlers run, so a handler that calls
                     // OnInitialize from here is run at once and not added to the list being
                     // invoked.
                     s.initialized = true;
                     s.onInitialize.Invoke();
                     s.Settle(true);
                     Login();
                 }));
}

// Looks at the pointer without S(), so asking does not create a state.
bool AbTestClient::IsInitialized() { return StatePtr() && StatePtr()->initialized; }

void AbTestClient::OnInitialize(Callback handler) {
    State& s = S();
    if (s.initialized)
        handler.Run();
    else
        s.onInitialize.Add(std::move(handler));
}

eng::Task<bool> AbTestClient::WaitForInitialization(double timeLimitSeconds) {
    State& s = S();
    if (s.initialized) return eng::Task<bool>::FromResult(true);
    if (s.startFailed || !AbTestClientConfig::Instance().enabled) return eng::Task<bool>::FromResult(false);
    eng::Engine* e = eng::Engine::TryCurrent();
    if (!e) return eng::Task<bool>::FromResult(false);
    eng::TaskSource<bool> source;
    // The list and the timer hold copies that share one result: the first to finish decides, and
    // the other finds it done.
    s.waiting.push_back(source);
    e->PostAfter(timeLimitSeconds, &s, [source] {
        if (source.IsDone()) return;
        Log("No answer from the client in time; going on without it.");
        source.SetResult(false);
    });
    return source.GetTask();
}

void AbTestClient::Login() {
    const std::string openId = BR::OpenId();
    Log("Login: " + detail::MaskedId(openId));
    if (sdk::AbTestSdk* client = Client()) client->Login(openId);
}

void AbTestClient::SetCommonProperties(const Properties& properties) {
    if (sdk::AbTestSdk* client = Client()) client->SetCommonProperties(properties);
}

void AbTestClient::Track(const std::string& eventName, const Properties& properties) {
    Log("Track: " + detail::MaskedId(BR::OpenId()));
    if (sdk::AbTestSdk* client = Client()) client->Track(eventName, properties);
}

eng::Json AbTestClient::GetExperiment(const std::string& layerKey) {
    Log("GetExperiment: " + layerKey);
    sdk::AbTestSdk* client = Client();
    return client ? client->GetExperiment(layerKey) : eng::Json();
}

eng::Json AbTestClient::GetConfig(const std::string& configKey) {
    Log("GetConfig: " + configKey);
    sdk::AbTestSdk* client = Client();
    return client ? client->GetConfig(configKey) : eng::Json();
}

void AbTestClient::Reset() {
    // Waiting boots are told "not started" rather than left hanging.
    if (auto& s = StatePtr()) s->Settle(false);
    StatePtr().reset();
}

} // namespace Brelith
