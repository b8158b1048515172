/*
 * Plays the sound and places a new copy of the mask at the given world x and y, with z 0 and no
 * local rotation. The source object stays where it is, so repeated calls add further copies.
 */
#include "uikit/final_scene.h"

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/log.h"

void FinalScene::describe(engine::Binder<FinalScene>& b) { b.handler("AddMask", &FinalScene::AddMask); }
REGISTER_COMPONENT(FinalScene)

void FinalScene::AddMask(float x, float y) {
    engine::Log::write("Rect Start");
    engine().require("eatingsound").component<engine::AudioSource>().play();
    engine::SceneObject& mask = engine().instantiate(engine().require("DepthMask"));
    mask.setPosition({x, y, 0});
    mask.setLocalEuler({0, 0, 0});
}
