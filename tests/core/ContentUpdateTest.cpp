#include "core/assets/AssetBundleManager.h"
#include "core/downloads/DownloadManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentsConfig.h"
#include "liveops/experiments/ExperimentManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "session/publisher/BrimwellCommonPropsHelper.h"
#include "support/FailingDisk.h"
#include "support/NetworkTest.h"

#include <atomic>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* SPRING = "spring_20260301T090000Z";
constexpr const char* SUMMER = "summer_20260601T090000Z";
constexpr const char* PICTURE = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)";

void Write(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string Read(const fs::path& file)
{
    return Asset::FromFile(file).Read();
}

// Versions are made by the operators' own tool.
class ContentUpdateTest : public NetworkTest
{
public:
    ContentUpdateTest()
    {
        SetEnvironment("downloadUrls", {{"Android", server.url()}, {"WebGL", server.url()}});
        SetEnvironment("ContentPublicKey", Json(Strings::Trim(RunTool("key key.pem"))));
        Write(source / "art/poster.svg", PICTURE);
        Write(source / "art/Flyer.qml", "import QtQuick; import Landslide; Panel {}");
    }

    static DownloadManager& downloads() { return DownloadManager::instance(); }
    // Of a floor above the first, so that a new player of each version can still buy the first.
    static BigInteger Price()
    {
        return InvestmentManager::instance().GetInvestmentConfig("investment_default_4")->cost;
    }

    std::string RunTool(const std::string& arguments)
    {
        EXPECT_EQ(ToolStatus(arguments), 0) << arguments;
        return Read(workshop.path() / "output");
    }

    int ToolStatus(const std::string& arguments)
    {
        const fs::path tool = Assets::ShippedRoot().parent_path() / "tools/pack_content.py";
        const std::string command =
            fmt::format("cd '{}' && '{}' {} > output 2> problems", workshop.path().native(), tool.native(), arguments);
        return std::system(command.c_str());
    }

    // This very build of the game, which the tool reads what it packs with.
    static fs::path Game() { return fs::read_symlink("/proc/self/exe").parent_path() / "landslide"; }

    static std::string Pack(std::string_view version, std::string_view key = "key.pem", std::string_view to = "site")
    {
        return fmt::format("pack source {} --key {} --version {} --game '{}'", to, key, version, Game().native());
    }

    // The game, but one that finds nothing wrong: it packs what it is given, as an operator packs by hand.
    std::string PackUnchecked(std::string_view version, const fs::path& to)
    {
        const fs::path game = workshop.path() / "unchecking-game";
        Write(game,
              fmt::format("#!/bin/sh\n[ \"$1\" = --check-content ] && exit 0\nexec '{}' \"$@\"\n", Game().native()));
        fs::permissions(game, fs::perms::owner_all);
        return fmt::format("pack source '{}' --key key.pem --version {} --game '{}'", to.native(), version,
                           game.native());
    }

    // A refused version leaves nothing on its server.
    void ExpectRefused(const std::string& name, const std::string& mention)
    {
        ExpectRefused(name, Pack(SPRING, "key.pem", name), mention);
    }

    void ExpectRefused(const std::string& name, const std::string& command, const std::string& mention)
    {
        EXPECT_NE(ToolStatus(command), 0);
        const std::string problems = Read(workshop.path() / "problems");
        EXPECT_THAT(problems, HasSubstr(mention));
        EXPECT_THAT(problems, testing::Not(HasSubstr("Traceback")));
        EXPECT_FALSE(fs::exists(workshop.path() / name));
    }

    void Publish(const std::string& version, int price, const std::string& key = "key.pem",
                 std::string_view withoutText = {})
    {
        Json investments = ParseJson(Read(Assets::ShippedRoot() / "data/config/investments.json"));
        for (Json& investment : investments.at("investments").as_array())
            if (investment.at("name") == "investment_default_4")
                investment.at("cost") = std::to_string(price);
        Write(source / "default_data/investments.json", FormatJson(investments));
        std::string texts = Read(Assets::ShippedRoot() / "data/tables/Localization.csv") + "slogan," + version + "\n";
        if (const std::size_t line = texts.find(fmt::format("\n{},", withoutText)); !withoutText.empty())
            texts.erase(line + 1, texts.find('\n', line + 1) - line);
        Write(source / "default_data/Localization.csv", texts);
        // Taken back from the server first: the tool publishes no version twice.
        fs::remove_all(site / version);
        // A table without a text that this build shows was packed for an earlier build, by an earlier check.
        RunTool(withoutText.empty() ? Pack(version, key) : PackUnchecked(version, site));
    }

    // A player from before there were any updates.
    void BecomeVeteran()
    {
        LaunchAndSettle();
        shippedPrice = Price();
        users().SetCounter("votes", 7);
        Quit();
        SetEnvironment("EnableAssetBundles", true);
    }

    // A veteran whose game has since cached the spring version, whole.
    void CacheSpring()
    {
        BecomeVeteran();
        Publish(SPRING, 1234);
        LaunchOnline();
        Quit();
    }

    void LaunchOnline()
    {
        BeginLaunch();
        ASSERT_TRUE(AwaitNetwork(&GameManager::IsReady));
    }

    // The cache alone serves the spring version, whole.
    void ExpectSpringWithoutTheServer()
    {
        server.Stop();
        LaunchOnline();
        EXPECT_EQ(Price(), 1234);
        EXPECT_EQ(Localize("slogan"), SPRING);
        EXPECT_TRUE(downloads().AllBundlesLoaded());
    }

    fs::path source = workshop.path() / "source";
    BigInteger shippedPrice;
};

TEST_F(ContentUpdateTest, ANewVersionChangesTheGameAndOutlivesItsServer)
{
    BecomeVeteran();
    Publish(SPRING, 1234);
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_EQ(Localize("slogan"), SPRING);
    EXPECT_EQ(AssetBundleManager::Load("sprites/Poster").Read(), PICTURE);
    EXPECT_TRUE(AssetBundleManager::Instantiate("views/Flyer"));
    EXPECT_EQ(backend().playerEvents.Read("player_downloaded_dlc").size(), 1);
    Quit();

    ExpectSpringWithoutTheServer();
    EXPECT_EQ(users().GetCounter("votes"), 7);
}

TEST_F(ContentUpdateTest, OnlyWhatChangedOrWasDamagedIsFetchedAgain)
{
    BecomeVeteran();
    Publish(SPRING, 1234);
    LaunchOnline();

    Publish(SUMMER, 99);
    backend().store().SetTitleData("DLC_Android_Default", SUMMER);
    client().titleData->at("DLC_Android_Default") = SUMMER;
    ASSERT_TRUE(downloads().DLCUpdateAvailable());
    GameManager::Run(&GameManager::HardRestart, true);
    AwaitNetwork(&GameManager::IsReady);
    EXPECT_EQ(Price(), 99);
    EXPECT_EQ(Localize("slogan"), SUMMER);
    EXPECT_FALSE(downloads().DLCUpdateAvailable());
    EXPECT_EQ(server.Requests("/art").size(), 1);
    Quit();

    const fs::path cache = DataFolder() / "content/packed";
    for (const auto& file : fs::directory_iterator(cache))
        if (file.path().filename().native().starts_with("art-"))
            Write(file.path(), "landslide bundle 1\n");
    LaunchOnline();
    EXPECT_EQ(server.Requests("/art").size(), 2);
    EXPECT_EQ(server.Requests("/default_data").size(), 2);
    Quit();

    LaunchOnline();
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), {}), 3) << "one manifest and two bundles";
}

TEST_F(ContentUpdateTest, ANewPlayerGetsTheDataFirstAndIsAskedAboutTheRestLater)
{
    SetEnvironment("EnableAssetBundles", true);
    SetEnvironment("Android", {{"PromptDLCSize", true}});
    Publish(SPRING, 1234);
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_FALSE(downloads().AllBundlesLoaded());
    const std::string build = Strings::Replace(game().services().device.versionName, ".", "_");
    backend().store().SetTitleData("DLC_Android_" + build + "_Size", "2500000");
    Quit();

    BeginLaunch();
    AwaitNetwork([this] { return IsShown("AlertDialog"); });
    Play(1);
    EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr(" 2.5 MB"));
    EXPECT_TRUE(server.Requests("/art").empty());
    Screenshot("download-prompt");
    game().services().device.freeBytes = 1000;
    Tap("AlertDialog/okButton");
    AwaitNetwork(&GameManager::IsReady);
    EXPECT_TRUE(downloads().AllBundlesLoaded());
    EXPECT_TRUE(downloads().lowStorageDetected);
}

// A new player's first start fetches the data and what it needs, and what that needs in turn. The prompt of the next
// start tells what the rest takes, from the manifest when the title data does not say.
TEST_F(ContentUpdateTest, ANewPlayerGetsWhatTheDataNeedsAndIsToldTheSizeOfTheRest)
{
    const auto picture = [](std::size_t padding)
    { return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"><!--{}--></svg>)", std::string(padding, 'x')); };
    SetEnvironment("EnableAssetBundles", true);
    SetEnvironment("Android", {{"PromptDLCSize", true}});
    Write(source / "art/poster.svg", picture(1'500'000));
    Write(source / "default_data/banner.svg", picture(500'000));
    Write(source / "sounds/badge.svg", PICTURE);
    Write(source / "fonts/leaflet.svg", PICTURE);
    RunTool(Pack(SPRING) + " --needs default_data sounds --needs sounds fonts");
    LaunchOnline();
    for (const auto& [bundle, fetched] : {std::pair{"/default_data", 1}, {"/sounds", 1}, {"/fonts", 1}, {"/art", 0}})
        EXPECT_EQ(server.Requests(bundle).size(), fetched) << bundle;
    Quit();

    BeginLaunch();
    AwaitNetwork([this] { return IsShown("AlertDialog"); });
    Play(1);
    EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr(" 1.5 MB"));
    Tap("AlertDialog/okButton");
    AwaitNetwork(&GameManager::IsReady);
    EXPECT_TRUE(downloads().AllBundlesLoaded());
}

// At most two decimals, and never a sentence without its figure: a download of a few kilobytes is told as the least.
TEST_F(ContentUpdateTest, TheSizeOfADownloadIsToldInMegabytes)
{
    LaunchAndSettle();
    const std::string key = "DLC_Android_" + Strings::Replace(game().services().device.versionName, ".", "_") + "_Size";
    for (const auto& [bytes, told] : {std::pair{"2500000", "2.5"},
                                      {"250000", ".25"},
                                      {"40000000", "40"},
                                      {"1710", ".01"},
                                      {"1", ".01"},
                                      {"0", "0"},
                                      {"", "0"}})
    {
        (*client().titleData)[key] = bytes;
        EXPECT_EQ(DownloadManager::GetDLCSize(), told) << bytes;
    }
}

TEST_F(ContentUpdateTest, ABadDownloadLeavesAPlayableGameAndTheSave)
{
    const fs::path bundle = site / SPRING / "Android/default_data";
    const fs::path manifest = site / SPRING / "Android/Android.bundle";
    const auto replaceIn = [](const fs::path& file, auto from, auto to)
    { Write(file, Strings::Replace(Read(file), from, to)); };
    struct Fault
    {
        const char* name;
        std::function<void()> cause;
    };
    const Fault manifestFaults[]{
        {"missing manifest", [&] { fs::remove(manifest); }},
        {"unsigned manifest", [&] { Write(manifest, Read(manifest).substr(Read(manifest).find('\n') + 1)); }},
        {"altered manifest", [&] { replaceIn(manifest, "art", "rat"); }},
        {"a stranger's key", [&] { RunTool("key other.pem"), Publish(SPRING, 1234, "other.pem"); }},
        {"another version's manifest", [&]
         { Publish(SUMMER, 1), Publish(SPRING, 1), Write(manifest, Read(site / SUMMER / "Android/Android.bundle")); }},
    };
    const Fault bundleFaults[]{
        {"missing bundle", [&] { fs::remove(bundle); }},
        {"truncated bundle", [&] { fs::resize_file(bundle, 1000); }},
        {"altered bundle", [&] { replaceIn(bundle, "1234", "4321"); }},
        {"oversized bundle", [&] { fs::resize_file(bundle, (256 << 20) + 1); }},
        {"stalled bundle", [&] { SetEnvironment("DownloadTimeout", 1), server.Stall("default_data"); }},
    };
    const auto survive = [&](const Fault& fault)
    {
        SCOPED_TRACE(fault.name);
        Publish(SPRING, 1234);
        fault.cause();
        LaunchOnline();
        EXPECT_EQ(Price(), shippedPrice);
        EXPECT_EQ(StoredCounter("votes"), 7);
        EXPECT_FALSE(LocalStorage::HasKey("DLCVersion"));
        EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("You can play on"));
        Play(0.5);
        Tap("AlertDialog/okButton");
        Quit();
    };

    BecomeVeteran();
    for (const char* error : {"DownloadManager Fetch Error", "You can play on", "default_data failed with"})
        ExpectError(error);
    for (const Fault& fault : manifestFaults)
        survive(fault);
    EXPECT_TRUE(fs::is_empty(DataFolder() / "content/packed"));
    for (const Fault& fault : bundleFaults)
        survive(fault);
    EXPECT_EQ(CountLogged("\n"), 0) << "each failure is told on one line";
    EXPECT_EQ(CountLogged("default_data failed with the error: The file is larger than 256 MiB"), 1);
    EXPECT_EQ(CountLogged("default_data failed with the error: Nothing arrived for 1 s."), 1);
    EXPECT_EQ(CountLogged("canceled"), 0);
}

// As a kill or a server gone partway through a version's bundles leaves it.
TEST_F(ContentUpdateTest, AnUpdateCutShortLeavesTheLastWholeVersionServing)
{
    CacheSpring();

    Publish(SUMMER, 99);
    SetEnvironment("DownloadTimeout", 1);
    server.Stall("default_data");
    for (const char* error : {"You can play on", "default_data failed with"})
        ExpectError(error);
    LaunchOnline();
    EXPECT_EQ(LocalStorage::Get("DLCVersion", ""), SPRING);
    Play(0.5);
    Tap("AlertDialog/okButton");
    Quit();

    ExpectSpringWithoutTheServer();
}

// Whichever way the version was chosen, one that cannot be had leaves the last whole one in play, also at the first
// start after an update of the app, which does not load the cache before its check.
TEST_F(ContentUpdateTest, TheLastWholeVersionPlaysWhenTheChosenOneCannotBeHad)
{
    BecomeVeteran();
    Publish(SPRING, 1234);
    LaunchOnline();

    ExpectError("You can play on");
    for (const char* error : {"default_data failed with", "DownloadManager Fetch Error"})
        AllowError(error);
    int build = 0;
    for (const bool serverGone : {false, true})
        for (const bool appUpdated : {false, true})
            for (const bool named : {false, true})
            {
                SCOPED_TRACE(fmt::format("server gone {}, app updated {}, named by the title data {}", serverGone,
                                         appUpdated, named));
                Publish(SUMMER, 99);
                fs::remove(site / SUMMER / "Android/default_data");
                backend().store().SetTitleData("DLC_Android_Default", named ? SUMMER : "");
                Quit();
                if (serverGone)
                    server.Stop();
                if (appUpdated)
                    Prepare(), game().services().device.versionName = fmt::format("1.0.{}", ++build);
                LaunchOnline();
                EXPECT_EQ(Price(), 1234);
                EXPECT_EQ(Localize("slogan"), SPRING);
                EXPECT_TRUE(downloads().AllBundlesLoaded());
                EXPECT_EQ(LocalStorage::Get("DLCVersion", ""), SPRING);
                if (IsShown("AlertDialog"))
                    Play(0.5), Tap("AlertDialog/okButton");
            }
}

// What a version that cannot be had fetched is kept for its next try, and goes once another is tried instead.
TEST_F(ContentUpdateTest, OnlyTheLastVersionTriedIsKeptBesideTheWholeOne)
{
    CacheSpring();

    const auto cached = [this](const char* version)
    {
        const std::string manifest = fmt::format("Android.bundle-{}", version);
        return fs::exists(DataFolder() / "content/packed" / manifest);
    };
    for (const char* error : {"You can play on", "default_data failed with"})
        AllowError(error);
    for (const char* version : {SUMMER, "autumn_20260901T090000Z"})
    {
        Publish(version, 99);
        fs::remove(site / version / "Android/default_data");
        LaunchOnline();
        EXPECT_EQ(Price(), 1234);
        EXPECT_TRUE(cached(version)) << version;
        Play(0.5);
        Tap("AlertDialog/okButton");
        Quit();
    }
    EXPECT_TRUE(cached(SPRING));
    EXPECT_FALSE(cached(SUMMER));
}

// Two versions stamped in one second are two files in the cache: the one that was whole still plays without its
// server after the other was tried, also from a cache whose manifest an earlier build kept under its number.
TEST_F(ContentUpdateTest, VersionsOfOneSecondAreCachedApart)
{
    constexpr const char* ALPHA = "alpha_20261231T050000Z";
    constexpr const char* BETA = "beta_20261231T050000Z";
    BecomeVeteran();
    Publish(ALPHA, 1234);
    LaunchOnline();
    Quit();

    Publish(BETA, 99);
    fs::remove(site / BETA / "Android/default_data");
    for (const char* error : {"You can play on", "default_data failed with"})
        ExpectError(error);
    LaunchOnline();
    EXPECT_EQ(CountLogged("could not be loaded"), 0);
    Play(0.5);
    Tap("AlertDialog/okButton");
    Quit();

    server.Stop();
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_TRUE(downloads().AllBundlesLoaded());
    Quit();

    const fs::path packed = DataFolder() / "content/packed";
    fs::rename(packed / fmt::format("Android.bundle-{}", ALPHA),
               packed / fmt::format("Android.bundle-{}", *ContentVersionNumber(ALPHA)));
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_TRUE(fs::exists(packed / fmt::format("Android.bundle-{}", ALPHA)));
}

// As a version chosen by the server's version file alone and cached by an earlier build of the app, which the start
// does not load before its check.
TEST_F(ContentUpdateTest, TheVersionOnTheDevicePlaysWhenTheServerNamesNone)
{
    CacheSpring();

    const std::pair<const char*, std::function<void()>> SILENCES[] = {
        {"an unreadable version file", [&] { Write(site / "versions/Android_current.info", "soon\n"); }},
        {"the server gone", [&] { server.Stop(); }},
    };
    int build = 0;
    for (const auto& [name, silence] : SILENCES)
    {
        SCOPED_TRACE(name);
        silence();
        Prepare();
        game().services().device.versionName = fmt::format("1.0.{}", ++build);
        LaunchOnline();
        EXPECT_EQ(Price(), 1234);
        EXPECT_EQ(Localize("slogan"), SPRING);
        EXPECT_TRUE(downloads().AllBundlesLoaded());
        Quit();
    }
}

// A folder of the cache that has become a link, a link among the unpacked files, or one in place of a cached file
// that leads to a genuine copy, leads no read, write or deletion out of the data folder, and is taken out.
TEST_F(ContentUpdateTest, TheCacheWritesThroughNoLinkOutOfTheDataFolder)
{
    CacheSpring();

    const fs::path content = DataFolder() / "content";
    const fs::path outside = workshop.path() / "outside";
    const auto linkInPlaceOf = [&](const fs::path& folder)
    {
        fs::remove_all(folder);
        fs::create_directory_symlink(outside, folder);
    };
    const auto linkToACopyOf = [&](std::string_view prefix)
    {
        for (const auto& file : fs::directory_iterator(content / "packed"))
            if (file.path().filename().native().starts_with(prefix))
                fs::rename(file.path(), outside / "copy"), fs::create_symlink(outside / "copy", file.path());
    };
    const std::pair<const char*, std::function<void()>> LINKS[] = {
        {"content", [&] { linkInPlaceOf(content); }},
        {"content/packed", [&] { linkInPlaceOf(content / "packed"); }},
        {"content/unpacked", [&] { linkInPlaceOf(content / "unpacked"); }},
        {"the folder of a bundle",
         [&]
         {
             for (const auto& folder : fs::directory_iterator(content / "unpacked"))
                 if (folder.path().filename().native().starts_with("default_data-"))
                     linkInPlaceOf(folder.path());
         }},
        {"an unpacked file",
         [&]
         {
             for (const auto& folder : fs::directory_iterator(content / "unpacked"))
                 if (fs::exists(folder.path() / "investments.json"))
                     fs::remove(folder.path() / "investments.json"),
                         fs::create_symlink(outside / "kept.json", folder.path() / "investments.json");
         }},
        {"the cached manifest", [&] { linkToACopyOf("Android.bundle-"); }},
        {"a cached bundle", [&] { linkToACopyOf("default_data-"); }},
    };
    for (const auto& [name, makeLink] : LINKS)
    {
        SCOPED_TRACE(name);
        fs::remove_all(outside);
        Write(outside / "kept.json", "kept");
        makeLink();
        const std::size_t outsideFiles = std::distance(fs::directory_iterator(outside), {});
        const int warned = CountLogged("which is taken out");
        LaunchOnline();
        EXPECT_GT(CountLogged("which is taken out"), warned);
        EXPECT_EQ(Price(), 1234);
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), outsideFiles);
        EXPECT_EQ(Read(outside / "kept.json"), "kept");
        for (const auto& entry : fs::recursive_directory_iterator(content))
            EXPECT_FALSE(entry.is_symlink()) << entry.path();
        Quit();
    }
}

// A file where a folder of the cache belongs is taken out at the start, which downloads the content as ever.
TEST_F(ContentUpdateTest, AFileInPlaceOfAFolderOfTheCacheIsTakenOut)
{
    BecomeVeteran();
    Publish(SPRING, 1234);
    for (const char* folder : {"content", "content/packed", "content/unpacked"})
    {
        SCOPED_TRACE(folder);
        fs::remove_all(DataFolder() / "content");
        Write(DataFolder() / folder, "in the way");
        LaunchOnline();
        EXPECT_EQ(Price(), 1234);
        EXPECT_TRUE(downloads().AllBundlesLoaded());
        EXPECT_FALSE(IsShown("AlertDialog"));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(DataFolder() / folder)));
        Quit();
    }
}

// A kill partway through unpacking an update: the next start takes the bundle from the cache and unpacks only what
// is not whole yet.
TEST_F(ContentUpdateTest, AnUnpackingCutShortResumesFromWhatIsWhole)
{
    CacheSpring();

    for (int i = 0; i < 3000; ++i)
        Write(source / fmt::format("art/many/{}.svg", i), PICTURE);
    Publish(SUMMER, 99);
    BeginLaunch();
    const auto unpacking = []
    {
        const DownloadManager::FetchRequest* art = downloads().processingRequest.Find("art");
        return art && art->unpacking;
    };
    ASSERT_TRUE(AwaitNetwork(unpacking));
    Play(0.05);
    ASSERT_TRUE(unpacking());
    Kill();

    fs::path folder;
    for (const auto& entry : fs::directory_iterator(DataFolder() / "content/unpacked"))
        if (entry.path().filename().native().starts_with("art-") && fs::exists(entry.path() / "many"))
            folder = entry.path();
    ASSERT_FALSE(folder.empty());
    std::vector<fs::path> whole;
    for (const auto& file : fs::directory_iterator(folder / "many"))
        whole.push_back(file.path());
    ASSERT_LT(whole.size(), 3000);
    const fs::file_time_type written = fs::file_time_type::clock::now() - std::chrono::hours(100);
    for (const fs::path& file : whole)
        fs::last_write_time(file, written);

    LaunchOnline();
    EXPECT_EQ(Price(), 99);
    EXPECT_TRUE(downloads().AllBundlesLoaded());
    EXPECT_EQ(server.Requests("/art").size(), 2) << "the spring art, and the summer art once";
    for (const fs::path& file : whole)
        ASSERT_EQ(fs::last_write_time(file), written) << file;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "many"), {}), 3000);
}

// A start verifies what an earlier one unpacked: it writes only what differs, and leaves nothing else beside it.
TEST_F(ContentUpdateTest, AnUnpackedVersionIsVerifiedAndNotWrittenAgain)
{
    CacheSpring();

    server.Stop();
    fs::path folder;
    for (const auto& entry : fs::directory_iterator(DataFolder() / "content/unpacked"))
        if (entry.path().filename().native().starts_with("default_data-"))
            folder = entry.path();
    const fs::file_time_type written = fs::last_write_time(folder / "investments.json") - std::chrono::hours(100);
    fs::last_write_time(folder / "investments.json", written);
    Write(folder / "Localization.csv", "key,damaged\n");
    Write(folder / "parts/Extra.qml", "import QtQuick; Item {}");
    fs::create_directory_symlink(workshop.path(), folder / "elsewhere");
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_EQ(Localize("slogan"), SPRING);
    EXPECT_EQ(fs::last_write_time(folder / "investments.json"), written);
    for (const char* stray : {"parts", "elsewhere"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / stray))) << stray;
}

// As a full disk leaves the cache: verified, with no room to unpack it. Whether or not the title data names that
// version, the content in use is not it, so the next retirement restarts the game on it.
TEST_F(ContentUpdateTest, ACachedVersionThatCannotBeUnpackedIsToldAndUnpackedOnceThereIsRoom)
{
    CacheSpring();

    const fs::path unpacked = DataFolder() / "content/unpacked";
    ExpectError("no room left for the new content");
    // The version is fetched again, from the cache, and its unpacking fails at once, as it did earlier in the start.
    for (const char* error : {"The bundle could not be unpacked", "default_data failed with"})
        AllowError(error);
    for (const bool serverGone : {false, true})
        for (const bool named : {false, true})
        {
            SCOPED_TRACE(fmt::format("server gone {}, named by the title data {}", serverGone, named));
            if (serverGone)
                server.Stop();
            fs::remove_all(unpacked);
            const int unpackings = CountLogged("Unpacking the 2 files of default_data");
            {
                // Room for the smaller files, and not for the table of texts.
                const FullDisk disk(100'000);
                LaunchOnline();
                EXPECT_EQ(Price(), shippedPrice);
                EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("no room left for the new content"));
                EXPECT_EQ(CountLogged("Unpacking the 2 files of default_data"), unpackings + 1);
                Play(0.5);
                Tap("AlertDialog/okButton");
            }
            ASSERT_TRUE(downloads().DLCUpdateAvailable());
            GameManager::Run(&GameManager::HardRestart, true);
            AwaitNetwork(&GameManager::IsReady);
            EXPECT_EQ(Price(), 1234);
            EXPECT_TRUE(downloads().AllBundlesLoaded());
            // A version that no title data names is always worth a look.
            EXPECT_EQ(downloads().DLCUpdateAvailable(), !named);
            // Named in the next round, or not.
            backend().store().SetTitleData("DLC_Android_Default", named ? "" : SPRING);
            Quit();
        }
}

// A download that the disk has no room to unpack gives its room back, which the campaign's save needs; a start that
// finds room fetches it again. Many small files come first, so that the disk fills while the bundle is unpacked.
TEST_F(ContentUpdateTest, ADownloadThatFindsNoRoomToUnpackGivesItsRoomBack)
{
    BecomeVeteran();
    for (int i = 0; i < 3000; ++i)
        Write(source / fmt::format("default_data/Art/{}.svg", i), PICTURE);
    Publish(SPRING, 1234);
    const auto cachedBundles = [this]
    {
        int bundles = 0;
        for (const auto& entry : fs::directory_iterator(DataFolder() / "content/packed"))
            bundles += entry.path().filename().native().starts_with("default_data-");
        return bundles;
    };
    for (const char* error : {"no room left for the new content", "default_data failed with"})
        ExpectError(error);
    BeginLaunch();
    const auto unpacking = []
    {
        const DownloadManager::FetchRequest* data = downloads().processingRequest.Find("default_data");
        return data && data->unpacking;
    };
    ASSERT_TRUE(AwaitNetwork(unpacking));
    {
        // Room for the pictures, and not for the table of texts.
        const FullDisk disk(100'000);
        ASSERT_TRUE(AwaitNetwork(&GameManager::IsReady));
        EXPECT_EQ(Price(), shippedPrice);
        EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("no room left for the new content"));
        EXPECT_EQ(cachedBundles(), 0);
    }
    Quit();
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_EQ(cachedBundles(), 1);
    EXPECT_EQ(server.Requests("/default_data").size(), 2);
}

// The table of texts of a version made for an earlier build, without the text for a full device, still says why the
// new content waits, in the game's own words, and never shows the text's key.
TEST_F(ContentUpdateTest, ATableWithoutTheTextOfAFullDeviceSaysWhyTheContentWaits)
{
    BecomeVeteran();
    Publish(SPRING, 1234, "key.pem", "DLC_No_Room");
    LaunchOnline();
    Quit();

    for (int i = 0; i < 3000; ++i)
        Write(source / fmt::format("default_data/Art/{}.svg", i), PICTURE);
    Publish(SUMMER, 99);
    for (const char* error : {"no room left for the new content", "default_data failed with"})
        ExpectError(error);
    BeginLaunch();
    ASSERT_TRUE(AwaitNetwork(
        []
        {
            const DownloadManager::FetchRequest* data = downloads().processingRequest.Find("default_data");
            return data && data->unpacking;
        }));
    const FullDisk disk(100'000);
    ASSERT_TRUE(AwaitNetwork(&GameManager::IsReady));
    EXPECT_EQ(Price(), 1234);
    EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("no room left for the new content"));
}

// A version's date before 1970 is a number below zero, which the next start reads back as it reads any other.
TEST_F(ContentUpdateTest, AVersionOfBefore1970OutlivesItsServer)
{
    constexpr const char* WINTER = "winter_19691231T090000Z";
    BecomeVeteran();
    Publish(WINTER, 1234);
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    Quit();
    server.Stop();
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_TRUE(downloads().AllBundlesLoaded());
}

// The shipped file, with one value changed.
std::string Shipped(const char* file, const std::function<void(Json&)>& change)
{
    Json content = ParseJson(Read(Assets::ShippedRoot() / "data/config" / file));
    change(content);
    return FormatJson(content);
}

// A price below zero, the same as a download would bring it.
std::string NegativePrice()
{
    return Shipped("investments.json", [](Json& content) { content.at("investments").at(0).at("cost") = "-5"; });
}

TEST_F(ContentUpdateTest, TheToolRefusesWhatTheGameCannotRead)
{
    // Prices that fall as units are bought, and a level that would let a save claim any level at all.
    const std::string fallingPrices =
        Shipped("investments.json", [](Json& content) { content.at("investmentCostMultiplier") = -5; });
    const std::string endlessCareer = Shipped("candidates.json", [](Json& content)
                                              { content.at("milestones").as_array().back().at("level") = INT32_MAX; });
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<const char*, std::string> BAD[] = {{"default_data/investments.json", R"({"investments": 5})"},
                                                       {"default_data/investments.json", R"({"investments": [)"},
                                                       {"events/candidates_cove.json", R"({"milestones": {}})"},
                                                       {"default_data/investments.json", fallingPrices},
                                                       {"default_data/candidates.json", endlessCareer},
                                                       {"default_data/investments.json", NegativePrice()},
                                                       {"default_data/investments.json", deep}};
    int refusal = 0;
    for (const auto& [file, content] : BAD)
    {
        SCOPED_TRACE(content.substr(0, 100));
        fs::remove_all(source / "default_data"), fs::remove_all(source / "events");
        Write(source / file, content);
        ExpectRefused(fmt::format("site{}", ++refusal), fs::path(file).stem().native());
    }
}

// The operators' own build may fetch content, and the version last packed is still served.
TEST_F(ContentUpdateTest, TheToolReadsTheSourceAndNotWhatIsServed)
{
    Publish(SPRING, 1234);
    const std::size_t served = server.Requests().size();
    Json environment = ParseJson(Read(Assets::ShippedRoot() / "data/config/environment.json"));
    environment.as_object()["EnableAssetBundles"] = true;
    environment.as_object()["downloadUrls"] = {{"Android", server.url()}, {"WebGL", server.url()}};
    environment.as_object()["ContentPublicKey"] = Strings::Trim(RunTool("key key.pem"));
    Write(source / "data/config/environment.json", FormatJson(environment));
    Write(source / "default_data/investments.json", R"({"investments": 5})");
    EXPECT_NE(ToolStatus(Pack(SUMMER)), 0);
    EXPECT_THAT(Read(workshop.path() / "problems"), HasSubstr("investments"));
    EXPECT_EQ(server.Requests().size(), served);
}

// A link could bring anything into a bundle, the signing key among them, and a bundle may carry code. The game
// unpacks no more files than a bundle may hold.
TEST_F(ContentUpdateTest, TheToolShipsOnlyTheRegularFilesInsideItsSource)
{
    const fs::path key = workshop.path() / "key.pem";
    const fs::path elsewhere = workshop.path() / "elsewhere";
    Write(elsewhere / "notes.json", "{}");
    const std::pair<const char*, std::function<void()>> REFUSED[] = {
        {"art/key.pem", [&] { fs::create_symlink(key, source / "art/key.pem"); }},
        {"art/more", [&] { fs::create_directory_symlink(elsewhere, source / "art/more"); }},
        {"linked", [&] { fs::create_directory_symlink(elsewhere, source / "linked"); }},
        {"art/content.pem", [&] { fs::copy_file(key, source / "art/content.pem"); }},
        {"art/pipe", [&] { mkfifo((source / "art/pipe").c_str(), 0600); }},
        {"notes.json", [&] { Write(source / "notes.json", "{}"); }},
        {"many",
         [&]
         {
             for (std::size_t i = 0; i <= ContentBundle::MOST_FILES; ++i)
                 Write(source / fmt::format("many/{}.svg", i), PICTURE);
         }},
        {"empty", [&] { fs::create_directory(source / "empty"); }},
    };
    int refusal = 0;
    for (const auto& [name, add] : REFUSED)
    {
        SCOPED_TRACE(name);
        add();
        ExpectRefused(fmt::format("site{}", ++refusal), name);
        fs::remove_all(source / name);
    }
    EXPECT_EQ(ToolStatus(Pack(SPRING)), 0);

    // A version of no bundles would replace all of the downloaded content with nothing.
    fs::remove_all(source), fs::create_directory(source);
    ExpectRefused("empty_site", "source");
}

// A bundle under a manifest's name would take its place on the server, and a version published again would reach no
// one who has it. The game writes the bundles, and judges the files as it reads them, comments and all.
TEST_F(ContentUpdateTest, TheToolPublishesEachVersionOnceAsTheGamePacksIt)
{
    for (const char* manifest : {"Android.bundle", "webgl.BUNDLE"})
    {
        Write(source / manifest / "poster.svg", PICTURE);
        ExpectRefused(fmt::format("site-{}", manifest), manifest);
        fs::remove_all(source / manifest);
    }
    ExpectRefused("site-long", Pack(std::string(120, 'a') + SPRING, "key.pem", "site-long"), "longer than 128");
    ExpectRefused("site-not-packed",
                  fmt::format("pack source site-not-packed --key key.pem --version {} --game true", SPRING),
                  "packed no");

    Write(source / "default_data/investments.json",
          "// Cheaper, for a week.\n" + Read(Assets::ShippedRoot() / "data/config/investments.json"));
    RunTool(Pack(SPRING));
    const std::string published = Read(site / SPRING / "Android/default_data");
    EXPECT_THAT(published, HasSubstr("Cheaper, for a week."));
    Write(source / "art/poster.svg", "<svg/>");
    EXPECT_NE(ToolStatus(Pack(SPRING)), 0);
    EXPECT_THAT(Read(workshop.path() / "problems"), HasSubstr("published already"));
    EXPECT_EQ(Read(site / SPRING / "Android/default_data"), published);
}

// The game reads a copy of the bytes that are signed, so an edit of the source while the tool runs ships nothing
// unread: here the edit is made by the check itself.
TEST_F(ContentUpdateTest, TheToolSignsTheBytesThatTheGameChecked)
{
    const std::string good = Read(Assets::ShippedRoot() / "data/config/investments.json");
    const fs::path file = source / "default_data/investments.json";
    const fs::path editor = workshop.path() / "editing-game";
    const auto packWhileTheCheckWrites = [&](const std::string& before, const std::string& during)
    {
        Write(file, before);
        Write(workshop.path() / "during.json", during);
        Write(editor, fmt::format("#!/bin/sh\ncp '{}' '{}'\nexec '{}' \"$@\"\n",
                                  (workshop.path() / "during.json").native(), file.native(), Game().native()));
        fs::permissions(editor, fs::perms::owner_all);
        return ToolStatus(
            fmt::format("pack source site --key key.pem --version {} --game '{}'", SPRING, editor.native()));
    };
    EXPECT_NE(packWhileTheCheckWrites(NegativePrice(), good), 0);
    EXPECT_THAT(Read(workshop.path() / "problems"), HasSubstr("investments"));
    EXPECT_FALSE(fs::exists(site));

    ASSERT_EQ(packWhileTheCheckWrites(good, NegativePrice()), 0);
    const std::string shipped = Read(site / SPRING / "Android/default_data");
    EXPECT_THAT(shipped, HasSubstr(good));
    EXPECT_THAT(shipped, testing::Not(HasSubstr(R"("-5")")));
}

// A file that turns into a link and back while versions are packed: each version refuses the link, or ships the
// file's own bytes, and never those of the file that the link leads to.
TEST_F(ContentUpdateTest, TheToolShipsNoBytesThroughAFileThatBecomesALink)
{
    const fs::path flipping = source / "art/flipping.svg";
    const fs::path outside = workshop.path() / "outside.svg";
    Write(outside, "<svg outside/>");
    std::atomic<bool> packing = true;
    std::thread flipper(
        [&]
        {
            for (std::uint64_t flip = 0; packing; ++flip)
            {
                const fs::path draft = workshop.path() / "draft";
                std::error_code failed;
                if (flip % 2 == 0)
                    Write(draft, PICTURE);
                else
                    fs::create_symlink(outside, draft, failed);
                fs::rename(draft, flipping, failed);
            }
        });
    for (int run = 0; run < 20; ++run)
    {
        const fs::path to = workshop.path() / fmt::format("site{}", run);
        if (ToolStatus(PackUnchecked(SPRING, to)) != 0)
        {
            EXPECT_THAT(Read(workshop.path() / "problems"), HasSubstr("flipping.svg is a link")) << run;
            continue;
        }
        EXPECT_THAT(Read(to / SPRING / "Android/art"), testing::Not(HasSubstr("outside"))) << run;
    }
    packing = false;
    flipper.join();
}

// Packed with a tool that reads nothing, as by hand.
TEST_F(ContentUpdateTest, AConfigurationOfTheWrongShapeGivesWayToTheBuiltInOne)
{
    BecomeVeteran();
    Write(source / "default_data/investments.json", R"({"investments": 5})");
    Write(source / "default_data/Localization.csv",
          Read(Assets::ShippedRoot() / "data/tables/Localization.csv") + "slogan,spring\n");
    RunTool(PackUnchecked(SPRING, site));
    for (const char* error : {"Failed to deserialize config investments", "You can play on"})
        ExpectError(error);
    for (int start = 1; start <= 2; ++start)
    {
        SCOPED_TRACE(start);
        LaunchOnline();
        EXPECT_EQ(Price(), shippedPrice);
        EXPECT_EQ(StoredCounter("votes"), 7);
        EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("You can play on"));
        EXPECT_EQ(server.Requests("/default_data").size(), start) << "the bundle left the cache";
        Play(0.5);
        Tap("AlertDialog/okButton");
        Quit();
    }
    // The version that the device names is tried again from the cache, and its missing bundle cannot be fetched.
    AllowError("default_data failed with");
    server.Stop();
    LaunchOnline();
    EXPECT_EQ(Price(), shippedPrice);
    EXPECT_NE(Localize("slogan"), "spring");
}

// Packed by hand, so that only the game's own loader reads it.
TEST_F(ContentUpdateTest, ADownloadedPriceBelowZeroGivesWayToTheBuiltInOne)
{
    BecomeVeteran();
    Write(source / "default_data/investments.json", NegativePrice());
    RunTool(PackUnchecked(SPRING, site));
    for (const char* error : {R"(investments: cost is "-5"; it is a whole number from 0)", "You can play on"})
        ExpectError(error);
    LaunchOnline();
    EXPECT_EQ(Price(), shippedPrice);
    EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("You can play on"));
}

// Packed by hand, as a later build's content may be: a floor of a prerequisite type that this build does not know
// never shows, and the rest of the version plays.
TEST_F(ContentUpdateTest, APrerequisiteOfALaterBuildHidesItsFloorAndTheVersionPlays)
{
    BecomeVeteran();
    Write(source / "default_data/investments.json",
          Shipped("investments.json",
                  [](Json& content)
                  {
                      for (Json& floor : content.at("investments").as_array())
                          if (floor.at("name") == "investment_default_4")
                              floor.at("cost") = "1234";
                          else if (floor.at("name") == "investment_default_3")
                              floor.at("prereqs") = ParseJson(R"([{"type": "horoscope", "string": "leo"}])");
                  }));
    RunTool(PackUnchecked(SPRING, site));
    LaunchOnline();
    EXPECT_EQ(Price(), 1234);
    EXPECT_FALSE(InvestmentManager::instance().IsInvestmentUnlocked("investment_default_3"));
}

// Packed by hand: a table that lacks a text, or leaves it empty in its later row, shows the game's own there.
TEST_F(ContentUpdateTest, ATextThatADownloadedTableLacksOrLeavesEmptyIsTheBuiltInOne)
{
    BecomeVeteran();
    Write(source / "default_data/Localization.csv",
          "Key,English\nslogan,spring\ninvestment_default_1_name,Cake Sale\ninvestment_default_1_name,\n");
    RunTool(PackUnchecked(SPRING, site));
    LaunchOnline();
    EXPECT_EQ(Localize("slogan"), "spring");
    EXPECT_EQ(Localize("investment_default_1_name"), "Bake Sale");
    EXPECT_EQ(Localize("investment_default_2_name"), "Yard Sign Shop");
    EXPECT_EQ(Localize("no_such_text"), "<no_such_text>");
}

TEST_F(ContentUpdateTest, AVersionThatCannotBeReadEndsTheCheck)
{
    BecomeVeteran();
    Write(site / "versions/Android_current.info", "../../x_20260301T090000Z");
    LaunchOnline();
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_FALSE(LocalStorage::HasKey("DLCVersion"));
}

TEST(ContentFormatTest, VersionsEndInARealTime)
{
    EXPECT_EQ(ContentVersionNumber("a_b_19700102T000001Z"), 86401);
    EXPECT_EQ(ContentVersionNumber("19700101T000000Z"), 0);
    for (const char* bad :
         {"", "spring", "20260230T090000Z", "20260301T090000Z\n", "2026031T090000Z", "a/b_20260301T090000Z"})
        EXPECT_EQ(ContentVersionNumber(bad), std::nullopt) << bad;
}

TEST(ContentFormatTest, NoNameLeavesItsFolderAndNoSizeItsFile)
{
    const TemporaryFolder folder;
    const auto unpack = [&](const std::string& files)
    { return ContentBundle::Unpack("landslide bundle 1\n" + files, folder.path() / "b"); };
    EXPECT_TRUE(unpack("2 a/b.json\n{}"));
    for (const char* bad : {"2 ../b.json\n{}", "2 /b.json\n{}", "3 b.json\n{}", "-1 b.json\n{}", "2 \n{}", "2 b.json"})
        EXPECT_FALSE(unpack(bad)) << bad;
    EXPECT_FALSE(fs::exists(folder.path() / "b.json"));

    const auto manifestOf = [](std::string_view name)
    {
        return ContentManifest::Read(
            "\n" + Serialize(ContentManifest{"v", {{std::string(name), std::string(64, 'a'), {}}}}), "v");
    };
    EXPECT_TRUE(manifestOf("art"));
    EXPECT_FALSE(manifestOf("../art"));
}

// The content check packs a source's folders as the packing tool does, so that the game unpacks what it judges.
TEST(ContentFormatTest, WhatIsPackedUnpacksAsItWas)
{
    const TemporaryFolder folder;
    const std::vector<std::pair<std::string, std::string>> files{
        {"a.json", "{}"}, {"art/b.svg", "<svg/>\n2 c.json\n"}, {"empty.csv", ""}};
    const auto bundle = ContentBundle::Unpack(ContentBundle::Pack(files), folder.path() / "b");
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->assetPaths, testing::UnorderedElementsAre("a.json", "art/b.svg", "empty.csv"));
    for (const auto& [path, content] : files)
        EXPECT_EQ(Asset::FromFile(folder.path() / "b" / path).Read(), content) << path;
}

TEST(ContentFormatTest, ABundleIsUnpackedAFewFilesAtATimeAndHoldsAtMostTenThousand)
{
    const TemporaryFolder folder;
    const auto bundleOf = [](std::size_t files)
    {
        std::string bytes = "landslide bundle 1\n";
        for (std::size_t i = 0; i < files; ++i)
            bytes += fmt::format("1 f{}.json\n1", i);
        return bytes;
    };
    BundleUnpacking unpacking(bundleOf(3), folder.path() / "b");
    int calls = 1;
    while (!unpacking.Continue(0))
        ++calls;
    EXPECT_EQ(calls, 3);
    ASSERT_TRUE(unpacking.bundle);
    EXPECT_EQ(unpacking.bundle->assetPaths.size(), 3);

    // As an earlier unpacking of a bundle under that name left it.
    Write(folder.path() / "c/f0.json", "1");
    BundleUnpacking tooMany(bundleOf(ContentBundle::MOST_FILES + 1), folder.path() / "c");
    EXPECT_TRUE(tooMany.Continue(0));
    EXPECT_THAT(tooMany.error, HasSubstr("more than 10000 files"));
    EXPECT_FALSE(fs::exists(folder.path() / "c"));
}

// Between the frames of an unpacking, a folder on the way to its files that has become a link leads no write out of
// the folder that it was given to unpack within, nor a deletion: the unpacking fails instead, and the link leads
// nowhere.
TEST(ContentFormatTest, AnUnpackingWritesThroughNoFolderThatBecameALink)
{
    const std::string bytes = "landslide bundle 1\n1 art/a.json\n1"
                              "1 art/b.json\n1"
                              "1 art/c.json\n1";
    for (const char* swapped : {"unpacked/b/art", "unpacked/b", "unpacked"})
    {
        SCOPED_TRACE(swapped);
        const TemporaryFolder folder;
        const fs::path outside = folder.path() / "outside";
        fs::create_directories(outside / "b"), fs::create_directories(folder.path() / "unpacked");
        Write(outside / "b/kept.json", "kept");
        BundleUnpacking unpacking(bytes, folder.path() / "unpacked/b", folder.path());
        ASSERT_FALSE(unpacking.Continue(0));
        fs::rename(folder.path() / swapped, folder.path() / "moved");
        fs::create_directory_symlink(outside, folder.path() / swapped);
        while (!unpacking.Continue(0))
            ;
        EXPECT_FALSE(unpacking.bundle);
        EXPECT_THAT(unpacking.error, HasSubstr("art/b.json"));
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(outside), {}), 2);
        EXPECT_EQ(Read(outside / "b/kept.json"), "kept");
    }
}

// What a full disk leaves of an unpacking would keep it full, and the next save would fail too.
TEST(ContentFormatTest, AnUnpackingThatFailsLeavesNothing)
{
    const TemporaryFolder folder;
    BundleUnpacking unpacking("landslide bundle 1\n2 a.json\n{}4000 b.json\n" + std::string(4000, 'x'),
                              folder.path() / "b");
    {
        const FullDisk disk(1000);
        while (!unpacking.Continue(1))
            ;
    }
    EXPECT_FALSE(unpacking.bundle);
    EXPECT_THAT(unpacking.error, HasSubstr("b.json: "));
    EXPECT_FALSE(fs::exists(folder.path() / "b"));
}

// The digest names the bundle's file.
TEST(ContentFormatTest, ADigestIsHexadecimalToItsEnd)
{
    const auto manifestWith = [](const std::string& digest)
    { return ContentManifest::Read("\n" + Serialize(ContentManifest{"v", {{"art", digest, {}}}}), "v"); };
    const std::string digest(64, 'a');
    EXPECT_TRUE(manifestWith(digest));
    EXPECT_FALSE(manifestWith(digest + std::string("\0/../x", 6)));
}

class ExperimentTest : public SessionTest
{
public:
    ExperimentTest()
    {
        SetContent("data/config/experiments.json", R"({"experiments": [
            {"name": "yard_sign", "variants": [
                {"name": "plain", "isDefault": true},
                {"name": "bold", "replacementAssetPaths": {"sign": "sign_bold", "lawn": "nowhere"}},
                {"name": "loop", "replacementAssetPaths": {"sign": "sign_bold", "sign_bold": "sign"}}]},
            {"name": "second", "variants": [{"name": "on", "isDefault": true, "replacementAssetPaths": {"flag": "lawn"}}]},
            {"name": "undecided", "variants": [{"name": "a"}]}]})");
        for (const std::string name : {"sign", "sign_bold", "lawn"})
            SetContent("data/" + name + ".json", name);
    }

    static ExperimentManager& experiments() { return ExperimentManager::instance(); }
    static std::string Text(std::string_view name) { return AssetBundleManager::LoadConfig(name).Read(); }
};

TEST_F(ExperimentTest, TheOverrideBeatsThePublisherWhoBeatsTheDefault)
{
    Launch();
    EXPECT_EQ(Text("sign"), "sign");
    EXPECT_EQ(Text("flag"), "lawn");
    EXPECT_EQ(ExperimentManager::GetActiveExperimentsTag(), "\n  yardsign: plain,\n  second: on,\n  undecided: null\n");
    Write(DataFolder() / "publisher_resources.json", R"({"yard_sign": {"variant": "bold"}})");

    Relaunch();
    EXPECT_EQ(Text("sign"), "sign_bold");
    EXPECT_EQ(AssetBundleManager::Load("data/sign").name, "sign_bold");
    EXPECT_EQ(Text("lawn"), "lawn") << "a missing variant falls back";
    experiments().SetExperiment("yard_sign", "plain", true);
    experiments().SetExperiment("second", "retired", true);

    Relaunch();
    EXPECT_EQ(Text("sign"), "sign");
    EXPECT_THAT(*ExperimentManager::GetExperiments(), testing::ElementsAre(testing::Key("yard_sign")));
}

// A returning player's save is checked against the candidates before the experiments are ready.
TEST_F(ExperimentTest, AVariantOfTheCandidatesServesAReturningPlayer)
{
    SetContent("data/config/experiments.json", R"({"experiments": [{"name": "goal", "variants": [
        {"name": "steep", "isDefault": true, "replacementAssetPaths": {"candidates": "candidates_steep"}}]}]})");
    Json steep = ParseJson(Read(Assets::ShippedRoot() / "data/config/candidates.json"));
    steep.at("electionGoalBase") = "777";
    SetContent("data/config/candidates_steep.json", FormatJson(steep));
    PrepareGuest({{"user", Campaign(R"({"selectedCandidate": {"alignment": "city", "gender": "male", "level": 3}})")}});
    LaunchAndSettle();
    EXPECT_EQ(CandidateManager::instance().config->electionGoalBase, 777);
}

// The publisher may choose other variants for another player. The content that the last player's chose is read again
// then, and only then.
TEST_F(ExperimentTest, ARestartIntoAnotherPlayerReadsTheExperimentsAgain)
{
    SetContent("data/config/experiments.json", R"({"experiments": [{"name": "goal", "variants": [{"name": "flat",
        "isDefault": true}, {"name": "steep", "replacementAssetPaths": {"candidates": "candidates_steep"}}]}]})");
    Json steep = ParseJson(Read(Assets::ShippedRoot() / "data/config/candidates.json"));
    steep.at("electionGoalBase") = "777";
    SetContent("data/config/candidates_steep.json", FormatJson(steep));
    LaunchAndSettle();
    publisher().SignIn("Ada");
    PlayUntil([] { return LocalStorage::Get("guid", "").empty(); });
    const std::string account = client().playFabId;
    const auto variants = [] { return BrimwellCommonPropsHelper::GetCommonProps().at("ab_test_active"); };
    EXPECT_EQ(variants(), "\n  goal: flat\n");

    publisher().resources = {{"goal", {{"variant", "steep"}}}};
    publisher().SignOut();
    WaitForRestart();
    EXPECT_EQ(experiments().GetBrimwellResource("goal"), "steep");
    EXPECT_EQ(variants(), "\n  goal: steep\n");
    EXPECT_EQ(CandidateManager::instance().config->electionGoalBase, 777);

    // Absent once a new start has destroyed it, whatever address its successor takes.
    const Ref<ExperimentManager> kept = &experiments();
    publisher().SignIn("Ada");
    PlayUntil([&] { return client().playFabId == account && GameManager::IsReady(); });
    EXPECT_EQ(variants(), "\n  goal: steep\n");
    EXPECT_TRUE(kept) << "The same variants need no new start";
}

// The records of a launch before the game is ready start from the last session's snapshot, taken here when there were
// no variants. The login's own record comes before the experiments are read.
TEST_F(ExperimentTest, TheRecordsAfterTheLoginNameTheVariantsInForce)
{
    const auto loadingRecords = [this]
    {
        std::vector<Dictionary> records;
        for (Dictionary& record : game().services().analytics.events.Read("loadingEnds"))
            if (record.at("loadingType") != "sessionmanager_initialize")
                records.push_back(std::move(record));
        return records;
    };
    SetContent("data/config/experiments.json", R"({"experiments": []})");
    Launch();
    Play(1);
    const std::size_t before = loadingRecords().size();
    SetContent("data/config/experiments.json",
               R"({"experiments": [{"name": "second", "variants": [{"name": "on", "isDefault": true}]}]})");
    Relaunch();

    const std::vector<Dictionary> records = loadingRecords();
    ASSERT_GT(records.size(), before);
    for (std::size_t i = before; i < records.size(); ++i)
        EXPECT_EQ(records[i].at("abTestActive"), "\n  second: on\n") << records[i].at("loadingType");
}

TEST_F(ExperimentTest, VariantsThatLeadInACircleEnd)
{
    Launch();
    experiments().SetExperiment("yard_sign", "loop", false);
    EXPECT_EQ(Text("sign"), "sign");
    EXPECT_EQ(AssetBundleManager::Load("sign_bold").name, "sign_bold");
}

TEST_F(ExperimentTest, TheLastFiveVariantsAreTracked)
{
    Launch();
    for (const char* variant : {"old_a", "shop_b", "shop_b", "game_c", "solo", "big_shop_d", "ads_e"})
        AssetBundleManager::instance().SetABTestTrackingData(variant);
    EXPECT_EQ(users().GetTag("AB_TRACKING_DATA"), "shop,b;game,c;solo,solo;big_shop,d;ads,e");
}

TEST_F(ContentUpdateTest, OfTwoFilesTheFirstPictureAndTheLastTextWin)
{
    AssetBundleManager& assets = (Launch(), AssetBundleManager::instance());
    for (const char* bundle : {"a", "b"})
        assets.NotifyBackgroundBundleDownloaded(bundle, {"ui/Hero.PNG", "shop.json", "readme.md"});
    EXPECT_EQ(assets.assetManifest, (StringMap<std::string>{{"hero", "a"}}));
    EXPECT_EQ(assets.rawConfigs, (StringMap<std::string>{{"shop", "b"}}));
}
}
}
