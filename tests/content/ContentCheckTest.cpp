/*
 * Runs CheckContent over temporary folders laid out as versions of the game's content, and
 * compares the refusals that it returns as a list of texts, empty when all passes. Most tests take
 * shipped files, spoil something in them, and look for a refusal that names the file and the
 * reason. The tests of floors do so through CheckFloors, which hands the parsed record to a change
 * and writes the outcome as a version of its own. One test leaves the check aside and holds the
 * bundle index against the asset loader on random names.
 */
#include "app/ContentCheck.h"
#include "core/assets/AssetBundleManager.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/resources/Assets.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <random>
#include <set>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// A drawing that draws /etc/hostname, and a picture of 5000 by 1 pixels, as a drawing holds them.
constexpr std::string_view OUTSIDE_DRAWING_BASE64 =
    "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHhtbG5zOnhsaW5rPSJodHRwOi8vd3d3LnczLm9yZy8xOTk5L3hsaW5rIiB3aW"
    "R0aD0iMTAiIGhlaWdodD0iMTAiPjxpbWFnZSB4bGluazpocmVmPSIvZXRjL2hvc3RuYW1lIiB3aWR0aD0iMTAiIGhlaWdodD0iMTAiLz48L3N2Zz4"
    "=";
// Short as these bytes are, no limit on a file's size would stop them: the refusal has to come
// from the picture's measures.
constexpr std::string_view WIDE_PNG_BASE64 =
    "iVBORw0KGgoAAAANSUhEUgAAE4gAAAABCAAAAAAXehtUAAAAHElEQVR42u3BMQEAAADCoPVPbQo/"
    "oAAAAACAuwETiQABoJhm3QAAAABJRU5ErkJggg==";

// Puts the bytes into a small drawing as a data URI. The type is only what the caller claims, and
// need not fit the bytes: icon_disguised.svg relies on that.
std::string Holding(std::string_view mime, std::string_view base64)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="10" height="10"><image xlink:href="data:{};base64,{}" width="10" height="10"/></svg>)",
                       mime, base64);
}

// The folders come first, since a stream does not create them. The stream is a temporary that
// closes at the end of its statement, so the file is whole before the check reads it. A text may
// hold zero bytes, as the padded sound does: its length counts, not a terminator.
void Write(const fs::path& file, std::string_view text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A version of every file that the shipped content holds, of each kind: records, tables, a template, a picture and a
// sound. The local backend's own files, the settings and the puppets are the install's, which no version replaces.
void CopyShippedContent(const fs::path& folder)
{
    const fs::path shipped = Assets::ShippedRoot();
    // Judges a path relative to the shipped root: the first two by how it starts, the settings by
    // their file name in whatever folder they lie.
    const auto installs = [](const std::string& path)
    {
        return path.starts_with("data/backend") || path.starts_with("data/puppets") ||
               path.ends_with("environment.json");
    };
    for (const auto& entry : fs::recursive_directory_iterator(shipped / "data"))
        if (entry.is_regular_file() && !installs(fs::relative(entry.path(), shipped).string()))
        {
            // Files keep their path below the shipped root, so data/config/investments.json lands
            // at the same place in the version. Its folder has to be there before copy_file, which
            // makes none.
            fs::create_directories((folder / fs::relative(entry.path(), shipped)).parent_path());
            fs::copy_file(entry.path(), folder / fs::relative(entry.path(), shipped));
        }
    fs::create_directories(folder / "art");
    // These lose their folders and lie side by side in art, so their file names must differ. A
    // shipped file that is moved or renamed makes copy_file throw, and the test fails until its
    // path is mended here.
    for (const char* file : {"views/tutorials/narrators/country_narrator.qml", "sprites/interface/icon_account.svg",
                             "audio/sfx_click.ogg"})
        fs::copy_file(shipped / file, folder / "art" / fs::path(file).filename());
}
}

// A file that the check does not read would be packed and signed unread, and stop the first player it reaches; the
// check refuses each file that nothing takes, so a version of all that is shipped must pass whole.
TEST(ContentCheckTest, EveryFileThatAVersionMayCarryIsRead)
{
    const TemporaryFolder folder;
    CopyShippedContent(folder.path());
    EXPECT_THAT(CheckContent(folder.path()), testing::IsEmpty());
}

// Each was signed once: the players got every text as its key, a variant that failed at every start, or a file that
// nothing reads.
TEST(ContentCheckTest, EveryFileOfAVersionIsReadAsTheGameReadsIt)
{
    const TemporaryFolder folder;
    // All the spoilt files share one bundle and one call, so the check has to go on past each
    // refusal and tell the rest as well.
    const fs::path bundle = folder.path() / "default_data";
    const std::string investments = Asset::FromFile(Assets::ShippedRoot() / "data/config/investments.json").Read();
    // A table with a heading and no rows can be read, but holds none of the texts.
    Write(bundle / "Localization.csv", "Key,English\n");
    // The added row relies on the shipped table ending in a newline, or it would join the last
    // row. Only the new picture is unknown, so the refusal has to name that one alone.
    Write(bundle / "Sprites.csv", Asset::FromFile(Assets::ShippedRoot() / "data/tables/Sprites.csv").Read() +
                                      "game_news_brownies,picture_of_brownies\n");
    // The contents are good, so nothing but the misspelt name can be the reason for a refusal.
    Write(bundle / "investmnets.json", investments);
    Write(bundle / "rivals.json", "[]");
    // The loader takes a record by its last extension alone, so these would ship and the built-in one play.
    for (const char* extension : {"jsonc", "json5", "json-old", "json_bak"})
        Write(bundle / fmt::format("investments.{}", extension), investments);
    Write(bundle / "music_city.wav", "RIFF");
    Write(bundle / "icon_broken.svg", "<svg");
    Write(bundle / "icon_outside.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="10" height="10"><image xlink:href="/etc/hostname" width="10" height="10"/></svg>)");
    // The path is a mebibyte long, to see that a refusal quotes only its start; the length of
    // every refusal is tested at the end.
    Write(bundle / "icon_far.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="10" height="10"><image xlink:href="/)" +
              std::string(1 << 20, 'f') + R"(" width="10" height="10"/></svg>)");
    // The drawing's reader takes what it holds by its bytes, whatever it is called.
    Write(bundle / "icon_nested.svg", Holding("image/svg+xml", OUTSIDE_DRAWING_BASE64));
    // The same bytes as in the nested drawing under the type of a picture, and the same refusal is
    // expected: the claimed type must not decide.
    Write(bundle / "icon_disguised.svg", Holding("image/png", OUTSIDE_DRAWING_BASE64));
    Write(bundle / "icon_wide.svg", Holding("image/png", WIDE_PNG_BASE64));
    // A drawing under the ending of a picture: it has to be refused for its bytes, before the file
    // that it links to matters.
    Write(bundle / "icon_drawn.png",
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="10" height="10"><image xlink:href="/etc/hostname" width="10" height="10"/></svg>)");
    // Well formed, but with 5242880 spaces in a comment. The test looks only for "5242", as the
    // tags around them add a few bytes to the total.
    Write(bundle / "icon_heavy.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><!--)" +
                                         std::string(5 << 20, ' ') + "--></svg>");
    Write(bundle / "sfx_broken.ogg", "no sound");
    // A sound that plays, followed by 3145728 zero bytes. The refusal gives the total, 3150679, so
    // the shipped sound counts for 4951 of them: replace that sound and the expected number has to
    // follow.
    Write(bundle / "sfx_padded.ogg",
          Asset::FromFile(Assets::ShippedRoot() / "audio/sfx_click.ogg").Read() + std::string(3 << 20, '\0'));
    // This and the next two fail at different depths: no JSON at all, JSON with a text where the
    // list belongs, and a record of the right shape with a cost out of range.
    Write(bundle / "investments_garbage.json", "{{{{");
    Write(bundle / "investments_shapeless.json", R"({"investments": "lots"})");
    // The shipped record must hold this cost in exactly this spelling, or nothing is replaced and
    // the file is a good one.
    Write(bundle / "investments_negative.json", Strings::Replace(investments, R"("cost": "5")", R"("cost": "-5")"));
    // A variant names its replacements without an extension, and through these names the three
    // spoilt records are reached. Missing asks for a record and a table that are both absent,
    // since each has a refusal of its own. Misspelt replaces a name that the game never loads, and
    // the last variant has a name of a mebibyte.
    Write(bundle / "experiments.json", R"({"experiments": [{"name": "price", "variants": [
        {"name": "Default", "isDefault": true},
        {"name": "Garbage", "replacementAssetPaths": {"investments": "investments_garbage"}},
        {"name": "Shapeless", "replacementAssetPaths": {"investments": "investments_shapeless"}},
        {"name": "Negative", "replacementAssetPaths": {"investments": "investments_negative"}},
        {"name": "Missing", "replacementAssetPaths": {"investments": "investments_missing", "Sprites": "sprites_b"}},
        {"name": "Misspelt", "replacementAssetPaths": {"investmnets": "investments_negative"}},
        {"name": ")" + std::string(1 << 20, 'x') +
                                           R"(", "replacementAssetPaths": {"nothing": "none"}}]}]})");
    const std::vector<std::string> errors = CheckContent(folder.path());
    for (const char* named : {
             "The text table default_data/Localization.csv lacks ",
             "The sprite table default_data/Sprites.csv names pictures that neither the version nor the game holds: "
             "picture_of_brownies.",
             "The file default_data/investmnets.json is read by nothing in the game",
             "The file default_data/rivals.json is read by nothing in the game",
             "The file default_data/music_city.wav is of a kind that the game does not read.",
             "The file default_data/investments.jsonc is of a kind that the game does not read.",
             "The file default_data/investments.json5 is of a kind that the game does not read.",
             "The file default_data/investments.json-old is of a kind that the game does not read.",
             "The file default_data/investments.json_bak is of a kind that the game does not read.",
             "The picture default_data/icon_broken.svg cannot be read",
             "The picture default_data/icon_outside.svg cannot be read: it draws /etc/hostname, a file outside it.",
             "The picture default_data/icon_heavy.svg cannot be read: it takes 5242",
             "The picture default_data/icon_nested.svg cannot be read: it holds a drawing within it",
             "The picture default_data/icon_disguised.svg cannot be read: it holds a drawing within it",
             "The picture default_data/icon_wide.svg cannot be read: it holds a picture of 5000 by 1 pixels",
             "The picture default_data/icon_drawn.png cannot be read: its bytes are a drawing",
             "The picture default_data/icon_far.svg cannot be read: it draws /fffff",
             "The sound default_data/sfx_broken.ogg cannot be decoded",
             "The sound default_data/sfx_padded.ogg cannot be decoded: it takes 3150679 bytes, and a sound at most "
             "2097152",
             "Failed to deserialize config investments_garbage",
             "Failed to deserialize config investments_shapeless",
             R"(Failed to deserialize config investments_negative: investments: cost is "-5")",
             "Failed to load config investments_missing",
             "A variant puts sprites_b in place of the sprites table, and the version does not hold it.",
             "The variant Misspelt of the experiment price replaces investmnets, which the game never loads.",
         })
        EXPECT_THAT(errors, Contains(HasSubstr(named))) << named;
    // Two variants name investments_negative, so a check that told its fault once for each variant
    // would show here.
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size()) << "a refusal is told twice";
    // The name has 1048576 letters; with 1048376 told as left out, 200 of them are shown.
    EXPECT_THAT(errors, Contains(HasSubstr("xxxxx... (1048376 bytes more) of the experiment price replaces nothing")));
    // Holds for all refusals, among them those with the long path and the long name. A failure
    // prints only the first 100 bytes, so that the report stays readable too.
    for (const std::string& error : errors)
        EXPECT_LT(error.size(), 1000u) << error.substr(0, 100);
}

// Of each kind that the boot of a new game does not open: files that only some play reads, and the event worlds'.
TEST(ContentCheckTest, AFileOfTheWrongShapeIsRefusedByName)
{
    for (const char* file : {"alignments", "grants", "platform", "ratings", "usereventsalesbutton", "influencers_cove",
                             "campaign_upgrades_moon", "upgrades_moon"})
    {
        // A folder for each file, so that no refusal can come from another file of the list.
        const TemporaryFolder folder;
        // Valid JSON, so that parsing passes and only the shape is left to refuse.
        Write(folder.path() / "data" / (std::string(file) + ".json"), "[1]");
        EXPECT_THAT(CheckContent(folder.path()), Contains(HasSubstr(fmt::format("config {}", file)))) << file;
    }
}

// Most templates are made into views only in some play, long after the boot.
TEST(ContentCheckTest, ATemplateThatDoesNotCompileIsRefusedByName)
{
    const TemporaryFolder folder;
    const fs::path views = Assets::ShippedRoot() / "views";
    // An unspoilt template beside the broken ones: the last expectation needs it, to show that the
    // check does not refuse templates wholesale.
    Write(folder.path() / "art/country_narrator.qml",
          Asset::FromFile(views / "tutorials/narrators/country_narrator.qml").Read());
    // A closing brace too many after the shipped text is enough to keep a template from being
    // compiled.
    for (const char* broken :
         {"tutorials/narrators/city_narrator.qml", "economy/floors/investment_default_1_evolution.qml"})
        Write(folder.path() / "art" / fs::path(broken).filename(), Asset::FromFile(views / broken).Read() + "\n}");
    const std::vector<std::string> errors = CheckContent(folder.path());
    for (const char* named : {"The view template art/city_narrator.qml cannot be read",
                              "The view template art/investment_default_1_evolution.qml cannot be read"})
        EXPECT_THAT(errors, Contains(HasSubstr(named)));
    EXPECT_THAT(errors, testing::Not(Contains(HasSubstr("country_narrator"))));
}

// The game finds a record by its name in the index of every bundle, in any letter case and folder and of either kind
// of text, and plays one file of those that it finds: a check that read another signed a cost of -3 once.
TEST(ContentCheckTest, TwoFilesThatOneNameFindsAreRefusedByName)
{
    const std::string good = Asset::FromFile(Assets::ShippedRoot() / "data/config/investments.json").Read();
    const std::string bad = Strings::Replace(good, R"("cost": "5")", R"("cost": "-3")");
    // In turn: a folder below, another letter case, the other kind of text, another bundle, and a
    // bundle with a dot in its name. The second pair needs a file system that tells letter cases
    // apart, or its two files would be one.
    const std::pair<const char*, const char*> PAIRS[] = {
        {"data/investments.json", "data/sub/investments.json"}, {"data/investments.json", "data/Investments.json"},
        {"data/investments.json", "data/investments.csv"},      {"data/investments.json", "data-2/investments.json"},
        {"data/investments.json", "data.b/investments.json"},
    };
    // Both orders are tried, so the refusal cannot depend on which of the two files the check
    // happens to read.
    for (const auto& [first, second] : PAIRS)
        for (const bool badFirst : {false, true})
        {
            const TemporaryFolder folder;
            Write(folder.path() / first, badFirst ? bad : good);
            Write(folder.path() / second, badFirst ? good : bad);
            EXPECT_THAT(CheckContent(folder.path()),
                        Contains(testing::AllOf(HasSubstr("are all found by the name investments"), HasSubstr(first),
                                                HasSubstr(second))))
                << first << " and " << second;
        }
}

// Only a folder's regular files are shipped, and the game takes some files only from its install: each such file is
// refused unread, so that a pipe cannot stop the check.
TEST(ContentCheckTest, WhatNoVersionCanCarryIsRefusedUnread)
{
    const TemporaryFolder folder;
    Write(folder.path() / "beside.json", "{}");
    // The same two braces stand in for records, a sound and a drawing. They are neither sound nor
    // drawing, so a refusal that speaks of the install shows that the name was judged before the
    // contents.
    for (const char* file :
         {"environment.json", "puppet_rig.json", "puppet_skins.json", "music_city.ogg", "puppet_aaron_tight_body.svg"})
        Write(folder.path() / "data" / file, "{}");
    fs::create_directories(folder.path() / "art");
    // Opening a pipe for reading waits for a writer, so a check that opened this one would hang
    // and not fail. Its name is also one of the install's, yet the refusal expected is that it is
    // no regular file: that question comes first.
    ASSERT_EQ(mkfifo((folder.path() / "art/environment.json").c_str(), 0600), 0);
    // The link leads to a good record, so a check that followed it would find nothing wrong. The
    // standard is_regular_file follows links; the link itself has to be looked at.
    fs::create_symlink(Assets::ShippedRoot() / "data/config/investments.json", folder.path() / "art/investments.json");
    const std::vector<std::string> errors = CheckContent(folder.path());
    for (const char* named : {
             "The file beside.json lies beside the folders of the version",
             "The file art/environment.json is no regular file",
             "The file art/investments.json is no regular file",
             "The file data/environment.json is one that the game takes only from its own install",
             "The file data/puppet_rig.json is one that the game takes only from its own install",
             "The file data/puppet_skins.json is one that the game takes only from its own install",
             "The file data/music_city.ogg is one that the game takes only from its own install",
             "The file data/puppet_aaron_tight_body.svg is one that the game takes only from its own install",
         })
        EXPECT_THAT(errors, Contains(HasSubstr(named))) << named;
}
}

namespace landslide
{
namespace
{
// Returns a reference into the record that was passed, so that assigning to a member of the floor
// changes the record in place. A name that is not found throws: a floor renamed in the shipped
// record fails the test at once, where a silent miss would leave the record unspoilt.
Json& Floor(Json& floors, std::string_view name)
{
    for (Json& floor : floors.at("investments").as_array())
        if (floor.at("name").as_string() == name)
            return floor;
    throw std::runtime_error("no such floor");
}

// Parses the shipped record anew at each call, so that changes do not add up from case to case.
// The change has to be done before the record is written, and the version holds no other file.
std::vector<std::string> CheckFloors(const std::function<void(Json&)>& change)
{
    const TemporaryFolder folder;
    Json floors = ParseJson(Asset::FromFile(Assets::ShippedRoot() / "data/config/investments.json").Read());
    change(floors);
    Write(folder.path() / "data/investments.json", FormatJson(floors));
    return CheckContent(folder.path());
}
}

// Each passed the check once, and left a new player with no floor that shows, or none to buy.
TEST(ContentCheckTest, FloorsThatNoNewPlayerCanReachAreRefused)
{
    // Makes a list of one prerequisite. The key says which field holds the name, as some types
    // take "investment" and others "string": needs("hasUpgrade", "string", "x") gives [{"type":
    // "hasUpgrade", "string": "x", "int": 1}]. The doubled braces are how fmt writes single ones.
    const auto needs = [](std::string_view type, std::string_view key, std::string_view name)
    { return ParseJson(fmt::format(R"([{{"type": "{}", "{}": "{}", "int": 1}}])", type, key, name)); };
    // Neither floor can be had before the other. The type decides the refusal: with
    // investmentAmount the player is left with floors too dear to buy, with unlockInvestment the
    // question of what is unlocked goes round in a circle.
    const auto eachNeedsTheOther = [&](Json& floors, std::string_view type)
    {
        Floor(floors, "investment_default_1").at("prereqs") = needs(type, "investment", "investment_default_2");
        Floor(floors, "investment_default_2").at("prereqs") = needs(type, "investment", "investment_default_1");
    };
    // The expected texts quote the shipped record and the campaign's start: with the first two
    // floors shut, the third costs 1000 against the 5 in hand. A change of those prices has to be
    // followed here.
    const std::pair<std::function<void(Json&)>, const char*> CASES[] = {
        {[&](Json& floors) { eachNeedsTheOther(floors, "investmentAmount"); },
         "A new player cannot buy a floor: the cheapest in sight, investment_default_3, costs 1000, and a new "
         "campaign holds 5."},
        {[&](Json& floors)
         {
             // The first floor is left as it is and can be bought, so this case gets past the
             // refusal above and fails only at the step after it.
             for (const char* floor : {"investment_default_2", "investment_default_3", "investment_default_4"})
                 Floor(floors, floor).at("prereqs") = needs("hasAlignment", "string", "nowhere");
         },
         "A new player never comes to a second floor: owning all of investment_default_1 brings no other in sight."},
        {[&](Json& floors)
         {
             // Every floor gets the same prerequisite, so none is left that shows without one.
             for (Json& floor : floors.at("investments").as_array())
                 floor.at("prereqs") = needs("unlockInvestment", "investment", "investment_city_1");
         },
         "A new player sees no floor"},
        // Asking whether each was unlocked never ended, and the game crashed.
        {[&](Json& floors) { eachNeedsTheOther(floors, "unlockInvestment"); },
         "The floor investment_default_1 of the main game is unlocked only once it is unlocked, through "
         "investment_default_1 and investment_default_2: it never shows."},
        {[&](Json& floors)
         {
             // The misspelling has to stay: it is the name of a floor that does not exist, and the
             // refusal repeats it.
             Floor(floors, "investment_default_2").at("prereqs") =
                 needs("unlockInvestment", "investment", "investment_defualt_1");
         },
         "The floor investment_default_2 of the main game asks for the floor investment_defualt_1, which the main "
         "game does not have"},
        {[&](Json& floors)
         { Floor(floors, "investment_default_2").at("prereqs") = needs("hasUpgrade", "string", "no_such_upgrade"); },
         "The floor investment_default_2 of the main game asks for the upgrade no_such_upgrade"},
        {[&](Json& floors)
         { Floor(floors, "investment_default_3").at("upgradeNameToAutocollect") = ParseJson(R"(["cal_wating"])"); },
         "The floor investment_default_3 of the main game is automated by the upgrade cal_wating, which the main game "
         "does not have."},
        {[&](Json& floors)
         {
             // The unknown type lies inside a connector, so the check must go down into nested
             // prerequisites to find it.
             Floor(floors, "investment_default_2").at("prereqs") = ParseJson(
                 R"([{"type": "logicalConnector", "operator": "or", "prerequisites": [{"type": "investmentAmonut"}]}])");
         },
         R"("investmentAmonut" is no type of prerequisite that the game knows)"},
        {[&](Json& floors) { Floor(floors, "investment_default_4").at("name") = "investment_default_9"; },
         "The floor investment_default_9 of the main game has no name: no text investment_default_9_name."},
        {[&](Json& floors) { Floor(floors, "investment_default_1").at("cost") = ""; },
         R"(investments: cost is ""; it is a whole number from 0)"},
    };
    for (const auto& [change, says] : CASES)
        EXPECT_THAT(CheckFloors(change), Contains(HasSubstr(says))) << says;
}

// The check judges a file by the index, and play loads it from its bundle by its kind: whatever the index files, the
// bundle loads as that kind, under that name, so that no file passes the check and is then never read.
TEST(ContentCheckTest, WhatTheIndexFilesIsWhatTheBundleLoads)
{
    // A dot within the stem tells whether the index and the loader split a name at the same dot:
    // with an empty ending, "icon.star" has ".star" for its extension.
    const std::vector<std::string> stems = {"investments", "icon.star", "Sprites", "a-b_c"};
    // Near misses such as .csvx and .qmlc catch a comparison by prefix, and double endings such as
    // .png.json one that looks at the first extension and not the last.
    const std::vector<std::string> endings = {".json", ".jsonc", ".json5",    ".json-old", ".json_bak", ".csv",
                                              ".CSV",  ".csvx",  ".svg",      ".svgz",     ".png",      ".PNG",
                                              ".jpg",  ".tga",   ".qml",      ".qmlc",     ".ogg",      ".mp3",
                                              ".wav",  ".txt",   ".json.bak", ".png.json", ""};
    // The seed is fixed, so a name that fails comes back on the next run. Two folders, 4 stems and
    // 23 endings make 184 names, and 2000 draws take each about eleven times.
    std::mt19937 random(52);
    for (int trial = 0; trial < 2000; ++trial)
    {
        const std::string name = fmt::format("{}/{}{}", random() % 2 ? "data" : "art.v2",
                                             stems[random() % stems.size()], endings[random() % endings.size()]);
        // The loader gets the name in lower case and the index gets it as written, so the stems
        // agree only if the index lowers it by itself. None of these files is created: the name
        // alone has to settle the kind.
        const Asset loaded = Asset::FromFile(Strings::ToLower(name));
        const auto entry = AssetBundleManager::IndexEntryOf(name);
        // The rule runs one way: the index may leave out a name that the loader would take, but
        // what it does file must load.
        if (!entry)
            continue;
        EXPECT_EQ(entry->stem, loaded.name) << name;
        if (entry->text)
            EXPECT_EQ(loaded.kind, AssetKind::Text) << name;
        else
            EXPECT_THAT(loaded.kind, testing::AnyOf(AssetKind::Sprite, AssetKind::Template, AssetKind::Sound)) << name;
    }
}

// An upgrade's prerequisites name floors and upgrades as a floor's do.
TEST(ContentCheckTest, AnUpgradeThatAsksForWhatItsWorldLacksIsRefused)
{
    const TemporaryFolder folder;
    Json upgrades =
        ParseJson(Asset::FromFile(Assets::ShippedRoot() / "data/config/upgrades/floor_upgrades.json").Read());
    // Read from the record, so that the test holds whichever upgrade comes first, and copied
    // before the record is changed.
    const std::string name(upgrades.at(0).at("name").as_string());
    // One fault lies at the top and one inside a connector, and both are expected from a single
    // check: it may not stop at the first, nor pass over the nested one.
    upgrades.at(0).at("prereqs") = ParseJson(
        R"([{"type": "investmentAmount", "investment": "investment_nowhere", "int": 1},
            {"type": "logicalConnector", "operator": "and", "prerequisites": [{"type": "boughtUpgrade", "string": "lost", "bool": true}]}])");
    Write(folder.path() / "data/floor_upgrades.json", FormatJson(upgrades));
    const std::vector<std::string> errors = CheckContent(folder.path());
    EXPECT_THAT(errors, Contains(HasSubstr(fmt::format(
                            "The upgrade {} of the main game asks for the floor investment_nowhere", name))));
    EXPECT_THAT(errors,
                Contains(HasSubstr(fmt::format("The upgrade {} of the main game asks for the upgrade lost", name))));
}

// The players saw a key where a title belonged, and the Bake Sale without a name.
TEST(ContentCheckTest, TextsThatShowAsNothingAreRefused)
{
    const TemporaryFolder folder;
    const std::string texts = Asset::FromFile(Assets::ShippedRoot() / "data/tables/Localization.csv").Read();
    // The first key is in the shipped table already, so it is both repeated and empty, and is
    // expected in two refusals. The second has a single space for its text, which has to count as
    // empty.
    Write(folder.path() / "data/Localization.csv", texts + "investment_default_1_name,\nnews_blank, \n");
    // A title and a description are separate keys, so the one article without texts brings two
    // refusals.
    Write(folder.path() / "data/game_news.json", R"({"articles": ["doors_open", "untold"]})");
    const std::vector<std::string> errors = CheckContent(folder.path());
    for (const char* named : {
             "The text table data/Localization.csv gives the keys investment_default_1_name more than once.",
             "The text table data/Localization.csv leaves the texts of investment_default_1_name, news_blank empty.",
             "The article untold of the news has no text GameNewsTitle_untold.",
             "The article untold of the news has no text GameNewsDesc_untold.",
         })
        EXPECT_THAT(errors, Contains(HasSubstr(named))) << named;
}
}
