#pragma once
// Player selection: the opponent's icon shuffles for three seconds, then the
// icon and the name are drawn (never the previous visit's) and handed on
// through GameManager, and the start button appears.
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace engine {
class SceneObject;
}

class PlayerSelection_Script : public engine::Component {
public:
    using Object = engine::Handle<engine::SceneObject>;
    std::vector<const engine::Sprite*> Icons_Array;
    std::vector<const engine::Sprite*> Name_Array;
    int Icon = 0;
    int Name_No = 0;
    std::vector<engine::Vec2> Char_Pos;
    Object CoinBar;
    Object DiamondBar;
    Object NameText;
    Object Store_Panel;
    Object StartBtn;
    Object RivalFigure;    // the character rig her portrait is drawn on
    Object RivalPortrait;  // shows her face, with its window over it

    void start() override;
    engine::Routine Opening_Wait();
    void RandomIcon_Fun();
    void RandomName_Fun();
    // Her face (skin, hair, makeup), drawn for the stage too, and her
    // portrait rendered from it.
    void RivalFace_Fun();
    engine::Routine StartOption();
    void StartBtn_fun();
    engine::Routine StartBtn_Wait();
    void Store_Btn();
    void StoreBack_Btn();

    static void describe(engine::Binder<PlayerSelection_Script>& b);

private:
    void setStartTappable(bool on);
};
