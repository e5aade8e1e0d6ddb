/*
 * Renders a score by building up stereo buffers: layers are mixed into notes, notes into phrases
 * with echoes, and phrases into the whole recording. The order of the last stages matters: reverb
 * lengthens the recording, a loop then folds that tail back onto its start, and only then is the
 * peak measured and scaled. Oscillators and filters carry state from sample to sample, so a new
 * set is made for each rendered layer. The WAV functions share one fixed header size, which lets a
 * duration be worked out from a file size alone.
 */
#include "pack/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include "pack/sound/score.h"

namespace pack {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr std::size_t kControlBlock = 16;  // Slides and envelopes are worked out once for this many samples.
constexpr float kDecayDepth = 5;           // A decay ends at e^-5, which is 43 dB down.
constexpr float kEchoBeats = 0.75f;
constexpr int kEchoCount = 3;
constexpr float kReverbTail = 1.5f;
constexpr float kSilence = 0.002f;
constexpr std::size_t kWavHeaderSize = 44;
constexpr std::size_t kBytesPerFrame = 4;

// Rounds to the nearest sample, and turns negative times into 0. Half a second gives 22050.
std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

// Equal steps of progress multiply by equal factors, so 900>200 is at about 424 halfway, not 550.
// `from` must not be zero, as it is divided by; callers test the optional slides for that first.
float At(Slide slide, float progress) {
    return slide.from * std::pow(slide.to / slide.from, progress);
}

/// What to add to a wave near a jump so that the jump does not alias.
float SmoothJump(float phase, float step) {
    // `phase` is just past the jump here and just before it in the next line. The result goes from
    // 0 up to 1 as the jump nears, then from -1 back to 0. A saw, which would drop from 1 to -1,
    // has this subtracted and so passes through 0 on both sides.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

// Rounds down rather than towards zero, so a phase that modulation has pushed below zero still
// wraps: -0.25 becomes 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

class Oscillator {
public:
    explicit Oscillator(const Layer& layer) : _layer(layer) {}

    float Next(float hertz, float envelope) {
        // The cap, 19845 Hz at this sample rate, keeps the pitch below half the sample rate.
        const float step = std::min(hertz * kSampleTime, 0.45f);
        _phase = Fraction(_phase + step);
        float phase = _phase;
        if (_layer.modulationDepth > 0) {
            _modulator = Fraction(_modulator + step * _layer.modulationRatio);
            // The depth is in radians, hence the division to get cycles. Only the local copy of
            // the phase is shifted; `_phase` runs on evenly, so the modulation does not build up
            // in it.
            phase = Fraction(phase + std::sin(2 * kPi * _modulator) * _layer.modulationDepth * envelope / (2 * kPi));
        }
        switch (_layer.wave) {
            case Wave::Sine: return std::sin(2 * kPi * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return 2 * phase - 1 - SmoothJump(phase, step);
            case Wave::Square:
                // The wave jumps up at phase 0 and down at 0.5. Shifting by half a cycle brings
                // the fall to 0, where the same correction serves with its sign turned.
                return (phase < 0.5f ? 1.f : -1.f) + SmoothJump(phase, step) - SmoothJump(Fraction(phase + 0.5f), step);
            // Ignores the pitch. The generator starts from its default seed, so the same layer
            // gives the same noise in each run.
            case Wave::Noise: return static_cast<float>(_noise()) / static_cast<float>(_noise.max()) * 2 - 1;
        }
        return 0;
    }

private:
    // A reference, so the layer must outlive the oscillator.
    const Layer& _layer;
    float _phase = 0;
    float _modulator = 0;
    std::minstd_rand _noise;
};

/// A two-pole state-variable filter, which stays stable while its cutoff slides.
class Filter {
public:
    // Changes only the coefficients and leaves the state alone, so it can be called between
    // samples without a restart. A higher resonance means less damping and a stronger peak at the
    // cutoff. The cap keeps the argument of the tangent below a quarter turn, where it would blow
    // up.
    void Tune(float hertz, float resonance) {
        _gain = std::tan(kPi * std::min(hertz * kSampleTime, 0.45f));
        _damping = 1 / resonance;
    }

    float LowPass(float input) {
        Feed(input);
        return _low;
    }

    float HighPass(float input) {
        Feed(input);
        return input - _damping * _band - _low;
    }

private:
    // Solves both integrators together for the current sample, by the trapezoidal rule, instead of
    // using the last output as feedback. Call it once per sample, through either `LowPass` or
    // `HighPass`, since it moves the state on.
    void Feed(float input) {
        _band = (_bandState + _gain * (input - _lowState)) / (1 + _gain * (_gain + _damping));
        _low = _lowState + _gain * _band;
        _bandState = 2 * _band - _bandState;
        _lowState = 2 * _low - _lowState;
    }

    float _gain = 0, _damping = 1;
    float _band = 0, _low = 0, _bandState = 0, _lowState = 0;
};

// The attack rises linearly, and the decay then falls from 1 towards the sustain level. Without a
// decay the level stays at 1 and `sustain` has no effect. The release multiplies whatever level
// there is, so a note that ends during its attack also fades smoothly: with a release of 0.03 s
// the factor is 0.5 at 0.015 s past `held`. The lower limits avoid dividing by zero.
float Envelope(const Layer& layer, float time, float held) {
    float level = std::min(time / std::max(layer.attack, kSampleTime), 1.f);
    if (layer.decay > 0 && time > layer.attack) {
        level = std::lerp(layer.sustain, 1.f, std::exp(-kDecayDepth * (time - layer.attack) / layer.decay));
    }
    return level * std::clamp(1 - (time - held) / std::max(layer.release, kSampleTime), 0.f, 1.f);
}

void Mix(Recording& into, const Recording& from, std::size_t start, float gain, float pan) {
    into.resize(std::max(into.size(), start + from.size()));
    // Panning only turns down the far side: -0.7 leaves the left at full gain and the right at
    // 0.3.
    const float left = gain * std::min(1 - pan, 1.f);
    const float right = gain * std::min(1 + pan, 1.f);
    // Taken after the resize, which may move the samples.
    StereoSample* out = into.data() + start;
    for (const StereoSample& sample : from) {
        out->left += sample.left * left;
        out->right += sample.right * right;
        ++out;
    }
}

Recording RenderLayer(const Layer& layer, float noteHertz, float noteLength) {
    const float held = layer.length > 0 ? layer.length : noteLength;
    const float slideTime = std::max(layer.slideTime > 0 ? layer.slideTime : held, kSampleTime);
    Recording out(ToSamples(held + layer.release));
    Oscillator oscillator(layer);
    Filter lowPass, highPass;
    for (std::size_t block = 0; block < out.size(); block += kControlBlock) {
        const float time = static_cast<float>(block) * kSampleTime;
        const float progress = std::min(time / slideTime, 1.f);
        const float vibrato = std::exp2(layer.vibratoDepth / 12 * std::sin(2 * kPi * layer.vibratoRate * time));
        const float hertz = (layer.hertz.from > 0 ? At(layer.hertz, progress) : noteHertz) * At(layer.ratio, progress);
        if (layer.lowPass.from > 0) lowPass.Tune(At(layer.lowPass, progress), layer.resonance);
        if (layer.highPass.from > 0) highPass.Tune(At(layer.highPass, progress), layer.resonance);
        float envelope = Envelope(layer, time, held);
        // The envelope runs in a straight line to its value at the start of the next block, so it
        // does not jump every 16 samples.
        const float slope = (Envelope(layer, time + kControlBlock * kSampleTime, held) - envelope) / kControlBlock;

        for (std::size_t i = block; i < std::min(block + kControlBlock, out.size()); ++i, envelope += slope) {
            float value = oscillator.Next(hertz * vibrato, envelope);
            if (layer.lowPass.from > 0) value = lowPass.LowPass(value);
            if (layer.highPass.from > 0) value = highPass.HighPass(value);
            // The envelope comes after the filters, so their ringing fades with it. Both sides are
            // equal until `Mix` pans them.
            out[i] = {value * envelope, value * envelope};
        }
    }
    return out;
}

Recording RenderNote(const Instrument& instrument, int key, float length) {
    const float hertz = 440 * std::exp2(static_cast<float>(key - 69) / 12);
    Recording out;
    for (const Layer& layer : instrument) {
        Mix(out, RenderLayer(layer, hertz, length), ToSamples(layer.start), layer.gain, layer.pan);
    }
    return out;
}

double StepTime(const Score& score, const Part& part) {
    return 60.0 / score.tempo / part.stepsPerBeat;
}

std::size_t PhraseSamples(const Score& score, const Part& part) {
    return ToSamples(part.phrase.steps * StepTime(score, part));
}

/// One pass of the phrase with its echoes, which bounce from side to side.
Recording RenderPhrase(const Score& score, const Part& part) {
    const double stepTime = StepTime(score, part);
    // Repeated notes are rendered once for each pair of key and length. Velocity is left out of
    // the key because it is applied while mixing.
    std::map<std::pair<int, int>, Recording> rendered;
    Recording dry;
    for (const Note& note : part.phrase.notes) {
        Recording& sound = rendered[{note.key, note.steps}];
        if (sound.empty()) sound = RenderNote(part.instrument, note.key, static_cast<float>(note.steps * stepTime));
        Mix(dry, sound, ToSamples(note.step * stepTime), note.velocity, 0);
    }
    Recording out = dry;
    float gain = part.echo;
    for (int echo = 1; echo <= kEchoCount && gain > 0; ++echo, gain *= part.echo) {
        // Taken from `dry`, so echoes do not echo again. With an echo of 0.5 at tempo 120, they
        // come at 0.375, 0.75 and 1.125 s with gains 0.5, 0.25 and 0.125, the first to the left.
        Mix(out, dry, ToSamples(echo * kEchoBeats * 60 / score.tempo), gain, echo % 2 ? -0.7f : 0.7f);
    }
    return out;
}

/// Damped feedback delays of unrelated lengths, a different set for each ear.
void AddReverb(Recording& recording, float amount) {
    constexpr std::size_t kDelays[] = {1117, 1188, 1277, 1356, 1423, 1491, 1559, 1617};
    constexpr float kFeedback = 0.82f;
    constexpr float kBrightness = 0.55f;
    recording.resize(recording.size() + ToSamples(kReverbTail));
    // A copy, so that no delay line hears what the earlier ones have added.
    const Recording dry = recording;
    bool leftEar = false;
    for (const std::size_t delay : kDelays) {
        leftEar = !leftEar;
        std::vector<float> line(delay);
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            // `line[at]` holds what was stored `delay` samples ago. Smoothing it before it is fed
            // back makes high frequencies die away sooner than low ones.
            damped += (line[at] - damped) * kBrightness;
            line[at] = (dry[i].left + dry[i].right) / 8 + damped * kFeedback;
            (leftEar ? recording[i].left : recording[i].right) += damped * amount;
        }
    }
}

void WrapTail(Recording& recording, std::size_t length) {
    // The remainder lets a tail longer than the loop wrap several times. `length` must not be 0.
    for (std::size_t i = length; i < recording.size(); ++i) {
        recording[i % length].left += recording[i].left;
        recording[i % length].right += recording[i].right;
    }
    recording.resize(length);
}

float Loudness(StereoSample sample) {
    return std::max(std::abs(sample.left), std::abs(sample.right));
}

void Level(Recording& recording, const Score& score) {
    float loudest = 0;
    for (const StereoSample& sample : recording) loudest = std::max(loudest, Loudness(sample));
    // An empty or silent recording would lead to a division by zero below.
    if (!(loudest > 0) || !std::isfinite(loudest)) throw std::runtime_error(score.name + " makes no sound");
    for (StereoSample& sample : recording) {
        sample = {sample.left * score.peak / loudest, sample.right * score.peak / loudest};
    }
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Recording Synthesise(const Score& score) {
    constexpr int kMiddleC = 60;
    constexpr float kDefaultLength = 0.2f;
    Recording out = RenderNote(score.layers, kMiddleC, kDefaultLength);

    std::size_t length = 0;
    for (const Part& part : score.parts) length = std::max(length, PhraseSamples(score, part));
    for (const Part& part : score.parts) {
        const Recording phrase = RenderPhrase(score, part);
        const double phraseTime = part.phrase.steps * StepTime(score, part);
        // The first pass is always played. A 2 s phrase in an 8 s loop gets passes at 0, 2, 4 and
        // 6 s; the extra sample stops rounding from adding one at the very end.
        for (int pass = 0; pass == 0 || (score.loops && ToSamples(pass * phraseTime) + 1 < length); ++pass) {
            Mix(out, phrase, ToSamples(part.start + pass * phraseTime), part.gain, part.pan);
        }
    }
    if (score.reverb > 0) AddReverb(out, score.reverb);
    if (score.loops && length > 0) WrapTail(out, length);
    // Must come before the trimming, whose threshold is relative to the peak. It also leaves a
    // sample at full peak, so trimming cannot empty the recording.
    Level(out, score);
    while (!score.loops && Loudness(out.back()) < kSilence * score.peak) out.pop_back();
    return out;
}

std::string EncodeWav(const Recording& recording) {
    constexpr std::size_t kChannels = 2, kFormatSize = 16, kChunkLabelSize = 8, kPcm = 1, kBits = 16;
    const std::size_t dataSize = recording.size() * kBytesPerFrame;
    std::string bytes = "RIFF";
    // RIFF counts the bytes after its own label and size, so 36 plus the data.
    AppendLittleEndian(bytes, kWavHeaderSize - kChunkLabelSize + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kBytesPerFrame, 4);
    AppendLittleEndian(bytes, kBytesPerFrame, 2);
    AppendLittleEndian(bytes, kBits, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const StereoSample& sample : recording) {
        for (const float value : {sample.left, sample.right}) {
            // Values must lie within -1 to 1 to fit 16 bits. A peak of 0.4 is stored as 13106, as
            // the fraction is dropped.
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * INT16_MAX)), 2);
        }
    }
    return bytes;
}

double WavSeconds(std::size_t fileSize) {
    // `fileSize` must be at least the header size, or the unsigned subtraction wraps round. 176444
    // bytes make 1 s.
    return static_cast<double>(fileSize - kWavHeaderSize) / kBytesPerFrame / kSampleRate;
}

}  // namespace pack
