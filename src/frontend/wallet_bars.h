#pragma once
// A screen's coin and diamond bars show the stored totals in their label,
// child 1 of each bar.
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

void showWalletTotals(engine::Engine& engine, engine::SceneObject& coinBar, engine::SceneObject& diamondBar);
