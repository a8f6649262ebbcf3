/*
 * Exercises the live-ops client from its JSON catalogue upwards: parsing, start, stored profiles,
 * clock, offers and templates. A catalogue is parsed and handed to a Client before Start, and
 * progress, profiles and templates then arrive through delegates once a frame has run. Many checks
 * read the log as well as the data, because the parser reports a broken entry and carries on with
 * the rest. The player's profile is kept in eng::Prefs under one key, so a later client picks up
 * what is stored there.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/liveops/Client.h"
#include "support/EngineFixture.h"

namespace {

using namespace sdk::liveops;

class LiveOpsClientTest : public testsupport::EngineTest {};

TEST_F(LiveOpsClientTest, CatalogueLoaderLogsExactlyWhatIsWrong) {
    // Each section mixes sound entries with broken ones, so a single parse shows both what is
    // reported and what survives. "refs" says which fields hold ids and of what type. A dotted
    // name such as "Placements.Events" leads through a list to a field of its entries.
    const char* text = R"({
      "types": {"OfferTLO": {"refs": {"StoreItem": "StoreItem", "PopupUI": "OfferPopupUI"}},
                "OfferPopupUI": {}, "Settings": {"refs": {"Placements.Events": "GameEvent"}}},
      "items": [{"id": "701", "name": "ITEM/COIN"}, {"name": "no id"}, {"id": "701"}, 5, {"id": "702", "name": 3}],
      "storeItems": [{"id": "811", "price": {"type": 9, "ads": 2},
                      "reward": [{"item": "701", "count": 10}, {"item": "799", "count": 1}, {"item": "701", "count": -1},
                                 {"item": "701", "count": 1.5}, {"count": 1}]}],
      "gameEvents": [{"id": "1101"}],
      "models": [{"id": "1051", "type": "OfferTLO", "StoreItem": "811", "PopupUI": "1101"},
                 {"id": "1052", "type": "OfferTLO", "StoreItem": "999", "PopupUI": ""},
                 {"id": "1053", "type": "OfferXYZ"}, {"id": "1054"}],
      "settings": {"Settings": {"Placements": [{"Events": ["1101", "1199", 4]}]}, "Bad": 3},
      "segments": {"id": "x"},
      "abTests": [{"id": "t1", "name": "Empty", "status": 1, "variants": [{"name": "", "weight": 1}]}],
      "localization": {"en": {"A": "a", "B": 2}}
    })";
    eng::LogCapture logs;
    // The second argument is only a label for the log lines; the text itself comes from the string
    // above.
    Catalogue c = ParseCatalogue(text, "cat.json");
    std::vector<std::string> errors;
    // Errors alone are gathered, since the wrongly typed price is a warning and is checked
    // separately.
    for (const auto& r : logs.Records())
        if (r.level == eng::LogLevel::Error) errors.push_back(r.message);
    const std::string p = "[LiveOpsCatalogue] cat.json: ";
    // The order is part of the check. Faults inside an entry come first, section by section, and
    // broken references last, once the ids they could name have been read. The empty PopupUI of
    // "1052" raises no line, because an empty text counts as no reference.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          p + "items[1]: has no id; skipped",
                          p + "items[2] \"701\": the id is already used by items[0] \"701\"; skipped",
                          p + "items[3]: is not an object; skipped",
                          p + "items[4] \"702\": \"name\" is not a text; empty kept",
                          p + "storeItems[0] \"811\": reward[2]: has no whole count of 0 or more; skipped",
                          p + "storeItems[0] \"811\": reward[3]: has no whole count of 0 or more; skipped",
                          p + "storeItems[0] \"811\": reward[4]: names no item; skipped",
                          p + "models[2] \"1053\": type \"OfferXYZ\" is not declared in \"types\"; skipped",
                          p + "models[3] \"1054\": has no type; skipped",
                          p + "settings \"Bad\": is not an object; skipped",
                          p + "\"segments\" is not a list; none read",
                          p + "abTests[0] \"t1\": a variant without a name or a positive weight; skipped",
                          p + "abTests[0] \"t1\": has no variants; no player is ever in it",
                          p + "localization \"en\": \"B\" is not a text; skipped",
                          p + "storeItems \"811\": reward names \"799\", which is no Item; skipped",
                          p + "models \"1051\" (OfferTLO): PopupUI names \"1101\", which is no OfferPopupUI; read as none",
                          p + "models \"1052\" (OfferTLO): StoreItem names \"999\", which is no StoreItem; read as none",
                          p + "settings \"Settings\": Placements.Events names \"1199\", which is no GameEvent; read as none",
                          p + "settings \"Settings\": Placements.Events is not an id; read as none",
                      }));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning,
                              "[Json] cat.json: storeItems[0] \"811\".price: member \"type\" has the wrong type, default kept"));
    // What was sound is kept.
    ASSERT_EQ(c.items.size(), 2u);
    // One entry is sound as a whole even though parts of it were dropped: a bad reward or price
    // member does not cost the store item.
    ASSERT_EQ(c.storeItems.size(), 1u);
    // The type 9 was turned down, so the default, Ads, stands, while the count of 2 beside it was
    // still read.
    EXPECT_EQ(c.storeItems[0].price.type, PriceType::Ads);
    EXPECT_EQ(c.storeItems[0].price.ads, 2);
    // Of the five rewards three fail on their own form and "799" names no item, which leaves the
    // 10 of "701".
    ASSERT_EQ(c.storeItems[0].reward.size(), 1u);
    EXPECT_EQ(c.storeItems[0].reward[0].count, 10);
    ASSERT_NE(c.FindModel("1051", "OfferTLO"), nullptr);
    // "1101" does exist, but as a game event. An id of the wrong type is cleared just like an
    // unknown one.
    EXPECT_TRUE(c.FindModel("1051")->record.at("PopupUI").is_null());
    EXPECT_EQ(c.FindModel("1051")->record.at("StoreItem"), "811");
    // Inside a list a bad reference is taken out rather than left as null: "1199" and 4 are gone
    // and "1101" remains.
    EXPECT_EQ(c.FindSettings("Settings")->at("Placements")[0].at("Events"), eng::Json::array({"1101"}));

    // Cut-off JSON, valid JSON that is not an object, and an empty text all end the same way: one
    // error line and an empty catalogue.
    for (const char* broken : {"{", "[1]", ""}) {
        SCOPED_TRACE(broken);
        eng::LogCapture l;
        EXPECT_TRUE(ParseCatalogue(broken, "cat.json").Empty());
        EXPECT_TRUE(l.Contains(eng::LogLevel::Error, p + "is not a JSON object; the catalogue is empty"));
    }
    // A file that is not there gets its own wording, so the log tells it apart from a damaged one.
    eng::LogCapture missing;
    EXPECT_TRUE(LoadCatalogue("liveops/none.json").Empty());
    EXPECT_TRUE(missing.Contains(eng::LogLevel::Error, "[LiveOpsCatalogue] liveops/none.json: is missing; the catalogue is empty"));
}

TEST_F(LiveOpsClientTest, ShippedDataLoadsCleanlyWithTheNamedRecords) {
    // Opened before the first load, because the last loop requires that nothing in the whole test
    // logs a warning or worse.
    eng::LogCapture logs;
    Catalogue c = LoadCatalogue("liveops/catalogue.json");
    for (const char* id : {"806", "811", "816", "1012", "1037", "1083", "1090"}) EXPECT_NE(c.FindStoreItem(id), nullptr) << id;
    EXPECT_EQ(c.FindStoreItem("811")->price.ads, 2);
    EXPECT_EQ(c.FindStoreItem("816")->price.ads, 3);
    EXPECT_EQ(c.FindStoreItem("1012")->price.ads, 3);
    EXPECT_EQ(c.FindStoreItem("1012")->reward.at(0).id, "1015");
    EXPECT_NE(c.FindModel("1051", "OfferTLO"), nullptr);
    EXPECT_NE(c.FindModel("849", "ShopSlotUI"), nullptr);
    EXPECT_NE(c.FindModel("937", "ShopSlotUI"), nullptr);
    for (const char* s : {"Witness", "LevelReplayCost", "Town", "Energy", "PurchaseSettings", "ShopSettings",
                          "ShopUISettings", "OfferPopupSettings", "OfferButtonSettings", "OfferBannerSettings"})
        EXPECT_NE(c.FindSettings(s), nullptr) << s;
    EXPECT_EQ(c.FindSettings("PurchaseSettings")->at("DailyChallengeUnlockAllProduct").at("ProductId"), "com.mivoray.dcpass");

    auto storeText = eng::Assets::ReadText("liveops/DefaultStore.json");
    ASSERT_TRUE(storeText);
    GameStore store;
    ASSERT_TRUE(eng::ReadJsonText(*storeText, store, "DefaultStore"));
    std::vector<std::string> slots;
    // Walks active pages and their active slots in display order. The ids gathered are compared as
    // a sequence, so moving a slot fails the test just as removing one does.
    for (const auto* page : store.ActivePages())
        for (const auto* slot : page->ActiveSlots()) {
            slots.push_back(slot->id);
            // The store and the catalogue are separate files, and this catches a slot that sells
            // an item the catalogue lacks.
            EXPECT_NE(c.FindStoreItem(slot->storeItem), nullptr) << slot->id;
        }
    EXPECT_EQ(slots, (std::vector<std::string>{"842", "843", "844", "845", "846", "847", "1072", "1073"}));

    auto offers = eng::ParseJson(*eng::Assets::ReadText("liveops/ActiveOffers.json"), "ActiveOffers");
    ASSERT_TRUE(offers && offers->is_array());
    EXPECT_EQ(offers->back().at("vaviIdGameOffer"), "1057");  // the month pass comes last
    // Asking with the type makes sure the id belongs to an offer and not to some other model.
    for (const auto& o : *offers) EXPECT_NE(c.FindModel(o.at("vaviIdGameOffer").get<std::string>(), "OfferTLO"), nullptr);
    EXPECT_EQ(c.FindModel("1057")->record.at("StoreItem"), "1012");
    for (const auto& r : logs.Records()) EXPECT_LT(r.level, eng::LogLevel::Warning) << r.message;
}

// Notes the order in which the client calls its listener, which a pair of counters could not show.
class ListenerLog : public Listener {
public:
    std::vector<std::string> calls;
    void OnUserProfilesLoaded() override { calls.push_back("profiles"); }
    void OnSmartObjectsInitialized() override { calls.push_back("objects"); }
};

TEST_F(LiveOpsClientTest, StartReportsOnTheMainThreadAndProfilesPersist) {
    auto listener = std::make_shared<ListenerLog>();
    std::vector<InitStatus> statuses;
    eng::Object owner;
    {
        // The first client lives in this inner scope, so it is gone before another one reads the
        // same stored profile.
        Client client;
        client.SetListener(listener);
        // The "profile" part is the default record: it gives the starting values and also decides
        // which fields a profile has.
        client.UseCatalogue(ParseCatalogue(R"({"profile": {"generalInfo": {"level": 0}, "purchases": {"months": []}},
                                              "localization": {"zh-TW": {"A": "甲"}, "en": {"A": "a"}}})",
                                           "c"));
        Client::StartConfig config;
        config.onProgress = eng::Delegate<void(InitStatus)>(&owner, [&](InitStatus s) { statuses.push_back(s); });
        client.Start(std::move(config));
        // Start itself reports nothing. All four steps arrive during the next frame.
        EXPECT_TRUE(statuses.empty());
        Frames(1);
        EXPECT_EQ(statuses, (std::vector<InitStatus>{InitStatus::Started, InitStatus::CatalogueLoaded,
                                                     InitStatus::ProfilesLoaded, InitStatus::Finished}));
        EXPECT_EQ(listener->calls, (std::vector<std::string>{"objects", "profiles"}));
        EXPECT_TRUE(client.IsClockSynchronized());
        // No language has been chosen yet, and the zh-TW text is used although an English one is
        // there.
        EXPECT_EQ(client.Localize("A"), "甲");
        // Language names match whatever their case: "EN" finds "en".
        EXPECT_TRUE(client.SetLanguage("EN"));
        EXPECT_EQ(client.Localize("A"), "a");
        // A key without a text comes back unchanged, so the screen shows the key rather than a
        // blank.
        EXPECT_EQ(client.Localize("missing"), "missing");
        EXPECT_FALSE(client.SetLanguage("fr"));

        std::shared_ptr<Profile> profile;
        client.LoadProfile(eng::Delegate<void(std::shared_ptr<Profile>)>(&owner, [&](std::shared_ptr<Profile> p) { profile = p; }));
        Frames(1);
        ASSERT_TRUE(profile);
        profile->SetInt("generalInfo", "level", 7);
        profile->SetTexts("purchases", "months", {"0325"});
        client.SaveProfile();
        // Resets the profile in place: the pointer received earlier reads level 0 at once, without
        // another LoadProfile. The listener hears of it again as "profiles", checked after a
        // frame.
        client.RestartProfile();
        EXPECT_EQ(profile->GetInt("generalInfo", "level"), 0);
        Frames(1);
        EXPECT_EQ(listener->calls.back(), "profiles");
        profile->SetInt("generalInfo", "level", 9);
        client.SaveProfile();
    }
    // A new client on the same device reads the stored record; unknown or wrongly typed fields keep the defaults.
    eng::Prefs::SetString(Client::kProfileKey, R"({"generalInfo": {"level": 9, "extra": 1}, "purchases": {"months": 5}})");
    eng::LogCapture logs;
    Client next;
    next.UseCatalogue(ParseCatalogue(R"({"profile": {"generalInfo": {"level": 0}, "purchases": {"months": []}}})", "c"));
    next.Start({});
    Frames(1);
    std::shared_ptr<Profile> profile;
    next.LoadProfile(eng::Delegate<void(std::shared_ptr<Profile>)>(&owner, [&](std::shared_ptr<Profile> p) { profile = p; }));
    Frames(1);
    ASSERT_TRUE(profile);
    // The good field is taken from the store even though its neighbours were turned down, so one
    // bad value does not reset the whole profile.
    EXPECT_EQ(profile->GetInt("generalInfo", "level"), 9);
    EXPECT_TRUE(profile->GetTexts("purchases", "months").empty());
    EXPECT_FALSE(profile->Data().at("generalInfo").contains("extra"));
    EXPECT_TRUE(logs.Contains("[LiveOpsProfile] prefs:LiveOpsClient_Profile: \"purchases.months\" has the wrong type; default kept"));
}

TEST_F(LiveOpsClientTest, ClockVariantsOffersAndTemplates) {
    auto fixed = eng::WallClock::TimePoint(std::chrono::seconds(1741348800));  // a Friday noon UTC
    // The lambda refers to the local `fixed`, so the override is lifted on the last line, before
    // that local goes out of scope.
    eng::WallClock::Override([&] { return fixed; });
    Client client;
    client.UseCatalogue(ParseCatalogue(R"({"abTests": [{"id": "t", "name": "Split", "status": 1,
                                          "variants": [{"name": "A", "weight": 1}, {"name": "B", "weight": 1}]}]})", "c"));
    eng::Object owner;
    // With a device id source in place before Start, the user id becomes that device id.
    client.SetDeviceIdSource(&owner, [] { return std::string("device-1"); });
    client.Start({});
    Frames(1);
    EXPECT_EQ(client.UserId(), "device-1");
    EXPECT_EQ(client.AdminTimeSeconds(), 1741348800);
    auto variants = client.AbTests();
    ASSERT_EQ(variants.size(), 1u);
    // Both variants weigh the same, so the test asks only that the player was given one, not
    // which.
    EXPECT_FALSE(variants[0].variant.empty());

    {
        // Owns the date source below. When the scope closes the owner dies, and the client must go
        // back to the wall clock instead of calling the dead source.
        eng::Object debug;
        client.SetAdminDateSource(&debug, [&] { return fixed + std::chrono::hours(2); });
        EXPECT_EQ(client.AdminTimeSeconds(), 1741348800 + 7200);
    }
    EXPECT_EQ(client.AdminTimeSeconds(), 1741348800);  // the source's owner is gone

    OfferInfo daily;
    daily.cycleSeconds = 86400;
    // Days are counted from midnight UTC. The fixed time is noon, 43200 seconds into a cycle of
    // 86400, so 43200 seconds are left, which is 12 hours.
    EXPECT_EQ(client.GetSecondsLeft(daily), 12 * 3600);
    // A default offer has no time left, and asking about one must still work.
    EXPECT_EQ(client.GetSecondsLeft(OfferInfo{}), 0);

    client.RegisterTemplate("Popup", eng::Prefab{"Popup", [](eng::GameObject&) {}});
    std::vector<std::string> arrived;
    auto record = eng::Delegate<void(const eng::Prefab*)>(&owner, [&](const eng::Prefab* p) {
        // The pointer is null when no template has the requested name, and that is written down as
        // "none".
        arrived.push_back(p ? p->name : "none");
    });
    client.LoadTemplate("Popup", record);
    // An unknown name is answered too, so a caller waiting for its template is not left hanging.
    // Both answers arrive a frame later, in the order they were asked for.
    client.LoadTemplate("Nope", record);
    EXPECT_TRUE(arrived.empty());
    Frames(1);
    EXPECT_EQ(arrived, (std::vector<std::string>{"Popup", "none"}));
    eng::WallClock::Override(nullptr);
}

} // namespace
