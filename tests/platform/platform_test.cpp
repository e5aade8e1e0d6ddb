/*
 * Tests the layer next to the operating system: files and preferences on disk, the conditions
 * under which a Platform starts, the links it opens and the language it takes from a locale. Files
 * live in temporary folders. A second Preferences or Platform on the same path stands for the next
 * run of the program and shows what really reached the disk.
 */
#include "platform/platform.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/test_platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

PlatformOptions OptionsFor(const fs::path& dataFolder) {
    return {.dataFolder = dataFolder, .contentFolder = support::SourceFolder() / "content", .isHeadless = true};
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const support::TempFolder folder;
    WriteTextFile(folder / "new/file", "old");
    // The write goes through "file.tmp". A folder of that name makes it fail before the old file
    // is replaced.
    fs::create_directory(folder / "new/file.tmp");

    EXPECT_THROW(WriteTextFile(folder / "new/file", "new"), FileError);
    EXPECT_EQ(ReadTextFile(folder / "new/file"), "old");
}

TEST(Preferences, AreOnDiskOnceSavedAndOnlyForTheOwner) {
    const support::TempFolder folder;
    Preferences written(folder / "prefs");
    written.SetString("Language", "한국어");
    written.SetInt("Day", -3);
    written.SetFloat("Volume", 0.1f);
    written.SetInt("Gone", 1);
    written.DeleteKey("Gone");
    ASSERT_TRUE(written.Save());

    // The first store is still alive, so what is read here was written by Save and not by its
    // destructor.
    const Preferences read(folder / "prefs");
    EXPECT_EQ(read.GetString("Language"), "한국어");
    EXPECT_EQ(read.GetInt("Day"), -3);
    EXPECT_EQ(read.GetFloat("Volume"), 0.1f);
    // The stored value is text, so asking for an int gives the caller's default, 7.
    EXPECT_EQ(read.GetInt("Language", 7), 7);
    EXPECT_FALSE(read.HasKey("Gone"));
    EXPECT_EQ(fs::status(folder / "prefs").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Preferences, AStoreThatEndsLeavesEveryChangeOnDisk) {
    const support::TempFolder folder;
    // Save is never called: each temporary store ends right after its change and must write it
    // before the next one opens the file.
    for (int day = 1; day <= 50; ++day) Preferences(folder / "prefs").SetInt("Day", day);
    {
        Preferences written(folder / "prefs");
        for (int minute = 0; minute < 200; ++minute) written.SetInt("Minute", minute);
    }
    const Preferences read(folder / "prefs");
    EXPECT_EQ(read.GetInt("Day"), 50);
    EXPECT_EQ(read.GetInt("Minute"), 199);
}

TEST(Preferences, EveryDamagedFileIsSetAside) {
    const support::TempFolder folder;
    const support::LogCapture log;
    // One text is cut off, the other is valid JSON but not an object; both count as damaged. The
    // second copy gets a number, so that it does not overwrite the first.
    for (const char* damaged : {R"({"CachedAuthData": "cut)", "[]"}) {
        WriteTextFile(folder / "prefs", damaged);
        Preferences(folder / "prefs").SetInt("Day", 1);
    }
    EXPECT_EQ(ReadTextFile(folder / "prefs.damaged"), R"({"CachedAuthData": "cut)");
    EXPECT_EQ(ReadTextFile(folder / "prefs.damaged-2"), "[]");
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST(Platform, TheDeviceIdBelongsToTheDataFolder) {
    const support::TempFolder folder;
    // The temporary Platform ends with this statement, which frees the folder for the next one.
    const std::string first = Platform(OptionsFor(folder / "a")).DeviceId();
    EXPECT_EQ(Platform(OptionsFor(folder / "a")).DeviceId(), first);
    EXPECT_NE(Platform(OptionsFor(folder / "b")).DeviceId(), first);
    EXPECT_FALSE(Platform::Exists());
}

TEST(Platform, SaysWhyItCannotStart) {
    const support::TempFolder folder;
    // Wraps the construction in a callable, because ThrowsMessage has to run it itself.
    const auto refusal = [](PlatformOptions options) { return [options] { Platform refused(options); }; };

    const Platform running(OptionsFor(folder / "data"));
    EXPECT_THAT(refusal(OptionsFor(folder / "data")), ThrowsMessage<StartupError>(HasSubstr("already running")));

    WriteTextFile(folder / "file", "");
    // "file" is a plain file, so no data folder can be created beneath it.
    EXPECT_THAT(refusal(OptionsFor(folder / "file/data")), ThrowsMessage<StartupError>(HasSubstr("--data-dir")));

    // This content folder has no settings at first, then settings that lack a version; each gives
    // its own message.
    const PlatformOptions ownContent{.dataFolder = folder / "other", .contentFolder = folder.Path()};
    EXPECT_THAT(refusal(ownContent), ThrowsMessage<StartupError>(HasSubstr("./play")));
    WriteTextFile(folder / "settings.json", R"({"app": {"name": "Q", "packageId": "q"}})");
    EXPECT_THAT(refusal(ownContent), ThrowsMessage<StartupError>(HasSubstr("version")));

    // The refused instances must not have taken the place of the running one.
    EXPECT_EQ(&Platform::Current(), &running);
}

TEST(Platform, OpensOnlyWebAndMailLinks) {
    support::TestPlatform platform;
    const support::LogCapture log;
    // Refused are a file URL, a path, text that reads as an option, a line break and an empty
    // string. The ";" in the last link must pass through unchanged.
    for (const char* url :
         {"file:///etc/passwd", "/bin/sh", "--help", "https://a\nb", "", "https://example.com/?a;b"}) {
        platform->OpenLink(url);
    }
    EXPECT_THAT(platform->OpenedLinks(), testing::ElementsAre("https://example.com/?a;b"));
}

TEST(SystemLanguage, FollowsTheLocaleName) {
    using enum SystemLanguage;
    // Encoding and modifier are ignored, and the region matters for Chinese. "kok" must not be
    // taken for "ko" by its first two letters.
    const std::pair<std::string_view, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", Portuguese},  {"de_DE@euro", German}, {"zh_TW.UTF-8", ChineseTraditional},
        {"zh_CN", ChineseSimplified}, {"zh", Chinese},        {"C.UTF-8", English},
        {"kok_IN", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace platform
