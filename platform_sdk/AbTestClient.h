#pragma once
// The layer's wrapper around the outside A/B-testing client: it starts the
// client once the platform facade has initialised, logs the player in with
// the facade's open id and forwards tracked events. The game sends one event
// through it: "rv_show" with "label" = the rewarded video's label.
//
// The start answers through the client, which may never answer: the boot
// waits with WaitForInitialization, which gives up after
// InitTimeLimitSeconds of real time, instead of on IsInitialized alone.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"

namespace Brelith {

class AbTestClient {
public:
    static constexpr const char* Tag = "[AbTestClient]";
    // How long the boot waits for the client's start, in unscaled seconds.
    // Past it the game goes on without the client (it may still start later).
    static constexpr double InitTimeLimitSeconds = 5.0;

    using Properties = std::map<std::string, std::string>;
    using Callback = eng::Delegate<void()>;

    // The load-time hook: has the facade run the start once it has
    // initialised (at once when it already has). Called once after the
    // first scene has loaded.
    static void InitializeOnLoad();

    // Set when the client reports a successful start; never cleared.
    static bool IsInitialized();
    // Runs the handler at once when initialised, else when the start succeeds.
    static void OnInitialize(Callback handler);
    static void OnInitialize(eng::Owner owner, std::function<void()> handler) {
        OnInitialize(Callback(std::move(owner), std::move(handler)));
    }
    // True once the client has started; false as soon as the start failed,
    // when the client is off, or when `timeLimitSeconds` of unscaled time
    // pass first.
    static eng::Task<bool> WaitForInitialization(double timeLimitSeconds = InitTimeLimitSeconds);

    static void Login();
    static void SetCommonProperties(const Properties& properties);
    static void Track(const std::string& eventName, const Properties& properties);
    static eng::Json GetExperiment(const std::string& layerKey);
    static eng::Json GetConfig(const std::string& configKey);

    // Forgets the start and every handler, as a new process would; tests
    // use it between simulated starts.
    static void Reset();

private:
    static void Initialize();
};

namespace detail {
// The wrapper's log lines, through the layer's log front end.
void AbTestLog(const std::string& line);
void AbTestLogError(const std::string& line);
// An id as it may be logged: a short prefix and its length, never in full.
std::string MaskedId(const std::string& id);
} // namespace detail

} // namespace Brelith
