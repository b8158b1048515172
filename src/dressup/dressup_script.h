#pragma once
// The dress-up studio's controller: one component per scene. Its files are
// split by concern (set-up, dresses, navigation, skin tone, eyelids); the
// fields are public and filled from the scene file by name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/ease.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/resources.h"
#include "engine/tween.h"

namespace engine {
class Camera;
class ScrollView;
class Text;
class Image;
class SceneObject;
}  // namespace engine

struct DressTheme;
struct AccessoryKind;
struct MakeupKind;
struct Wardrobe;
class GameManager;
enum class Currency;

class DressUp_Script : public engine::Component {
public:
    using Object = engine::Handle<engine::SceneObject>;
    using Objects = std::vector<Object>;

    // Advertisement pacing.
    int countForAds = 0;
    int maxOfCount = 0;
    bool checkerForAds = false;
    engine::Handle<engine::Text> adText;
    Object adLoading;

    // Overlays, pop-ups and effects.
    Object DimScreen;
    Object DS;
    Object SettingsPanel;
    Object PU_NotDressed;
    Object SubmitBtnObject;
    Object CountDownPU;
    Object Store_Panel;
    Object PurchaseItemPanel;
    Object PUItemObject;
    Object LoadingObj;
    Object BarLoading;
    Object Judges;
    Object WhiteScreen;
    Object LightEffect;
    Object Particles;
    engine::Handle<engine::ScrollView> Scroll_Store;

    // Pointer placement.
    engine::Handle<engine::Camera> MainCamera;
    engine::Vec3 screenPoint;
    engine::Vec3 curScreenPoint;
    engine::Vec3 offset;

    // Panels and scroll views.
    std::vector<engine::Handle<engine::ScrollView>> Main_Panelscroll;
    Object Make_UpPanel;
    Object Dress_UpPanel;
    Object Hair_Panel;
    Object Dress_Panel;
    Object SidePanels;
    Object Panels_Bottom;
    Objects MainPanel_Array;
    engine::Handle<engine::ScrollView> MU_Scroll1;

    // Characters, cards and bars.
    Object Char2;
    Object Char1_Body;
    Object Char1_Star, Char2_Star;
    Object Card_Char1, Card_Char2;
    Object Char1_ProgressBar, Char2_ProgressBar;
    bool checkChar1 = false, checkChar2 = false;

    // Screen controls.
    Object DresspMakeupBtn;
    Object SkinBGBtn;
    Object BGBtn;
    Object BackBtn;
    Object CoinsBar, DiamondBar;
    Object NextBtn;
    Object StoreOpenBtn;
    Object BtnPreview;
    Object SettingMov;
    Object HomeBtn;

    // Item templates and placed items.
    Object Dress_Instantiate, Hair_Instantiate, Earing_Instantiate, Necklace_Instantiate, Shoes_Instantiate,
        Bag_Instantiate, Mask_Instantiate, Band_Instantiate;
    Object WeddingDress_Obj, BeachDress_Obj, EgyptDress_Obj, PromDress_Obj, HalloweenDress_Obj, OfficeDress_Obj,
        CasualDress_obj;
    Object Hair_Obj, Earing_Obj, Necklace_Obj, Shoes_Obj, Bag_Obj, Mask_Obj, Band_Obj;

    // Makeup positions: entry n - 1 is where sprite n sits.
    std::vector<engine::Vec2> Lipstick_Pos, EyeBrow_Pos, Mascara_Pos;

    // Skin tone.
    std::vector<const engine::Sprite*> SkinTone, Hand_SkinTone, EyeClose_SkinTone;
    int skintone_No = 0;

    // Lockable item buttons of each category.
    Objects WeddingDress_Panel1, Beach_Panel1, Egypt_Panel, Prom_Panel1, halloween_Panel1, Office_Panel1, Casual_Panel1,
        Shoes_Panel1, Bags_Panel1, Mask_Panel1, Band_Panel1, Hair_Panel1, Lipstick_Panel1, EyeShade_Panel1,
        BlushOn_Panel1, Lense_Panel1, Mascara_Panel1, EyeBrow_Panel1, Necklace_Panel1, Earing_Panel1;

    // Dress extras: the number of the last Prom and Halloween dress tapped.
    int Back = 0;
    int Wings = 0;

    // Scores.
    int Char1_DressScore = 0, Char2_DressScore = 0, Char1_MakeupScore = 0, Char2_MakeupScore = 0,
        Char1_JewelleryScore = 0, Char2_JewelleryScore = 0, TotalScore_Char1 = 0, TotalScore_Char2 = 0;
    float Char1_BarScale = 0, Char2_BarScale = 0;

    // Anchors: only their world positions are read.
    Object DummySP, DummyBP, OutDummySP, OutDummyBP, MainIconDummy, OutMainIconDummy, DummyPreview, DummyBG,
        DummySkinTone, InDummyPreview, InDummyBG, InDummySkinTone, DummyBackBtn, OutDummyBack, DummyStoreIn,
        DummyStoreOut, DummySettingIn, DummySettingOut, DummyBackBtnIn;

    // Selection and rewards.
    Object Selected_Save;
    Object obj12;

    // ---- set-up (dressup_setup.cpp) ----
    void start() override;
    // Game time at which the studio opened.
    double openedAt() const { return openedAt_; }
    engine::Routine SceneStart_Wait();
    // Her face on the score bar, as she was introduced (dressup_setup.cpp).
    void showRivalOnScoreBar();
    engine::Routine Loading_fun();
    engine::Routine AutoScroll(engine::Handle<engine::ScrollView> view, float start, float end, float duration);
    engine::Routine AutoScrollStore(engine::Handle<engine::ScrollView> view, float start, float end, float duration);
    engine::Routine VerticalAutoScroll(engine::Handle<engine::ScrollView> view, float start, float end, float duration);

    // ---- dresses (dressup_dresses.cpp) ----
    void Wedding_Dresses_Btn();
    void Beach_Dresses_Btn();
    void Egypt_Dresses_Btn();
    void Prom_Dresses_Btn();
    void Halloween_Dresses_Btn();
    void Office_Dresses_Btn();
    void Casual_Dresses_Btn();
    engine::Routine Wedding_Dresses_Wait(Object dress, Object button);
    engine::Routine Beach_Dresses_Wait(Object dress, Object button);
    engine::Routine Egypt_Dresses_Wait(Object dress, Object button);
    engine::Routine Prom_Dresses_Wait(Object dress, Object button);
    engine::Routine Halloween_Dresses_Wait(Object dress, Object button);
    engine::Routine Office_Dresses_Wait(Object dress, Object button);
    engine::Routine Casual_Dresses_Wait(Object dress, Object button);

    // ---- accessories (dressup_accessories.cpp) ----
    void Hair_Btn();
    void Earing_Btn();
    void Necklace_Btn();
    void Shoes_Btn();
    void Bag_Btn();
    void Mask_Btn();
    void Band_Btn();
    engine::Routine Hair_Wait(Object item, Object button);
    engine::Routine Earing_Wait(Object item, Object button);
    engine::Routine Necklace_Wait(Object item, Object button);
    engine::Routine Shoes_Wait(Object item, Object button);
    engine::Routine Bag_Wait(Object item, Object button);
    engine::Routine Mask_Wait(Object item, Object button);
    engine::Routine Band_Wait(Object item, Object button);

    // ---- makeup (dressup_makeup.cpp) ----
    void Lipstick_btn();
    void Lense_btn();
    void BlushOn_btn();
    void EyeBrows_btn();
    void MascaraEyeFront_btn();
    void EyeShadow_btn();

    // ---- skin tone (dressup_skin_tone.cpp) ----
    void SkinTone_Btn();

    // ---- navigation (dressup_navigation.cpp) ----
    void MainPanel_Btn();
    void MakeUpIcon_Btn();
    engine::Routine MakeupIcon_Wait();
    engine::Routine Char1_Wait();
    void Char_Zoom();
    void DressUpIcon_Btn();
    engine::Routine DressIcon_Wait();
    void Preview_Btn();
    engine::Routine Preview_Wait();
    void BackBtn_fun();
    engine::Routine BackBtn_Wait();

    // ---- submission, next, home and rate-us (dressup_submit.cpp) ----
    void Submit_Btn();
    engine::Routine Submit_Wait();
    void Ok_Btn();
    engine::Routine OkBtn_Wait();
    void NextBtn_fun();
    engine::Routine NextBtn_Wait();
    void Home_Btn();
    engine::Routine HomeBtn_Wait();
    void Rateus();
    static void describeSubmission(engine::Binder<DressUp_Script>& b);

    // ---- wear again (dressup_wear_again.cpp) ----
    // Dresses the look the record holds for this studio (taken from it): the
    // items the player may wear, through their own handlers; an item locked
    // again since, or no longer in the wardrobe, is left off and named in
    // one line on screen.
    void WearAgain_fun();
    engine::Routine WearAgainSettle_Wait(int countBefore);
    // What WearAgain_fun left off, as its line says it (the items' names).
    const std::vector<std::string>& leftOffAgain() const { return leftOffAgain_; }

    // ---- every frame (dressup_eyelids.cpp) ----
    void update(float dt) override;

    // ---- locks, the purchase offer and rewarded unlocks (dressup_locks.cpp) ----
    void AdsBuys_fun();
    void PurchaseItems_fun(engine::SceneObject& click);
    void buy_item();
    engine::Routine NotEnough_Wait(Currency currency);
    void CrossBtn_fun();
    void Check_Wait();
    void ShowRewardedVideo();
    void CompleteMethod();

    // ---- the in-scene store (dressup_store.cpp) ----
    engine::Routine Store_Wait();
    void StoreBack_Btn();

    // ---- the tap-count advertisement (dressup_ads_pacing.cpp) ----
    engine::Routine playAd();

    // ---- the settings panel (dressup_settings.cpp) ----
    void SettingBtn();
    void SettingClose_fun();
    engine::Routine SettingClose_Wait();
    void VibrationSetting_fun();
    void SoundsSetting_fun();
    void MusicSetting_fun();
    void SetValue_fun();
    static void describeSettings(engine::Binder<DressUp_Script>& b);

    static void describe(engine::Binder<DressUp_Script>& b);

    // The dimmed preview: BtnPreview's image at exactly 0.5 while an unbought
    // locked item is tried on. A fade in flight counts as where it is going,
    // so a free item recorded just after a locked try-on undims it.
    bool previewDimmed() const;
    void fadePreview(float alpha);
    void restorePreview();
    void dimPreview();

private:
    static void describeAccessories(engine::Binder<DressUp_Script>& b);
    static void describeMakeup(engine::Binder<DressUp_Script>& b);
    static void describeLocks(engine::Binder<DressUp_Script>& b);
    static void describeStore(engine::Binder<DressUp_Script>& b);

    void accessoryTap(const AccessoryKind& kind);
    engine::Routine accessoryWait(const AccessoryKind& kind, Object item, Object button);
    engine::Vec3 accessoryTarget(const AccessoryKind& kind, const std::string& spriteName);
    bool accessoryPlaced(const AccessoryKind& kind);
    void takeOffAccessory(const AccessoryKind& kind);
    static const AccessoryKind* accessoryKind(std::string GameManager::*record);
    void makeupTap(const MakeupKind& kind);
    void takeOffMakeup(const MakeupKind& kind);
    static const MakeupKind* makeupKind(std::string GameManager::*record);
    // Records what the character now wears, or, for a locked item not
    // bought, keeps it on as a try-on and opens the purchase offer.
    void recordOrTryOn(const Wardrobe& category, engine::SceneObject& button, const std::string& worn);
    void takeOffTryOn(const Wardrobe& category, engine::SceneObject& button);
    // A try-on ends with another item, clear, a strip change or its purchase:
    // its offer closes with it and the preview is no longer held back.
    void endTryOn();
    void openStore();
    // The purchase offer comes up to full size with its sound.
    void popUpOffer();
    void checkTapCountAd();
    void drawTapCountLimit();  // 8 to 11

    std::vector<std::string> leftOffAgain_;
    bool wearingAgain_ = false;  // while the worn-again items land: their taps are not the player's
    bool submitting_ = false;    // from a submit tap until it is refused (no dress)
    double openedAt_ = 0;
    bool storeOpening_ = false;  // from a store tap until the panel is open
    bool shortOfMoney_ = false;  // while the offer says there is not enough
    bool offerBehindStore_ = false;

    float previewMarker() const;
    engine::TweenRef previewFade_;
    float previewFadeTarget_ = 1;

    void dressTap(const DressTheme& theme);
    engine::Routine dressWait(DressTheme theme, Object dress, Object button);  // a copy: the routine outlives the call
    void clearDress(const DressTheme& theme);
    Object& placedDress(const DressTheme& theme);
    void eyelids(engine::SceneObject* closedLayer, engine::SceneObject* faceGroup, bool raised);
    void setUpTheme();

    // The ad layer's calls, each made from this one place.
    void showInterstitial(int adSceneIndex);
    void showMediumRectangleBanner();
    void destroyMediumRectangleBanner();
};

// Helpers shared by the item handlers.
namespace dressup {
// The "_"-separated part `index` of text, or "" when there is none.
std::string namePart(std::string_view text, size_t index);
// The whole number a text spells, or 0 when it is not one.
int numberOr0(std::string_view text);
// The name of the icon an item button shows (its first child's image), or "".
std::string iconName(const engine::SceneObject& button);
// The name of the sprite an object's renderer draws, or "".
std::string spriteNameOf(const engine::SceneObject& o);
// Gives every button of the strip holding `button` the plain highlight frame.
void plainFrames(engine::SceneObject& button);
void setFrame(engine::SceneObject& button, const char* spritePath);
// Whether a closed-eye layer shows one of the four skin tones' shut eyelids.
bool closedEyes(const engine::Sprite* sprite);
// The judging camera for a drawing surface of width x height pixels: a
// closer view on narrow and on the common 9:16 screens.
struct CameraFraming {
    float orthographicSize;
    float localY;
};
CameraFraming judgingFraming(float width, float height);
}  // namespace dressup
