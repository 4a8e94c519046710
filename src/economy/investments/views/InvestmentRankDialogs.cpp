/*
 * Fills two lists of ranks, one with a row for each unlocked investment and one with a row for
 * each rank of a single investment. Each dialog empties its layout before adding rows, so it can
 * be populated again without doubling them. The lists are linked by the rows of the first: a tap
 * on one opens the second for the investment that the row was given.
 */
#include "economy/investments/views/InvestmentRankDialogs.h"

#include "core/assets/SpriteManager.h"
#include "core/text/StringUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "engine/scene/Binder.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void InvestmentRankListDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, gridItemTemplate, gridItemLayout);
}

void InvestmentRankDialog::Populate()
{
    UIUtil::DestroyChildren(gridItemLayout);
    InvestmentManager::Configs unlocked = InvestmentManager::instance().GetUnlockedInvestmentConfigs();
    // The manager's order ends with the ground floor, and this list starts with it.
    std::ranges::reverse(unlocked);
    for (const InvestmentItemConfig* investment : unlocked)
        if (auto* row = UIUtil::AddChildComponent<InvestmentRankGridItem>(gridItemLayout, gridItemTemplate))
            row->Populate(*investment);
}

void InvestmentItemRankDialog::Populate(const InvestmentItemConfig& investment)
{
    SetTitleText(InvestmentManager::GetLocalizedName(investment.name));
    UIUtil::DestroyChildren(gridItemLayout);
    // Ranks count from 1 here and the highest is included, so a maximum of 5 gives five rows.
    for (int rank = 1; rank <= InvestmentManager::GetMaxRank(investment); ++rank)
        if (auto* row = UIUtil::AddChildComponent<InvestmentItemRankGridItem>(gridItemLayout, gridItemTemplate))
            row->Populate(investment, rank);
}

void InvestmentRankGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, investmentIcon, investmentName, investmentDesc, investmentRank);
    BIND_HANDLERS(binder, &InvestmentRankGridItem::OnShowMoreClick);
}

void InvestmentRankGridItem::Populate(const InvestmentItemConfig& investment)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    // Only the address is kept for the later tap, so the config has to outlive the row.
    m_config = &investment;
    investmentIcon.SetSprite(SpriteManager::instance().GetInvestmentIcon(investment.name));
    investmentName.SetText(InvestmentManager::GetLocalizedName(investment.name));
    investmentDesc.SetText(investments.GetLocalizedNextRankDescription(investment));
    investmentRank.SetText(
        fmt::format("{} / {}", investments.GetCurrentRank(investment), InvestmentManager::GetMaxRank(investment)));
}

void InvestmentRankGridItem::OnShowMoreClick() const
{
    // A row that has not been populated has no investment to open, and its tap does nothing.
    if (m_config)
        DialogManager::Open<InvestmentItemRankDialog>(*m_config);
}

void InvestmentItemRankGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, investmentIcon, investmentAmount, investmentBonus, completedCheckmark);
}

void InvestmentItemRankGridItem::Populate(const InvestmentItemConfig& investment, int rank)
{
    // The same figure is printed and compared below, so the checkmark cannot disagree with the
    // amount beside it.
    const int required = InvestmentManager::GetRequiredAmountForRank(investment, rank);
    investmentIcon.SetSprite(SpriteManager::instance().GetInvestmentIcon(investment.name));
    investmentAmount.SetText(StringUtil::AddCommasAtThousands(required));
    investmentBonus.SetText(InvestmentManager::GetLocalizedRankDescription(investment, rank));
    // Reaching the amount exactly is enough: with 25 required, 25 owned shows the checkmark and 24
    // does not.
    completedCheckmark.SetActive(InvestmentManager::instance().GetInvestmentAmount(investment.name) >= required);
}
}
