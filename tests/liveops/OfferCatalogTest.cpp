/*
 * Checks how the offer service turns the active-offer file and the catalogue into sorted lists and
 * placement maps, and how the daily pack's stored date and a group offer's purchase count are
 * read. The fixture writes the offer file first, then a test starts the client and asks the
 * service. Tests that change the file, the game's answers or the clock afterwards ask again, some
 * after UpdateOffers, to see what is rebuilt and what is worked out on the spot.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "liveops/LiveOpsDate.h"
#include "liveops/OfferService.h"
#include "CatalogueFixture.h"
#include "LiveOpsFixture.h"

namespace {

using livetest::kActiveOffers;
using livetest::kCatalogue;

class OfferCatalogTest : public livetest::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // Has to follow the base SetUp, which creates the test's own folder that Write puts the
        // file into.
        Write("liveops/ActiveOffers.json", kActiveOffers);
    }
    OfferService& Offers() { return *LiveOpsSystem::Get<OfferService>(); }
    // Keeps order and repeats, so it suits only lists whose expected order is fully determined.
    static std::vector<std::string> Ids(const OfferList& list) {
        std::vector<std::string> out;
        for (const auto& o : list) out.push_back(o->GetOfferVaviId());
        return out;
    }
    // Equal priorities may come in any order: compare them as sets per priority.
    static std::vector<std::pair<int, std::set<std::string>>> ByPriority(const OfferList& list) {
        std::vector<std::pair<int, std::set<std::string>>> out;
        for (const auto& o : list) {
            // A new group starts whenever the priority differs from the previous offer's. An
            // unsorted list such as 1, 2, 1 therefore gives three groups and fails the comparison.
            // Repeats within one group vanish in the set.
            if (out.empty() || out.back().first != o->GetPriority()) out.push_back({o->GetPriority(), {}});
            out.back().second.insert(o->GetOfferVaviId());
        }
        return out;
    }
    using Groups = std::vector<std::pair<int, std::set<std::string>>>;
};

TEST_F(OfferCatalogTest, OffersAreSortedAndPlacedFromTheFixture) {
    Start(kCatalogue);
    auto& offers = Offers();
    // The unknown definition and the group offer are left out; priority order, ties in any order.
    EXPECT_EQ(ByPriority(offers.AllOffers()),
              (Groups{{0, {"1057"}}, {1, {"1051", "1055", "1058"}}, {2, {"1053"}}, {3, {"1056"}}}));
    EXPECT_EQ(ByPriority(offers.PopupOffers()), (Groups{{0, {"1057"}}, {1, {"1051", "1055", "1058"}}, {2, {"1053"}}}));
    // These offers have the distinct priorities 0, 1 and 2, so the exact order can be compared.
    EXPECT_EQ(Ids(offers.ShopSlotOffers()), (std::vector<std::string>{"1057", "1051", "1053"}));
    EXPECT_EQ(Ids(offers.BannerOffers()), (std::vector<std::string>{"1051", "1056"}));

    const auto& popups = offers.PopupPlacements();
    EXPECT_EQ(ByPriority(popups.at("session_start")), (Groups{{0, {"1057"}}, {1, {"1051", "1055"}}, {2, {"1053"}}}));
    // One event served by two placements: listed under both, and under the empty name with every popup offer.
    EXPECT_EQ(Ids(popups.at("max3")), (std::vector<std::string>{"1055"}));
    EXPECT_EQ(Ids(popups.at("hints")), (std::vector<std::string>{"1055"}));
    EXPECT_EQ(popups.at("").size(), offers.PopupOffers().size());
    EXPECT_EQ(popups.count("TemporaryNoAds"), 1u);

    // A button placement named by two entries lists the offer twice.
    EXPECT_EQ(Ids(offers.GetButtonOffers("home")), (std::vector<std::string>{"1051", "1051", "1053", "1053"}));
    // The empty name lists each button offer once, although "home" repeats them.
    EXPECT_EQ(Ids(offers.GetButtonOffers("")), (std::vector<std::string>{"1051", "1053"}));
    EXPECT_TRUE(offers.GetButtonOffers("nowhere").empty());
    EXPECT_EQ(Ids(offers.GetBannerOffers("level_fail")), (std::vector<std::string>{"1056"}));
    EXPECT_EQ(Ids(offers.GetBannerOffers("")), (std::vector<std::string>{"1051", "1056"}));
    EXPECT_TRUE(offers.GetBannerOffers("dc_fail").empty());

    EXPECT_TRUE(offers.IsOfferActive(std::string_view("1055")));
    // 2001 is the group offer, which is left out of the lists and so does not count as active.
    EXPECT_FALSE(offers.IsOfferActive(std::string_view("2001")));
    EXPECT_TRUE(offers.IsEventActive("1103"));

    auto shop = offers.ShopSlotOffers();
    EXPECT_EQ(shop[0]->GetShopSlotAssetName(), std::optional<std::string>("Slot_Test"));
    EXPECT_EQ(shop[2]->GetShopSlotAssetName(), std::nullopt);  // a look without its asset
}

TEST_F(OfferCatalogTest, TheMonthPassOfferGoesWhileThePassCannotBeBought) {
    livetest::FakeGame game;
    game.Install();
    Start(kCatalogue);
    // Copies the shared pointer, so the offer can still be asked about after UpdateOffers has
    // dropped it from the lists.
    auto pass = Offers().AllOffers().front();
    ASSERT_EQ(pass->GetOfferVaviId(), "1057");
    EXPECT_TRUE(Offers().IsOfferActive(*pass));

    game.canPurchasePass = false;
    Offers().UpdateOffers();
    for (const auto* list : {&Offers().AllOffers(), &Offers().PopupOffers(), &Offers().ShopSlotOffers()})
        for (const auto& o : *list) EXPECT_NE(o->GetOfferVaviId(), "1057");
    // The question is answered from the game's present state, not from the offer object, which has
    // not changed since it was active.
    EXPECT_FALSE(Offers().IsOfferActive(*pass));

    Write("liveops/ActiveOffers.json", "[]");
    // No UpdateOffers comes between the write and this call, so GetActiveOffers has to read the
    // file anew instead of repeating the lists built before.
    EXPECT_TRUE(Offers().GetActiveOffers().empty());
}

TEST_F(OfferCatalogTest, AMissingOrBrokenOfferListIsLoggedAndEmpty) {
    Start(kCatalogue);
    // Without offers at the start, the empty lists below would prove nothing: each bad file has to
    // clear what was there.
    ASSERT_FALSE(Offers().AllOffers().empty());
    // Three kinds of failure: no file, JSON cut off in the middle, and valid JSON whose top level
    // is an object instead of a list.
    for (const char* text : {static_cast<const char*>(nullptr), "[{\"instanceId\": 3}, ", "{\"instanceId\": \"x\"}"}) {
        SCOPED_TRACE(text ? text : "missing");
        std::filesystem::remove(dir / "liveops" / "ActiveOffers.json");
        if (text) Write("liveops/ActiveOffers.json", text);
        // Created inside the loop, so the count below covers this round's update alone.
        eng::LogCapture logs;
        Offers().UpdateOffers();
        EXPECT_TRUE(Offers().AllOffers().empty());
        EXPECT_TRUE(Offers().PopupPlacements().empty());
        EXPECT_EQ(logs.Count("[BalancyService] the data file liveops/ActiveOffers.json"), 1);
    }
}

TEST_F(OfferCatalogTest, ShuffleKeepsPriorityOrder) {
    Start(kCatalogue);
    OfferList list = Offers().AllOffers();  // 0, 1, 1, 1, 2, 3
    std::set<std::string> firstOfTies;
    for (int i = 0; i < 40; ++i) {
        auto shuffled = OfferDataExtension::RandomizeOrderByPriority(list);
        ASSERT_EQ(ByPriority(shuffled), ByPriority(list));
        // Index 1 is the first of the three offers with priority 1. If each is equally likely to
        // land there, 40 rounds with the same one have a chance of 3 × (1/3)^40, so the check
        // below practically cannot fail by luck.
        firstOfTies.insert(shuffled[1]->GetOfferVaviId());
    }
    EXPECT_GT(firstOfTies.size(), 1u);
    EXPECT_TRUE(OfferDataExtension::IsEqual(list[0].get(), list[0].get()));
    EXPECT_FALSE(OfferDataExtension::IsEqual(list[0].get(), nullptr));
}

TEST_F(OfferCatalogTest, DailyOfferCanBeBoughtFromTheDayAfterTheStoredOne) {
    struct Case {
        const char* stored;  // null: nothing stored
        bool canBuy;
    };
    // The fixture's clock reads 2025-03-07 12:00.
    for (const Case& c : std::vector<Case>{{nullptr, true},
                                           {"garbage", true},
                                           {"2025-03-06", true},
                                           {"2025-03-07", false},
                                           {"2025-03-07 23:59:59", false},
                                           {"2025-03-08", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored)
            eng::Prefs::SetString(OfferService::DailyOfferKey, c.stored);
        else
            eng::Prefs::DeleteKey(OfferService::DailyOfferKey);
        EXPECT_EQ(OfferService::CanBuyDailyOffer(), c.canBuy);
    }
    // The same check with a date written by the code's own formatter, so writing and reading have
    // to agree.
    eng::Prefs::SetString(OfferService::DailyOfferKey, LiveOpsDate::Format(DateTime::Now()));
    EXPECT_FALSE(OfferService::CanBuyDailyOffer());
    // 12:00 plus 12 hours is 00:00 on 8 March. The pack is back after half a day because calendar
    // days are compared, not 24 hours since the purchase.
    Advance(std::chrono::hours(12));
    EXPECT_TRUE(OfferService::CanBuyDailyOffer());
}

TEST_F(OfferCatalogTest, ADailyOfferBoughtOnADayAheadOfTheClockCountsAsToday) {
    // The fixture's clock reads 2025-03-07 12:00; the pack was bought on a day the clock came back from.
    for (const char* stored : {"2025-03-08", "2026-01-01 08:00:00", "9999-12-31 23:59:59"}) {
        SCOPED_TRACE(stored);
        // Each round ends 12 hours later, so the clock is set back. Otherwise the second round
        // would start on 8 March and expect the wrong date.
        now = std::chrono::system_clock::time_point(std::chrono::seconds(1741348800));  // 2025-03-07 12:00
        eng::Prefs::SetString(OfferService::DailyOfferKey, stored);
        EXPECT_FALSE(OfferService::CanBuyDailyOffer());
        // Asking has a side effect: the call above replaced the future date with today's. Without
        // that, a stored year 9999 would block the pack practically for ever.
        EXPECT_EQ(eng::Prefs::GetString(OfferService::DailyOfferKey), LiveOpsDate::Format(DateTime(2025, 3, 7)));
        Advance(std::chrono::hours(12));
        EXPECT_TRUE(OfferService::CanBuyDailyOffer()) << "sold again from the next day";
    }
}

TEST_F(OfferCatalogTest, GroupOfferMissionStep) {
    OfferCO group;
    group.StoreItems = {"a", "b", "c"};
    struct Case {
        int bought;
        int step;
    };
    // The step follows the number bought but stops at the number of store items: 2 bought gives 2,
    // while 7 bought of 3 items gives 3.
    for (const Case& c : std::vector<Case>{{0, 0}, {2, 2}, {3, 3}, {7, 3}}) {
        SCOPED_TRACE(c.bought);
        OfferGroupInfo info;
        info.purchasesCount = c.bought;
        EXPECT_EQ(COData(group, info).GetMissionStep(), c.step);
    }
    // A group without store items has no step at all, which is -1 and not 0.
    EXPECT_EQ(COData(OfferCO{}, OfferGroupInfo{}).GetMissionStep(), -1);
    EXPECT_FALSE(COData(group, OfferGroupInfo{}).HasBannerUI());
}

} // namespace
