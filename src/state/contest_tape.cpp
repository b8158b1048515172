/*
 * Records the draws of a contest and hands them back in a replay. While recording, each value is
 * kept with the positions of both random streams, counted from the contest's start. While playing,
 * draws are matched by name in their kept order and the streams are set to those positions. The
 * first mismatch is kept as the divergence, and the replay goes on.
 */
#include "state/contest_tape.h"

#include <charconv>
#include <cstdio>

namespace ContestTape {

// Each word is padded to 16 digits, which lets seedFrom cut the text at fixed places.
std::string seedText(const engine::Random::State& seed) {
    std::string text;
    char word[17];
    for (uint64_t w : seed.words) {
        std::snprintf(word, sizeof word, "%016llx", static_cast<unsigned long long>(w));
        text += word;
    }
    return text;
}

std::optional<engine::Random::State> seedFrom(std::string_view text) {
    if (text.size() != 64) return std::nullopt;
    engine::Random::State seed{};
    for (std::size_t i = 0; i < 4; ++i) {
        const char* first = text.data() + i * 16;
        // from_chars would also take capital hex digits; refusing them here leaves each seed
        // exactly one text.
        for (const char* c = first; c != first + 16; ++c)
            if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return std::nullopt;
        const auto [end, ec] = std::from_chars(first, first + 16, seed.words[i], 16);
        if (ec != std::errc() || end != first + 16) return std::nullopt;
    }
    return seed;
}

std::optional<int> valueOf(const Tape& tape, std::string_view what) {
    for (const Draw& draw : tape.draws)
        if (draw.what == what) return draw.value;
    return std::nullopt;
}

void Deck::record(const engine::Random& random, const engine::Random& decor) {
    mode_ = Mode::Recording;
    tape_ = {};
    tape_.seed = random.state();
    tape_.decorSeed = decor.state();
    // Positions are kept relative to this: if the stream had given 100 numbers here and 103 after
    // a draw, that draw is kept at 3.
    base_ = random.drawn();
    decorBase_ = decor.drawn();
    next_ = 0;
    divergence_.clear();
}

void Deck::play(Tape tape) {
    mode_ = Mode::Playing;
    tape_ = std::move(tape);
    base_ = decorBase_ = 0;
    next_ = 0;
    divergence_.clear();
}

void Deck::stop() {
    mode_ = Mode::Off;
    tape_ = {};
    // Must go back with the emptied tape, or unplayed() would subtract below zero and wrap.
    next_ = 0;
}

// Call it after the draw, since the stored positions include the numbers that draw used up.
void Deck::keep(std::string_view what, int value, const engine::Random& random, const engine::Random& decor) {
    // A contest that draws more than a tape may hold is kept without its tail.
    if (mode_ != Mode::Recording || tape_.draws.size() >= kMostDraws) return;
    tape_.draws.push_back(
        {std::string(what.substr(0, kLongestName)), value, random.drawn() - base_, decor.drawn() - decorBase_});
}

void Deck::submitted(int tick, bool inMakeup) {
    if (mode_ == Mode::Recording) {
        tape_.submitTick = tick;
        tape_.makeupAtSubmit = inMakeup;
    }
    else if (mode_ == Mode::Playing && tape_.submitTick >= 0 && tick != tape_.submitTick && divergence_.empty())
        divergence_ = "submitted " + std::to_string(tick) + " steps after the studio opened, the contest " +
                      std::to_string(tape_.submitTick);
}

int Deck::played(std::string_view what, engine::Random& random, engine::Random& decor) {
    // On a mismatch next_ stays put, so the following request is compared with the same kept draw.
    // The caller gets 1 and the streams are left alone.
    if (next_ >= tape_.draws.size() || tape_.draws[next_].what != what) {
        if (divergence_.empty())
            divergence_ = "draw " + std::to_string(next_ + 1) + " is " + std::string(what) + ", the contest kept " +
                          (next_ < tape_.draws.size() ? tape_.draws[next_].what : std::string("no more draws"));
        return 1;
    }
    const Draw& draw = tape_.draws[next_++];
    random.restore(tape_.seed, draw.at);
    decor.restore(tape_.decorSeed, draw.decorAt);
    return draw.value;
}

}  // namespace ContestTape
