// Turns a score into samples: oscillators through filters and envelopes, then an echo, a reverb and levelling.
#pragma once

#include <string>
#include <vector>

namespace pack {

struct Score;

constexpr int kSampleRate = 44'100;

struct StereoSample {
    float left = 0;
    float right = 0;
};

using Recording = std::vector<StereoSample>;

/// The same score always gives the same samples. Throws std::runtime_error when it makes no sound.
Recording Synthesise(const Score& score);

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const Recording& recording);
/// How long such a file lasts.
double WavSeconds(std::size_t fileSize);

}  // namespace pack
