#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// Where the player looks up ranks. Both dialogs are snapshots: nothing in them refreshes.
struct InvestmentItemConfig;

class InvestmentRankListDialog : public BaseDialog
{
public:
    Template gridItemTemplate;
    Widget gridItemLayout;

private:
    void Bind(Binder& binder) override;
};

// Every unlocked investment, from the ground floor up.
class InvestmentRankDialog : public InvestmentRankListDialog
{
public:
    void Populate();
};

// Every rank of one investment.
class InvestmentItemRankDialog : public InvestmentRankListDialog
{
public:
    void Populate(const InvestmentItemConfig& investment);
};

class InvestmentRankGridItem : public Component
{
public:
    void Populate(const InvestmentItemConfig& investment);
    void OnShowMoreClick() const;

    Image investmentIcon;
    Label investmentName;
    Label investmentDesc;
    Label investmentRank;

private:
    void Bind(Binder& binder) override;

    const InvestmentItemConfig* m_config = nullptr;
};

class InvestmentItemRankGridItem : public Component
{
public:
    void Populate(const InvestmentItemConfig& investment, int rank);

    Image investmentIcon;
    Label investmentAmount;
    Label investmentBonus;
    Widget completedCheckmark;

private:
    void Bind(Binder& binder) override;
};
}
