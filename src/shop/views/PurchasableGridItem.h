#pragma once

#include "bignum/BigInteger.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
// A row with a price: the base of the upgrade rows and of the shop's.
class PurchasableGridItem : public IconAndLabelBehaviour
{
public:
    virtual std::string GetUniqueName() const { return ""; }
    virtual BigInteger GetCostAmount() const { return -1; }
    virtual std::string GetCostType() const { return ""; }
    virtual bool CanPurchase() const;
};
}
