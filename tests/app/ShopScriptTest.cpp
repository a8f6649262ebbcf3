// The shop driven from the menu by the automation driver: opened from the
// home page's coin count, a coin pack bought for a simulated video, the coins
// seen arriving in the shop's header and kept in the stored item store.
#include "PlayScriptFixture.h"

namespace {

class ShopScriptTest : public PlayScriptFixture {};

TEST_F(ShopScriptTest, ACoinPackBoughtForAVideoFromTheMenuShopAddsItsCoins) {
#if !CASETOWN_DEBUG_TOOLS
    GTEST_SKIP() << "the script reaches the menu through the debug console, which this build leaves out";
#endif
    std::string out;
    ASSERT_EQ(Run("shop_buy_coins.txt", out), 0) << out;
    EXPECT_TRUE(Exists("shop.png"));
    EXPECT_TRUE(Exists("bought.png"));
    auto dump = Read("bought.json");
    ASSERT_TRUE(dump.has_value());
    // The shop still open over the menu.
    EXPECT_EQ((*dump)["state"]["GameIniter"], "ready") << (*dump)["state"].dump();
    auto prefs = Read("prefs.json");
    ASSERT_TRUE(prefs.has_value());
    // The core record holds the item store: 100 coins to start, 500 bought.
    auto record = eng::ParseJson((*prefs)["PersonalData"].get<std::string>(), "PersonalData");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["Inventories"]["Item.Coin"], 600) << record->dump();
}

} // namespace
