// Sound synthesis: each effect is a short recipe of tones, sweeps and noise
// bursts; the music loops are chord progressions with plucks, pads, bass and
// drums, rendered so that the last bar flows into the first.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "rng.h"

namespace artpack {

namespace {

// Generates game sound effects and looping music as 16-bit samples and writes sample vectors to
// WAV files. A named effect is looked up in a table whose recipe mixes tones and noise into a
// Buffer of floating-point samples, which finish() then levels, soft-clips and fades. Music takes
// another path: renderSong() lays pads, bass, plucks and drums into a buffer cut to the loop
// length, and notes running past the end wrap round to the start. Voices only add to the buffer,
// so they may overlap and be written in any order, and amplitudes within one recipe matter
// relative to each other because the peak is scaled at the end.
constexpr double kTwoPi = 2 * M_PI;

// Mono mixing buffer in double precision, so stacked voices can exceed 1.0 without clipping until
// the final scaling. The constructor truncates the length to whole samples and adds one, so even a
// zero-second buffer holds a sample.
struct Buffer {
    std::vector<double> s;
    explicit Buffer(double seconds) : s(static_cast<std::size_t>(seconds * kSampleRate) + 1, 0.0) {}
    std::size_t size() const { return s.size(); }
    // Adds into the buffer; with `wrap`, samples past the end continue at the start.
    void add(std::size_t i, double v, bool wrap = false) {
        // Without wrap, samples past the end are dropped, so an effect that outlasts its buffer is
        // cut off rather than growing it.
        if (i < s.size()) s[i] += v;
        else if (wrap) s[i % s.size()] += v;
    }
};

// Equal-tempered pitch: note 69 is 440 Hz and each 12 steps double it, so 81 gives 880 Hz and 57
// gives 220 Hz. Notes are doubles, so fractional pitches work too.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A tone with an attack/decay envelope, optionally sweeping in pitch.
void tone(Buffer& b, double at, double dur, double f0, double f1, double amp, double attack = 0.005, int harmonics = 1,
          bool wrap = false) {
    // Start and length are truncated to whole samples. A duration shorter than one sample gives n
    // == 0 and adds nothing, which also keeps the division by n below from being reached.
    const std::size_t start = static_cast<std::size_t>(at * kSampleRate);
    const std::size_t n = static_cast<std::size_t>(dur * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate, u = double(i) / n;
        // The sweep is exponential, so it covers equal musical intervals in equal time: 500 to
        // 1100 Hz passes about 742 Hz halfway, not 800. Both frequencies must be positive; equal
        // ones give a steady pitch.
        double f = f0 * std::pow(f1 / f0, u);
        // Phase is accumulated sample by sample instead of computed as f * t, because with a
        // moving f the latter would jump in phase and bend the sweep.
        phase += kTwoPi * f / kSampleRate;
        // Linear rise over `attack` seconds multiplied by a power decay that reaches zero at the
        // end of the note. The attack must be above zero, since the first sample would otherwise
        // compute 0 / 0.
        double env = std::min(1.0, t / attack) * std::pow(1 - u, 2.2);
        double v = 0;
        // Overtones fall off with the square of their number, so the third adds one ninth of the
        // fundamental. More harmonics brighten the tone and also raise its peak.
        for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * h) / (h * h);
        b.add(start + i, v * env * amp, wrap);
    }
}

// A noise burst through a one-pole band filter sweeping from lo to hi Hz.
void noise(Buffer& b, double at, double dur, double lo, double hi, double amp, std::uint64_t seed,
           double attack = 0.02) {
    Rng rng(seed);
    const std::size_t start = static_cast<std::size_t>(at * kSampleRate);
    const std::size_t n = static_cast<std::size_t>(dur * kSampleRate);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double u = double(i) / n, t = double(i) / kSampleRate;
        // Only the ratio hi / lo matters, so lo may be the larger value: PanelBack goes from 4000
        // down to 500 Hz. Both must be positive.
        double fc = lo * std::pow(hi / lo, u);
        // Tuning coefficient of a state-variable filter, recomputed for each sample as the centre
        // moves. The 18000 Hz cap limits how large k can get, because this filter form becomes
        // unstable when the coefficient is too high.
        double k = 2 * std::sin(M_PI * std::min(fc, 18000.0) / kSampleRate);
        double x = rng.range(-1, 1);
        // The order of these updates matters: low uses the previous band, high uses the new low,
        // and band then integrates high. The 0.7 is damping; a smaller value would make the band
        // narrower and more resonant.
        low += k * band;
        double high = x - low - 0.7 * band;
        band += k * high;
        // The exponent 0.6 pulls the crest of the sine forward to about 31% of the burst, and the
        // last factor weakens the tail further, so bursts swell quickly and die away slowly.
        double env = std::min(1.0, t / attack) * std::sin(M_PI * std::pow(u, 0.6)) * (1 - u * 0.5);
        b.add(start + i, band * env * amp);
    }
}

// A bell-like note: a three-harmonic tone plus a quieter, shorter one an octave up. The upper tone
// is 0.3% sharp, so it beats against the second harmonic of the main one; for note 79 that is 1568
// Hz against about 1573 Hz, roughly five beats a second.
void chime(Buffer& b, double at, double note, double amp, double dur = 0.5) {
    tone(b, at, dur, midiHz(note), midiHz(note), amp, 0.002, 3);
    tone(b, at, dur * 0.7, midiHz(note + 12) * 1.003, midiHz(note + 12) * 1.003, amp * 0.3, 0.002);
}

// A 60 ms tone dropping by a fifth onto `freq`, with a much shorter noise burst for the attack.
// The noise seed is the truncated frequency, so clicks at different whole-number pitches pass
// different seeds.
void click(Buffer& b, double at, double freq, double amp) {
    tone(b, at, 0.06, freq * 1.5, freq, amp, 0.001, 2);
    noise(b, at, 0.02, 2000, 6000, amp * 0.4, static_cast<std::uint64_t>(freq), 0.001);
}

// Low thump made of a fast fall from 140 to 38 Hz with a darkening noise burst on top; the noise
// ends first and leaves the tone as the tail.
void boom(Buffer& b, double at, double amp) {
    tone(b, at, 0.6, 140, 38, amp, 0.002, 2);
    noise(b, at, 0.35, 300, 80, amp * 0.8, 77, 0.002);
}

// Spreads `count` short chimes evenly over `dur`, with pitch from a seeded random step of 3
// semitones plus a repeating 0, 5, 10 pattern. The last one starts at dur * (count - 1) / count
// and rings for 0.25 s, so the buffer needs room beyond `dur`.
void sparkle(Buffer& b, double at, double dur, int count, double base, double amp, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) chime(b, at + dur * i / count, base + rng.below(4) * 3 + (i % 3) * 5, amp, 0.25);
}

// Turns a mixed effect into samples at a consistent level, whatever the sum of its voices. With
// the default peak, the loudest point becomes tanh(0.66) / tanh(1.1), about 0.72, or near 23100
// after scaling, unless it falls inside a fade.
std::vector<std::int16_t> finish(const Buffer& b, double peak = 0.6) {
    // The tiny floor keeps a silent buffer from dividing by zero; it simply stays silent.
    double m = 1e-9;
    for (double v : b.s) m = std::max(m, std::fabs(v));
    std::vector<std::int16_t> out(b.size());
    const double g = peak / m;
    // Short fades at both ends keep effects free of clicks.
    const std::size_t fade = std::min<std::size_t>(64, b.size() / 4);
    for (std::size_t i = 0; i < b.size(); ++i) {
        // tanh rounds off the loudest parts softly, and dividing by tanh(1.1) maps an input of 1
        // back to 1.
        double v = std::tanh(b.s[i] * g * 1.1) / std::tanh(1.1);
        double f = 1;
        if (i < fade) f = double(i) / fade;
        // The fade is at most a quarter of the buffer, so the two ramps cannot overlap and this
        // plain assignment never overwrites the fade-in. Under four samples the fade is zero and
        // neither branch divides by it.
        if (i + fade > b.size()) f = double(b.size() - i) / fade;
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v * f, -1.0, 1.0) * 32000));
    }
    return out;
}

using Recipe = std::function<void(Buffer&)>;
// `seconds` sizes the buffer before the recipe runs, so it must cover the latest note end.
// Shuffle, for example, starts its last click at 2.9 s and ends it at 2.96 s, within its 3.0 s.
struct Effect {
    double seconds;
    Recipe recipe;
};

// The table is built on the first call and shared afterwards. The transparent comparator
// std::less<> lets callers search with a string_view without building a std::string.
const std::map<std::string, Effect, std::less<>>& effects() {
    static const std::map<std::string, Effect, std::less<>> m{
        {"BtnSound", {0.15, [](Buffer& b) { click(b, 0, 900, 1); }}},
        {"Btn2Sound", {0.3, [](Buffer& b) { chime(b, 0, 79, 1, 0.25); }}},
        {"Btn3Sound", {0.15, [](Buffer& b) { click(b, 0, 1200, 1); }}},
        {"BtnSound1",
         {0.2,
          [](Buffer& b) {
              click(b, 0, 700, 1);
              click(b, 0.06, 1050, 0.6);
          }}},
        {"effect_button", {0.2, [](Buffer& b) { tone(b, 0, 0.15, 900, 500, 1, 0.002, 2); }}},
        {"OnOffSound",
         {0.15,
          [](Buffer& b) {
              click(b, 0, 1500, 1);
              click(b, 0.04, 1000, 0.5);
          }}},
        {"MainPanelSound",
         {0.3,
          [](Buffer& b) {
              tone(b, 0, 0.2, 350, 800, 1, 0.005, 2);
              noise(b, 0, 0.2, 800, 3000, 0.4, 3);
          }}},
        {"PanelSound1", {0.3, [](Buffer& b) { tone(b, 0, 0.18, 500, 1100, 1, 0.003, 2); }}},
        {"PanelSound2",
         {0.3,
          [](Buffer& b) {
              tone(b, 0, 0.2, 650, 1300, 1, 0.003, 2);
              click(b, 0, 2000, 0.3);
          }}},
        {"PanelInSound",
         {0.45,
          [](Buffer& b) {
              noise(b, 0, 0.3, 400, 4000, 0.8, 5);
              chime(b, 0.18, 84, 0.6, 0.25);
          }}},
        {"PanelBack", {0.35, [](Buffer& b) { noise(b, 0, 0.28, 4000, 500, 0.8, 6); }}},
        {"PreviewBtnSound",
         {0.45,
          [](Buffer& b) {
              chime(b, 0, 76, 1, 0.3);
              chime(b, 0.1, 83, 0.8, 0.3);
          }}},
        {"PUSound", {0.3, [](Buffer& b) { tone(b, 0, 0.16, 300, 1000, 1, 0.003, 1); }}},
        {"CrossSoundSetting", {0.3, [](Buffer& b) { tone(b, 0, 0.2, 1200, 500, 1, 0.002, 2); }}},
        {"DressShine",
         {0.9,
          [](Buffer& b) {
              sparkle(b, 0, 0.5, 8, 88, 0.8, 11);
              noise(b, 0, 0.7, 5000, 12000, 0.2, 12);
          }}},
        {"ObjectPaste",
         {0.3,
          [](Buffer& b) {
              tone(b, 0, 0.12, 220, 110, 1, 0.002, 3);
              click(b, 0.02, 1800, 0.4);
          }}},
        {"HairSound", {0.45, [](Buffer& b) { noise(b, 0, 0.4, 1500, 7000, 1, 13, 0.05); }}},
        {"BGSwish", {0.6, [](Buffer& b) { noise(b, 0, 0.55, 300, 5000, 1, 14, 0.1); }}},
        {"SwishSound", {0.5, [](Buffer& b) { noise(b, 0, 0.45, 5000, 400, 1, 15, 0.05); }}},
        {"ScrnShift",
         {0.7,
          [](Buffer& b) {
              noise(b, 0, 0.6, 200, 6000, 1, 16, 0.15);
              tone(b, 0.1, 0.5, 200, 600, 0.3);
          }}},
        {"CardMov",
         {0.5,
          [](Buffer& b) {
              noise(b, 0, 0.35, 2000, 800, 1, 17, 0.02);
              noise(b, 0.2, 0.25, 1500, 600, 0.6, 18);
          }}},
        {"StarCollect",
         {0.7,
          [](Buffer& b) {
              // Five chimes climbing in minor thirds, from note 76 to 88, each starting before the
              // previous one has died away.
              for (int i = 0; i < 5; ++i) chime(b, i * 0.08, 76 + i * 3, 0.8, 0.3);
          }}},
        {"StarAdd",
         {0.9,
          [](Buffer& b) {
              chime(b, 0, 88, 1, 0.8);
              chime(b, 0, 95, 0.5, 0.6);
              sparkle(b, 0.05, 0.3, 5, 91, 0.3, 19);
          }}},
        {"CoinsSound",
         {0.9,
          [](Buffer& b) {
              for (int i = 0; i < 6; ++i) chime(b, i * 0.09, 93 + (i % 2) * 4, 0.7, 0.3);
          }}},
        {"BuySound",
         {0.8,
          [](Buffer& b) {
              click(b, 0, 800, 0.6);
              chime(b, 0.06, 91, 1, 0.5);
              chime(b, 0.16, 96, 0.8, 0.5);
          }}},
        {"WinSound",
         {2.0,
          [](Buffer& b) {
              // The four notes run up as an arpeggio at 0, 0.14, 0.28 and 0.42 s, then sound
              // together as a sustained chord from 0.6 s with sparkles above.
              const double notes[] = {72, 76, 79, 84};
              for (int i = 0; i < 4; ++i) chime(b, i * 0.14, notes[i], 0.9, 0.5);
              for (double n : {72.0, 76.0, 79.0, 84.0}) tone(b, 0.6, 1.3, midiHz(n), midiHz(n), 0.5, 0.02, 3);
              sparkle(b, 0.6, 1.0, 10, 96, 0.25, 20);
          }}},
        {"LoseSound",
         {1.8,
          [](Buffer& b) {
              const double notes[] = {67, 66, 65};
              // Three falling semitones, each 0.4 s long but spaced 0.35 s so that they overlap
              // slightly; the final tone starts at the next step and slides down three more
              // semitones.
              for (int i = 0; i < 3; ++i) tone(b, i * 0.35, 0.4, midiHz(notes[i]), midiHz(notes[i]), 0.8, 0.02, 4);
              tone(b, 1.05, 0.7, midiHz(64), midiHz(61), 0.8, 0.02, 4);
          }}},
        {"OpponentSound",
         {1.6,
          [](Buffer& b) {
              boom(b, 0, 1);
              noise(b, 0.1, 1.3, 500, 9000, 0.4, 21, 0.4);
              sparkle(b, 0.5, 0.8, 8, 84, 0.35, 22);
          }}},
        {"JudgesSound",
         {1.2,
          [](Buffer& b) {
              // A roll of 14 bursts growing from 0.5 to 0.89 in strength. Each has its own seed so
              // the hits do not repeat the same noise, and the last ends at 0.71 s, just ahead of
              // the chime.
              for (int i = 0; i < 14; ++i) noise(b, i * 0.05, 0.06, 200, 900, 0.5 + i * 0.03, 30 + i, 0.002);
              chime(b, 0.75, 84, 1, 0.4);
          }}},
        {"BGSound",
         {1.2,
          [](Buffer& b) {
              tone(b, 0, 1.1, 110, 104, 1, 0.003, 5);
              tone(b, 0, 0.9, 277, 270, 0.4, 0.003, 2);
          }}},
        {"ImpactSound", {0.8, [](Buffer& b) { boom(b, 0, 1); }}},
        {"VsImpactSound",
         {1.1,
          [](Buffer& b) {
              // The rising noise leads into the hit: it ends at 0.25 s, slightly after the boom
              // begins, so no gap opens between them.
              noise(b, 0, 0.25, 500, 4000, 0.6, 40);
              boom(b, 0.22, 1);
              chime(b, 0.24, 60, 0.3, 0.6);
          }}},
        {"CharInSound",
         {0.5,
          [](Buffer& b) {
              tone(b, 0, 0.18, 300, 700, 1, 0.003);
              tone(b, 0.15, 0.25, 700, 450, 0.7, 0.003);
          }}},
        {"PlayBtnSound",
         {0.6,
          [](Buffer& b) {
              chime(b, 0, 79, 1, 0.35);
              chime(b, 0.1, 84, 1, 0.45);
          }}},
        {"StartBtnSound",
         {0.6,
          [](Buffer& b) {
              chime(b, 0, 76, 1, 0.3);
              chime(b, 0.09, 81, 0.9, 0.3);
              chime(b, 0.18, 88, 0.8, 0.4);
          }}},
        {"SubmitBtnSound",
         {0.7,
          [](Buffer& b) {
              chime(b, 0, 72, 1, 0.3);
              chime(b, 0.1, 79, 1, 0.3);
              chime(b, 0.2, 84, 1, 0.45);
          }}},
        {"ThemeSelectSound",
         {0.6,
          [](Buffer& b) {
              chime(b, 0, 81, 1, 0.35);
              sparkle(b, 0.08, 0.3, 5, 93, 0.4, 41);
          }}},
        {"StoreSound",
         {0.6,
          [](Buffer& b) {
              chime(b, 0, 84, 0.8, 0.3);
              chime(b, 0.08, 88, 0.8, 0.4);
              click(b, 0, 1400, 0.3);
          }}},
        {"PlayerStop",
         {0.7,
          [](Buffer& b) {
              click(b, 0, 1200, 0.6);
              chime(b, 0.04, 84, 1, 0.6);
          }}},
        {"Shuffle",
         {3.0,
          [](Buffer& b) {
              for (int i = 0; i < 30; ++i) click(b, i * 0.1, 1100 + (i % 4) * 180, 0.7);
          }}},
        {"CountDownTick",
         {0.25,
          [](Buffer& b) {
              click(b, 0, 1600, 1);
              tone(b, 0, 0.15, 880, 880, 0.4);
          }}},
        {"eatingsound",
         {0.6,
          [](Buffer& b) {
              for (int i = 0; i < 4; ++i) noise(b, i * 0.13, 0.09, 800, 3000, 1, 50 + i, 0.003);
          }}},
        {"MenuTitleSound",
         {0.9,
          [](Buffer& b) {
              noise(b, 0, 0.5, 300, 8000, 0.5, 60, 0.2);
              sparkle(b, 0.3, 0.4, 6, 88, 0.5, 61);
          }}},
        {"MenuSlideSound", {0.5, [](Buffer& b) { noise(b, 0, 0.4, 600, 3500, 1, 62, 0.08); }}},
        {"MenuCloseSound", {0.3, [](Buffer& b) { tone(b, 0, 0.2, 700, 300, 1, 0.002); }}},
    };
    return m;
}

// ---- music -----------------------------------------------------------------

void pluck(Buffer& b, double at, double note, double amp) {
    tone(b, at, 0.55, midiHz(note), midiHz(note), amp, 0.003, 4, true);
    tone(b, at, 0.45, midiHz(note) * 1.004, midiHz(note) * 1.004, amp * 0.4, 0.003, 1, true);
}

// Sustained chord, summed note by note, so more notes make it louder. Pitch is constant here,
// which allows phase to be taken straight from t.
void pad(Buffer& b, double at, double dur, const std::vector<double>& chord, double amp) {
    const std::size_t start = static_cast<std::size_t>(at * kSampleRate);
    const std::size_t n = static_cast<std::size_t>(dur * kSampleRate);
    for (double note : chord) {
        const double f = midiHz(note);
        for (std::size_t i = 0; i < n; ++i) {
            double t = double(i) / kSampleRate;
            // Linear fade-in over 0.25 s and fade-out over the final 0.3 s. Both ends reach or
            // approach zero, so consecutive bars change chord without a click.
            double env = std::min(1.0, t / 0.25) * std::min(1.0, (dur - t) / 0.3);
            // Each note gets a slightly sharp octave and a slightly flat copy of itself; their
            // slow beating keeps the pad from sounding static.
            double v = std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * f * 2.003 * t) +
                       0.15 * std::sin(kTwoPi * f * 0.998 * t);
            b.add(start + i, v * env * amp, true);
        }
    }
}

void kick(Buffer& b, double at, double amp) {
    const std::size_t start = static_cast<std::size_t>(at * kSampleRate);
    const std::size_t n = static_cast<std::size_t>(0.25 * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double u = double(i) / n;
        // Pitch drops from 135 Hz towards 45 Hz, mostly at the beginning: halfway through it is
        // already near 51 Hz. Accumulating the phase keeps the drop smooth.
        phase += kTwoPi * (45 + 90 * std::pow(1 - u, 4)) / kSampleRate;
        b.add(start + i, std::sin(phase) * std::pow(1 - u, 2) * amp, true);
    }
}

void hat(Buffer& b, double at, double amp, std::uint64_t seed) {
    Rng rng(seed);
    const std::size_t start = static_cast<std::size_t>(at * kSampleRate);
    const std::size_t n = static_cast<std::size_t>(0.05 * kSampleRate);
    double prev = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Subtracting the previous sample is a simple high-pass filter: it removes most of the low
        // end of the noise and leaves the hiss.
        double x = rng.range(-1, 1), hp = x - prev;
        prev = x;
        b.add(start + i, hp * std::pow(1 - double(i) / n, 3) * amp, true);
    }
}

// One loop in 4/4. The number of chords sets the length in bars, and the melody has 8 entries per
// bar, so 8 chords go with 64 entries. Each chord needs at least one note, because the bass reads
// the first and the arpeggio takes a remainder by the chord size.
struct Song {
    double bpm;
    int root;                              // midi note of the key
    std::vector<std::vector<int>> chords;  // scale-degree offsets per bar
    std::vector<int> melody;               // semitone offsets per eighth note (-100 rest)
};

std::vector<std::int16_t> renderSong(const Song& song) {
    // At 124 bpm a beat lasts about 0.484 s and a bar 1.935 s, so 8 bars make a loop of roughly
    // 15.5 s.
    const double beat = 60.0 / song.bpm, bar = beat * 4;
    const double length = bar * song.chords.size();
    Buffer b(length);
    // Removes the extra sample added by the Buffer constructor. It must happen before any voice is
    // drawn, since wrapping uses the buffer size as the loop period.
    b.s.pop_back();  // exact loop length
    for (std::size_t c = 0; c < song.chords.size(); ++c) {
        const double t0 = c * bar;
        std::vector<double> chord;
        // Offsets are semitones above the root: {7, 11, 14} on root 60 gives notes 67, 71 and 74.
        for (int o : song.chords[c]) chord.push_back(song.root + o);
        pad(b, t0, bar, chord, 0.05);
        // Bass on beats 1 and 3, arpeggio on the eighths.
        tone(b, t0, beat * 1.8, midiHz(chord[0] - 24), midiHz(chord[0] - 24), 0.35, 0.01, 2, true);
        tone(b, t0 + beat * 2, beat * 1.8, midiHz(chord[0] - 24), midiHz(chord[0] - 24), 0.3, 0.01, 2, true);
        // Cycles through the chord and jumps up an octave in the second half of the bar. Notes 60,
        // 64, 67 become 60, 64, 67, 60, then 76, 79, 72, 76.
        for (int e = 0; e < 8; ++e) pluck(b, t0 + e * beat / 2, chord[e % chord.size()] + (e >= 4 ? 12 : 0), 0.09);
        for (int q = 0; q < 4; ++q) {
            // Beats 1 and 3 get the stronger kick, 2 and 4 the weaker; the hat falls halfway
            // between beats, with a different seed for each hit in the song.
            kick(b, t0 + q * beat, q % 2 ? 0.25 : 0.45);
            hat(b, t0 + q * beat + beat / 2, 0.12, c * 8 + q);
        }
    }
    for (std::size_t i = 0; i < song.melody.size(); ++i) {
        // Rests are skipped but still take up their eighth note, because timing comes from the
        // index.
        if (song.melody[i] <= -100) continue;
        // The tune sits an octave above the root: offset 4 on root 60 plays note 76.
        pluck(b, i * beat / 2, song.root + 12 + song.melody[i], 0.16);
    }
    // Music keeps no end fades: it is a seamless loop.
    double m = 1e-9;
    for (double v : b.s) m = std::max(m, std::fabs(v));
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::tanh(b.s[i] / m * 1.2) / std::tanh(1.2) * 0.7 * 32000));
    return out;
}

}  // namespace

// Names must match a table key exactly, including case; an unknown one throws std::runtime_error
// instead of returning silence.
std::vector<std::int16_t> synthEffect(std::string_view name) {
    auto it = effects().find(name);
    if (it == effects().end()) throw std::runtime_error("no sound recipe for " + std::string(name));
    Buffer b(it->second.seconds);
    it->second.recipe(b);
    return finish(b);
}

// Builds the song on each call and renders it in full, so callers that need the samples repeatedly
// should keep the result. Unknown names throw.
std::vector<std::int16_t> synthMusic(std::string_view name) {
    // Shorthand for a rest, matching the threshold renderSong() tests, so the melody tables stay
    // readable.
    const int R = -100;
    if (name == "MenuMusic") {
        // I - V - vi - IV twice, a gentle tune over it: 8 bars at 124 bpm.
        Song s{124,
               60,
               {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}},
               {4,  R, 7,  9, 7, R,  4,  2, 2,  R,  7, R, 11, 9,  7,  R, 9, R, 12, 11, 9,  R,
                7,  4, 5,  R, 9, R,  7,  5, 4,  R,  4, 7, 9,  12, 11, R, 9, 7, 7,  R,  11, 14,
                12, R, 11, 9, 9, 12, 16, R, 14, 12, 9, R, 5,  R,  4,  2, 0, R, R,  R}};
        return renderSong(s);
    }
    if (name == "StudioMusic") {
        // vi - IV - I - V, bouncier: 8 bars at 132 bpm.
        Song s{132,
               65,
               {{9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}},
               {9,  12, R,  9, 16, R, 14, 12, 9,  R, 12, 14, 12, R,  9,  R, 7,  R,  4,  7, 12, R,
                11, 12, 11, R, 7,  R, 14, R,  11, R, 9,  12, R,  16, 19, R, 16, 14, 12, R, 9,  R,
                12, 14, 16, R, 12, R, 16, 19, 24, R, 19, 16, 14, R,  11, R, 7,  R,  R,  R}};
        return renderSong(s);
    }
    throw std::runtime_error("no music for " + std::string(name));
}

// Writes a 44-byte header followed by the samples, replacing any existing file. An empty vector
// still yields a header with a data size of zero.
bool writeWav(const std::string& file, const std::vector<std::int16_t>& samples) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    // Values are split into bytes by shifting, lowest first, so the file is little-endian as WAV
    // requires, whatever the byte order of the host.
    auto u32 = [&](std::uint32_t v) {
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](std::uint16_t v) {
        unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size excludes its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk header make 36, plus the samples.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // Size of the format fields that follow, up to and including the bits per sample.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second, then bytes per sample frame, then bits per sample. These must change
    // together with the channel count or sample width.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    // Closing flushes what is still buffered, so a failure at that point is reported as false too.
    return std::fclose(f) == 0;
}

}  // namespace artpack
