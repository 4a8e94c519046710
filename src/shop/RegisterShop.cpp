/*
 * Ties the shop's configs, managers, effects, rewards and interface components to the registries
 * that the rest of the game looks them up in, all from the one call to RegisterShop. For rewards
 * it supplies functions of two kinds: one that applies a reward through its manager, and one that
 * tells beforehand why a reward could not be paid, with empty text when it finds no fault. These
 * functions reach their managers through instance() only when they are called, not while they are
 * being registered.
 */
#include "shop/RegisterShop.h"

#include "core/config/ConfigManager.h"
#include "core/lifecycle/ManagerRegistry.h"
#include "engine/scene/Binder.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/banks/BankManager.h"
#include "shop/banks/BanksConfig.h"
#include "shop/banks/views/BankAccountButton.h"
#include "shop/banks/views/BankAccountDialogs.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/boxes/GachaBoxesConfig.h"
#include "shop/catalogue/ShopConfig.h"
#include "shop/catalogue/ShopItemResourceFree.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/contractshop/ContractGroupPurchaseDialog.h"
#include "shop/purchases/IAPConfig.h"
#include "shop/purchases/IAPManager.h"
#include "shop/sales/GameSalesConfig.h"
#include "shop/sales/GameSalesManager.h"
#include "shop/sales/views/GameSalesDialog.h"
#include "shop/sales/views/GameSalesGridItems.h"
#include "shop/scalable/ShopScalableGridItem.h"
#include "shop/surprises/SurpriseBoxesConfig.h"
#include "shop/surprises/SurpriseBoxesManager.h"
#include "shop/surprises/views/FreeShopPullDialog.h"
#include "shop/surprises/views/SurpriseBoxesRevealDialog.h"
#include "shop/views/Carousel.h"
#include "shop/views/ShopDialog.h"
#include "shop/views/ShopFreeDailyItem.h"
#include "shop/views/ShopNotificationDot.h"
#include "shop/views/ShopTimedGridItems.h"

namespace landslide
{
namespace
{
// A reward without a box name does nothing here and logs nothing. The unnamed RewardGrant is there
// because the function must have the same form as the other reward functions given to
// RewardHelper::Register.
void ApplySurpriseBoxReward(const RewardConfig& reward, const RewardGrant&)
{
    if (const std::string box = RewardHelper::GetSurpriseBoxName(reward); !box.empty())
        SurpriseBoxesManager::instance().OpenBox(box, RewardHelper::GetSurpriseBoxPullAmount(reward));
}

// A box that the game does not have pays nothing, and pulls past the bound of a reward are drawn while the frame waits.
std::string WhyNoSurprise(const RewardConfig& reward)
{
    const std::string box = reward.Text("boxName");
    // The lookup comes first and the message is chosen after it, so a reward with an empty name is
    // told apart from one that names an unknown box.
    if (!SurpriseBoxesManager::instance().TryGetSurpriseBoxByName(box))
        return box.empty() ? "the reward names no box" : fmt::format("there is no box {}", box);
    // Reached only for a box that exists, so a reward with both a wrong box and a wrong count is
    // reported for its box.
    return RewardHelper::CountFault(reward, "pullAmount", true, GachaBoxManager::MOST_REWARDED_PULLS);
}

// Checks the account name and then the amount, and stops at the first fault with a warning, so
// ProcessDeposit gets only a name that is not empty and an amount above zero.
void ApplyBankAccountDepositReward(const RewardConfig& reward, const RewardGrant&)
{
    const std::string account = RewardHelper::GetBankAccountDepositRewardName(reward);
    const auto amount = RewardHelper::GetBankAccountDepositRewardAmount(reward);
    if (account.empty())
        return Log::Warning("Invalid bank account name.");
    // The amount may be absent, so it is tested before it is read, here and in the message: an
    // absent amount is logged as "null", and one of -5 as "-5".
    if (!amount || *amount <= 0)
        return Log::Warning("Invalid deposit amount {}", amount ? amount->ToString() : "null");
    BankManager::instance().ProcessDeposit(account, *amount);
}

// Looks only at whether the account is configured. The amount is judged when the deposit is
// applied.
std::string WhyNoDeposit(const RewardConfig& reward)
{
    const std::string account = RewardHelper::GetBankAccountDepositRewardName(reward);
    return BankManager::instance().GetBankAccountConfig(account) ? ""
                                                                 : fmt::format("there is no bank account {}", account);
}

// Carries no amount, unlike a deposit: the account name is all that ProcessWithdrawal is given.
void ApplyBankAccountWithdrawalReward(const RewardConfig& reward, const RewardGrant&)
{
    const std::string account = RewardHelper::GetBankAccountWithdrawalRewardName(reward);
    if (account.empty())
        return Log::Warning("Invalid bank account name.");
    BankManager::instance().ProcessWithdrawal(account);
}
}

void RegisterShop()
{
    // The second name cannot be worked out from the type: GameSalesConfig goes under "game_sales",
    // but ShopScalableBoxesConfig under "shopscalableboxes". Copy these names exactly when moving
    // or adding a line.
    RegisterConfig<CarouselConfig>("config", "carousel");
    RegisterConfig<ShopConfig>("config", "shop");
    RegisterConfig<ShopScalableBoxesConfig>("config", "shopscalableboxes");
    RegisterConfig<ContractShopConfig>("config", "contractshop");
    RegisterConfig<IAPConfig>("config", "iap");
    RegisterConfig<GameSalesConfig>("config", "game_sales");
    RegisterConfig<BanksConfig>("config", "banks");
    RegisterConfig<SurpriseBoxesConfig>("config", "surprise_boxes");
    RegisterConfig<SurpriseItemsConfig>("config", "surprise_items");
    RegisterConfig<GachaBoxesConfig>("config", "gacha_boxes");
    // SurpriseBoxesManager and BankManager, which the reward functions above call, are among
    // these.
    RegisterManagers<ShopManager, IAPManager, SurpriseBoxesManager, GameSalesManager, BankManager>();
    RegisterEffects<ShopItemResourceFree>();
    RewardHelper::Register(RewardType::SurpriseBoxPull, ApplySurpriseBoxReward, WhyNoSurprise);
    RewardHelper::Register(RewardType::BankAccountDeposit, ApplyBankAccountDepositReward, WhyNoDeposit);
    // Registered without a function that explains a refusal, so an empty account name shows up
    // only as the warning logged when the reward is applied.
    RewardHelper::Register(RewardType::BankAccountWithdrawal, ApplyBankAccountWithdrawalReward);
    RegisterComponents<ShopDialog, Carousel, ShopNotificationDot>();
    RegisterComponents<ShopGridItem, ShopTimedGridItem, ShopFixedDateGridItem, ShopFeaturedGridItem>();
    RegisterComponents<ShopEventFixedDayGridItem, ShopDynamicEventFixedDayGridItem>();
    RegisterComponents<ShopScalableGridItem, ShopStackeableAndTimedGridItem, ShopFreeDailyItem>();
    RegisterComponents<ContractGroupPurchaseDialog, ContractGroupPurchaseGridItem>();
    RegisterComponents<FreeShopPullDialog, SurpriseBoxesRevealDialog, SurpriseRevealGridItem>();
    RegisterComponents<GameSalesDialog, GameSalesButton, GameSalesButtonNotificationDot, GameSalesProgressGridItem>();
    RegisterComponents<GameSalesGridItemIAP, GameSalesGridItemShop, GameSalesGridItemClaim>();
    RegisterComponents<BankAccountButton, BankAccountNotificationDot, BankAccountDialog, OffshoreAccountDialog>();
}
}
