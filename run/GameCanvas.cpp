/*
 * Builds the run's interface in code: a canvas of full-screen pages with their texts, pictures,
 * buttons and sliders, and an advert overlay on top. Small helpers make one widget each; the page
 * builders combine them, add the page's own component and store in its fields the widgets it works
 * with. BuildGameCanvas makes the empty pages first, then runs the builders in an order that lets
 * later pages take parts of earlier ones, and hands the shared parts to the registry. The role
 * page is filled through a hook. RegisterGameCanvas only leaves the build function with the scene
 * builder, which calls it.
 */
#include "run/GameCanvas.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/PointerHandleEvent.h"
#include "foundation/SetTextStr.h"
#include "foundation/UiArt.h"
#include "foundation/UiBuild.h"
#include "run/DialogPanel.h"
#include "run/GameMain.h"
#include "run/GameSceneHooks.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUI.h"
#include "run/GameUIManager.h"
#include "run/HPPar.h"
#include "run/hpanimcallback.h"
#include "run/LRoffset.h"
#include "run/PuaseUI.h"
#include "run/Remake.h"
#include "run/StartInit.h"
#include "run/TopPar.h"
#include "run/showParAnim.h"
#include "run/sliderBtn.h"
#include "run/tips.h"
#include "sdk/LoadingAD.h"

namespace {
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;

// The look of the run's pages, in reference pixels (1080 x 1920).
constexpr glm::vec2 kScreen{1080.0f, 1920.0f};
constexpr glm::vec4 kPanel{0.10f, 0.10f, 0.18f, 0.92f};
// Black at 55 percent, the full-page veil of the revive, settings and pause pages; what lies under
// it still shows through.
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kAccent{0.98f, 0.75f, 0.18f, 1.0f};
constexpr glm::vec4 kCyan{0.0f, 0.89f, 1.0f, 1.0f};
constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.6f, 1.0f};
constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec2 kSideButton{150.0f, 150.0f};
constexpr glm::vec2 kWideButton{420.0f, 130.0f};
constexpr glm::vec2 kHint{700.0f, 360.0f};

using UiBuild::Node;
using UiBuild::Picture;
using UiBuild::Rect;

void Stretch(GameObject* go) { Rect(go)->StretchToParent(); }

// Adds the text to an object that is already placed and sized. The pointer is returned so that a
// caller can set what the parameters don't cover, such as the overflow of the song's name.
engine::ui::Text* Words(GameObject* go, const std::string& text, int fontSize, bool rich = false,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter) {
    auto* t = go->AddComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->richText = rich;
    t->alignment = align;
    return t;
}

// A text of the language table: rewritten whenever the language changes.
engine::ui::Text* Said(GameObject* go, const char* key, int fontSize) {
    engine::ui::Text* t = Words(go, "", fontSize);
    go->AddComponent<SetTextStr>()->SettingKey(key);
    return t;
}

engine::ui::Text* Label(const char* name, Transform* parent, const char* key, int fontSize, glm::vec2 pos = {0, 0},
                        glm::vec2 size = {600, 80}) {
    return Said(Node(name, parent, pos, size), key, fontSize);
}

// What a button says. With the default null text MakeButton adds no text child, which the pause
// button and the two switches rely on.
struct Caption {
    const char* text = nullptr;
    bool key = false; // a key of the language table, else a sign shown as it stands
};
Caption Key(const char* key) { return {key, true}; }
Caption Sign(const char* sign) { return {sign, false}; }

// The background sits on the button's own object, while the words go into a stretched child and so
// follow the button's size. The position counts from the anchor: {-90, -90} with anchor {1, 1} is
// 90 in from the right edge and 90 down from the top.
engine::ui::Button* MakeButton(const char* name, Transform* parent, Caption label, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 color = kAccent, glm::vec2 anchor = {0.5f, 0.5f}, const char* picture = "round") {
    GameObject* go = Node(name, parent, pos, size, anchor);
    auto* button = go->AddComponent<engine::ui::Button>();
    button->targetGraphic = UiArt::Show(Picture(go, color, true), picture);
    if (label.text) {
        GameObject* text = engine::ui::CreateUI("Text", go->transform());
        Stretch(text);
        if (label.key) Said(text, label.text, 36);
        else Words(text, label.text, 36);
    }
    return button;
}

// A page: a full-screen canvas group, shown and taking touches or not.
GameObject* MakePage(const char* name, Transform* canvas, bool shown) {
    // A hidden page stays an active object: alpha 0 makes it invisible and blocksRaycasts off lets
    // touches through to what lies beneath. Showing it therefore takes both values, and SetActive
    // plays no part.
    GameObject* page = engine::ui::CreateUI(name, canvas);
    Stretch(page);
    auto* group = page->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    return page;
}

// A value bar: a slider only code moves, or one the player drags.
engine::ui::Slider* MakeSlider(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size, bool interactable) {
    // The track is this object's own picture and the fill a stretched child, handed over as
    // fillRect so that the slider can size it to its value without touching the track.
    GameObject* go = Node(name, parent, pos, size);
    UiArt::Show(Picture(go, {0.2f, 0.2f, 0.3f, 1.0f}, interactable), "round");
    GameObject* fill = engine::ui::CreateUI("Fill", go->transform());
    Stretch(fill);
    UiArt::Show(Picture(fill, kCyan), "round");
    auto* slider = go->AddComponent<engine::ui::Slider>();
    slider->fillRect = Rect(fill);
    slider->interactable = interactable;
    return slider;
}

// TopPar is added before the widgets because the back button and the name's window take their
// places from its backwai and namewai.
void BuildTopBar(GameObject* page) {
    Transform* t = page->transform();
    auto* bar = page->AddComponent<TopPar>();
    bar->back = MakeButton("back", t, Sign("<"), {bar->backwai, -80}, {110, 110}, kGrey, {0.0f, 1.0f});
    // Hung from its left edge, as the start page's side groups.
    Rect(bar->back->gameObject())->pivot = {0.0f, 0.5f};
    engine::ui::Text* best = Words(Node("highScore", t, {-120, -80}, {300, 70}), "", 40);
    // Moves both anchor corners to the top right, so {-120, -80} counts from there: x 960 on a
    // screen 1080 wide, 80 below the top. The two must stay equal, or the 300 by 70 would no
    // longer be the text's plain size.
    Rect(best->gameObject())->anchorMin = Rect(best->gameObject())->anchorMax = {1.0f, 1.0f};
    best->transform()->SetLocalScale(glm::vec3(0.0f));
    bar->highScore = best;
    GameObject* view = Node("viewRectMusic", t, {0, bar->namewai}, {520, 70}, {0.5f, 1.0f});
    view->AddComponent<engine::ui::RectMask2D>();
    bar->viewRectMusic = Rect(view);
    // A child of the masked window, so just the part within its 520 by 70 is drawn. With width 0
    // and a left pivot the text runs rightwards from its x, however long the name is.
    GameObject* name = Node("musicName", view->transform(), {0, 0}, {0, 70});
    Rect(name)->pivot = {0.0f, 0.5f};
    bar->musicName = Words(name, "", 44, false, engine::ui::TextAnchor::MiddleLeft);
    // One line that the marquee moves: it never breaks, whatever its width.
    bar->musicName->horizontalOverflow = engine::ui::Text::HorizontalWrap::Overflow;
    bar->rectMusicName = Rect(name);
}

// Takes the hearts bar that BuildHud makes, so the display has to be built first. StartInit is
// added before the side groups because they read their x from its lrviwai, rolewai and hpwai.
// Returns the hint for the registry.
tips* BuildStartPage(GameObject* page, RectTransform* hppar) {
    Transform* t = page->transform();
    auto* start = page->AddComponent<StartInit>();
    // The side groups hang from the screen edge they are anchored to, so a
    // shown group stands whole on screen, its edge that far in.
    GameObject* lrvi = Node("lrvi", t, {start->lrviwai, 200}, kSideButton, {0.0f, 0.5f});
    Rect(lrvi)->pivot = {0.0f, 0.5f};
    start->lrvi = Rect(lrvi);
    start->lrSpeed = MakeButton("lrSpeed", lrvi->transform(), Key("Game_Speed"), {0, 0}, kSideButton);
    GameObject* rolepar = Node("rolepar", t, {start->rolewai, 200}, kSideButton, {1.0f, 0.5f});
    // Example: at x -20 the group's right edge stands 20 inside the screen, whatever its width.
    // With a central pivot the same x would push 55 of its 150 over the edge.
    Rect(rolepar)->pivot = {1.0f, 0.5f};
    start->rolepar = Rect(rolepar);
    start->roleChoose = MakeButton("roleChoose", rolepar->transform(), Key("Game_Skin"), {0, 0}, kSideButton);
    GameObject* adhpp = Node("adhpp", t, {start->hpwai, 20}, kSideButton, {1.0f, 0.5f});
    Rect(adhpp)->pivot = {1.0f, 0.5f};
    start->adhpp = Rect(adhpp);
    start->addHP = MakeButton("addHP", adhpp->transform(), Sign("+2"), {0, 0}, kSideButton);

    GameObject* tipss = Node("tipss", t, {0, -420}, kHint);
    // Two things keep the hint out of sight: this holder's zero scale and the inactive flag set on
    // the hint further down. Both have to be lifted before it can be seen.
    tipss->transform()->SetLocalScale(glm::vec3(0.0f));
    start->tipss = Rect(tipss);
    // kStartHintPath in the header spells out the way to this object, so renaming or moving it,
    // its holder, the page or the canvas means changing that path too.
    GameObject* hintGo = Node("tips", tipss->transform(), {0, 0}, kHint);
    UiArt::Show(Picture(hintGo, {1.0f, 1.0f, 1.0f, 0.15f}, true), "round");
    GameObject* tipTextGo = Node("tipText", hintGo->transform(), {0, 220}, {700, 80});
    Words(tipTextGo, "", 40);
    // Gets no key here, unlike the texts made by Said. The hint receives this binder as tipText,
    // and the text is empty until something fills it.
    auto* binder = tipTextGo->AddComponent<SetTextStr>();
    // The words keep between the arrows, on two lines where they must.
    Label("hand", hintGo->transform(), "Game_Start_Hint", 42, {0, 0}, {380, 120});
    // The arrows belong to the hint: they swing with it, either side of its words.
    auto* arrows = tipss->AddComponent<showParAnim>();
    // The first pass makes the left arrow and the second the right. Their places and colour come
    // from the showParAnim just added, so the arrows start exactly as its fields describe.
    for (const bool left : {true, false}) {
        GameObject* arrow = Node(left ? "jtl" : "jtr", hintGo->transform(), left ? arrows->LPOS : arrows->RPOS, {70, 90});
        UiArt::Show(Picture(arrow, arrows->oldColor), left ? "chevron_left" : "chevron_right");
        (left ? arrows->jtl : arrows->jtr) = Rect(arrow);
    }
    auto* hint = hintGo->AddComponent<tips>();
    hint->event_handle = hintGo->AddComponent<PointerHandleEvent>();
    hint->tipText = binder;
    start->ttt = hint;
    // The registry shows it once the warning of a hard song is over, so no
    // touch starts the run during the warning.
    hintGo->SetActive(false);

    GameObject* fly = Node("hpAddAnim", t, {0, 0}, {120, 80});
    Words(fly, "+2", 44);
    fly->SetActive(false);
    // The "+2" waits inactive, and StartInit is given it together with the hearts bar, which
    // belongs to another page.
    start->hpAddAnim = Rect(fly);
    start->hppar = hppar;
    return hint;
}

// Remake is added early because the title's y comes from its tipwai. The groups for continuing,
// going back and the ring are separate holders, so each can be scaled without the others.
void BuildRevivePage(GameObject* page) {
    Transform* t = page->transform();
    Picture(page, kDim, true);
    auto* revive = page->AddComponent<Remake>();
    GameObject* title = Node("tipss", t, {0, revive->tipwai}, {900, 140}, {0.5f, 1.0f});
    // Slid by its top edge: shown 10 below the screen's top, hidden above it.
    Rect(title)->pivot = {0.5f, 1.0f};
    Said(title, "Game_Revive_Title", 64);
    revive->tipss = Rect(title);

    GameObject* adss = Node("adss", t, {0, -250}, kWideButton);
    // Zero scale, as for backs and circles below: the holder stays active but has no size, so the
    // button inside needs no hiding of its own.
    adss->transform()->SetLocalScale(glm::vec3(0.0f));
    revive->adss = Rect(adss);
    engine::ui::Button* cont = MakeButton("adunlock", adss->transform(), {}, {0, 0}, kWideButton);
    // The button is made with an empty caption and gets its words here, since MakeButton sets
    // captions at size 36 and these are 44.
    GameObject* contText = engine::ui::CreateUI("Text", cont->transform());
    Stretch(contText);
    Said(contText, "Game_Revive", 44);
    GameObject* icon = Node("ADIcon", cont->transform(), {-150, 0}, {80, 60});
    UiArt::Show(Picture(icon, {1.0f, 1.0f, 1.0f, 1.0f}), "video");
    revive->adunlock = cont;

    GameObject* backs = Node("backs", t, {0, -450}, {300, 100});
    backs->transform()->SetLocalScale(glm::vec3(0.0f));
    revive->backs = Rect(backs);
    revive->back = MakeButton("back", backs->transform(), Key("Game_Revive_No"), {0, 0}, {300, 100}, kGrey);

    GameObject* circles = Node("circles", t, {0, 150}, {360, 360});
    circles->transform()->SetLocalScale(glm::vec3(0.0f));
    auto* ring = UiArt::Show(Picture(Node("circle", circles->transform(), {0, 0}, {360, 360}), kCyan), "ring");
    // Filled lets the ring be drawn in part, by the image's fill amount; with the plain type it
    // would show whole at all times.
    ring->type = engine::ui::Image::Type::Filled;
    revive->circles = Rect(circles);
    // Stands at the same {0, 150} as the ring but is a child of the page, not of circles, so
    // scaling the ring leaves the number's size alone. Moving one means moving the other.
    revive->WaitNum = Words(Node("WaitNum", t, {0, 150}, {200, 160}), "4", 120);
    revive->ReviveTip = Rect(Label("ReviveTip", t, "Game_Revive_Free", 40, {0, -120})->gameObject());
    revive->Protect = Rect(Label("Protect", t, "Game_Revive_Protect", 36, {0, -60})->gameObject());
}

// One heart of the hearts bar: its loss animation is a short clip at whose
// end the heart hides, and the row closes up.
constexpr const char* kHeartPath = "Prefabs/hp";
constexpr float kHeartLossSeconds = 0.3f;
void BuildHeart(GameObject& heart) {
    UiArt::Show(Picture(&heart, glm::vec4(1.0f)), "heart")->preserveAspect = true;
    auto* hide = heart.AddComponent<hpanimcallback>();
    auto* animator = heart.AddComponent<engine::Animator>();
    animator->AddClip(HPPar::kLossTrigger, kHeartLossSeconds);
    // The handler holds a Ref, so it finds null and does nothing if the component is gone when the
    // clip ends. The name test keeps the end of a different clip from hiding the heart.
    engine::Ref<hpanimcallback> callback(hide);
    animator->onClipEnd = [callback](const std::string& clip) {
        if (clip == HPPar::kLossTrigger)
            if (hpanimcallback* cb = callback.get()) cb->CloseThis();
    };
}

// Looks before it registers: a template already stored under the heart's path is used as it is,
// and BuildHeart serves when there is none. A later build of the interface then finds the one
// registered earlier.
const engine::Prefab* HeartTemplate() {
    if (const engine::Prefab* prefab = engine::Resources::LoadTemplate(kHeartPath)) return prefab;
    engine::Resources::RegisterTemplate(kHeartPath, BuildHeart, true);
    return engine::Resources::LoadTemplate(kHeartPath);
}

// Makes the widgets first and links them to GameUI at the end. The score, addScore, coin and tip
// texts are passed on by no field, so keep the names and nesting of their nodes: the display looks
// for its texts itself.
GameUI* BuildHud(GameObject* page) {
    Transform* t = page->transform();
    // Fields are set first: the display finds its texts when it wakes.
    GameObject* sliderGame = Node("sliderGame", t, {0, 77}, {800, 120}, {0.5f, 1.0f});
    engine::ui::Slider* bar = MakeSlider("slider", sliderGame->transform(), {0, -40}, {700, 30}, false);
    GameObject* starsGo = Node("stars", sliderGame->transform(), {0, -40}, {700, 60});

    // Slid by its left edge (anchored x 0 shown, 100 hidden), so the pivot
    // is its top-left corner and the number never starts off the screen.
    GameObject* scoreGo = Node("Score", t, {100, -170}, {400, 90}, {0.0f, 1.0f});
    Rect(scoreGo)->pivot = {0.0f, 1.0f};
    Words(scoreGo, "", 64);
    GameObject* addGo = Node("addScore", scoreGo->transform(), {0, -70}, {300, 60});
    Words(addGo, "", 40);

    // Slid by its left edge too (anchored x 34.4 shown, -27 hidden).
    GameObject* skillGame = Node("skillGame", t, {-27, 300}, {140, 140}, {0.0f, 0.0f});
    Rect(skillGame)->pivot = {0.0f, 0.5f};
    // Made before the gauge, so it lies beneath it. At 160 against the gauge's 140 it shows as a
    // rim 10 wide all round.
    GameObject* glowGo = Node("skillBgLight", skillGame->transform(), {0, 0}, {160, 160});
    auto* glow = Picture(glowGo, {1.0f, 0.9f, 0.4f, 0.5f});
    glow->sprite = engine::Texture2D::Load("RunArt/glint");
    GameObject* gaugeGo = Node("skill", skillGame->transform(), {0, 0}, {140, 140});
    auto* gauge = UiArt::Show(Picture(gaugeGo, glm::vec4(1.0f)), "gauge");
    gauge->type = engine::ui::Image::Type::Filled;
    // A new material for this image alone, so a change of _Glow on it alters no other picture.
    gauge->material = std::make_shared<engine::Material>();
    gauge->material->name = "SkillGauge";
    gauge->material->shader = engine::Material::Shader::Glow;
    gauge->material->SetFloat("_Glow", 1.0f);
    auto* dian = Node("dian", skillGame->transform(), {0, 0}, {140, 140})->AddComponent<engine::ParticleSystem>();
    GameObject* skillTipGo = Node("skillTip", t, {-224, -107}, {300, 80}, {0.0f, 0.5f});
    // Slid by its left edge, like the gauge: its slide ends with the words whole on screen.
    Rect(skillTipGo)->pivot = {0.0f, 0.5f};
    Said(skillTipGo, "Game_Skill", 48);
    skillTipGo->SetActive(false);

    GameObject* tipGo = Node("perfectTip", t, {0, 300}, {420, 120});
    Picture(tipGo, {1.0f, 1.0f, 1.0f, 1.0f}); // its picture is the hit or the miss tip
    GameObject* tipText = engine::ui::CreateUI("Text", tipGo->transform());
    Stretch(tipText);
    Words(tipText, "", 52, true);
    auto* sparks = Node("perfectTipLizi", tipGo->transform(), {0, 0}, {420, 120})->AddComponent<engine::ParticleSystem>();
    tipGo->SetActive(false);

    engine::ui::Button* pause = MakeButton("puase", t, {}, {-90, -90}, {110, 110}, glm::vec4(1.0f), {1.0f, 1.0f}, "pause");

    GameObject* coinGo = Node("coin", t, {0, 520}, {260, 90});
    GameObject* coinBg = Node("coinbg", coinGo->transform(), {0, 0}, {260, 90});
    UiArt::Show(Picture(coinBg, glm::vec4(1.0f)), "coin_pill");
    GameObject* coinText = Node("Text", coinGo->transform(), {0, 0}, {260, 90});
    Words(coinText, "", 44);
    coinGo->SetActive(false);

    GameObject* hearts = Node("hppar", t, {40, -280}, {360, 80}, {0.0f, 1.0f});
    Rect(hearts)->pivot = {0.0f, 0.5f};
    hearts->transform()->SetLocalScale(glm::vec3(0.0f));
    hearts->AddComponent<engine::ui::HorizontalLayoutGroup>()->spacing = 8.0f;
    auto* heartsBar = hearts->AddComponent<HPPar>();
    // Just the template is handed over; the row has no hearts when this function returns.
    heartsBar->hpPrefab = HeartTemplate();
    GameObject* flash = Node("guang", t, {0, 0}, kScreen);
    // Red at alpha 0 over the whole reference screen: even when activated it shows nothing until
    // its alpha is raised.
    Picture(flash, {1.0f, 0.2f, 0.2f, 0.0f});
    flash->SetActive(false);
    heartsBar->guang = flash->GetComponent<engine::ui::Image>();

    auto* hud = page->AddComponent<GameUI>();
    hud->slider = bar;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "star" + std::to_string(i);
        // Sets each star at its share of the bar, whose 700 units run from -350 to 350: a share of
        // 0.5 gives -350 + 350 = 0, the middle. The stars' node has the bar's offset and width, so
        // a change to one must be made to both.
        GameObject* s = Node(name.c_str(), starsGo->transform(), {-350.0f + 700.0f * (i == 0 ? GameUI::kStar1 : i == 1 ? GameUI::kStar2 : GameUI::kStar3), 0}, {60, 60});
        hud->stars[i] = UiArt::Show(Picture(s, {1.0f, 1.0f, 1.0f, 1.0f}), "star_off");
    }
    hud->star = UiArt::Get("star");
    // The order counts: index 0 is the picture for a hit, index 1 the one for a miss.
    hud->tipstyle = {UiArt::Get("tip_hit"), UiArt::Get("tip_miss")};
    hud->perfectTip = tipGo;
    hud->perfectTipLizi = sparks;
    hud->dian = dian;
    hud->skill = gauge;
    hud->skillTip = skillTipGo;
    hud->skillTipRt = Rect(skillTipGo);
    hud->skillBgLight = glow;
    hud->puase = pause;
    hud->coin = Rect(coinGo);
    hud->sliderGame = Rect(sliderGame);
    hud->scoreGame = Rect(scoreGo);
    hud->skillGame = Rect(skillGame);
    hud->hppar = Rect(hearts);
    return hud;
}

// The two settings tabs share their frame: child 0 the panel, child 1 the
// confirm button's holder.
GameObject* TabFrame(GameObject* page, const char* titleKey, engine::ui::Button*& confirm, float confirmX) {
    Picture(page, kDim, true);
    // Panel and holder start just as DialogPanel::Close leaves them, at kOutY and inactive, so a
    // first Open slides from the right place. They are found by index, so further children of the
    // page must be added after both.
    GameObject* bg = Node("Bg", page->transform(), {0, DialogPanel::kOutY}, {900, 900});
    UiArt::Show(Picture(bg, kPanel, true), "panel");
    Label("Title", bg->transform(), titleKey, 52, {0, 370});
    // Switching and nudging act on this holder; the button inside keeps its {0, 0} and moves
    // along.
    GameObject* holder = Node("Comfirm", page->transform(), {confirmX, -560}, kWideButton);
    confirm = MakeButton("comfirm", holder->transform(), Key("Game_Set_Confirm"), {0, 0}, kWideButton);
    holder->SetActive(false);
    return bg;
}

LRoffset* BuildSensitivityPage(GameObject* page) {
    engine::ui::Button* confirm = nullptr;
    GameObject* bg = TabFrame(page, "Game_Sensitivity", confirm, 41.0f);
    Transform* b = bg->transform();
    GameObject* presets = Node("Btn", b, {0, 150}, {800, 150});
    const char* names[3] = {"low", "middle", "high"};
    const char* marks[3] = {"Cs", "Cs1", "Cs2"};
    const char* labels[3] = {"Game_Low", "Game_Middle", "Game_High"};
    // Puts the presets at x -260, 0 and 260; at 220 wide, that leaves gaps of 40. Each mark is a
    // child of its preset and starts inactive, so no preset looks chosen at first.
    for (int i = 0; i < 3; ++i) {
        engine::ui::Button* preset = MakeButton(names[i], presets->transform(), Key(labels[i]), {-260.0f + 260.0f * i, 0}, {220, 110}, kGrey);
        GameObject* mark = Node(marks[i], preset->transform(), {0, -70}, {200, 12});
        Picture(mark, kAccent);
        mark->SetActive(false);
    }
    Words(Node("valueText", b, {0, 0}, {300, 80}), "15.00", 48);
    engine::ui::Slider* slider = MakeSlider("value", b, {0, -100}, {700, 40}, true);
    engine::ui::Button* close = MakeButton("close", b, Sign("X"), {390, 390}, {90, 90}, kGrey);
    engine::ui::Button* tab = MakeButton("openVib", b, Key("Game_Effects"), {200, 260}, {260, 90}, kGrey);
    auto* lr = page->AddComponent<LRoffset>();
    lr->comfirm = confirm;
    lr->close = close;
    lr->valueC = slider;
    lr->openViCloseLr = tab;
    return lr;
}

// Runs after BuildSensitivityPage, because the switches keep that page's LRoffset in lroo.
void BuildSwitchPage(GameObject* page, LRoffset* lr) {
    engine::ui::Button* confirm = nullptr;
    GameObject* bg = TabFrame(page, "Game_Effects", confirm, 32.59998f);
    Transform* b = bg->transform();
    auto* switches = page->AddComponent<sliderBtn>();
    const char* names[2] = {"hitEffect", "screenShake"};
    const char* labels[2] = {"Game_Hit_Effect", "Game_Screen_Shake"};
    const char* rows[2] = {"hitEffectLabel", "screenShakeLabel"};
    for (int i = 0; i < 2; ++i) {
        // The rows come out at y 120 and -80. The same index picks name, label, row and the entry
        // in objs, so 0 is the hit effect and 1 the screen shake throughout.
        const float y = 120.0f - 200.0f * i;
        Label(rows[i], b, labels[i], 40, {-180, y}, {400, 80});
        engine::ui::Button* button = MakeButton(names[i], b, {}, {250, y}, {200, 90}, kGrey);
        // The knob only shows the state; the press goes to the switch.
        engine::ui::Slider* knob = MakeSlider("Slider", button->transform(), {0, 0}, {180, 70}, false);
        knob->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
        switches->objs[i] = button;
    }
    switches->offOpen = MakeButton("openLR", b, Key("Game_Sensitivity"), {-200, 260}, {260, 90}, kGrey);
    switches->comfirm = confirm;
    switches->lroo = lr;
}

// The title and the resume holder start at zero scale, so showing the page isn't enough to make
// them visible. The end button has its full size from the start and is hidden by the page's alpha
// alone.
void BuildPausePage(GameObject* page) {
    Transform* t = page->transform();
    Picture(page, kDim, true);
    auto* pause = page->AddComponent<PuaseUI>();
    GameObject* text = Node("text", t, {0, 300}, {800, 140});
    Said(text, "Game_Paused", 72);
    text->transform()->SetLocalScale(glm::vec3(0.0f));
    pause->text = Rect(text);
    GameObject* resumert = Node("resumert", t, {0, -50}, kWideButton);
    resumert->transform()->SetLocalScale(glm::vec3(0.0f));
    pause->resumert = Rect(resumert);
    pause->resume = MakeButton("resume", resumert->transform(), Key("Game_Resume"), {0, 0}, kWideButton);
    pause->stop = MakeButton("stop", t, Key("Game_End_Run"), {0, -260}, kWideButton, kGrey);
}
} // namespace

void BuildGameCanvas(GameScriptNodeManager& registry) {
    GameObject* root = engine::ui::CreateUI("Canvas");
    Rect(root)->sizeDelta = kScreen;
    registry.canvas = root->AddComponent<engine::ui::Canvas>();
    Transform* c = root->transform();

    // The order must match GameUIManager's page numbers, since the builders and the switcher below
    // pick pages by index. It also sets the layers: a braced list is evaluated left to right, so a
    // later entry is a later child of the canvas and lies over the earlier ones.
    GameObject* pages[GameUIManager::kPageCount] = {
        MakePage("TopPar", c, true),    MakePage("StartInit", c, true), MakePage("Remake", c, false),
        MakePage("GameUI", c, false),   MakePage("RolePage", c, false), MakePage("LRoffset", c, false),
        MakePage("sliderBtn", c, false), MakePage("PuaseUI", c, false),
    };
    BuildTopBar(pages[GameUIManager::Top]);
    BuildRevivePage(pages[GameUIManager::Remake]);
    // Comes before the start page, which needs this display's hearts bar. The registry takes the
    // coin counter from here as well.
    GameUI* hud = BuildHud(pages[GameUIManager::GameUI]);
    registry.gameUI = hud;
    registry.COIN = hud->coin;
    // The spawner builds the hearts when the run's scene starts.
    if (GameMain* spawner = engine::FindObjectOfType<GameMain>())
        if (HPPar* hearts = hud->hppar ? hud->hppar->gameObject()->GetComponent<HPPar>() : nullptr) spawner->hpPar = hearts;
    tips* hint = BuildStartPage(pages[GameUIManager::StartInit], hud->hppar.get());
    registry.touch_tips = hint;
    registry.touchControl = hint->gameObject();
    // The returned component is kept for the next call, which links the switch tab to it.
    LRoffset* lr = BuildSensitivityPage(pages[GameUIManager::LR]);
    BuildSwitchPage(pages[GameUIManager::Vib], lr);
    BuildPausePage(pages[GameUIManager::Pause]);

    // Added once all pages exist, then given their canvas groups under the same indices as in the
    // array above.
    auto* switcher = root->AddComponent<GameUIManager>();
    for (int i = 0; i < GameUIManager::kPageCount; ++i)
        switcher->goups[static_cast<std::size_t>(i)] = pages[i]->GetComponent<engine::ui::CanvasGroup>();
    registry.gameUiManager = switcher;

    // Above every page.
    if (const engine::Prefab* prefab = engine::Resources::LoadTemplate("Prefabs/LoadingAD")) {
        // Made after the pages and so the last child of the canvas; a page added to the canvas
        // later would cover it.
        GameObject* overlay = engine::Instantiate(*prefab, c);
        registry.loadAD = overlay->GetComponent<LoadingAD>();
    } else {
        // The build carries on without the overlay, and registry.loadAD keeps the value it had.
        engine::Log::Error("GameCanvas: missing template Prefabs/LoadingAD");
    }
    // The hook may be empty, and the role page then stays a blank, hidden group. When set, it runs
    // after the registry's other interface fields have been filled, so it can use them.
    if (const auto& fill = GameSceneHooks::BuildRolePage())
        fill(registry, *pages[GameUIManager::RolePage]->transform());

}

// Stores the function and builds nothing yet. Calling it again just stores the same function once
// more.
void RegisterGameCanvas() { GameSceneHooks::BuildInterface() = BuildGameCanvas; }
