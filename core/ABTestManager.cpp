/*
 * Holds the two group texts as plain strings and turns them into groups only when they are asked
 * for, so ApplyValues accepts any text and a bad one surfaces on the first read. Analytics is
 * reached through one binding shared by the whole process, which must be set before Awake, because
 * Awake looks at the event pointer only once.
 */
#include "core/ABTestManager.h"

#include "engine/core/Log.h"

namespace {

ABTestManager::AnalyticsBinding& Binding() {
    static ABTestManager::AnalyticsBinding binding;
    return binding;
}

} // namespace

void ABTestManager::BindAnalytics(AnalyticsBinding binding) { Binding() = std::move(binding); }

void ABTestManager::ApplyValues(const Values& values) {
    layerKey = values.layerKey;
    layerKey1 = values.layerKey1;
    testName = values.testName;
    testName1 = values.testName1;
}

void ABTestManager::Awake() {
    SimpleSingletonMB<ABTestManager>::Awake();
    // A duplicate leaves before subscribing; otherwise each address change would append the
    // parameters twice.
    if (IsDuplicate()) return;
    // Owned by this manager: it leaves the event when destroyed, whichever goes first.
    if (auto* event = Binding().onBaseUrlChange) *event += eng::Delegate<void()>::Method(this, &ABTestManager::OnBaseUrlChange);
}

::AbGroup ABTestManager::Parse(const std::string& text, const char* field) const {
    if (auto group = ParseAbGroup(text)) return *group;
    // The set's insert reports whether the pair is new, so the same bad text warns once for each
    // field.
    if (warned_.insert(std::string(field) + "=" + text).second) {
        eng::Log::Warning("[ABTestManager] " + std::string(field) + " \"" + text + "\" is no group letter A-Z, A used");
    }
    return ::AbGroup::A;
}

::AbGroup ABTestManager::AbGroup() const { return Parse(testName, "testName"); }

::AbGroup ABTestManager::AbGroup1() const { return Parse(testName1, "testName1"); }

void ABTestManager::DebugInitAbTestData(::AbGroup group, ::AbGroup group1) {
    testName = AbGroupName(group);
    testName1 = AbGroupName(group1);
}

void ABTestManager::OnBaseUrlChange() {
    if (Binding().baseUrl) {
        std::string& url = Binding().baseUrl();
        // Adds to whatever address is there, so a second call without a rebuild in between repeats
        // the parameters. With testName "B" and testName1 empty it adds only "&abTest=B".
        url += "&abTest=" + testName;
        if (!testName1.empty()) url += "&abTest1=" + testName1;
    }
    eng::Log::Info("[ABTEST] 目前是实验 " + GetAbTestVersion());
}
