#pragma once
// Components that only mark an object for the scene's own use: they carry
// no behaviour, and exist so that scenes naming them load.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

class RightArrow : public engine::Component {
public:
    static void describe(engine::Binder<RightArrow>&) {}
};

class LeftArrowEffect : public engine::Component {
public:
    static void describe(engine::Binder<LeftArrowEffect>&) {}
};

class DownArrowEffect : public engine::Component {
public:
    static void describe(engine::Binder<DownArrowEffect>&) {}
};

class DownArrowEffect1 : public engine::Component {
public:
    static void describe(engine::Binder<DownArrowEffect1>&) {}
};

class ScaleBtnEffect : public engine::Component {
public:
    static void describe(engine::Binder<ScaleBtnEffect>&) {}
};

class ChestItem : public engine::Component {
public:
    engine::Handle<engine::Component> mAni;  // the chest's animator
    static void describe(engine::Binder<ChestItem>& b);
};
