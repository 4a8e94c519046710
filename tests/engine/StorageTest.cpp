#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

std::string Read(const fs::path& file)
{
    return Asset::FromFile(file).Read();
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

class FileStorageTest : public EngineTest
{
public:
    FileStorageTest() { fs::create_directories(DataFolder()); }

    fs::path PreferencesFile() const { return DataFolder() / "preferences.json"; }
};

[[maybe_unused]] const bool DECLARED = Preferences::Declare("shown", Preferences::Flag()) &&
                                       Preferences::Declare("note", Preferences::Text(8)) &&
                                       Preferences::Declare("since", Preferences::Moment()) &&
                                       Preferences::Declare("day_", Preferences::Number(1, 5), true) &&
                                       Preferences::Declare("day_long_", Preferences::Text(3), true);
// Two parts of a game that declare one key differently: the first is taken, and the second is named.
[[maybe_unused]] const bool DECLARED_TWICE =
    Preferences::Declare("twice", Preferences::Flag()) && Preferences::Declare("twice", Preferences::Text(8));

// An entry out of its key's declaration, as a hand or another build may leave, is told at the start and taken as
// absent, and the next write drops it, so that it is told once; entries that fit, and those of keys the game does not
// know, stay as they are.
TEST_F(FileStorageTest, AnEntryOutOfItsDeclarationIsToldOnceAndTakenAsAbsent)
{
    ASSERT_FALSE(
        WriteFileAtomically(PreferencesFile(), R"({"shown": 2, "note": "123456789", "since": -1, "day_3": 4, "day_4": 9,
        "day_long_1": "abc", "day_long_2": 5, "kept": "as it is", "guid": "0123-abcd"})"));
    Preferences::Open(PreferencesFile());
    for (const std::string_view told : {"The preference shown is 2, out of 0 to 1, and is taken as absent",
                                        "The preference note is a text of 9 bytes, 8 at most, and is taken as absent",
                                        "The preference since is -1, out of 0 to 253402300799, and is taken as absent",
                                        "The preference day_4 is 9, out of 1 to 5, and is taken as absent",
                                        "The preference day_long_2 is not a text, and is taken as absent"})
        EXPECT_EQ(CountLogged(told), 1) << told;
    EXPECT_EQ(CountLogged("and is taken as absent"), 5);
    EXPECT_FALSE(Preferences::HasKey("shown"));
    EXPECT_EQ(Preferences::GetInt("shown", -1), -1);
    EXPECT_EQ(Preferences::GetString("note", "none"), "none");
    EXPECT_EQ(Preferences::GetTime("since", 7), 7);
    EXPECT_EQ(Preferences::GetInt("day_3"), 4);
    EXPECT_EQ(Preferences::GetString("day_long_1"), "abc");
    EXPECT_EQ(Preferences::GetString("guid"), "0123-abcd");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Open(PreferencesFile());
    EXPECT_EQ(CountLogged("and is taken as absent"), 5);
    EXPECT_EQ(Read(PreferencesFile()).find("\"shown\""), std::string::npos);
    EXPECT_NE(Read(PreferencesFile()).find(R"("kept":"as it is")"), std::string::npos);
}

// The game writes nothing that its next start would refuse, and a key that it uses without declaring it is a fault.
TEST_F(FileStorageTest, NoEntryIsWrittenOutOfItsDeclaration)
{
    Preferences::Open(PreferencesFile());
    Preferences::SetInt("shown", 1);
    Preferences::SetString("day_long_9", "ab");
    ExpectError("The preference shown is not written: it is 2, out of 0 to 1");
    Preferences::SetInt("shown", 2);
    ExpectError("The preference day_long_9 is not written: it is a text of 4 bytes, 3 at most");
    Preferences::SetString("day_long_9", "abcd");
    ExpectError("The preference note is not declared of the kind asked for");
    Preferences::SetInt("note", 1);
    ExpectError("The preference nowhere is not declared");
    Preferences::GetInt("nowhere");
    Preferences::Save();
    Preferences::Open(PreferencesFile());
    EXPECT_EQ(Preferences::GetInt("shown"), 1);
    EXPECT_EQ(Preferences::GetString("day_long_9"), "ab");
    EXPECT_FALSE(Preferences::HasKey("note"));
}

// Every key that the game declares, once, takes the ends of its range, which a start reads back, and refuses what lies
// just past them, when written and when read. Only this test's own key is declared twice, and keeps its first.
TEST_F(FileStorageTest, EveryDeclaredKeyKeepsTheEndsOfItsRangeAndRefusesWhatLiesPast)
{
    using Kind = Preferences::Field::Kind;
    const std::vector<Preferences::Declared> declared = Preferences::Declarations();
    ASSERT_GT(declared.size(), 20);
    EXPECT_THAT(Preferences::DeclaredTwice(), testing::ElementsAre("twice"));
    ASSERT_NE(Preferences::DeclarationOf("twice"), nullptr);
    EXPECT_EQ(Preferences::DeclarationOf("twice")->field.kind, Kind::Number);
    for (const bool least : {true, false})
    {
        Preferences::Open(PreferencesFile());
        Preferences::DeleteAll();
        for (const auto& [key, family, field] : declared)
        {
            SCOPED_TRACE(key);
            ASSERT_LE(field.least, field.most);
            const std::string name = family ? key + "1" : key;
            ASSERT_EQ(Preferences::DeclarationOf(name)->key, key);
            const std::int64_t end = least ? field.least : field.most;
            const std::int64_t past = least ? field.least - 1 : field.most + 1;
            if (field.kind == Kind::Text)
            {
                // A text at its end is tested here up to a size that a test writes quickly.
                const auto size = static_cast<std::size_t>(std::min<std::int64_t>(end, 1 << 16));
                Preferences::SetString(name, std::string(size, 'x'));
                if (!least)
                    EXPECT_FALSE(field.FaultOf(Json(std::string(field.most + 1, 'x'))).empty());
            }
            else
            {
                if (field.kind == Kind::Number)
                    Preferences::SetInt(name, static_cast<int>(end));
                else
                    Preferences::SetTime(name, end);
                EXPECT_FALSE(field.FaultOf(Json(past)).empty());
                EXPECT_FALSE(field.FaultOf(Json(std::string("1"))).empty());
            }
        }
        ASSERT_TRUE(Preferences::Save());
        Preferences::Open(PreferencesFile());
        EXPECT_EQ(CountLogged("and is taken as absent"), 0);
        for (const auto& [key, family, field] : declared)
            EXPECT_TRUE(Preferences::HasKey(family ? key + "1" : key)) << key;
    }
}

// What does not fit leaves the old file as it was, and nothing beside it, and says why; once there is room the same
// changes are written.
TEST_F(FileStorageTest, AWholeFileThatDoesNotFitLeavesTheOldOneByteForByte)
{
    Preferences::Open(PreferencesFile());
    Preferences::SetString("guid", "kept");
    ASSERT_TRUE(Preferences::Save());
    const std::string before = Read(PreferencesFile());
    const std::string large(10'000, 'x');
    for (const std::size_t room : {std::size_t{0}, before.size() + 100, large.size() - 1})
    {
        SCOPED_TRACE(room);
        FullDisk disk(room);
        Preferences::SetString("commonProps", large + std::to_string(room));
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(WriteFileAtomically(DataFolder() / "manifest", large), std::errc::file_too_large);
        EXPECT_EQ(Read(PreferencesFile()), before);
        EXPECT_EQ(FilesIn(DataFolder()), std::vector{PreferencesFile()});
    }
    EXPECT_EQ(CountLogged("The preferences cannot be written: File too large."), 3);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(PreferencesFile());
    EXPECT_EQ(Preferences::GetString("guid"), "kept");
    EXPECT_EQ(Preferences::GetString("commonProps"), large + std::to_string(large.size() - 1));
}
}
}
