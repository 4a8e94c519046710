/*
 * Checks how an effect's amount option becomes a whole number, on a bare effect and in a launched
 * game. The first test goes through a table of options and counts; the second gives the player
 * items that add staffers and reads the total from the stats. Both expect the rounding to come
 * before the multiplication by the count.
 */
#include "economy/effects/BaseEffect.h"
#include "economy/stats/GameplayStatManager.h"
#include "items/ItemManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
class EffectOptions : public GameTest
{
public:
    static int Amount(std::string_view options, int count)
    {
        BaseEffect effect;
        effect.Populate("", ParseJson(options).as_object(), count);
        return effect.GetOptionAmount(true);
    }
};
}

// Content writes an option as it likes; a fraction read as a whole number rounds to the nearest, halves to even.
TEST_F(EffectOptions, AWholeNumberOptionRoundsItsFractionHalvesToEven)
{
    // A count of 0 takes the amount once, so 2.6 gives 3. Otherwise 2.5 rounds to 2 before it is
    // taken three times, giving 6, where 7.5 rounded afterwards would give 8.
    const struct
    {
        std::string_view options;
        int count;
        int amount;
    } cases[] = {
        {R"({"amount": 2.5})", 3, 6},   {R"({"amount": 3.5})", 3, 12},
        {R"({"amount": -2.5})", 3, -6}, {R"({"amount": 2.6})", 0, 3},
        {R"({"amount": 0.5})", 1, 0},   {R"({"amount": "4"})", 2, 8},
        {R"({"amount": 7})", 0, 7},     {R"({})", 3, 0},
        {R"({"amount": 1e300})", 1, 0}, {R"({"amount": "2.5"})", 1, 0},
    };
    AllowError("Exception getting option amount.");
    for (const auto& [options, count, amount] : cases)
        EXPECT_EQ(Amount(options, count), amount) << options << " with a count of " << count;
}

TEST_F(EffectOptions, StaffersOfAFractionalAmountAreTheRoundedAmountForEachItemHeld)
{
    EditContent("data/config/items.json",
                [](Json& config)
                {
                    for (const auto& [name, amount] : {std::pair{"half_pin", 2.5}, {"odd_pin", 3.5}})
                        config.at("items").as_array().push_back(Dictionary{
                            {"name", name},
                            {"type", "Simple"},
                            {"effects", JsonArray{Dictionary{{"effectType", "AddStaffers"},
                                                             {"effectOptions", Dictionary{{"amount", amount}}}}}}});
                });
    LaunchPastOpening();
    const auto staffers = [] { return GameplayStatManager::instance().GetGameplayStatValue("staffers"); };
    ItemManager::instance().AddItem("half_pin", 3);
    EXPECT_EQ(staffers(), 6);
    ItemManager::instance().AddItem("odd_pin", 3);
    // The second item adds 3 times 4 to the 6. The unrounded 7.5 and 10.5 would also add up to 18,
    // so it is the check for 6 that tells the two ways apart.
    EXPECT_EQ(staffers(), 18);
}
}
