/*
 * Keeps an in-memory log of analytics calls in which progression, custom, ad and purchase events
 * share one record shape. Callers make the calls, then read the log back through a const reference
 * or as one-line texts, and can empty it between steps.
 */
#pragma once
// Stand-in for the analytics SDK: it records every call instead of sending,
// so the game's mapping onto it can be checked.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace sdk {

class AnalyticsSdk : public eng::EngineService {
public:
    enum class ProgressionStatus { Started, Completed, Failed };
    enum class AdKind { Interstitial, Reward };
    enum class EventType { Progression, Custom, Ad, Purchase };
    using Fields = std::map<std::string, std::string>;

    struct Event {
        // A default Event is Custom with status Started and adKind Interstitial, so those two say
        // nothing until type has been looked at.
        EventType type = EventType::Custom;
        ProgressionStatus status = ProgressionStatus::Started;
        std::string environment, stage;
        // Unset is distinct from 0: a call made without a value can be told from one that passed
        // 0.
        std::optional<float> value;
        std::string name;
        std::optional<Fields> fields;
        AdKind adKind = AdKind::Interstitial;
        std::string location;
        std::string store, currency, itemId, category;
        float amount = 0;

        // One line: "progression completed Main 07 value=3", "custom use_booster {name=Hint}", ...
        std::string ToString() const;
    };

    explicit AnalyticsSdk(eng::Engine&) {}

    void Start();
    bool IsInitialized() const { return started_; }
    void ProgressionEvent(ProgressionStatus status, std::string environment, std::string stage,
                          std::optional<float> value = std::nullopt);
    void CustomEvent(std::string name, std::optional<Fields> fields = std::nullopt);
    void AdEvent(AdKind kind, std::string location);
    void PurchaseEvent(std::string store, std::string currency, float amount, std::string itemId, std::string category);

    const std::vector<Event>& Events() const { return events_; }
    int StartCount() const { return startCount_; }
    // Empties the list only: started_ and startCount_ keep their values, and a reference taken
    // from Events() sees the list become empty.
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
    bool started_ = false;
    int startCount_ = 0;
};

} // namespace sdk
