/*
 * Checks the shipped contracts and the contract shop by building text and sprite keys from each
 * config's name and handing its prerequisites and rewards to the fixture's checks. A contract's
 * objectives and rewards are parallel lists, with one entry of each per tier.
 */
#include "content/ContentTest.h"
#include "core/config/DictParserUtil.h"
#include "progression/contracts/ContractsManager.h"
#include "shop/catalogue/ShopManager.h"

namespace landslide
{
TEST_F(ContentTest, EveryContractIsDescribedAndCanBeCollected)
{
    for (const ContractItemConfig& contract : ContractsManager::instance().config->contractItems)
    {
        SCOPED_TRACE(contract.name);
        ExpectText("contract_desc_" + contract.name);
        ExpectSpriteKey("trophy_icon_" + contract.name);
        ExpectValid(contract.showPrereqs);
        ExpectValid(contract.rewards);
        // Fatal, because the loop below indexes the rewards by the number of objectives and would
        // read past the end of a shorter list.
        ASSERT_EQ(contract.objectives.size(), contract.rewards.size());
        // The trophy engine pays these already.
        EXPECT_NE(contract.type, ContractType::TROPHY);
        for (std::size_t tier = 0; tier < contract.objectives.size(); ++tier)
        {
            // The text keys count tiers from one: index 0 asks for the title ending in _1.
            ExpectText(fmt::format("contract_title_{}_{}", contract.name, tier + 1));
            EXPECT_EQ(contract.rewards[tier].type, RewardType::Resource);
            if (contract.type == ContractType::DAILY)
                EXPECT_EQ(DictParserUtil::ParseStatName(contract.objectives[tier]), contract.name);
        }
    }
}

TEST_F(ContentTest, TheContractShopIsStocked)
{
    const ShopManager& shop = ShopManager::instance();
    EXPECT_EQ(shop.GetShopItemConfigsByPurchaseType(ShopItemPurchaseType::ContractGroup).size(), 1);
    for (const ShopItemConfig& item : shop.contractConfig->items)
    {
        ExpectText("ShopItemName_" + item.name);
        ExpectText("ShopItemDescription_" + item.name);
        ExpectSpriteKey("shop_icon_" + item.name);
        ExpectValid(item.prereqs);
        ExpectValid(item.rewards);
    }
}
}
