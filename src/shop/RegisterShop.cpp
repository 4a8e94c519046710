#include "shop/RegisterShop.h"

#include "core/lifecycle/ManagerRegistry.h"
#include "engine/scene/Binder.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/banks/BankManager.h"
#include "shop/banks/views/BankAccountButton.h"
#include "shop/banks/views/BankAccountDialogs.h"
#include "shop/catalogue/ShopItemResourceFree.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/contractshop/ContractGroupPurchaseDialog.h"
#include "shop/purchases/IAPManager.h"
#include "shop/sales/GameSalesManager.h"
#include "shop/sales/views/GameSalesDialog.h"
#include "shop/sales/views/GameSalesGridItems.h"
#include "shop/scalable/ShopScalableGridItem.h"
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
void ApplySurpriseBoxReward(const RewardConfig& reward, const RewardGrant&)
{
    if (const std::string box = RewardHelper::GetSurpriseBoxName(reward); !box.empty())
        SurpriseBoxesManager::instance().OpenBox(box, RewardHelper::GetSurpriseBoxPullAmount(reward));
}

void ApplyBankAccountDepositReward(const RewardConfig& reward, const RewardGrant&)
{
    const std::string account = RewardHelper::GetBankAccountDepositRewardName(reward);
    const auto amount = RewardHelper::GetBankAccountDepositRewardAmount(reward);
    if (account.empty())
        return Log::Warning("Invalid bank account name.");
    if (!amount || *amount <= 0)
        return Log::Warning("Invalid deposit amount {}", amount ? amount->ToString() : "null");
    BankManager::instance().ProcessDeposit(account, *amount);
}

std::string WhyNoDeposit(const RewardConfig& reward)
{
    const std::string account = RewardHelper::GetBankAccountDepositRewardName(reward);
    return BankManager::instance().GetBankAccountConfig(account) ? ""
                                                                 : fmt::format("there is no bank account {}", account);
}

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
    RegisterManagers<ShopManager, IAPManager, SurpriseBoxesManager, GameSalesManager, BankManager>();
    RegisterEffects<ShopItemResourceFree>();
    RewardHelper::Register(RewardType::SurpriseBoxPull, ApplySurpriseBoxReward);
    RewardHelper::Register(RewardType::BankAccountDeposit, ApplyBankAccountDepositReward, WhyNoDeposit);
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
