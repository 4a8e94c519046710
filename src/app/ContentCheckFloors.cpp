/*
 * Checks that the names which floors and upgrades give lead somewhere, world by world, and then
 * plays the start of a campaign on the live managers. CheckNames works from the records: for each
 * world it gathers the names of floors and upgrades, then follows the prerequisites through their
 * connectors and looks for circles. CheckOpening buys a floor and sets amounts in the
 * InvestmentManager, so it changes the campaign that it runs on, and its errors hold only for one
 * that has just begun.
 */
#include "app/ContentCheckFloors.h"

#include "core/config/ConfigManager.h"
#include "core/config/DictParserUtil.h"
#include "core/localization/LocalizationManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentsConfig.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/events/UserEventsConfig.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradesConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/prerequisites/PrerequisiteType.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

namespace landslide
{
namespace
{
using Names = std::set<std::string, std::less<>>;

std::vector<UpgradeItemConfig> UpgradesOf(const std::shared_ptr<UpgradesConfig>& upgrades)
{
    std::vector<UpgradeItemConfig> all;
    // The config holds the names of lists, and each list holds the upgrades. A missing config
    // gives no upgrades, and a list that cannot be read is passed over.
    for (const std::string& list : upgrades ? upgrades->upgrades : std::vector<std::string>())
        if (const auto read = UpgradeManager::ReadList(list))
            all.insert(all.end(), read->begin(), read->end());
    return all;
}

std::string TextOf(const Dictionary& prereq, std::string_view key)
{
    // A key that is missing or holds no string gives an empty text. The callers look that up like
    // any other name, so a prerequisite that names no floor is reported and does not stop the
    // check.
    const Json* value = prereq.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : "";
}

// The prerequisites that a connector joins are names too.
void CheckPrerequisiteNames(std::string_view world, const std::string& asker, const Prerequisites& prereqs,
                            const Names& floors, const Names& upgrades)
{
    using namespace PrerequisiteType;
    for (const Dictionary& prereq : prereqs)
    {
        const std::string type = TextOf(prereq, DictParserKey::TYPE);
        if (type == UNLOCK_INVESTMENT || type == INVESTMENT_AMOUNT)
        {
            if (const std::string named = TextOf(prereq, DictParserKey::INVESTMENT); !floors.contains(named))
                Log::Error("The {} of {} asks for the floor {}, which {} does not have: it never shows.", asker, world,
                           Log::Cut(named), world);
        }
        else if (type == HAS_UPGRADE || type == BOUGHT_UPGRADE)
        {
            if (const std::string named = TextOf(prereq, DictParserKey::STRING); !upgrades.contains(named))
                Log::Error("The {} of {} asks for the upgrade {}, which {} does not have.", asker, world,
                           Log::Cut(named), world);
        }
        // Runs for each prerequisite whatever its type, so names are found at any depth of
        // connectors. The recursion ends where nothing more is joined.
        CheckPrerequisiteNames(world, asker, PrerequisiteHelper::GetConnected(prereq), floors, upgrades);
    }
}

// The floors that a floor's prerequisites ask to be unlocked, through connectors too.
void UnlockersOf(const Prerequisites& prereqs, std::vector<std::string>& floors)
{
    for (const Dictionary& prereq : prereqs)
    {
        if (TextOf(prereq, DictParserKey::TYPE) == PrerequisiteType::UNLOCK_INVESTMENT)
            floors.push_back(TextOf(prereq, DictParserKey::INVESTMENT));
        UnlockersOf(PrerequisiteHelper::GetConnected(prereq), floors);
    }
}

bool AsksForItself(const std::map<std::string, std::vector<std::string>>& unlockers, const std::string& floor,
                   std::vector<std::string>& path)
{
    // Without this test a circle would never end. Only a way back to the start counts: if a asks
    // for b, b for c and c for b, the search from a gives false, and those from b and c find the
    // circle.
    if (std::ranges::count(path, floor) > 0)
        return path.front() == floor;
    const auto found = unlockers.find(floor);
    // A floor that the world does not have leads nowhere; CheckPrerequisiteNames is what reports
    // it.
    if (found == unlockers.end())
        return false;
    path.push_back(floor);
    for (const std::string& next : found->second)
        if (AsksForItself(unlockers, next, path))
            return true;
    // Taken off only when this way fails. On success the path is left whole, for RefuseCircles to
    // show.
    path.pop_back();
    return false;
}

void RefuseCircles(std::string_view world, const InvestmentsConfig& config)
{
    std::map<std::string, std::vector<std::string>> unlockers;
    // The index makes an entry for each floor, with an empty list if it asks for none.
    for (const InvestmentItemConfig& floor : config.investments)
        UnlockersOf(floor.prereqs, unlockers[floor.name]);
    for (const InvestmentItemConfig& floor : config.investments)
        if (std::vector<std::string> path; AsksForItself(unlockers, floor.name, path))
            Log::Error("The floor {} of {} is unlocked only once it is unlocked, through {}: it never shows.",
                       Log::Cut(floor.name), world, Log::Cut(fmt::format("{}", fmt::join(path, " and "))));
}

void CheckWorld(std::string_view world, const std::shared_ptr<InvestmentsConfig>& config,
                const std::vector<UpgradeItemConfig>& upgradeList)
{
    if (!config)
        return;
    Names upgrades;
    for (const UpgradeItemConfig& upgrade : upgradeList)
        upgrades.insert(upgrade.name);
    // All names are gathered before any is looked up, because a floor may ask for one that comes
    // later in the list.
    Names floors;
    for (const InvestmentItemConfig& floor : config->investments)
        floors.insert(floor.name);
    RefuseCircles(world, *config);
    for (const UpgradeItemConfig& upgrade : upgradeList)
        CheckPrerequisiteNames(world, "upgrade " + Log::Cut(upgrade.name), upgrade.prereqs, floors, upgrades);
    for (const InvestmentItemConfig& floor : config->investments)
    {
        CheckPrerequisiteNames(world, "floor " + Log::Cut(floor.name), floor.prereqs, floors, upgrades);
        // The text is looked up by a key made from the floor's name: a floor mine needs the text
        // mine_name.
        if (!LocalizationManager::instance().HasText(floor.name + "_name"))
            Log::Error("The floor {} of {} has no name: no text {}_name.", Log::Cut(floor.name), world,
                       Log::Cut(floor.name));
        for (const std::string& upgrade : floor.upgradeNameToAutocollect)
            if (!upgrades.contains(upgrade))
                Log::Error("The floor {} of {} is automated by the upgrade {}, which {} does not have.",
                           Log::Cut(floor.name), world, Log::Cut(upgrade), world);
    }
}

const InvestmentItemConfig* Cheapest(const InvestmentManager::Configs& floors)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    const InvestmentItemConfig* cheapest = nullptr;
    // The comparison is strict, so the first of two floors of equal cost stays. With no floors the
    // result is null, which CheckOpening tests.
    for (const InvestmentItemConfig* floor : floors)
        if (!cheapest || investments.GetInvestmentPurchaseCost(floor->name, 1) <
                             investments.GetInvestmentPurchaseCost(cheapest->name, 1))
            cheapest = floor;
    return cheapest;
}
}

void ContentCheckFloors::CheckNames()
{
    CheckWorld("the main game", ConfigManager::GetConfig<InvestmentsConfig>("config", "investments", true),
               UpgradesOf(ConfigManager::GetConfig<UpgradesConfig>("config", "upgrades", true)));
    const auto events = ConfigManager::GetConfig<UserEventsConfig>("config", "user_events", true);
    for (const UserEventTemplateConfig& world : events ? events->templates : std::vector<UserEventTemplateConfig>())
        CheckWorld(fmt::format("the event world {}", Log::Cut(world.name)), world.GetInvestmentsConfig(),
                   UpgradesOf(world.GetUpgradesConfig()));
}

void ContentCheckFloors::CheckOpening()
{
    InvestmentManager& investments = InvestmentManager::instance();
    const InvestmentItemConfig* first = Cheapest(investments.GetUnlockedInvestmentConfigs());
    if (!first)
        return Log::Error("A new player sees no floor: the prerequisites of every floor fail in a new campaign.");
    // Points and cost are both read before the purchase is tried, so the error gives the numbers
    // that it was tried with.
    const BigInteger held = ResourceManager::instance().GetResource(ResourceType::POINTS);
    const BigInteger cost = investments.GetInvestmentPurchaseCost(first->name, 1);
    if (!investments.PurchaseInvestment(first->name, 1))
        return Log::Error("A new player cannot buy a floor: the cheapest in sight, {}, costs {}, and a new campaign "
                          "holds {}.",
                          Log::Cut(first->name), cost.ToString(), held.ToString());
    // Owning all that it may of each floor in sight, as a run comes to, brings the others that it leads to in sight.
    std::set<std::string> seen;
    // Goes round until a round finds no new floor. If a leads to b and b to c, the rounds find a,
    // then b, then c, and the fourth finds nothing and ends the loop. Each floor is filled once,
    // as a name already seen is skipped.
    for (bool more = true; more;)
    {
        more = false;
        for (const InvestmentItemConfig* floor : investments.GetUnlockedInvestmentConfigs())
            if (seen.insert(floor->name).second)
            {
                more = true;
                investments.SetInvestmentAmount(floor->name, investments.maxInvestmentAmount);
            }
    }
    // One floor in the set means that filling it opened nothing else.
    if (seen.size() < 2)
        Log::Error("A new player never comes to a second floor: owning all of {} brings no other in sight.",
                   Log::Cut(first->name));
}
}
