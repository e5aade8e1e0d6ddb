/*
 * Feeds short scores as text through the reader and the synthesiser, then checks the sound itself
 * by counting its waves, its length and its loudest sample. The reader's tests cover the source
 * kept with a score and the messages for mistakes.
 */
#include <gmock/gmock.h>

#include "pack/sound/score.h"
#include "pack/sound/synthesiser.h"

namespace pack {
namespace {

// Returns the last score of the text, so the text must hold at least one.
Score Read(const std::string& text) {
    ScoreReader reader;
    reader.Read(text, "test.sound");
    return reader.Scores().back();
}

// Counts the upward crossings of zero in the left channel, one for each wave of a sine. The
// recording must last to the end of that second.
int CyclesInSecond(const Recording& recording, int second) {
    int cycles = 0;
    for (int i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i) {
        cycles += recording[i - 1].left < 0 && recording[i].left >= 0;
    }
    return cycles;
}

TEST(Synthesiser, MusicIsInTuneLevelledAndExactlyAsLongAsItsBars) {
    const Recording recording =
        Synthesise(Read("instrument tone\n sine release=0.001\n"
                        "pattern held A3 -\n"
                        "music Test tempo=120 peak=0.5\n play tone steps=1 held | held^12 . ."));
    // At 120 beats a minute, three seconds are six beats. A3 is 220 Hz and twelve semitones more
    // double it to 440; the last second is silent but for the end of the release.
    ASSERT_EQ(recording.size(), 3u * kSampleRate);
    EXPECT_NEAR(CyclesInSecond(recording, 0), 220, 1);
    EXPECT_NEAR(CyclesInSecond(recording, 1), 440, 1);
    EXPECT_LE(CyclesInSecond(recording, 2), 1);
    float peak = 0;
    for (const StereoSample& sample : recording) peak = std::max(peak, std::abs(sample.left));
    EXPECT_FLOAT_EQ(peak, 0.5f);
}

TEST(ScoreReader, AChangedInstrumentChangesTheSourceOfItsSounds) {
    const std::string sound = "\nsound Test\n play tone C4";
    EXPECT_NE(Read("instrument tone\n sine decay=1" + sound).source,
              Read("instrument tone\n sine decay=2" + sound).source);
}

TEST(ScoreReader, NamesTheLineAndWordOfAMistake) {
    // Each mistake stands on the second line, below "sound Test", and so the fifth case repeats a
    // name that is taken.
    const std::pair<std::string, std::string> cases[] = {{"sine hertz=3", "hertz"}, {"sine hz=low", "low"},
                                                         {"play harp C4", "harp"},  {"pattern p H4", "H4"},
                                                         {"sound Test", "Test"},    {"sound Loud peak=1.2", "Loud"}};
    for (const auto& [line, word] : cases) {
        EXPECT_THAT([&] { Read("sound Test\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith("test.sound:2: "), testing::HasSubstr(word))));
    }
}

}  // namespace
}  // namespace pack
