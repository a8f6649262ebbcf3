/*
 * Keeps analytics events in memory, in the order they were reported, and can render each as a line
 * of text. Each reporting method fills only the fields of its own event type and appends to
 * events_, whether or not Start has run; ToString picks the fields to print by that type.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include <sstream>

namespace sdk {

namespace {

// Stream formatting keeps up to six significant digits and drops trailing zeros, so 4.99 prints as
// 4.99 and 3 as 3, where std::to_string would give 4.990000 and 3.000000.
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

std::string AnalyticsSdk::Event::ToString() const {
    std::string s;
    switch (type) {
        case EventType::Progression: {
            // Indexed by the enum's numeric value, so the words must stay in the order of
            // ProgressionStatus and a new status needs an entry here.
            static const char* kStatus[] = {"started", "completed", "failed"};
            s = std::string("progression ") + kStatus[static_cast<int>(status)] + " " + environment + " " + stage;
            // Tests whether a value was given, not whether it is non-zero, so 0 prints as value=0.
            if (value) s += " value=" + Number(*value);
            break;
        }
        case EventType::Custom:
            s = "custom " + name;
            // Missing fields print the name alone, while an empty set prints {} after it; two
            // entries look like {a=1, b=2}.
            if (fields) {
                s += " {";
                bool first = true;
                for (auto& [k, v] : *fields) {
                    if (!first) s += ", ";
                    first = false;
                    s += k + "=" + v;
                }
                s += "}";
            }
            break;
        case EventType::Ad:
            s = std::string("ad ") + (adKind == AdKind::Interstitial ? "interstitial" : "reward") + " " + location;
            break;
        case EventType::Purchase:
            s = "purchase " + store + " " + currency + " " + Number(amount) + " " + itemId + " " + category;
            break;
    }
    return s;
}

void AnalyticsSdk::Start() {
    // Counts every call, so a repeated start can be told from a single one, which started_ cannot
    // show.
    ++startCount_;
    started_ = true;
}

void AnalyticsSdk::ProgressionEvent(ProgressionStatus status, std::string environment, std::string stage,
                                    std::optional<float> value) {
    Event e;
    e.type = EventType::Progression;
    e.status = status;
    e.environment = std::move(environment);
    e.stage = std::move(stage);
    e.value = value;
    events_.push_back(std::move(e));
}

void AnalyticsSdk::CustomEvent(std::string name, std::optional<Fields> fields) {
    Event e;
    e.type = EventType::Custom;
    e.name = std::move(name);
    e.fields = std::move(fields);
    events_.push_back(std::move(e));
}

void AnalyticsSdk::AdEvent(AdKind kind, std::string location) {
    Event e;
    e.type = EventType::Ad;
    e.adKind = kind;
    e.location = std::move(location);
    events_.push_back(std::move(e));
}

void AnalyticsSdk::PurchaseEvent(std::string store, std::string currency, float amount, std::string itemId,
                                 std::string category) {
    Event e;
    e.type = EventType::Purchase;
    e.store = std::move(store);
    e.currency = std::move(currency);
    e.amount = amount;
    e.itemId = std::move(itemId);
    e.category = std::move(category);
    events_.push_back(std::move(e));
}

} // namespace sdk
