/*
 * Tests the save files. CryptoStream encodes what passes through it and ends it with a checksum;
 * LocalData sends a serialized value through it, with a key that depends on the file name. A load
 * that fails returns the default value and logs an error instead of throwing. A save goes through
 * a .tmp file, so a failure or a kill leaves the earlier save whole.
 */
#include "storage/local/local_data.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "base/strings.h"
#include "platform/files.h"
#include "storage/local/crypto_stream.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using AccessMode = CryptoStream::AccessMode;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes half a value and fails; reads one byte and stops.
class BrokenSerializer final : public ILocalDataSerializer {
public:
    void Serialize(Stream& stream, const base::Json&) const override {
        stream.Write(base::AsBytes("half"));
        throw std::runtime_error("broken");
    }
    // Returns a proper value, so a load with it can fail only because the rest of the stream was
    // left unread.
    base::Json Deserialize(Stream& stream) const override {
        std::uint8_t first[1];
        stream.Read(first);
        return "early";
    }
};

class SaveFile : public testing::Test {
protected:
    std::string Load() const { return _store.Load<std::string>(_file); }

    support::TempFolder _folder;
    support::LogCapture _log;
    const fs::path _file = _folder / "save.dat";
    const LocalData& _store = LocalData::Default();
};

TEST(CryptoStream, TheSplitIntoCallsDoesNotChangeTheFile) {
    MemoryStream file;
    // The key bytes are applied from the lowest up and then repeat: "1" (0x31) with 0x01 gives
    // 0x30, and "5" (0x35) meets 0x01 again and gives 0x34.
    CryptoStream writer(file, std::uint32_t{0x04030201}, AccessMode::Write);
    for (const char* piece : {"1", "", "23456", "789"}) writer.Write(base::AsBytes(piece));
    writer.Dispose();
    // A second Dispose must do nothing; otherwise the trailer would be written twice.
    writer.Dispose();
    // The trailer is the published check value of CRC-32, 0xCBF43926.
    EXPECT_EQ(base::ToHex(file.Content()), "303030303434343c382639f4cb");
    EXPECT_FALSE(file.CanWrite());

    MemoryStream stored(file.Content());
    CryptoStream reader(stored, std::uint32_t{0x04030201}, AccessMode::Read, true);
    std::uint8_t start[3];
    EXPECT_EQ(reader.Read(start), 3u);
    // Only 3 of the 9 bytes have been read, so the checksum cannot be confirmed and Dispose
    // throws. The reader stays usable, and once the rest is read Dispose succeeds.
    EXPECT_THAT([&] { reader.Dispose(); }, ThrowsMessage<IntegrityError>(HasSubstr("완전히 읽히지 않아")));
    EXPECT_EQ(reader.ReadToEnd(), base::ToBytes("456789"));
    EXPECT_NO_THROW(reader.Dispose());
    EXPECT_THROW(reader.Seek(0), std::logic_error);
}

TEST_F(SaveFile, HasTheLayoutThatPlayersAlreadyHave) {
    // If the leftover were not emptied first, its tail would end up behind the shorter save.
    platform::WriteTextFile(_folder / "save.dat.tmp", "a leftover that is longer than the save");
    ASSERT_TRUE(_store.Save(std::string("hello spire"), _file));
    // The exact bytes are pinned because a changed key or layout would still pass a round trip,
    // yet make existing saves unreadable.
    EXPECT_EQ(base::ToHex(platform::ReadFile(_file)), "b02df38eea883a736b2ce487c1d4b35a");
    EXPECT_FALSE(fs::exists(_folder / "save.dat.tmp"));
}

TEST_F(SaveFile, TheKeyComesFromTheNameAlone) {
    _store.Save(42, _file);
    fs::create_directory(_folder / "moved");
    fs::copy(_file, _folder / "moved/SAVE.DAT");
    fs::copy(_file, _folder / "other.dat");

    // Neither the folder nor the case of the name counts for the key, so the moved copy loads.
    EXPECT_EQ(_store.Load<int>(_folder / "moved/SAVE.DAT"), 42);
    // A missing file is normal and gives the default without a log entry, while the copy under
    // another name below is reported as damaged.
    EXPECT_EQ(_store.Load<int>(_folder / "missing.dat"), 0);
    EXPECT_TRUE(_log.Messages().empty());
    EXPECT_EQ(_store.Load<int>(_folder / "other.dat"), 0);
    EXPECT_TRUE(_log.Contains("데이터가 손상되었습니다."));
}

TEST_F(SaveFile, EveryFlipAndEveryCutIsNoticed) {
    _store.Save(std::string("progress"), _file);
    const base::Bytes whole = platform::ReadFile(_file);
    // Flips one bit in each byte and cuts the file to each shorter length. At 0 the file is empty,
    // which also counts as damage. Loading must leave the damaged file as it was.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        base::Bytes flipped = whole;
        flipped[at] ^= 0x10;
        for (const base::Bytes& damaged : {flipped, base::Bytes(whole.data(), whole.data() + at)}) {
            platform::WriteFile(_file, damaged);
            _log.Clear();
            EXPECT_EQ(Load(), "") << at;
            EXPECT_EQ(_log.Errors().size(), 1u) << at;
            EXPECT_EQ(platform::ReadFile(_file), damaged);
        }
    }
}

TEST_F(SaveFile, ADamagedSaveOutlivesTheNextOne) {
    platform::WriteTextFile(_file, "years of progress");
    Load();
    Load();
    // The save moves the damaged file aside before it takes the name. Delete then removes the new
    // save only, and deleting once more still reports success.
    _store.Save(std::string("new player"), _file);
    EXPECT_TRUE(_store.Delete(_file));
    EXPECT_TRUE(_store.Delete(_file));

    const std::vector<fs::path> left(fs::directory_iterator(_folder.Path()), {});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(platform::ReadTextFile(left[0]), "years of progress");
}

TEST_F(SaveFile, AFailureLeavesTheOldSave) {
    const BrokenSerializer broken;
    engine::CancellationSource cancelled;
    cancelled.Cancel();
    ASSERT_TRUE(_store.SaveAsync(std::string("old"), _file).Result());

    EXPECT_FALSE(_store.Save(std::string("new"), _file, &broken));
    EXPECT_FALSE(_store.SaveAsync(std::string("new"), _file, cancelled.Token()).Result());
    // Save does not create missing folders; it fails and logs.
    EXPECT_FALSE(_store.Save(std::string("new"), _folder / "no such folder/save.dat"));
    EXPECT_EQ(_store.LoadAsync<std::string>(_file, cancelled.Token()).Result(), "");
    EXPECT_EQ(_store.Load<std::string>(_file, &broken), "");
    EXPECT_TRUE(_log.Contains("완전히 읽히지 않아"));
    // Five calls failed, three saves and two loads, and each logs exactly one error. The good save
    // and the last load log none.
    EXPECT_EQ(_log.Errors().size(), 5u);
    EXPECT_EQ(_store.LoadAsync<std::string>(_file).Result(), "old");
}

TEST_F(SaveFile, TheJsonSerializerIsCompactAndIgnoresCancellation) {
    const LocalData store(std::make_shared<LocalDataJsonSerializer>());
    const std::vector<double> values{1, 2.5};
    engine::CancellationSource cancelled;
    cancelled.Cancel();

    // The token is cancelled already and the save still succeeds, unlike with the default
    // serializer in the test above.
    EXPECT_TRUE(store.SaveAsync(values, _file, cancelled.Token()).Result());
    EXPECT_EQ(store.Load<std::vector<double>>(_file), values);
    EXPECT_EQ(store.Serializer().Serialize(base::ToJson(values)), base::ToBytes("[1.0,2.5]"));
    // A UTF-8 byte order mark in front of the text is skipped.
    EXPECT_EQ(store.Serializer().Deserialize(base::AsBytes("\xEF\xBB\xBF[1.0,2.5]")), base::ToJson(values));
}

TEST_F(SaveFile, AWriterKilledAtAnyMomentLeavesAWholeSave) {
    // The two saves differ in letter and length, so a mixture or a cut of them equals neither.
    const std::string saves[] = {std::string(6'000, 'a'), std::string(9'000, 'b')};
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(_store.Save(saves[0], _file));
    // The kills are spread over a few saves, however long one takes on this disk.
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    // The upper limit is the time of four saves, kept between 2 and 50 ms. If one save takes 1 ms,
    // kills fall between 0 and 4 ms.
    std::uniform_int_distribution<useconds_t> delay(0, std::clamp<useconds_t>(4 * oneSave.count(), 2'000, 50'000));
    std::mt19937 random(1);

    for (int round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child alternates the two saves until it is killed. The loop ends only when a
            // save fails, and _exit then gives a normal exit, which WIFSIGNALED tells apart. _exit
            // also skips the destructors, which would delete the parent's folder.
            for (std::size_t turn = round; _store.Save(saves[turn % 2], _file);) ++turn;
            _exit(1);
        }
        usleep(delay(random));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes while the file is loaded.
        waitpid(writer, &status, 0);

        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in round " << round;
        const std::string found = Load();
        ASSERT_TRUE(found == saves[0] || found == saves[1]) << "round " << round;
    }
}

}  // namespace
}  // namespace storage
