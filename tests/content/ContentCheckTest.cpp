#include "app/ContentCheck.h"
#include "engine/resources/Assets.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace landslide
{
namespace
{
using testing::Contains;
using testing::HasSubstr;

// The record files of the shipped content, as "directory/key". The environment is read before the game starts.
std::vector<std::string> ShippedRecordFiles()
{
    const std::filesystem::path data = Assets::ShippedRoot() / "data";
    std::vector<std::string> files;
    for (const char* folder : {"config", "quality", "users"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data / folder))
            if (entry.path().extension() == ".json" && entry.path().stem() != "environment")
                files.push_back(std::filesystem::relative(entry.path(), data).replace_extension().generic_string());
    return files;
}
}

// A file that no loader of the check reads would be packed and signed unread, and stop the first player it reaches.
TEST(ContentCheckTest, EveryShippedRecordFileIsRead)
{
    std::vector<std::string> read;
    EXPECT_THAT(CheckContent(TemporaryFolder().path(), &read), testing::IsEmpty());
    for (const std::string& file : ShippedRecordFiles())
        EXPECT_THAT(read, Contains(file)) << "the check does not read " << file;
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
