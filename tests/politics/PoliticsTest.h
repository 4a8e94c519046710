/*
 * Gives the politics tests a small, fixed game in place of the shipped one, with short helpers to
 * play it. The constructor writes the configs and leaves the launch to the test, so a test can
 * still change content before it starts the game. The helpers act on the game's shared managers,
 * and WinElection() builds on Earn() to carry a career from one election to the next.
 */
#pragma once

#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "politics/politicians/PoliticianManager.h"
#include "session/user/UserManager.h"
#include "shop/boxes/GachaBoxManager.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
// A career of goals 100, 300, 900 and so on, four cards and three boxes. It keeps shipped names, for their art and texts.
class PoliticsTest : public GameTest
{
public:
    PoliticsTest()
    {
        // The level 0 milestone rewards two pulls from politician_box_common, which the tests
        // count per level won. The level 2 milestone has no such rewards and names rhoda_bull
        // instead.
        SetContent("data/config/candidates.json", R"({"electionGoalBase": "100", "electionGoalGrowth": "3",
            "electionEpicResources": {"20": "9", "1": "4"}, "milestones": [
            {"level": 0, "templateSuffix": "01", "templateSkinNumber": "01", "background": "back_yard", "skin": "back_yard",
                "rewards": [{"type": "PoliticianGachaBoxPull", "parameters": {"name": "politician_box_common", "count": 2}}],
                "milestonesItems": [{"template_name": "prop_walker_granny", "layer": 1}]},
            {"level": 2, "templateSuffix": "01", "templateSkinNumber": "01", "background": "capitol", "skin": "capitol",
                "itemName": "rhoda_bull", "itemCount": 3, "milestonesItems": [
                {"template_name": "prop_walker_guard", "layer": 1, "exclude_other": "prop_walker_granny"},
                {"template_name": "prop_object_dog", "layer": 4}]}]})");
        // The Team opens at 2 elections won. The costs are listed by level: the first entry is
        // free, and the second, which takes a card from level 1 to 2, asks 7 Premium and 2 copies.
        SetContent("data/config/politicians.json", R"({"PendingPullAlert": 99, "lockDefaultCandidateLevel": true,
            "prereqs": [{"type": "statValue", "statType": "saved_all_max", "statName": "candidate_elected", "bigInt": "2"}],
            "Recipes": [{"name": "common", "maxLevel": 2, "costs": [
            [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "0"}}, {"type": "Item", "parameters": {"itemType": "Politician", "count": 0}}],
            [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "7"}}, {"type": "Item", "parameters": {"itemType": "Politician", "count": 2}}]]}]})");
        // Only this one value of the shipped file changes. The key must already be there, since
        // at() throws on a missing one.
        EditContent("data/config/ads.json", [](Json& config) { config.at("electionAdMinimumLevel") = 5; });
        EditContent(
            "data/config/items.json",
            [](Json& config)
            {
                JsonArray& items = config.at("items").as_array();
                // Everything with a rarity is removed first, and the rest of the shipped items
                // stay. The additions below carry a rarity too, so they have to come after this
                // step.
                items.erase(std::remove_if(items.begin(), items.end(),
                                           [](const Json& item) { return item.as_object().contains("rarity"); }),
                            items.end());
                items.push_back(ParseJson(
                    R"({"name": "city_male", "type": "Candidate", "rarity": "common", "alignment": "city", "gender": "male", "isNonStar": true})"));
                // Two cards share the side of city_male and one does not, which lets a test tell a
                // card that is not owned from one of the wrong side.
                items.push_back(Card("paige_turner", "city", 50));
                items.push_back(Card("otto_complete", "city", 10));
                items.push_back(Card("rhoda_bull", "country", 100));
            });
        // Ten cards in all, 6 + 3 + 1. The order counts: paige_turner stands first, so a scripted
        // random 0 draws it. The rarities here belong to the stock and differ from the items' own,
        // which are all common.
        const JsonArray stock{Stock("paige_turner", "Common", 6), Stock("otto_complete", "Rare", 3),
                              Stock("rhoda_bull", "Legendary", 1)};
        // Used twice below: as the cost of a pull from founders_box and as the reward for
        // completing it, 10 Premium each.
        const Json price =
            ParseJson(R"([{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "10"}}])");
        // The three boxes share one stock, but only founders_box has a cost and a completion item.
        // The rare box names founders_box as its target.
        SetContent(
            "data/config/gacha_boxes.json",
            FormatJson(Dictionary{
                {"gachaBoxes",
                 JsonArray{
                     Dictionary{{"name", "founders_box"},
                                {"costs", price},
                                {"forceNonCommonPull", 3},
                                {"boxItems", stock},
                                {"completionItem", Dictionary{{"name", "prize"}, {"count", 1}, {"rewards", price}}}},
                     Dictionary{{"name", "politician_box_common"}, {"type", "Unlimited"}, {"boxItems", stock}},
                     Dictionary{
                         {"name", "politician_box_rare"}, {"targetBox", "founders_box"}, {"boxItems", stock}}}}}));
    }

    static CandidateManager& candidate() { return CandidateManager::instance(); }
    static PoliticianManager& politicians() { return PoliticianManager::instance(); }
    static GachaBoxManager& boxes() { return GachaBoxManager::instance(); }
    // Counts the copies held, not the level; a level-up spends copies, so this can be 0 for a card
    // in use.
    static int Copies(std::string_view card) { return ItemManager::instance().GetItemCount(card); }
    static BigInteger Amount(std::string_view type) { return ResourceManager::instance().GetResource(type); }
    static void SetGold(int amount) { ResourceManager::instance().SetResource(ResourceType::PREMIUM, amount); }

    // The two frames let the running game take notice of the new points before the caller goes on.
    void Earn(const BigInteger& points)
    {
        ResourceManager::instance().ModifyResource(ResourceType::POINTS, points);
        Frames(2);
    }

    // Earns the whole goal on top of what is held, so it is enough from any balance: 100 for the
    // first election, 300 for the second. The game must be launched, since the press goes to the
    // live dialog. It returns only when the candidate is Active again, so calls can follow one
    // another directly.
    void WinElection()
    {
        Earn(candidate().GetElectionGoal());
        CandidateDialog::instance->OnCandidatePress();
        PlayUntil([] { return candidate().candidateState == CandidateState::Active; });
    }

private:
    // The values fill the plain braces in order, while doubled braces come out as single ones in
    // the JSON. The name and side go in unescaped, so they must hold no quotes or backslashes.
    static Json Card(std::string_view name, std::string_view side, int percent)
    {
        return ParseJson(fmt::format(
            R"({{"name": "{}", "type": "Politician", "rarity": "common", "alignment": "{}", "gender": "female", "effects": [
            {{"effectType": "MultiplyAlignmentInvestmentBonus", "effectOptions": {{"alignment": "all", "percent": {}}}}}]}})",
            name, side, percent));
    }

    // The name is used twice, for the entry and for the item it rewards, so a pull of this entry
    // gives one copy of the card itself. The count is how many the box holds, not how many a pull
    // gives.
    static Json Stock(std::string_view name, std::string_view rarity, int count)
    {
        return ParseJson(fmt::format(
            R"({{"name": "{0}", "rarity": "{1}", "count": {2}, "rewards": [{{"type": "Item", "parameters": {{"name": "{0}", "count": 1}}}}]}})",
            name, rarity, count));
    }
};
}
