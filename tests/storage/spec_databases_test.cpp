/*
 * Checks how the shipped spec database and the runtime cache answer, alone and together. Shipped
 * data is written into a temporary content folder, copied into the platform's data folder and read
 * from there, while the cache is written by the tests themselves. The fixture points the cache's
 * fallback functions at the shipped database, which is how a read from All or Builtin reaches it.
 * Restarting the platform keeps the data folder, so tests restart to show what survives on disk or
 * to change files between two runs. Failures show as empty results and logged errors, and several
 * tests count those errors.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "storage/spec/passwords.h"
#include "storage/spec/resource_loaders.h"
#include "storage/spec/runtime_database.h"
#include "storage/spec/runtime_level_cache.h"
#include "storage/spec/shipped_database_writer.h"
#include "storage/spec/spec_version.h"
#include "support/log_capture.h"
#include "support/test_platform.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using enum SpecDataSource;
using Fallback = RuntimeSpecDataCacheFallback;
using base::AsBytes;
using base::ToBytes;
using testing::ElementsAre;

struct ShippedHost : ISpecDataResourceLoader, ISpecDataLevelResourceLoader {
    std::string GetKey() override { return password; }
    // Read when the host is constructed, so a platform must be current by then. It is a plain
    // member so that a test can replace it with a wrong one.
    std::string password = ShippedDatabasePassword(platform::Platform::Current().Settings());
};

struct CacheHost : IRuntimeSpecDataCache, IRuntimeSpecDataLevelCache {
    std::string GetKey() override { return password; }
    std::string password = RuntimeCachePassword(platform::Platform::Current().Settings());
};

// The returned reference belongs to the folder and lives only as long as it does. Copying inside
// this call puts the settings in place before the platform that takes the path starts.
const fs::path& WithSettings(const support::TempFolder& folder) {
    fs::copy(support::SourceFolder() / "content/settings.json", folder.Path());
    return folder.Path();
}

/// A game that ships version 10 of everything, and levels 2 and 10 of the group "G" at version 5.
class SpecDatabases : public testing::Test {
protected:
    SpecDatabases() {
        Ship("shipped game");
        // These functions are static and outlive the test, so they capture nothing and build a new
        // host on each call. That host takes its password from the current platform, not from
        // _shipped, whose password a test may have changed.
        Fallback::GetSpecVersion = [](SpecType) { return ShippedHost().GetSpecGameVersion(); };
        // The type is ignored: every binary spec falls back to the game's payload, and below every
        // text spec to the language text.
        Fallback::GetSpecBinary = [](SpecType) { return ShippedHost().GetSpecGame(); };
        Fallback::GetSpecString = [](SpecType) { return ShippedHost().GetSpecLanguage(); };
        Fallback::GetLevelVersion = [](auto group, auto id) { return ShippedHost().GetLevelDataVersion(group, id); };
        Fallback::GetLevel = [](auto group, auto id) { return ShippedHost().GetLevelData(group, id); };
        Fallback::GetAllLevelVersionAll = [] { return ShippedHost().GetAllLevelDataVersion(); };
        Fallback::GetAllLevelVersionByGroup = [](auto group) {
            return ShippedHost().GetAllLevelDataVersionByGroup(group);
        };
        Fallback::GetAllLevelIdByGroup = [](auto group) { return ShippedHost().GetAllLevelIdByGroup(group); };
    }

    void Ship(std::string_view gamePayload) {
        WriteShippedDatabase(
            _content / "specdata", _shipped.password,
            {.gameVersion = 10,
             .gamePayload = ToBytes(gamePayload),
             .texts = {{SpecType::Language, 10, "shipped 언어"}, {SpecType::Language, 11, "second"}},
             .levels = {{"G", "2", 5, "shipped 2"}, {"G", "10", 5, "shipped 10"}, {"G1", "7", 1, "x"}}});
    }

    fs::path CopyPath() { return _platform->DataPath() / "streaming/specdata"; }
    fs::path CachePath() { return _platform->DataPath() / "specdata/rt_specdata"; }

    // The order of these members matters. The log comes first to hear the platform start and end,
    // the content folder must be filled before the platform opens it, and both hosts ask the
    // current platform for their passwords.
    support::LogCapture _log;
    support::TempFolder _content;
    support::TestPlatform _platform{WithSettings(_content)};
    ShippedHost _shipped;
    CacheHost _cache;
};

/// A file cut short, one with a flipped bit in each page in turn, and a foreign one.
std::vector<base::Bytes> DamagedForms(const base::Bytes& whole) {
    // The input must hold at least this many bytes, or the shortened form would end before it
    // begins.
    constexpr std::size_t kPageSize = 1'024;
    std::vector<base::Bytes> forms{{whole.begin(), whole.end() - kPageSize}, ToBytes(std::string(5'000, 'x'))};
    // Flips the lowest bit in the middle of each page: a file of 4,096 bytes gives copies changed
    // at 512, 1,536, 2,560 and 3,584. emplace_back returns the new copy, so the original stays
    // whole.
    for (std::size_t at = kPageSize / 2; at < whole.size(); at += kPageSize) forms.emplace_back(whole)[at] ^= 1;
    return forms;
}

TEST_F(SpecDatabases, TheShippedOneAnswersForProductionAndGoogle) {
    EXPECT_EQ(_shipped.GetSpecGame(), ToBytes("shipped game"));
    EXPECT_EQ(_shipped.GetSpecLanguageVersion(), 10);
    EXPECT_EQ(_shipped.GetSpecLanguage(), "shipped 언어");
    // Ids are ordered as text, which puts "10" before "2".
    EXPECT_THAT(_shipped.GetAllLevelIdByGroup("G"), ElementsAre("10", "2"));
    EXPECT_EQ(_shipped.GetAllLevelDataCountByGroup("G"), 2);

    // Data that is not there reads as no value or as version 0, and logs nothing, unlike a
    // database that cannot be opened.
    EXPECT_FALSE(_shipped.GetSpecEtc());
    EXPECT_FALSE(_shipped.GetLevelData("G", "3"));
    EXPECT_FALSE(_shipped.GetLevelData("G", "2", SpecEnvironment::Dev));
    EXPECT_EQ(_shipped.GetSpecGameVersion(SpecEnvironment::Prod, SpecPlatform::Apple), 0);
    EXPECT_TRUE(_log.Messages().empty());
}

TEST_F(SpecDatabases, TheCopyIsMadeAgainOnlyWhenItIsStale) {
    const auto launchCopies = [this](const auto& change) {
        // Setting the copy's time back an hour makes a new copy recognizable even where file times
        // are coarse. The copy must already exist, hence the read before the first use of this
        // lambda.
        const fs::file_time_type longAgo = fs::last_write_time(CopyPath()) - std::chrono::hours(1);
        fs::last_write_time(CopyPath(), longAgo);
        _platform.Restart();
        // The change falls between the restart and the first read, so the new platform meets it
        // when it first opens the database.
        change();
        EXPECT_EQ(_shipped.GetSpecGameVersion(), 10);
        return fs::last_write_time(CopyPath()) != longAgo;
    };
    _shipped.GetSpecGame();
    EXPECT_EQ(platform::Prefs().GetString("SpecDbCopiedVersion_specdata"), _platform->AppVersion());

    EXPECT_FALSE(launchCopies([] {}));
    EXPECT_TRUE(launchCopies([this] { fs::remove(CopyPath()); }));
    EXPECT_TRUE(launchCopies([this] { Ship("edited game"); }));
    EXPECT_EQ(_shipped.GetSpecGame(), ToBytes("edited game"));
    // The shipped file is unchanged here. Only the app version differs from the one recorded with
    // the copy, and that alone makes the copy stale.
    EXPECT_TRUE(launchCopies([this] { _platform->Settings().Override("app", "version", "99.0"); }));
}

TEST_F(SpecDatabases, ADamagedCopyIsReplaced) {
    // Long enough to spread over several pages, so that some of the flipped bits fall into the
    // payload.
    const std::string severalPages(3'000, 'g');
    Ship(severalPages);
    _shipped.GetSpecGame();
    for (const base::Bytes& damaged : DamagedForms(platform::ReadFile(_content / "specdata"))) {
        _platform.Restart();
        // Written after the restart, so that the next read has to open the damaged file.
        platform::WriteFile(CopyPath(), damaged);
        EXPECT_EQ(_shipped.GetSpecGame(), ToBytes(severalPages));
    }
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(SpecDatabases, ADamagedOrMissingShippedFileReadsAsEmpty) {
    // Nothing has been read yet in this test, so there is no good copy that could answer instead.
    platform::WriteTextFile(_content / "specdata", "");
    EXPECT_FALSE(_shipped.GetSpecGame());
    EXPECT_TRUE(_log.Contains("열기 실패: "));

    fs::remove(_content / "specdata");
    fs::remove(CopyPath());
    EXPECT_TRUE(_shipped.GetAllLevelIdByGroup("G").empty());
    // One error for the empty file and one for the missing file.
    EXPECT_EQ(_log.Errors().size(), 2u);
}

TEST_F(SpecDatabases, NeitherOpensWithoutItsPassword) {
    ASSERT_TRUE(_cache.SaveLevelData("G", "1", 1, "readable level"));
    _platform.Restart();
    EXPECT_FALSE(base::Contains(platform::ReadTextFile(CachePath()), "readable level"));
    EXPECT_FALSE(base::Contains(platform::ReadTextFile(_content / "specdata"), "shipped game"));

    // The second password holds a quote and a comment mark, which have a meaning in SQL and must
    // be taken as plain text.
    for (const char* wrong : {"", "guess'; --"}) {
        _shipped.password = _cache.password = wrong;
        EXPECT_EQ(_shipped.GetSpecGameVersion(), 0);
        EXPECT_FALSE(_cache.GetLevelData("G", "1", Cache));
    }
    // Two wrong passwords on two databases make four errors, and none of them may repeat the
    // password.
    EXPECT_EQ(_log.Errors().size(), 4u);
    EXPECT_FALSE(_log.Contains("guess"));
    // A new host has the right password again, and shows that the failed attempts left the cached
    // level intact.
    EXPECT_EQ(CacheHost().GetLevelData("G", "1", Cache), "readable level");
}

TEST_F(SpecDatabases, TheNewerSourceWinsAndATieGoesToTheCache) {
    EXPECT_FALSE(_cache.GetSpecGame(Cache));
    const std::tuple<int, int, std::string_view> cases[] = {
        {11, 11, "cached"}, {10, 10, "cached"}, {9, 10, "shipped game"}, {0, 10, "shipped game"}};
    // The shipped version stays 10. A cached 9 loses, so All reports 10 with the shipped payload,
    // while a cached 10 ties and wins. The restart makes the answers come from what was stored.
    for (const auto& [cachedVersion, version, payload] : cases) {
        ASSERT_TRUE(_cache.SaveSpecGame(cachedVersion, AsBytes("cached")));
        _platform.Restart();
        EXPECT_EQ(_cache.GetSpecGameVersion(Cache), cachedVersion);
        EXPECT_EQ(_cache.GetSpecGameVersion(All), version);
        EXPECT_EQ(_cache.GetSpecGame(All), ToBytes(payload));
        EXPECT_EQ(_cache.GetSpecGame(Builtin), ToBytes("shipped game"));
    }
}

TEST_F(SpecDatabases, AnEmptyCachedTextHidesTheShippedOne) {
    _cache.SaveSpecEtc(12, "etc");
    EXPECT_EQ(_cache.GetSpecEtc(All), "etc");
    EXPECT_EQ(_cache.GetSpecLanguage(All), "shipped 언어");
    // Version 10 ties with the shipped text, so the cache wins, and its empty text reads as no
    // value instead of falling through to the shipped one.
    _cache.SaveSpecLanguage(10, "");
    EXPECT_FALSE(_cache.GetSpecLanguage(All));
}

TEST_F(SpecDatabases, LevelsOfBothSourcesAreMerged) {
    _cache.SaveLevelData("G", "1", 1, "cached 1");
    _cache.SaveLevelData("G", "2", 3, "cached 2");
    _cache.SaveLevelData("G", "10", 6, "cached 10");
    _cache.SaveLevelData("H", "4", 1, "other group");
    EXPECT_FALSE(_cache.SaveLevelData("", "1", 1, "no group"));

    // The choice is made for each level: "2" is cached at 3 and shipped at 5, so the shipped one
    // wins, while "10" is cached at 6 and beats the shipped 5. Level "1" exists only in the cache.
    EXPECT_EQ(_cache.GetLevelData("G", "2", All), "shipped 2");
    EXPECT_EQ(_cache.GetLevelData("G", "2", Cache), "cached 2");
    EXPECT_EQ(_cache.GetLevelData("G", "10", All), "cached 10");
    EXPECT_THAT(_cache.GetAllLevelIdByGroup("G", All), ElementsAre("1", "10", "2"));
    EXPECT_EQ(_cache.GetAllLevelDataVersionByGroup("G", All), (GroupVersions{{"1", 1}, {"2", 5}, {"10", 6}}));
    EXPECT_EQ(_cache.GetAllLevelDataCountByGroup("G", Builtin), 2);
    // Levels 1, 2 and 10 of "G", 7 of "G1" and 4 of "H"; a level in both sources counts once.
    EXPECT_EQ(_cache.GetAllLevelDataVersion(All).size(), 5u);
}

TEST_F(SpecDatabases, OnlyValidExperimentsCount) {
    // A key of 256 characters is the longest accepted; below, 257 is refused, as are an empty key,
    // an empty second field and a number of 0.
    const SpecExperiment experiment{std::string(256, 'k'), "b", 2};
    ASSERT_TRUE(_cache.SaveSpecGameExperiment(7, experiment, AsBytes("variant")));
    EXPECT_EQ(_cache.GetSpecGameExperiment(experiment.Key), ToBytes("variant"));
    EXPECT_EQ(_cache.GetSpecGameExperimentInfo(experiment.Key), experiment);
    EXPECT_EQ(_cache.GetSpecGameExperimentSpecVersion(experiment.Key), 7);

    for (const SpecExperiment& refused :
         {SpecExperiment{std::string(257, 'k'), "b", 2}, {"", "b", 2}, {"k", "", 2}, {"k", "b", 0}}) {
        EXPECT_FALSE(_cache.SaveSpecGameExperiment(7, refused, AsBytes("variant"))) << refused.ToString();
    }
    // Saving with version 0 succeeds, but afterwards the experiment reads as absent.
    ASSERT_TRUE(_cache.SaveSpecGameExperiment(0, experiment, AsBytes("variant")));
    EXPECT_FALSE(_cache.GetSpecGameExperiment(experiment.Key));

    // Sets a valid experiment first, so that the invalid one has something to reset to the
    // default.
    SpecVersion::SetGame(11, experiment);
    SpecVersion::SetGame(12, {"k", "b", 0});
    EXPECT_EQ(SpecVersion::GameExperiment, SpecExperiment{});
}

TEST_F(SpecDatabases, AFailedSaveIsRolledBack) {
    _cache.SaveSpecGame(20, AsBytes("kept"));
    // The inner save joins the outer transaction and is undone with it. The exception does not
    // reach the caller; it becomes a return value of false and one logged error with its text.
    EXPECT_FALSE(RuntimeSpecDBLoader::RunInTransaction(_cache.password, [this] {
        _cache.SaveSpecGame(21, AsBytes("lost"));
        throw std::runtime_error("disk full");
    }));
    EXPECT_THAT(_log.Errors(), ElementsAre("런타임 Spec 캐시 저장 실패(롤백됨): disk full"));
    EXPECT_EQ(_cache.GetSpecGameVersion(Cache), 20);
    EXPECT_EQ(_cache.GetSpecGame(Cache), ToBytes("kept"));
}

TEST_F(SpecDatabases, ADamagedCacheIsLeftAloneAndTheShippedDataServes) {
    _cache.SaveSpecGame(20, AsBytes(std::string(3'000, 'c')));
    _platform.Restart();
    for (const base::Bytes& damaged : DamagedForms(platform::ReadFile(CachePath()))) {
        platform::WriteFile(CachePath(), damaged);
        // Cleared on each round, so that every damaged form has to log its own failure to open.
        _log.Clear();
        EXPECT_EQ(_cache.GetSpecGame(All), ToBytes("shipped game"));
        EXPECT_FALSE(_cache.SaveSpecGame(21, AsBytes("new")));
        EXPECT_TRUE(_log.Contains("Runtime spec DB 열기 실패: "));
        _platform.Restart();
        // Compared after the restart, so that ending the platform may not touch the file either.
        // EXPECT_TRUE keeps a failure from printing the whole file.
        EXPECT_TRUE(platform::ReadFile(CachePath()) == damaged);
    }
}

}  // namespace
}  // namespace storage
