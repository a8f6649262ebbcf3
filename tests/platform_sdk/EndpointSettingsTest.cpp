/*
 * Checks the table of service addresses: the names of the project groups, the values filled in
 * from the asset, and the way tests redirect all addresses to one local base. The settings in
 * force are shared state that BR's address getters read, so a test that replaces them affects
 * whatever runs next until Reset() is called.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform_sdk/BR.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/RemoteConfig.h"

namespace {

using namespace Brelith;

// Resets after each test, so that loopback addresses set by one test do not reach another.
class EndpointSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { EndpointSettings::Reset(); }
};

TEST_F(EndpointSettingsTest, GroupNamesRoundTrip) {
    for (int i = 0; i <= 10; ++i) {
        auto g = static_cast<ProjectGroup>(i);
        EXPECT_EQ(ParseProjectGroup(ToString(g)), g) << i;
    }
    EXPECT_EQ(ToString(ProjectGroup::DevOnly), std::string("DevOnly"));
    EXPECT_EQ(ToString(ProjectGroup::Unknown), std::string("Unknown"));
    // An unknown or empty name gives a result that tests false. It does not fall back to
    // ProjectGroup::Unknown, which is a group with a name of its own.
    EXPECT_FALSE(ParseProjectGroup("amber"));
    EXPECT_FALSE(ParseProjectGroup(""));
}

TEST_F(EndpointSettingsTest, AssetFillsEveryTableWithReservedExampleAddresses) {
    EndpointSettings::Reset();
    const EndpointSettings& e = EndpointSettings::Current();
    // The host must end in .example.com or .example.net, with at least one label before it and an
    // optional path after it.
    const std::regex address(R"(^https://[a-z0-9.-]+\.example\.(com|net)(/[A-Za-z0-9_./-]*)?$)");
    for (const GroupTable* table : {&e.logStoreUrls, &e.aliCdnDomains, &e.volcCdnDomains, &e.cdnDomains}) {
        ASSERT_EQ(table->size(), 11u);
        for (const auto& [group, url] : *table) EXPECT_TRUE(std::regex_match(url, address)) << url;
    }
    EXPECT_EQ(e.aliStorageBuckets.size(), 11u);
    EXPECT_TRUE(std::regex_match(e.storageServiceBase, address));
    EXPECT_TRUE(std::regex_match(e.shareCountUrl, address));
    // Groups 0 to 8 share one log path ending. The remaining two of the 11, DevOnly and Unknown,
    // use the test log and have the same address.
    for (int i = 0; i <= 8; ++i)
        EXPECT_TRUE(e.logStoreUrls.at(static_cast<ProjectGroup>(i)).ends_with("/logstores/log/track"));
    EXPECT_TRUE(e.logStoreUrls.at(ProjectGroup::DevOnly).ends_with("/logstores/test_log1/track"));
    EXPECT_EQ(e.logStoreUrls.at(ProjectGroup::DevOnly), e.logStoreUrls.at(ProjectGroup::Unknown));
}

TEST_F(EndpointSettingsTest, TestSeamPointsEveryAddressAtOneBase) {
    // The base ends in a slash, and the addresses expected below show that it is not doubled.
    EndpointSettings::UseForTests(EndpointSettings::Loopback("http://127.0.0.1:8123/"));
    EXPECT_EQ(BR::StorageServiceBase(), "http://127.0.0.1:8123/storage");
    EXPECT_EQ(BR::ShareCountUrl(), "http://127.0.0.1:8123/storage/share-count");
    EXPECT_EQ(BR::AliCdnDomains().at(ProjectGroup::Fern), "http://127.0.0.1:8123/cdn-primary");
    EXPECT_EQ(BR::VolcCdnDomains().at(ProjectGroup::Fern), "http://127.0.0.1:8123/cdn-second");
    EXPECT_EQ(BR::LogStoreUrls().at(ProjectGroup::Fern), "http://127.0.0.1:8123/log/Fern/logstores/log/track");
    EndpointSettings::Reset();
    EXPECT_EQ(BR::StorageServiceBase(), "https://storage.brelith.example.com");
}

TEST_F(EndpointSettingsTest, MissingEntryIsEmptyAndSaysSo) {
    // A default-built value has empty tables, so any group is missing. Lookup then returns an
    // empty string and logs the table and the group.
    EndpointSettings e;
    eng::LogCapture log;
    EXPECT_EQ(EndpointSettings::Lookup(e.aliCdnDomains, ProjectGroup::Dune, "AliCdnDomains"), "");
    EXPECT_TRUE(log.Contains("[EndpointSettings] AliCdnDomains has no entry for Dune"));
}

} // namespace
