#pragma once
// The player's two A/B group letters, which select rule variants of play and
// are added to every analytics request.
#include <functional>
#include <set>
#include <string>

#include "core/AbGroup.h"
#include "core/SimpleSingleton.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"

class ABTestManager : public SimpleSingletonMB<ABTestManager> {
public:
    struct Values {
        std::string layerKey;
        std::string layerKey1;
        std::string testName = "A";
        std::string testName1 = "A";
        void Read(eng::JsonReader& r) {
            r.Read("layerKey", layerKey);
            r.Read("layerKey1", layerKey1);
            r.Read("testName", testName);
            r.Read("testName1", testName1);
        }
    };
    void ApplyValues(const Values& values);

    // A letter that names no group (empty, lower case, anything else) reads as
    // A, with one warning per bad text, so a broken template still plays the default rules.
    ::AbGroup AbGroup() const;
    ::AbGroup AbGroup1() const;
    std::string GetAbTestVersion() const { return testName + "." + testName1; }

    // The letters are fixed by the template; the A/B client's start changes nothing.
    void InitAbTestData() {}
    void DebugInitAbTestData(::AbGroup group, ::AbGroup group1);
    // Appends the group parameters to the analytics base address.
    void OnBaseUrlChange();

    // Where the porting layer's analytics plugs in: its base address and the
    // event it raises after rebuilding it. The layer binds these before the
    // first scene; a manager subscribes when it wakes.
    struct AnalyticsBinding {
        std::function<std::string&()> baseUrl;
        eng::Multicast<>* onBaseUrlChange = nullptr;
    };
    static void BindAnalytics(AnalyticsBinding binding);

    std::string layerKey;
    std::string layerKey1;
    std::string testName = "A";
    std::string testName1 = "A";

protected:
    void Awake() override;

private:
    ::AbGroup Parse(const std::string& text, const char* field) const;

    mutable std::set<std::string> warned_;
};
