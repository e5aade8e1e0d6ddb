/*
 * Reads sounds and music from a text format in which the first word of each line decides what the
 * line means. `ReadLine` passes the words to the readers of scores, parts, layers and phrases, and
 * `Read` adds the file and line to whatever they refuse. Instruments and patterns must stand
 * before the parts that use them, as names are looked up at once. The reader keeps its state
 * between calls of `Read`, so a later text can use what an earlier one defined.
 */
#include "pack/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

// The same key as C4 in `ReadKey`: 12 * (4 + 1) + 0 = 60.
constexpr int kDrumKey = 60;
constexpr float kSoftHit = 0.45f;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"square", Wave::Square},
                                            {"saw", Wave::Saw},
                                            {"noise", Wave::Noise}};

// Throws the one type of exception that `Read` catches. Being `noreturn`, it lets callers go on as
// if their condition held.
[[noreturn]] void Refuse(std::string_view what, std::string_view word) {
    throw std::runtime_error(fmt::format("{} \"{}\"", what, word));
}

float ReadNumber(const std::string& word) {
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    // The whole word must be consumed, so "1.5x" is refused. The test for an empty word is needed
    // because parsing "" also stops at the terminator. "inf", "nan" and overflowing numbers fail
    // the last test.
    if (word.empty() || *end != '\0' || !std::isfinite(number)) Refuse("expected a number, not", word);
    return number;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Empty pieces are dropped, so several spaces in a row part words like a single one.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

/// The "name=value" words of a line. Each must be taken by somebody, so that a misspelt one is noticed.
class Settings {
public:
    template <class Iterator>
    Settings(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            const auto pair = Split(*first, '=');
            // Refuses a bare word, "gain=" with nothing behind it, and "a=b=c" with its three
            // pieces.
            if (pair.size() != 2) Refuse("expected name=value, not", *first);
            // If a name is given twice, the last value wins.
            _values[pair[0]] = pair[1];
        }
    }

    // Extracting removes the entry, which is how `RefuseTheRest` knows what nobody took. A name
    // that is not there leaves the field at its default.
    void Take(const std::string& name, std::string& field) {
        if (auto entry = _values.extract(name)) field = entry.mapped();
    }

    void Take(const std::string& name, float& field) {
        if (auto entry = _values.extract(name)) field = ReadNumber(entry.mapped());
    }

    void Take(const std::string& name, Slide& field) {
        auto entry = _values.extract(name);
        if (!entry) return;
        const auto ends = Split(entry.mapped(), '>');
        // "880>220" slides from 880 to 220. A single "440" is both the first and the last piece,
        // so it stays constant.
        if (!ends.empty()) field = {ReadNumber(ends.front()), ReadNumber(ends.back())};
        if (field.from <= 0 || field.to <= 0) Refuse("expected a frequency above 0 for", name);
    }

    // Call it after the last `Take`, or settings still to be taken would be refused.
    void RefuseTheRest() const {
        if (!_values.empty()) Refuse("unknown setting", _values.begin()->first);
    }

private:
    std::map<std::string, std::string> _values;
};

// The first word must be a known wave, which `ReadLine` has checked. The exception of `at` is not
// of the type that `Read` catches, so it would lack the place in the file.
Layer ReadLayer(const std::vector<std::string>& words) {
    Layer layer{.wave = kWaves.at(words[0])};
    Settings settings(words.begin() + 1, words.end());
    settings.Take("hz", layer.hertz);
    settings.Take("ratio", layer.ratio);
    settings.Take("low", layer.lowPass);
    settings.Take("high", layer.highPass);
    settings.Take("slide", layer.slideTime);
    settings.Take("at", layer.start);
    settings.Take("length", layer.length);
    settings.Take("attack", layer.attack);
    settings.Take("decay", layer.decay);
    settings.Take("sustain", layer.sustain);
    settings.Take("release", layer.release);
    settings.Take("gain", layer.gain);
    settings.Take("pan", layer.pan);
    settings.Take("q", layer.resonance);
    settings.Take("vibrato", layer.vibratoDepth);
    settings.Take("rate", layer.vibratoRate);
    settings.Take("fm", layer.modulationDepth);
    settings.Take("fmRatio", layer.modulationRatio);
    settings.RefuseTheRest();
    // What dies away completely needs no note to end it.
    if (layer.length == 0 && layer.decay > 0 && layer.sustain == 0) layer.length = layer.attack + layer.decay;
    // For example, attack 0.01, decay 0.3, sustain 0 and no length now give a length of 0.31.
    return layer;
}

/// "C4", "F#3" or "Bb2".
std::optional<int> ReadKey(const std::string& word) {
    // The position in the string is the semitone, with the spaces standing for the black keys: C
    // is 0, E is 4, F is 5 and B is 11.
    const std::size_t semitone = std::string_view("C D EF G A B").find(word[0]);
    if (semitone == std::string_view::npos || word.size() < 2 || word.size() > 3) return std::nullopt;
    if (!std::isdigit(word.back()) || (word.size() == 3 && word[1] != '#' && word[1] != 'b')) return std::nullopt;
    // "F#3" gives 12 * (3 + 1) + 5 + 1 = 54, and "Bb2" gives 12 * (2 + 1) + 11 - 1 = 46.
    return 12 * (word.back() - '0' + 1) + static_cast<int>(semitone) + (word[1] == '#') - (word[1] == 'b');
}

/// Cuts a suffix such as "*4" off the word.
int TakeSuffix(std::string& word, char mark, int otherwise) {
    const std::size_t at = word.find(mark);
    // A mark at the very start is no suffix, so the word never becomes empty here.
    if (at == std::string::npos || at == 0) return otherwise;
    // Everything behind the mark must be a number; a fraction is cut off, so "*2.5" counts as 2.
    const int number = static_cast<int>(ReadNumber(word.substr(at + 1)));
    word.resize(at);
    return number;
}

/// One step: a rest, a drum hit, a note or a chord.
Phrase ReadStep(const std::string& word) {
    // A rest is a step without notes.
    if (word == ".") return {.steps = 1};
    if (word == "x" || word == "o") return {{{.key = kDrumKey, .velocity = word == "x" ? 1 : kSoftHit}}, 1};
    Phrase chord{.steps = 1};
    for (const std::string& name : Split(word, '+')) {
        const auto key = ReadKey(name);
        if (!key) Refuse("unknown note or pattern", name);
        chord.notes.push_back({.key = *key});
    }
    return chord;
}

// Puts the piece behind the end of the phrase: after 4 steps, a note on the piece's step 1 lands
// on step 5. The shift in semitones applies to drum hits as well.
void Append(Phrase& phrase, const Phrase& piece, int semitones) {
    for (Note note : piece.notes) {
        note.step += phrase.steps;
        note.key += semitones;
        phrase.notes.push_back(note);
    }
    phrase.steps += piece.steps;
}

void HoldLastNotes(Phrase& phrase, int steps) {
    for (Note& note : phrase.notes) {
        // Only notes that end exactly where the phrase ends are held, so this must come before the
        // phrase grows. In a phrase of 3 steps, a note on step 2 lasting 1 is held by 2 more and
        // then lasts 3. After a rest no note matches, and the rest just gets longer.
        if (note.step + note.steps == phrase.steps) note.steps += steps;
    }
    phrase.steps += steps;
}

}  // namespace

void ScoreReader::Read(std::string_view text, const std::string& fileName) {
    std::istringstream stream{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        ++lineNumber;
        try {
            ReadLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", fileName, lineNumber, error.what()));
        }
    }
}

void ScoreReader::ReadLine(const std::string& line) {
    const Words words = Split(line, ' ');
    // Only a first word starting with # makes a comment; further on it may be a sharp, as in
    // "F#3".
    if (words.empty() || words[0].starts_with('#')) return;
    const std::string& verb = words[0];
    // The branches below read `words[1]` without asking again.
    if (words.size() < 2) Refuse("expected more after", verb);

    // An open instrument claims the wave lines until the next sound or music, and meanwhile `play`
    // is refused.
    const bool belongsToScore = _openInstrument.empty() && !_scores.empty();
    if (verb == "sound" || verb == "music") {
        BeginScore(words);
    } else if (verb == "instrument") {
        _openInstrument = words[1];
        // Starting an instrument under a known name discards the layers it had.
        _instruments[_openInstrument].clear();
    } else if (verb == "pattern") {
        _patterns[words[1]] = ReadPhrase(words.begin() + 2, words.end());
    } else if (verb == "play" && belongsToScore) {
        _scores.back().parts.push_back(ReadPart(words));
    } else if (kWaves.contains(verb) && belongsToScore) {
        _scores.back().layers.push_back(ReadLayer(words));
    } else if (kWaves.contains(verb) && !_openInstrument.empty()) {
        _instruments[_openInstrument].push_back(ReadLayer(words));
    } else {
        Refuse("did not expect", verb);
    }
    // Tested after the branches, because `BeginScore` closes the instrument and adds the score, so
    // that its own line goes into its own source. A line that is no definition has a score to go
    // to: it either began one or was accepted for one.
    const bool isDefinition = verb == "pattern" || !_openInstrument.empty();
    (isDefinition ? _definitions : _scores.back().source) += line + '\n';
}

void ScoreReader::BeginScore(const Words& words) {
    // The source starts with all definitions read so far, so a change in any of them changes the
    // source of each score after it.
    Score score{.name = words[1], .source = _definitions};
    if (std::any_of(_scores.begin(), _scores.end(), [&](const Score& other) { return other.name == score.name; })) {
        Refuse("there is already a sound named", score.name);
    }
    // Set before the settings are read, so that a piece of music can still name another category.
    if (words[0] == "music") {
        score.category = "BGM";
        score.loops = true;
    }
    Settings settings(words.begin() + 2, words.end());
    settings.Take("category", score.category);
    settings.Take("tempo", score.tempo);
    settings.Take("peak", score.peak);
    settings.Take("reverb", score.reverb);
    settings.Take("voices", score.voices);
    settings.Take("gap", score.gap);
    settings.Take("jitter", score.pitchJitter);
    settings.RefuseTheRest();
    if (score.peak <= 0 || score.peak >= 1) Refuse("the peak must lie between 0 and 1 in", score.name);
    if (score.tempo <= 0) Refuse("the tempo must be above 0 in", score.name);
    _scores.push_back(std::move(score));
    // From here on, wave lines are layers of the score itself.
    _openInstrument.clear();
}

Part ScoreReader::ReadPart(const Words& words) const {
    const auto instrument = _instruments.find(words[1]);
    if (instrument == _instruments.end()) Refuse("unknown instrument", words[1]);
    // Settings must come before the notes: the first word without = starts the phrase, and what
    // follows is read as notes.
    const auto firstNote = std::find_if(words.begin() + 2, words.end(),
                                        [](const std::string& word) { return word.find('=') == std::string::npos; });
    Part part{.instrument = instrument->second, .phrase = ReadPhrase(firstNote, words.end())};
    Settings settings(words.begin() + 2, firstNote);
    settings.Take("steps", part.stepsPerBeat);
    settings.Take("at", part.start);
    settings.Take("gain", part.gain);
    settings.Take("pan", part.pan);
    settings.Take("echo", part.echo);
    settings.RefuseTheRest();
    // A phrase has no steps if it is empty or holds only bar lines; one made of rests is accepted.
    if (part.phrase.steps == 0 || part.stepsPerBeat <= 0) Refuse("there is nothing to play for", words[1]);
    return part;
}

Phrase ScoreReader::ReadPhrase(Words::const_iterator first, Words::const_iterator last) const {
    Phrase phrase;
    for (; first != last; ++first) {
        std::string word = *first;
        // Bar lines are there for the eye and take no time.
        if (word == "|") continue;
        // The repeats are cut off first, so they must be written last: "C4^12*2" works, while
        // "C4*2^12" is refused because "2^12" is no number.
        const int repeats = TakeSuffix(word, '*', 1);
        const int semitones = TakeSuffix(word, '^', 0);
        if (word == "-") {
            // Here the suffix counts steps, so "-*3" holds for three more.
            HoldLastNotes(phrase, repeats);
            continue;
        }
        // Patterns are looked up first, so one named "x" or "C4" hides the hit or note of that
        // name.
        const auto pattern = _patterns.find(word);
        // The pattern is copied as it is now; defining it again later does not change phrases
        // already read.
        const Phrase piece = pattern != _patterns.end() ? pattern->second : ReadStep(word);
        for (int i = 0; i < repeats; ++i) Append(phrase, piece, semitones);
    }
    return phrase;
}

}  // namespace pack
