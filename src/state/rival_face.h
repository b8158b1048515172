#pragma once
// The rival's face: her skin tone, hair and six kinds of makeup, drawn once
// when she is introduced on player selection (with the stage's own no-repeat
// keys and ranges) and kept in the record, so her portrait there and her look
// on stage are one face. The stage takes each value from the record; a stage
// reached without an introduction (a studio opened directly) draws as before.
#include <string>
#include <vector>

#include "state/contest_tape.h"
#include "state/stored_keys.h"

class GameManager;
class WardrobeCatalogue;

namespace engine {
class Prefs;
class Random;
}  // namespace engine

namespace RivalFace {

struct Part {
    StoredKeys::DrawRange range;
    std::string record;  // the record field a look of this part names ("Hair_Save"); "SkinTone" for the skin
    std::string sprite;  // the sprite name of value n is sprite + n
};

// The parts in the order they are drawn: the skin, the hair, then the makeup
// in the stage's order (lipstick, eye shadow, blush, lenses, mascara, brows).
std::vector<Part> parts(const WardrobeCatalogue& catalogue);

// Draws her face into record.RivalFace (each value stored under its key).
void draw(engine::Random& random, engine::Prefs& prefs, const WardrobeCatalogue& catalogue, GameManager& record);

// Her face as a kept contest's draws hold it, put back into record.RivalFace,
// so a contest played again from its draws shows her with the face she had
// (only the parts the tape holds; none for a tape kept without them).
void fromTape(const WardrobeCatalogue& catalogue, const ContestTape::Tape& tape, GameManager& record);

// The face as the fields of a look ("Hair_Save" = "Hair_7", "SkinTone" = "Skin_2").
std::vector<std::pair<std::string, std::string>> asLookFields(const WardrobeCatalogue& catalogue,
                                                              const GameManager& record);
// The same from a kept contest's draws; only the parts the tape holds.
std::vector<std::pair<std::string, std::string>> asLookFields(const WardrobeCatalogue& catalogue,
                                                              const ContestTape::Tape& tape);

}  // namespace RivalFace
