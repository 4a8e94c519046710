/*
 * Feeds CheckContent content files that have been altered on purpose and compares the messages it
 * returns with what is expected. A table row names a shipped file and an edit; CheckChanged
 * applies that edit to a fresh copy, writes the copy to a temporary folder and returns the
 * resulting messages. One table expects a refusal for every row, the other expects none, so
 * together they pin both sides of many ranges. The last two tests edit no content: they register
 * the game's records and ask the registry which fields still lack a range or a size.
 */
#include "app/ContentCheck.h"
#include "app/Game.h"
#include "core/config/ConfigManager.h"
#include "engine/json/Json.h"
#include "engine/resources/Assets.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fmt/ranges.h>

#include <fstream>
#include <set>

namespace landslide
{
namespace
{
using testing::HasSubstr;

// A shipped file with one value changed, as an operator would send it.
struct Change
{
    // Path below data/config without its extension, with the subfolder if there is one, as in
    // "user_events/candidates_cove". CheckChanged appends ".json".
    const char* file;
    // Edits the parsed file in place. A std::function is needed because many rows hold lambdas
    // that capture the helpers or the long number of the test.
    std::function<void(Json&)> change;
    // What the refusal says: the file, the field and the range.
    const char* says;
};

// Returns the messages for one changed file; an empty list means that it was accepted. It never
// reads says, so a row that expects no refusal can leave that out.
std::vector<std::string> CheckChanged(const Change& change)
{
    // A new folder for each call keeps the file of one row from being seen by the next. It has to
    // stay alive until CheckContent has returned, since that reads from its path.
    const TemporaryFolder folder;
    const std::string file = std::string(change.file) + ".json";
    // Starts from what ships, so the edited value is the only difference and a message can be
    // traced to it.
    Json content = ParseJson(Asset::FromFile(Assets::ShippedRoot() / "data/config" / file).Read());
    // The edits reach entries by position, such as items 9 or recipes 3, so reordering a shipped
    // list can make a row change another entry than the one it was written for. An edit that uses
    // as_object()[...] also works where the shipped file lacks the field.
    change.change(content);
    // An output stream does not create missing folders and fails without an exception. Without
    // this step no file would be written, and the rows that expect no message could pass without
    // their change being read.
    std::filesystem::create_directories(folder.path() / "data");
    // Only the last part of the path is kept: "user_events/candidates_cove.json" is written as
    // data/candidates_cove.json. The stream is a temporary, so it is flushed and closed at the end
    // of this statement, before the check opens the file. A named stream would need closing first.
    std::ofstream(folder.path() / "data" / std::filesystem::path(file).filename()) << FormatJson(content);
    return CheckContent(folder.path());
}

// Each is read by the one loader that a download goes through too.
TEST(ContentRangesTest, AValueThatNoPlayCanMeanIsRefusedByName)
{
    // The explicit Json& return type matters here and in the helpers below. Without it the lambda
    // would return a copy, and an assignment to the result would leave the file unchanged.
    const auto investment = [](Json& content) -> Json& { return content.at("investments").at(0); };
    // The second cost of the first recipe is itself a list, and part picks from it: part 0 holds a
    // resourceAmount, part 1 a count. The key is "Recipes" with a capital in this file, while the
    // crafting file uses "recipes".
    const auto recipeCost = [](Json& content, int part = 0) -> Json&
    { return content.at("Recipes").at(0).at("costs").at(1).at(part).at("parameters"); };
    // Builds an edit for a given level instead of being one itself. The inner lambda copies level,
    // because the parameter is gone by the time the edit runs.
    const auto seatNeeded = [](int level)
    {
        // Replaces the whole prereqs list. Doubled braces are how fmt writes a literal brace, so
        // level 5000 gives [{"type": "candidateLevel", "int": 5000}].
        return [level](Json& content)
        { content.at("prereqs") = ParseJson(fmt::format(R"([{{"type": "candidateLevel", "int": {}}}])", level)); };
    };
    const auto trophyAmount = [](Json& content) -> Json&
    { return content.at("trophyItems").at(0).at("rewards").at(0).at("parameters").at("resourceAmount"); };
    // The rows that use this try a fraction, a huge number, a text and 2147483648, which is one
    // above the largest 32-bit signed integer. All expect the message about a whole number,
    // whereas the row that sets this same count to -1 expects "it is 0 or more".
    const auto craftedCount = [](Json& content) -> Json&
    { return content.at("recipes").at(3).at("rewards").at(0).at("parameters").at("count"); };
    // One digit more than the 300 allowed. The short forms in the table pass the same limit by
    // their written-out length: "9e300" is a 9 and 300 zeros, so 301 digits, while "9e299" has
    // exactly 300 and is accepted in the next test.
    const std::string tooLong(301, '9');
    // The order of the rows is free, as each starts from the shipped file again. The expected text
    // shows how a field is read: time set to -240 comes back as -240.0, a count of -2 as -2, and
    // amounts given as text come back in quotes. A level of 18446744073709551615 is the largest
    // unsigned 64-bit value, which would become -1 if it were forced into a signed one. The list
    // rows go one entry past their limit, 101 for 100 and 10001 for 10000, except for the
    // articles.
    const Change CHANGES[] = {
        {"investments", [&](Json& content) { investment(content).at("cost") = "-5"; },
         R"(config investments: investments: cost is "-5"; it is a whole number from 0, of at most 300 digits)"},
        {"investments", [&](Json& content) { investment(content).at("cost") = std::string(200'000, '9'); },
         "investments: cost is \"99999"},
        {"investments", [&](Json& content) { investment(content).at("bonus") = "1e100001"; },
         R"(config investments: investments: bonus is "1e100001"; it is a whole number from 0, of at most 300 digits)"},
        {"investments", [&](Json& content) { investment(content).at("time") = -240; },
         "config investments: investments: time is -240.0; it is a number of seconds above 0"},
        {"politicians", [&](Json& content) { recipeCost(content).at("resourceAmount") = "-50"; },
         R"(config politicians: Recipes: costs: resourceAmount is "-50"; it is a whole number from 0)"},
        {"politicians", [&](Json& content) { recipeCost(content).at("resourceAmount") = "9e+99999"; },
         R"(config politicians: Recipes: costs: resourceAmount is "9e+99999"; it is a whole number from 0)"},
        {"politicians", [&](Json& content) { recipeCost(content, 1).at("count") = -2; },
         "config politicians: Recipes: costs: count is -2; it is 0 or more"},
        {"politicians", [&](Json& content) { recipeCost(content, 1).at("count") = 1.5; },
         "config politicians: Recipes: costs: count is 1.5; it is 0 or more"},
        {"candidates", [](Json& content) { content.at("electionGoalGrowth") = "-4"; },
         R"(config candidates: electionGoalGrowth is "-4"; it is a whole number from 1)"},
        {"candidates", [](Json& content) { content.at("electionGoalBase") = "0"; },
         R"(config candidates: electionGoalBase is "0"; it is a whole number from 1)"},
        {"user_events/candidates_cove", [](Json& content) { content.at("electionEventResources").at(3) = "-5"; },
         R"(config candidates_cove: An amount of electionEventResources is "-5"; it is a whole number from 0)"},
        {"user_events/candidates_moon",
         [](Json& content) { content.at("electionEpicResources").as_object().begin()->value() = "-1"; },
         R"(config candidates_moon: An amount of electionEpicResources is "-1"; it is a whole number from 0)"},
        {"user_events/candidates_cove", [](Json& content) { content.at("electionEventResources").at(2) = "9e999999"; },
         R"(config candidates_cove: An amount of electionEventResources is "9e999999"; it is a whole number from 0)"},
        {"user_events/candidates_moon",
         [](Json& content) { content.at("electionEpicResources").as_object().begin()->value() = "9e999999"; },
         R"(config candidates_moon: An amount of electionEpicResources is "9e999999"; it is a whole number from 0)"},
        {"candidates", [](Json& content) { content.as_object()["postAscensionGoalBase"] = "12abc"; },
         R"(config candidates: postAscensionGoalBase is "12abc"; it is a whole number from 0)"},
        {"candidates", [](Json& content) { content.at("milestones").at(1).at("level") = 1.5; },
         "config candidates: milestones: level is 1.5; it is from 0 to 1000"},
        {"candidates", [](Json& content) { content.at("milestones").at(1).at("level") = 18446744073709551615u; },
         "config candidates: milestones: level is 18446744073709551615; it is from 0 to 1000"},
        {"investments", [&](Json& content) { investment(content).at("cost") = "12abc"; },
         R"(config investments: investments: cost is "12abc"; it is a whole number from 0, of at most 300 digits)"},
        {"ascension", [](Json& content) { content.at("minUnlockLevel") = 1001; },
         "config ascension: minUnlockLevel is 1001; it is from 0 to 1000"},
        {"ascension", seatNeeded(5000), "config ascension: prereqs: The int of a candidateLevel is 5000; it is from 0"},
        {"ascension", seatNeeded(-3), "config ascension: prereqs: The int of a candidateLevel is -3; it is from 0"},
        // Every amount of content is bounded, the prices and pay of each feature as much as those above.
        {"upgrades/floor_upgrades", [&](Json& content) { content.at(0).at("cost").at("Points") = tooLong; },
         "The cost in Points is \"99999"},
        {"upgrades/floor_upgrades", [&](Json& content) { content.at(1).at("cost").at("Points") = "-1"; },
         R"(The cost in Points is "-1"; it is a whole number from 0, of at most 300 digits)"},
        {"upgrades/floor_upgrades", [&](Json& content) { content.at(0).at("prereqs").at(1).at("bigInt") = "9e999"; },
         R"(prereqs: The bigInt of a statValue is "9e999"; it is a whole number from 0)"},
        {"upgrades", [](Json& content) { content.as_object()["postAscensionCostMultiplier"] = "1e301"; },
         R"(config upgrades: postAscensionCostMultiplier is "1e301"; it is a whole number from 0)"},
        {"shop", [&](Json& content) { content.at("items").at(5).at("resourceCost") = tooLong; },
         "config shop: items: resourceCost is \"99999"},
        {"shop", [](Json& content) { content.at("items").at(9).at("saleOverride").at("saleCost") = "-45"; },
         R"(config shop: items: saleOverride: saleCost is "-45"; it is a whole number from 0)"},
        {"banks", [](Json& content) { content.at("accounts").at(0).at("limit") = "9e300"; },
         R"(config banks: accounts: limit is "9e300"; it is a whole number from 0)"},
        {"banks", [](Json& content) { content.at("accounts").at(0).at("deposits").at(1).at("amount") = "-10"; },
         R"(config banks: accounts: deposits: amount is "-10"; it is a whole number from 0)"},
        {"endorsements", [&](Json& content) { content.at("pointsGrowth") = tooLong; },
         "config endorsements: pointsGrowth is \"99999"},
        {"retirement", [](Json& content) { content.at("prestigeGainRate") = "-1"; },
         R"(config retirement: prestigeGainRate is "-1"; it is a whole number from 0)"},
        {"game", [](Json& content) { content.at("defaultGameStatDenominator") = "0"; },
         R"(config game: defaultGameStatDenominator is "0"; it is a whole number from 1, of at most 300 digits)"},
        {"game", [](Json& content) { content.at("baseClickBonus") = "1e99999"; },
         R"(config game: baseClickBonus is "1e99999"; it is a whole number from 0)"},
        {"investments", [](Json& content) { content.at("baseInvestmentBonusFromPrestigePercent") = "-8738"; },
         R"(config investments: baseInvestmentBonusFromPrestigePercent is "-8738"; it is a whole number from 0)"},
        {"candidates", [](Json& content) { content.as_object()["postAscensionGoalGrowth"] = "2e300"; },
         R"(config candidates: postAscensionGoalGrowth is "2e300"; it is a whole number from 0)"},
        {"userEventSales",
         [](Json& content) { content.at("dynamicSales").at(0).at("saleItems").at(0).at("resourceCost") = "9e999"; },
         R"(resourceCost is "9e999"; it is a whole number from 0, of at most 300 digits)"},
        {"contracts",
         [](Json& content) { content.at("contractItems").at(0).at("objectives").at(0).at("bigInt") = "-250"; },
         R"(config contracts: contractItems: The bigInt of an objective is "-250"; it is a whole number from 0)"},
        {"trophies",
         [](Json& content) { content.at("trophyItems").at(0).at("objectives").at(1).at("bigInt") = "1e301"; },
         R"(config trophies: trophyItems: The bigInt of an objective is "1e301"; it is a whole number from 0)"},
        // No pay below 0, nor a level or a period that no play reaches.
        {"candidates",
         [](Json& content) { content.at("milestones").at(0).at("rewards").at(0).at("parameters").at("count") = -5; },
         "config candidates: milestones: rewards: The count of a reward is -5; it is 0 or more"},
        {"contracts", [](Json& content)
         { content.at("contractItems").at(0).at("rewards").at(0).at("parameters").at("resourceAmount") = "-100000"; },
         R"(config contracts: contractItems: rewards: The resourceAmount of a reward is "-100000"; it is 0 or more)"},
        {"crafting",
         [](Json& content) { content.at("recipes").at(3).at("rewards").at(0).at("parameters").at("count") = -1; },
         "config crafting: recipes: rewards: The count of a reward is -1; it is 0 or more"},
        {"contracts", [](Json& content) { content.at("contractsUnlockLevel") = -3; },
         "config contracts: contractsUnlockLevel is -3; it is from 0 to 1000"},
        {"banks", [](Json& content) { content.at("accounts").at(0).at("levelToUnlock") = 5000; },
         "config banks: accounts: levelToUnlock is 5000; it is from 0 to 1000"},
        {"spells", [](Json& content) { content.at(0).at("duration") = -30; },
         "config spells: duration is -30; it is a whole number of seconds above 0"},
        {"endorsements", [](Json& content) { content.at("pointsMax") = -1; },
         "config endorsements: pointsMax is -1; it is 0 or more"},
        // Every floor read "Full house", and a new player could buy nothing.
        {"investments", [](Json& content) { content.at("maxInvestmentAmount") = 0; },
         "config investments: maxInvestmentAmount is 0; it is from 1 to 3000"},
        // A floor's price grows by a table of 3000 entries, and a save holds no more floors than that.
        {"investments", [](Json& content) { content.at("maxInvestmentAmount") = 3001; },
         "config investments: maxInvestmentAmount is 3001; it is from 1 to 3000"},
        {"investments", [&](Json& content) { investment(content).at("ranks").at(0).at("timePercent") = -100; },
         "config investments: investments: ranks: timePercent is -100.0; it is a percent above -100"},
        {"ads", [](Json& content) { content.at("electionAdDivisor") = 0; },
         "config ads: electionAdDivisor is 0; it is above 0"},
        {"resources", [](Json& content) { content.at("resources").at(8).at("generator").at("interval") = 0; },
         "config resources: resources: generator: interval is 0; it is above 0"},
        // A save at every frame would stall play; 0 switches a timer off.
        {"session", [](Json& content) { content.at("autoSavePeriod") = 0.01; },
         "config session: autoSavePeriod is 0.01; it is 0 to switch it off, or 1 second or more"},
        {"session", [](Json& content) { content.at("pollTitleDataPeriod") = -1; },
         "config session: pollTitleDataPeriod is -1.0; it is 0 to switch it off, or 1 second or more"},
        // A count that the reader cannot take as one paid its default instead.
        {"crafting", [&](Json& content) { craftedCount(content) = 0.5; },
         "config crafting: recipes: rewards: The count of a reward is 0.5; it is a whole number from 0 to 2147483647"},
        {"crafting", [&](Json& content) { craftedCount(content) = 1e300; },
         "config crafting: recipes: rewards: The count of a reward is 1e+300; it is a whole number from 0 to "
         "2147483647"},
        {"crafting", [&](Json& content) { craftedCount(content) = 2147483648; },
         "The count of a reward is 2147483648; it is a whole number from 0 to 2147483647"},
        {"crafting", [&](Json& content) { craftedCount(content) = "many"; },
         R"(The count of a reward is "many"; it is a whole number from 0 to 2147483647)"},
        {"trophies", [&](Json& content) { trophyAmount(content) = "12abc"; },
         R"(config trophies: trophyItems: rewards: The resourceAmount of a reward is "12abc"; it is a whole number from 0)"},
        // Every list has a size, far above what ships, and a longer one is refused as written.
        {"game_news", [](Json& content) { content.at("articles") = JsonArray(20'000, Json("doors_open")); },
         "config game_news: articles holds 20000 entries; it holds at most 100"},
        {"investments", [&](Json& content) { investment(content).at("ranks") = JsonArray(101, Json(Dictionary())); },
         "config investments: investments: ranks holds 101 entries; it holds at most 100"},
        {"investments", [&](Json& content)
         { investment(content).at("prereqs") = JsonArray(101, ParseJson(R"({"type": "disabled", "bool": false})")); },
         "config investments: investments: prereqs: The list holds 101 entries; it holds at most 100"},
        {"spells", [](Json& content) { content = JsonArray(10'001, content.at(0)); },
         "config spells: The file holds 10001 entries; it holds at most 10000"},
        // Building a number reads each of its characters, its leading zeros too.
        {"investments", [&](Json& content) { investment(content).at("cost") = std::string(2'000'000, '0') + "5"; },
         R"(config investments: investments: cost is "00000)"},
    };
    // One message containing the text is enough, so further messages about the same file do not
    // fail a row. EXPECT lets the loop go on after a failure, and the printed text tells which row
    // it was.
    for (const Change& change : CHANGES)
        EXPECT_THAT(CheckChanged(change), testing::Contains(HasSubstr(change.says))) << change.says;

    // A record without ranges, as the new player's campaign, makes no more digits than its file holds.
    const TemporaryFolder folder;
    // CheckChanged is not used here because the whole file is replaced, not one value of a shipped
    // one.
    std::filesystem::create_directories(folder.path() / "data");
    // The 34 in the expected message is the length of this text in characters, while "1e999" would
    // make 1000 digits. Any edit to this text, even a space, changes the number expected below.
    std::ofstream(folder.path() / "data/default_new_user.json") << R"({"resources": {"Points": "1e999"}})";
    EXPECT_THAT(
        CheckContent(folder.path()),
        testing::Contains(HasSubstr("default_new_user: resources: its numbers would make more than 34 digits")));
}

// The bounds leave room for what real content holds, at the edges too.
TEST(ContentRangesTest, TheShippedContentAndTheEdgesOfEachRangeAreRead)
{
    // These rows leave says out, which makes it null. Each sits on a limit whose far side is
    // refused above, or shows that something may be absent or large, such as a saleOverride
    // without its saleCost.
    const Change EDGES[] = {
        {"ascension",
         [](Json& content)
         {
             // The highest level allowed; the table above expects 1001 to be refused.
             content.at("minUnlockLevel") = 1000;
             // The lowest level a prerequisite may ask for; -3 is refused above.
             content.at("prereqs") = ParseJson(R"([{"type": "candidateLevel", "int": 0}])");
         }},
        {"investments", [](Json& content) { content.at("investments").at(0).at("cost") = std::string(300, '9'); }},
        {"session",
         [](Json& content)
         {
             // The shortest period that is not 0; 0.01 is refused above.
             content.at("autoSavePeriod") = 1;
             // Zero is accepted as the way to switch the timer off, although it is below the
             // shortest period of 1 second. A negative period is refused.
             content.at("pollTitleDataPeriod") = 0;
         }},
        {"upgrades/floor_upgrades", [](Json& content) { content.at(0).at("cost").at("Points") = "9e299"; }},
        {"shop", [](Json& content) { content.at("items").at(9).at("saleOverride").as_object().erase("saleCost"); }},
        // Amounts of the longest that a range allows, written out in full, are most of the file's text, and each is
        // counted once against it.
        {"banks",
         [](Json& content)
         {
             // Held by reference so that the assignments below change the content itself and not a
             // copy of the account.
             Json& account = content.at("accounts").at(0);
             // 300 nines is the largest value that a limit of 300 digits lets through.
             account.at("limit") = std::string(300, '9');
             for (Json& deposit : account.at("deposits").as_array())
                 deposit.at("amount") = std::string(300, '9');
         }},
        {"upgrades/floor_upgrades",
         [](Json& content)
         {
             // A reference again, so that the entries added in the loop end up in the file that is
             // written.
             Json& cost = content.at(0).at("cost");
             // Adds r0 to r199, each with 300 digits, which makes 60,000 digits in all. The file's
             // text contains those same digits, so the total stays within its length only while
             // each amount is counted once. The row also needs a cost to accept 200 added entries
             // under arbitrary names.
             for (int resource = 0; resource < 200; ++resource)
                 cost.as_object()[fmt::format("r{}", resource)] = std::string(300, '9');
         }},
    };
    // An empty folder changes nothing, so this is the baseline for the rows below: if it reports a
    // message, they are likely to fail for the same reason and not because of their edits. The
    // temporary folder lives until the whole expression has been evaluated.
    EXPECT_THAT(CheckContent(TemporaryFolder().path()), testing::IsEmpty());
    // The file is printed on failure because says is null in these rows.
    for (const Change& edge : EDGES)
        EXPECT_THAT(CheckChanged(edge), testing::IsEmpty()) << edge.file;
}
}

namespace
{
// The new player's campaign is a save, whose records are bounded as every save is read.
std::set<std::string> UnboundedFields(bool lists)
{
    // Has to run before the registry is read. With nothing registered the loop would find no
    // field, the set would be empty, and both tests below would pass without having looked at a
    // record. It runs again on each call of this function, so registering must bear being repeated
    // in one process.
    Game::RegisterEverything();
    // A set, so a field reported by several files is listed once, and the failure text comes out
    // in sorted order.
    std::set<std::string> unbounded;
    // The ending " has no size" splits the reports in two: lists set to true keeps those that have
    // it, false keeps all the others. Every report therefore reaches exactly one of the two tests,
    // and one with a new wording would show up among the numbers. If that ending changes where it
    // is produced, it has to change here too.
    for (const auto& [name, file] : Registry<ConfigFile>::All())
        for (const std::string& field :
             name == "users/default_new_user" ? std::vector<std::string>() : file.unbounded())
            if (field.ends_with(" has no size") == lists)
                unbounded.insert(field);
    return unbounded;
}
}

// A number of content that no range bounds is played whatever it is: a floor that holds 0 was full for every player.
// A record that an area registers, with a field that holds a number and declares none, fails here.
TEST(ContentRangesTest, EveryNumberOfEveryRecordHasARange)
{
    // The message after << is built only when the expectation fails, so the second call normally
    // does not run. The joined view refers to the set without owning it, which works because the
    // set lives until the end of the full expression. A failure prints one field per line.
    EXPECT_THAT(UnboundedFields(false), testing::IsEmpty())
        << fmt::format("{}", fmt::join(UnboundedFields(false), "\n"));
}

// A list of content that no size bounds is played whatever its length: 20,000 articles of news took the game from 315 MB
// to 4.9 GB. A record that an area registers, with a list or map field that declares no size, fails here.
TEST(ContentRangesTest, EveryListOfEveryRecordHasASize)
{
    // True selects the reports about lists and maps that declare no size, the other half of what
    // the test above looks at.
    EXPECT_THAT(UnboundedFields(true), testing::IsEmpty()) << fmt::format("{}", fmt::join(UnboundedFields(true), "\n"));
}
}
