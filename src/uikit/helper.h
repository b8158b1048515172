#pragma once
// One-line actions on scene objects found by name, for scene buttons and
// animation events to bind to: sounds, particles, sorting orders, colours,
// colliders and active flags after a delay; tweened moves and scales; the
// store, developer and privacy pages. Delayed actions are routines of this
// component, so they end with it (at a scene change, for instance).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
}

class Helper : public engine::Component {
public:
    enum class SelectEffect : int32_t {
        rotateInLoop = 0,
        scalePingPong = 1,
        shakePositionInLoop = 2,
        shakeScaleInLoop = 3,
        shakeRotationInLoop = 4,
        moveRightInLoop = 5,
        moveLeftInLoop = 6,
        jumpInLoop = 7,
    };
    enum class easeType : int32_t {
        linear = 0,
        easeInElastic = 1,
        easeOutElastic = 2,
        easeInOutElastic = 3,
        easeInBack = 4,
        easeOutBack = 5,
        easeInOutBack = 6,
        easeInBounce = 7,
        easeOutBounce = 8,
        easeInOutBounce = 9,
    };
    enum class loopType : int32_t { loop = 0, none = 1, pingPong = 2 };

    // The first Helper that woke up; reads empty once that one is gone.
    static inline engine::Handle<Helper> Instance;

    SelectEffect currentEffect = SelectEffect::rotateInLoop;
    loopType currentloop = loopType::loop;
    std::string RateLink, PolicyLink, MoreGameLink;

    void wake() override;

    // Delayed: each waits `time` once, then acts once.
    void PlaySound(const std::string& name, float time);
    void StopSound(const std::string& name, float time);
    void PlayParticle(const std::string& name, float time);
    void StopParticle(const std::string& name, float time);
    void SetSortingOrder(const std::string& name, int SortingOrder, float time);
    void AddScaleBtn(const std::string& name, float time);
    void AddDrag(const std::string& name, float time);
    void SetAlphaColor(const std::string& name, float time, float alpha);
    void enable_disable_collider(const std::string& name, bool flag, float time);
    void enable_disable_objects(engine::Handle<engine::SceneObject> object, bool flag, float time);

    // Immediate.
    void SetMeshRenderer(const std::string& name, bool flag);
    void SetScale(const std::string& name, float scaleX, float scaleY, float time, float setDelay);
    void IndicationOn(const std::string& name);
    void IndicationOff(const std::string& name);
    void MoveObjectX(const std::string& name, float posX, float time, float delay);
    void MoveObjectY(const std::string& name, float posY, float time, float delay);
    void MoveObject(const std::string& name, float posX, float posY, float time, float delay);
    void SetParticlePosition(const std::string& ObjectName, const std::string& TargetObjectName);
    void CallBackRateLink();
    void CallBackMoreLink();
    void CallBackPolicyLink();
    // Kept so that scenes binding them still load; they do nothing.
    void RotateFun(const std::string& name, bool local, easeType ease, loopType loop, float x, float y, float z,
                   float time);
    void RotateFun(const std::string& name, bool local, easeType ease, loopType loop, const std::string& axis,
                   float angle, float time, float delay);
    void RotateFun(const std::string& name, bool local, easeType ease, loopType loop, const std::string& axis,
                   float angle, float speed);

    static void describe(engine::Binder<Helper>& b);

private:
    engine::Routine waitforsound(std::string name, float time);
    engine::Routine waittoStopSound(std::string name, float time);
    engine::Routine waitforparticle(std::string name, float time);
    engine::Routine waittostopParticle(std::string name, float time);
    engine::Routine wait_for_order(std::string name, int order, float time);
    engine::Routine waitingforScale(std::string name, float time);
    engine::Routine waitingforDrag(std::string name, float time);
    engine::Routine waitingforDrag(std::string name, float time, float alpha);
    engine::Routine waitingforDrag(std::string name, bool flag, float time);
    engine::Routine waitforgo(engine::Handle<engine::SceneObject> object, bool flag, float time);
    void openLink(const std::string& link);
};

const std::vector<std::pair<std::string_view, Helper::SelectEffect>>& enumEntries(Helper::SelectEffect*);
const std::vector<std::pair<std::string_view, Helper::easeType>>& enumEntries(Helper::easeType*);
const std::vector<std::pair<std::string_view, Helper::loopType>>& enumEntries(Helper::loopType*);
