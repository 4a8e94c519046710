/*
 * Applying and removing the effect run through one setter, so whatever the first turns on the
 * second turns off.
 */
#pragma once

#include "economy/effects/BaseEffect.h"

namespace landslide
{
// Makes one shop item free.
class ShopItemResourceFree : public BaseEffect
{
public:
    std::string GetLocalizedDescription() const override;

private:
    void OnApply() override { SetFree(true); }
    void OnRemove() override { SetFree(false); }
    void SetFree(bool free) const;
};
}
