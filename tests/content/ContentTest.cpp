/*
 * Checks that the names, keys and rule lists in the shipped content lead to something real. The
 * simple checks ask a manager or the asset index directly. The list checks put each entry through
 * the game's own helpers and watch two things: what the game logs meanwhile, through
 * ExpectNoComplaint, and the text it would show the player, through ExpectFilledIn. Failures here
 * are EXPECTs, so a check goes on to the next entry after a bad one, and SCOPED_TRACE adds the
 * entry's config to the message.
 */
#include "content/ContentTest.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/effects/BaseEffect.h"
#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "items/spells/SpellManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"

#include <regex>

namespace landslide
{
void ContentTest::ExpectText(const std::string& key)
{
    EXPECT_TRUE(LocalizationManager::instance().HasText(key)) << "No text " << key;
}

void ContentTest::ExpectSpriteKey(const std::string& key)
{
    // An empty name counts as an unknown key. That the name also leads to a file is a separate
    // matter, for ExpectSprite.
    EXPECT_NE(SpriteManager::instance().GetSpriteName(key), "") << "No sprite key " << key;
}

void ContentTest::ExpectSprite(const std::string& name)
{
    EXPECT_TRUE(Assets::Find(name, AssetKind::Sprite)) << "No sprite " << name;
}

void ContentTest::ExpectTemplate(const std::string& name)
{
    EXPECT_TRUE(Assets::Find(name, AssetKind::Template)) << "No template " << name;
}

// One by one, since a list stops at its first failure. One that asks for itself would never return.
void ContentTest::ExpectValid(const Prerequisites& prereqs)
{
    for (const Dictionary& prereq : prereqs)
    {
        SCOPED_TRACE(FormatJson(prereq));
        ExpectNoComplaint([&] { PrerequisiteHelper::CheckPrerequisite(prereq); });
        // The recursion ends at a prerequisite that has no connected ones, since the loop then has
        // nothing to run.
        ExpectValid(PrerequisiteHelper::GetConnected(prereq));
    }
}

void ContentTest::ExpectValid(const Rewards& rewards)
{
    for (const RewardConfig& reward : rewards)
    {
        SCOPED_TRACE(Serialize(reward));
        ExpectFilledIn(RewardHelper::LocalizeReward(reward));
        if (reward.type == RewardType::Resource)
        {
            EXPECT_TRUE(ResourceManager::instance().GetResourceItemConfig(RewardHelper::GetResourceRewardType(reward)));
            // An absent amount becomes 0 and so fails just as a zero amount does.
            EXPECT_GT(RewardHelper::GetResourceRewardAmount(reward).value_or(0), 0);
        }
        // Reads as "if it is an item, its config exists". For other types the first half is true
        // and the lookup of "name" is not made.
        EXPECT_TRUE(reward.type != RewardType::Item || ItemManager::instance().GetItemConfig(reward.Text("name")));
        EXPECT_TRUE(reward.type != RewardType::Spell || SpellManager::instance().GetSpellConfig(reward.Text("name")));
    }
}

void ContentTest::ExpectValid(const Costs& costs)
{
    for (const CostConfig& cost : costs)
    {
        SCOPED_TRACE(Serialize(cost));
        // Whether the cost can be covered does not matter here; the call is made for what it logs.
        ExpectNoComplaint([&] { CostHelper::CanCoverCost(cost); });
        ExpectFilledIn(CostHelper::LocalizeCost(cost));
    }
}

void ContentTest::ExpectValid(const std::vector<EffectConfig>& effects)
{
    for (const EffectConfig& config : effects)
        if (const EffectPtr effect = BaseEffect::CreateEffect(config, "content check", 1))
        {
            SCOPED_TRACE(Serialize(config));
            ExpectFilledIn(effect->GetLocalizedDescription());
            // The comma runs Apply before Remove, so each effect is taken back before the next one
            // is tried, and a complaint from either step counts.
            ExpectNoComplaint([&] { effect->Apply(), effect->Remove(); });
        }
}

void ContentTest::ExpectNoComplaint(const std::function<void()>& use)
{
    // Searched for anywhere in a message, with case and punctuation as written: "Missing key" is a
    // complaint, "missing key" is not. Static, so the pattern is compiled once, and the callback
    // below can use it without a capture.
    static const std::regex COMPLAINT("not found|missing:|Missing |Cannot find|Unhandled prereq|not a "
                                      "registered|[Uu]nable to parse|does not contain");
    Trackable listener;
    Log::MessageLogged().Add(&listener, [](const LogEntry& entry)
                             { EXPECT_FALSE(std::regex_search(entry.message, COMPLAINT)) << entry.message; });
    use();
}

void ContentTest::ExpectFilledIn(const std::string& text)
{
    // Finds a word of two or more characters in angle brackets, the form in which Localize returns
    // an unknown key, or an opening pair of braces. A tag of a single letter passes.
    static const std::regex UNFILLED(R"(<\w{2,}>|\{\{)");
    EXPECT_FALSE(std::regex_search(text, UNFILLED)) << text;
}
}
