#include "app/ContentCheck.h"
#include "engine/base/Strings.h"
#include "engine/resources/Assets.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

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
// sound. The local backend's own files, the settings and the puppets are the install's, which no version replaces.
void CopyShippedContent(const fs::path& folder)
{
    const fs::path shipped = Assets::ShippedRoot();
    const auto installs = [](const std::string& path)
    {
        return path.starts_with("data/backend") || path.starts_with("data/puppets") ||
               path.ends_with("environment.json");
    };
    for (const auto& entry : fs::recursive_directory_iterator(shipped / "data"))
        if (entry.is_regular_file() && !installs(fs::relative(entry.path(), shipped).string()))
        {
            fs::create_directories((folder / fs::relative(entry.path(), shipped)).parent_path());
            fs::copy_file(entry.path(), folder / fs::relative(entry.path(), shipped));
        }
    fs::create_directories(folder / "art");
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
    const fs::path bundle = folder.path() / "default_data";
    const std::string investments = Asset::FromFile(Assets::ShippedRoot() / "data/config/investments.json").Read();
    Write(bundle / "Localization.csv", "Key,English\n");
    Write(bundle / "Sprites.csv", Asset::FromFile(Assets::ShippedRoot() / "data/tables/Sprites.csv").Read() +
                                      "game_news_brownies,picture_of_brownies\n");
    Write(bundle / "investmnets.json", investments);
    Write(bundle / "rivals.json", "[]");
    Write(bundle / "music_city.wav", "RIFF");
    Write(bundle / "icon_broken.svg", "<svg");
    Write(bundle / "icon_outside.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="10" height="10"><image xlink:href="/etc/hostname" width="10" height="10"/></svg>)");
    Write(bundle / "icon_far.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="10" height="10"><image xlink:href="/)" +
              std::string(1 << 20, 'f') + R"(" width="10" height="10"/></svg>)");
    Write(bundle / "icon_heavy.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><!--)" +
                                         std::string(5 << 20, ' ') + "--></svg>");
    Write(bundle / "sfx_broken.ogg", "no sound");
    Write(bundle / "sfx_padded.ogg",
          Asset::FromFile(Assets::ShippedRoot() / "audio/sfx_click.ogg").Read() + std::string(3 << 20, '\0'));
    Write(bundle / "investments_garbage.json", "{{{{");
    Write(bundle / "investments_shapeless.json", R"({"investments": "lots"})");
    Write(bundle / "investments_negative.json", Strings::Replace(investments, R"("cost": "5")", R"("cost": "-5")"));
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
             "The picture default_data/icon_broken.svg cannot be read",
             "The picture default_data/icon_outside.svg cannot be read: it draws /etc/hostname, a file outside it.",
             "The picture default_data/icon_heavy.svg cannot be read: it takes 5242",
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
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size()) << "a refusal is told twice";
    EXPECT_THAT(errors, Contains(HasSubstr("xxxxx... (1048376 bytes more) of the experiment price replaces nothing")));
    for (const std::string& error : errors)
        EXPECT_LT(error.size(), 1000u) << error.substr(0, 100);
}

// Of each kind that the boot of a new game does not open: files that only some play reads, and the event worlds'.
TEST(ContentCheckTest, AFileOfTheWrongShapeIsRefusedByName)
{
    for (const char* file : {"alignments", "grants", "platform", "ratings", "usereventsalesbutton", "influencers_cove",
                             "campaign_upgrades_moon", "upgrades_moon"})
    {
        const TemporaryFolder folder;
        Write(folder.path() / "data" / (std::string(file) + ".json"), "[1]");
        EXPECT_THAT(CheckContent(folder.path()), Contains(HasSubstr(fmt::format("config {}", file)))) << file;
    }
}

// Most templates are made into views only in some play, long after the boot.
TEST(ContentCheckTest, ATemplateThatDoesNotCompileIsRefusedByName)
{
    const TemporaryFolder folder;
    const fs::path views = Assets::ShippedRoot() / "views";
    Write(folder.path() / "art/country_narrator.qml",
          Asset::FromFile(views / "tutorials/narrators/country_narrator.qml").Read());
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
    const std::pair<const char*, const char*> PAIRS[] = {
        {"data/investments.json", "data/sub/investments.json"}, {"data/investments.json", "data/Investments.json"},
        {"data/investments.json", "data/investments.csv"},      {"data/investments.json", "data-2/investments.json"},
        {"data/investments.json", "data.b/investments.json"},
    };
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
    for (const char* file :
         {"environment.json", "puppet_rig.json", "puppet_skins.json", "music_city.ogg", "puppet_aaron_tight_body.svg"})
        Write(folder.path() / "data" / file, "{}");
    fs::create_directories(folder.path() / "art");
    ASSERT_EQ(mkfifo((folder.path() / "art/environment.json").c_str(), 0600), 0);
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
