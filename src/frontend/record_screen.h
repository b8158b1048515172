#pragma once
// Her record: contests played, won and lost, her longest winning streak and
// how often she won each judging stage, from the counts kept with every paid
// contest (they hold every contest, though the lookbook keeps the last 200).
// Back returns to the menu.
#include <string>

#include "engine/binder_fwd.h"
#include "engine/component.h"

class Record_Script : public engine::Component {
public:
    void start() override;
    void Back_Btn();

    // A count as the screen shows it: short enough for its box at any count.
    static std::string countLabel(int count);
    // A stage's share of the contests played ("48%"), or "-" with none played.
    static std::string shareLabel(int wins, int played);

    static void describe(engine::Binder<Record_Script>& b);
};
