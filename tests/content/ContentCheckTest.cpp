#include "app/ContentCheck.h"
#include "engine/base/Strings.h"
#include "engine/resources/Assets.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

void Write(const fs::path& file, std::string_view text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A version of every file that the shipped content holds, of each kind: records, tables, a template, a picture and a
// sound. The local backend's own files are the install's, which no version replaces.
void CopyShippedContent(const fs::path& folder)
{
    const fs::path shipped = Assets::ShippedRoot();
    for (const auto& entry : fs::recursive_directory_iterator(shipped / "data"))
        if (entry.is_regular_file() && !fs::relative(entry.path(), shipped).string().starts_with("data/backend"))
        {
            fs::create_directories((folder / fs::relative(entry.path(), shipped)).parent_path());
            fs::copy_file(entry.path(), folder / fs::relative(entry.path(), shipped));
        }
    for (const char* file : {"views/tutorials/narrators/country_narrator.qml", "sprites/interface/icon_account.svg",
                             "audio/sfx_click.ogg"})
        fs::copy_file(shipped / file, folder / fs::path(file).filename());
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
    const fs::path bundle = folder.path() / "default_data";
    const std::string investments = Asset::FromFile(Assets::ShippedRoot() / "data/config/investments.json").Read();
    Write(bundle / "Localization.csv", "Key,English\n");
    Write(bundle / "Sprites.csv", Asset::FromFile(Assets::ShippedRoot() / "data/tables/Sprites.csv").Read() +
                                      "game_news_brownies,picture_of_brownies\n");
    Write(bundle / "investmnets.json", investments);
    Write(bundle / "rivals.json", "[]");
    Write(bundle / "music_city.wav", "RIFF");
    Write(bundle / "icon_broken.svg", "<svg");
    Write(bundle / "sfx_broken.ogg", "no sound");
    Write(bundle / "investments_garbage.json", "{{{{");
    Write(bundle / "investments_shapeless.json", R"({"investments": "lots"})");
    Write(bundle / "investments_negative.json", Strings::Replace(investments, R"("cost": "5")", R"("cost": "-5")"));
    Write(bundle / "experiments.json", R"({"experiments": [{"name": "price", "variants": [
        {"name": "Default", "isDefault": true},
        {"name": "Garbage", "replacementAssetPaths": {"investments": "investments_garbage"}},
        {"name": "Shapeless", "replacementAssetPaths": {"investments": "investments_shapeless"}},
        {"name": "Negative", "replacementAssetPaths": {"investments": "investments_negative"}},
        {"name": "Missing", "replacementAssetPaths": {"investments": "investments_missing", "Sprites": "sprites_b"}},
        {"name": "Misspelt", "replacementAssetPaths": {"investmnets": "investments_negative"}}]}]})");
    const std::vector<std::string> errors = CheckContent(folder.path());
    for (const char* named : {
             "The text table default_data/Localization.csv lacks ",
             "The sprite table default_data/Sprites.csv names pictures that neither the version nor the game holds: "
             "picture_of_brownies.",
             "The file default_data/investmnets.json is read by nothing in the game",
             "The file default_data/rivals.json is read by nothing in the game",
             "The file default_data/music_city.wav is of a kind that the game does not read.",
             "The picture default_data/icon_broken.svg cannot be read",
             "The sound default_data/sfx_broken.ogg cannot be decoded",
             "Failed to deserialize config investments_garbage",
             "Failed to deserialize config investments_shapeless",
             R"(Failed to deserialize config investments_negative: investments: cost is "-5")",
             "Failed to load config investments_missing",
             "A variant puts sprites_b in place of the sprites table, and the version does not hold it.",
             "The variant Misspelt of the experiment price replaces investmnets, which the game never loads.",
         })
        EXPECT_THAT(errors, Contains(HasSubstr(named))) << named;
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size()) << "a refusal is told twice";
}

// Of each kind that the boot of a new game does not open: files that only some play reads, and the event worlds'.
TEST(ContentCheckTest, AFileOfTheWrongShapeIsRefusedByName)
{
    for (const char* file : {"alignments", "environment", "grants", "platform", "ratings", "usereventsalesbutton",
                             "influencers_cove", "campaign_upgrades_moon", "upgrades_moon"})
    {
        const TemporaryFolder folder;
        std::ofstream(folder.path() / (std::string(file) + ".json")) << "[1]";
        EXPECT_THAT(CheckContent(folder.path()), Contains(HasSubstr(fmt::format("config {}", file)))) << file;
    }
}

// Most templates are made into views only in some play, long after the boot.
TEST(ContentCheckTest, ATemplateThatDoesNotCompileIsRefusedByName)
{
    const TemporaryFolder folder;
    const std::filesystem::path views = Assets::ShippedRoot() / "views";
    std::filesystem::copy_file(views / "tutorials/narrators/country_narrator.qml",
                               folder.path() / "country_narrator.qml");
    for (const char* broken :
         {"tutorials/narrators/city_narrator.qml", "economy/floors/investment_default_1_evolution.qml"})
        std::ofstream(folder.path() / std::filesystem::path(broken).filename())
            << Asset::FromFile(views / broken).Read() << "\n}";
    const std::vector<std::string> errors = CheckContent(folder.path());
    for (const char* named : {"The view template city_narrator.qml cannot be read",
                              "The view template investment_default_1_evolution.qml cannot be read"})
        EXPECT_THAT(errors, Contains(HasSubstr(named)));
    EXPECT_THAT(errors, testing::Not(Contains(HasSubstr("country_narrator"))));
}
}
