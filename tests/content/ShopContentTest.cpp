/*
 * Checks that what the shop offers can be shown, priced and paid out: shop items, real-money
 * bundles, sales and surprise boxes. Names that one config uses for another, such as a sale's
 * bundle or a box's prize, are resolved through the managers, as a lookup in the config alone
 * would not show that the game finds them.
 */
#include "content/ContentTest.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"
#include "shop/sales/GameSalesManager.h"
#include "shop/surprises/SurpriseBoxesManager.h"

#include <set>

namespace landslide
{
TEST_F(ContentTest, EveryShopItemCanBeShownAndPaidOut)
{
    const ShopManager& shop = ShopManager::instance();
    for (const ShopItemConfig& item : shop.config->items)
    {
        ExpectText("ShopItemName_" + item.name);
        ExpectText("ShopItemDescription_" + item.name);
        ExpectSpriteKey("shop_icon_" + item.name);
        ExpectSpriteKey("shop_background_" + item.name);
        ExpectValid(item.prereqs);
        ASSERT_TRUE(shop.GetShopItemRewards(item)) << item.name;
        ExpectValid(item.rewards);
    }
    // Equal counts show that no carousel entry is lost between the config and the featured items.
    EXPECT_EQ(shop.GetAllFeaturedItemsConfigs().size(), shop.carouselConfig->items.size());
}

TEST_F(ContentTest, EveryBundleHasAProductOfItsOwnAndItsPriceTier)
{
    std::set<std::string> products;
    for (const IAPBundleConfig& bundle : IAPManager::instance().config->bundles)
    {
        EXPECT_TRUE(products.insert(bundle.productId()).second) << bundle.name;
        // The id is one character followed by the tier's number. stoi throws if no number follows.
        const int tier = std::stoi(bundle.androidProductId.substr(1));
        // The value is in hundredths, one below a whole price: tier 10 gives 10 * 100 - 1 = 999.
        // Above 50 each tier adds five: tier 51 stands for 55 and gives 5499, tier 60 for 100 and
        // gives 9999.
        EXPECT_EQ((tier <= 50 ? tier : 5 * tier - 200) * 100 - 1, bundle.realMoneyValue) << bundle.name;
        ExpectValid(bundle.prereqs);
        ExpectValid(bundle.rewards);
    }
}

TEST_F(ContentTest, EverySaleAndSurpriseLeadsSomewhere)
{
    for (const auto& [name, sale] : GameSalesManager::instance().gameSaleConfigsByName)
    {
        ExpectText("GameSaleTitle_" + name);
        ExpectSpriteKey("sale_icon_" + name);
        ExpectValid(sale->prereqs);
        // Looks up the first item only; front() needs the sale to list at least one.
        EXPECT_TRUE(GameSalesManager::instance().GetActiveIAPBundle(sale->saleItems.front())) << name;
    }
    const SurpriseBoxesManager& surprises = SurpriseBoxesManager::instance();
    for (const SurpriseBox& box : surprises.surpriseBoxesConfig->surpriseBoxes)
        for (const SurpriseBoxItem& entry : box.items)
        {
            const SurpriseItem* prize = surprises.TryGetSurpriseItemByName(entry.name);
            // Fatal, since the prize is dereferenced next.
            ASSERT_TRUE(prize && entry.IsActive()) << entry.name;
            ExpectText("SurpriseItemName_" + prize->name);
            ExpectValid(prize->rewards);
        }
}
}
