#pragma once
// "How judging works": the results screen's "?" opens a panel that says
// plainly how a contest is judged and what it pays. The words are built from
// the rules and the economy themselves (stages, score range, rewards), so
// the panel can never tell another story than the game plays.
#include <string>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

class Economy;
class JudgesRemarks;

namespace engine {
class SceneObject;
}

// The panel's text: paragraphs separated by an empty line.
std::string howJudgingText(const JudgesRemarks& stages, const Economy& economy);

class HowJudging_Panel : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Panel;  // shown while open
    engine::Handle<engine::SceneObject> Label;  // its text, fitted to the label's box when opened

    void Open();
    void Close();
    static void describe(engine::Binder<HowJudging_Panel>& b);

private:
    float baseSize_ = 0;  // the label's size in the scene, before fitting
};
