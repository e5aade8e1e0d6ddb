// The text form of sounds and music, as kept in content/sounds, and what it is read into. docs/animation.md
// describes the format.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A frequency that slides exponentially, written "900>200". Zero means that it is not used.
struct Slide {
    float from = 0;
    float to = 0;
};

/// One oscillator with its envelope and filters. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    Slide hertz;        ///< A fixed pitch; without one the layer follows the note.
    Slide ratio{1, 1};  ///< Multiplies the pitch.
    Slide lowPass;
    Slide highPass;
    float slideTime = 0;  ///< 0 slides over the whole length.
    float start = 0;
    float length = 0;  ///< 0 holds for as long as the note.
    float attack = 0.003f;
    float decay = 0;  ///< Time to fall most of the way to the sustain level; 0 never falls.
    float sustain = 0;
    float release = 0.03f;
    float gain = 1;
    float pan = 0;
    float resonance = 0.7f;
    float vibratoDepth = 0;  ///< In semitones.
    float vibratoRate = 5.5f;
    float modulationDepth = 0;  ///< Frequency modulation, which fades with the envelope.
    float modulationRatio = 2;
};

using Instrument = std::vector<Layer>;

struct Note {
    int step = 0;
    int steps = 1;
    int key = 0;  ///< MIDI number: 69 is the A at 440 Hz.
    float velocity = 1;
};

struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

/// One instrument playing one phrase.
struct Part {
    Instrument instrument;
    Phrase phrase;
    float stepsPerBeat = 4;
    float start = 0;
    float gain = 1;
    float pan = 0;
    float echo = 0;
};

struct Score {
    std::string name;
    std::string category = "SFX";
    bool loops = false;  ///< Its short parts repeat up to the longest, and its tail wraps round to the start.
    float tempo = 120;
    float peak = 0.4f;  ///< The loudest sample is scaled to this.
    float reverb = 0;
    float voices = 3;       ///< How many may sound at once.
    float gap = 0.04f;      ///< The least time between two starts.
    float pitchJitter = 0;  ///< In semitones either way.
    Instrument layers;      ///< Sound once, at the start.
    std::vector<Part> parts;
    std::string source;  ///< All the text that it was made of, to tell when it has changed.
};

/// Reads sound files one after another. An instrument or pattern can be used from its definition on, in later files
/// too.
class ScoreReader {
public:
    /// Throws std::runtime_error, giving the file and line, for anything it does not understand.
    void Read(std::string_view text, const std::string& fileName);

    const std::vector<Score>& Scores() const { return _scores; }

private:
    using Words = std::vector<std::string>;

    void ReadLine(const std::string& line);
    void BeginScore(const Words& words);
    Part ReadPart(const Words& words) const;
    Phrase ReadPhrase(Words::const_iterator first, Words::const_iterator last) const;

    std::vector<Score> _scores;
    std::map<std::string, Instrument> _instruments;
    std::map<std::string, Phrase> _patterns;
    std::string _openInstrument;  ///< Where layers go; when empty, to the last score.
    std::string _definitions;
};

}  // namespace pack
