/*
 * Declares the gambling dialog, its rows and the button that opens it, all built on the shared
 * recipe and feature button widgets.
 */
#pragma once

#include "bignum/BigInteger.h"
#include "items/crafting/views/RecipeDialog.h"
#include "items/crafting/views/RecipeGridItem.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
class GamblingDialog : public RecipeDialog
{
public:
    void Populate();

    Image infoCharacter;

private:
    void Bind(Binder& binder) override;
    RecipeBook& Book() const override;
};

// One game of chance, with the odds of its three rarest prizes.
class GamblingGridItem : public RecipeGridItem
{
public:
    // One gamble, whatever amount is selected.
    void OnCraftClick() override;
    // Hears resource changes only while OnCraftClick is making its gamble.
    void OnEventResourceModified(const BigInteger& amount);

    // Winnings fly up from here.
    Widget textFlyUpHolder;
    Image Icon;
    // These three are filled in the order in which the outcomes are listed, and emptied where
    // there is none.
    Label Probability1;
    Label Probability2;
    Label Probability3;

private:
    void Bind(Binder& binder) override;
    RecipeBook& Book() const override;
    void PopulateInfoPanel() override;
    std::string_view AmountTextKey() const override { return "gamble_recipe_amount"; }
};

class GamblingButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;
};
}
