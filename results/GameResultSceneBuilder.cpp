/*
 * Assembles the result screen's whole object tree in code and hands the pieces to one
 * GameResultScene. Build makes the camera, the scene component and the canvas first, then calls a
 * helper for each part of the interface; the helpers read start positions from the scene's fields
 * and store the new objects back into it. The scene component therefore has to exist before the
 * helpers run, and the chest before its panel is given the camera. Nothing here plays or reacts:
 * several parts are left hidden, flat or untouchable for the scene and its panels to open.
 */
#include "results/GameResultSceneBuilder.h"

#include <string>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectMask2D.h"
#include "foundation/MoneyPar.h"
#include "foundation/MonoRollingText.h"
#include "foundation/SetTextStr.h"
#include "results/AwardGrid.h"
#include "results/AwardItemTemplate.h"
#include "results/AwardPanel.h"
#include "run/CoinPool.h"
#include "results/AwardSlider.h"
#include "results/GameResultScene.h"
#include "results/MonoGameResultNextButtonLightEffect.h"
#include "results/ResultMusic.h"
#include "results/ResultRoleModel.h"
#include "results/ResultRoleView.h"
#include "foundation/UiArt.h"
#include "foundation/UiBuild.h"

namespace {
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;

// The look of the screen, in reference pixels (1080 x 1920).
constexpr glm::vec4 kBack{0.07f, 0.07f, 0.14f, 1.0f};
// Fill shared by the next-song card and the gift bar's frame, a little lighter than the
// background.
constexpr glm::vec4 kCard{0.14f, 0.14f, 0.26f, 1.0f};
// Gold for the new-best badges and the main buttons. The "NEW BEST" text uses kBack instead, so it
// reads dark on this.
constexpr glm::vec4 kAccent{0.98f, 0.75f, 0.18f, 1.0f};
constexpr int kChestCoins = 30; // icons made up front for the chest's flights
// The score row sits below the star badges (they hang 250 below the top,
// 120 tall) with room for the new-best badges at its right.
constexpr float kScoreRowY = 520.0f;
// The role view, between the score row and the card: the role stands in it,
// as tall as it is.
constexpr float kRoleViewY = 335;
// Measured from centres, the view fills the gap exactly: 335 plus or minus 125 runs from 210 to
// 460. The card at y 80, 260 tall, ends at 210, and the score row at y 520, 120 tall, starts at
// 460. Changing one of these heights or positions means adjusting the others.
constexpr glm::vec2 kRoleView{240, 250};

using UiBuild::Node;
using UiBuild::Picture;
using UiBuild::Rect;

// Returns the text component rather than its object, so a caller can go on to change colour or
// alignment, or reach the object through gameObject().
engine::ui::Text* Label(const char* name, Transform* parent, const std::string& text, int fontSize, glm::vec2 pos,
                        glm::vec2 size = {600, 80}) {
    auto* t = Node(name, parent, pos, size)->AddComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    return t;
}

// A button showing the interface's picture of that name, tinted by color.
engine::ui::Button* MakeButton(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                               const char* picture = "round") {
    GameObject* go = Node(name, parent, pos, size);
    auto* button = go->AddComponent<engine::ui::Button>();
    // The picture that is drawn is also the button's targetGraphic, so the button's states act on
    // the image the player sees. A white color leaves the picture's own colours as they are.
    button->targetGraphic = UiArt::Show(Picture(go, color, true), picture);
    return button;
}

void BuildScores(GameResultScene* scene, Transform* canvas) {
    // The row starts at the scene's scoreTAnimX, so the start position is kept in one place, the
    // scene, and not repeated here.
    GameObject* row = Node("scoreRow", canvas, {scene->scoreTAnimX, kScoreRowY}, {700, 120});
    scene->scoreTrans.push_back(Rect(row));
    scene->score = Label("score", row->transform(), "0", 72, {0, 0});
    // The new-best badge: a gold tag that says so, and a star under it.
    GameObject* best = Node("newBest", row->transform(), {300, 40}, {160, 60});
    UiArt::Show(Picture(best, kAccent), "round");
    Label("Text", best->transform(), "NEW BEST", 30, {0, 0}, {160, 60})->color = kBack;
    // The tag and the star are siblings under the row, both inactive, so each has to be activated
    // by itself.
    best->SetActive(false);
    scene->newBest = best;
    // The star spans y -47 to -3 and the tag 10 to 70, which keeps them apart.
    GameObject* bestImg = Node("newBestImg", row->transform(), {300, -25}, {44, 44});
    UiArt::Show(Picture(bestImg, kAccent), "star")->preserveAspect = true;
    bestImg->SetActive(false);
    scene->newBestImg = bestImg;

    // Gives x -180, 0 and 180 for i 0, 1 and 2, under the names starT1 to starT3. starTs and stars
    // are filled in the same pass, so one index means the same badge in both lists.
    for (int i = 0; i < 3; ++i) {
        GameObject* holder = Node(("starT" + std::to_string(i + 1)).c_str(), canvas,
                                  {-180.0f + 180.0f * static_cast<float>(i), scene->startY}, {150, 150});
        // With both anchors at the top centre, startY counts from the canvas's top edge and not
        // from its middle, so the badges keep their distance to the top on screens of another
        // height.
        Rect(holder)->anchorMin = Rect(holder)->anchorMax = {0.5f, 1.0f};
        scene->starTs.push_back(Rect(holder));
        // The badge hangs at a fixed offset inside its holder: moving the holder moves the badge,
        // while the badge can still be scaled or tinted separately.
        GameObject* star = Node("star", holder->transform(), {0, -250}, {120, 120});
        scene->stars.push_back(UiArt::Show(Picture(star, GameResultScene::kStarUnlit), "star_white"));
    }
    GameObject* money = Node("money", canvas, {0, scene->moneyY}, {400, 90});
    // Anchored to the top like the star holders, so moneyY is measured from the same edge.
    Rect(money)->anchorMin = Rect(money)->anchorMax = {0.5f, 1.0f};
    scene->money = Rect(money);
    scene->coin = Label("coin", money->transform(), "0", 54, {0, -120}, {400, 90});
}

// A name in a clipping view, hung from its left edge, that scrolls when it
// is wider than the view.
engine::ui::Text* Marquee(const char* viewName, const char* name, Transform* parent, int fontSize, glm::vec2 pos,
                          glm::vec2 size, engine::Ref<MonoRollingText>& out) {
    // The view clips and stays put while the text inside it moves, so the roller sits on the view
    // and is given both rectangles.
    GameObject* view = Node(viewName, parent, pos, size);
    view->AddComponent<engine::ui::RectMask2D>();
    engine::ui::Text* text = Label(name, view->transform(), "", fontSize, {0, 0}, size);
    // A pivot on the left edge makes a longer name grow to the right, keeping its beginning in
    // place.
    Rect(text->gameObject())->pivot = {0.0f, 0.5f};
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    // Without overflow a long name would wrap at the view's width and there would be nothing to
    // scroll.
    text->horizontalOverflow = engine::ui::Text::HorizontalWrap::Overflow;
    auto* marquee = view->AddComponent<MonoRollingText>();
    marquee->ViewRect = Rect(view);
    marquee->TextRect = Rect(text->gameObject());
    out = marquee;
    return text;
}

// The names and the cover go to the scene, while the level, preview buttons and heart go to the
// ResultMusic on the card, whose Init wires and sets them.
void BuildCard(GameResultScene* scene, Transform* canvas) {
    GameObject* cd = Node("CD", canvas, {scene->CDX, 80}, {900, 260});
    UiArt::Show(Picture(cd, kCard), "panel");
    scene->CD = Rect(cd);
    auto* card = cd->AddComponent<ResultMusic>();
    scene->resultMusic = card;
    GameObject* cover = Node("fm", cd->transform(), {-330, 0}, {200, 200});
    scene->raw_Img = Picture(cover, {1, 1, 1, 1});
    // The song's name ends short of the favourite heart at its right.
    scene->musicName = Marquee("musicNameView", "musicName", cd->transform(), 44, {-20, 50}, {340, 70},
                               scene->rollingTextMusicName);
    // Runs from x -190 to 230, sharing its left edge with the song's name (-190 to 150). It may be
    // wider because its top, y 20, lies below the heart's lower edge at y 40.
    scene->singerName = Marquee("singerNameView", "singerName", cd->transform(), 32, {20, -10}, {420, 60},
                                scene->rollingTextSingerName);
    card->level = Label("level", cd->transform(), "", 32, {20, -70}, {200, 50});
    // Play and pause occupy the same spot. Both are active as built; ResultMusic::Init hides play
    // and shows pause, and from then on a press swaps them.
    card->play = MakeButton("play", cd->transform(), {330, 0}, {110, 110}, glm::vec4(1.0f), "play");
    card->pause = MakeButton("pause", cd->transform(), {330, 0}, {110, 110}, kAccent, "pause");
    card->setLove = MakeButton("setLove", cd->transform(), {200, 80}, {80, 80}, glm::vec4(1.0f), "heart_line");
    // The heart's image lives on the button's own object, and ResultMusic tints it to show the
    // favourite state.
    card->love = card->setLove->gameObject()->GetComponent<engine::ui::Image>();
}

void BuildButtons(GameResultScene* scene, Transform* canvas) {
    // Created before the button so that it lies behind it, with the same centre and size so that
    // it swells evenly around it.
    GameObject* glow = Node("nextBG", canvas, {0, scene->nextTY_WAI}, {460, 150});
    auto* light = glow->AddComponent<MonoGameResultNextButtonLightEffect>();
    // A soft glow behind the button, not a frame around it.
    light->image = Picture(glow, {1.0f, 0.9f, 0.5f, 0.6f});
    light->image->sprite = engine::Texture2D::Load("RunArt/glint");
    scene->nextBGT = Rect(glow);
    scene->nextLight = light;
    engine::ui::Button* next = MakeButton("next", canvas, {0, scene->nextTY_WAI}, {460, 150}, kAccent);
    scene->next = next;
    scene->nextT = Rect(next->gameObject());
    // The label starts empty and the scene keeps its object, not the text component, so filling it
    // in means fetching the text from nexttext.
    engine::ui::Text* label = Label("nexttext", next->transform(), "", 48, {0, 0}, {460, 150});
    scene->nexttext = label->gameObject();
    scene->button_return = MakeButton("button_return", canvas, {-400, 820}, {130, 130}, glm::vec4(1.0f), "back");
}

void BuildGiftBar(GameResultScene* scene, Transform* canvas) {
    GameObject* frame = Node("AwardFrame", canvas, {0, -300}, {760, 140});
    // A y scale of zero flattens the frame and everything in it, so the bar is built but not
    // visible until the frame's y scale is raised.
    Rect(frame)->SetLocalScale({1.0f, 0.0f, 1.0f});
    UiArt::Show(Picture(frame, kCard), "panel");
    GameObject* bar = Node("AwardSlider", frame->transform(), {0, 0}, {660, 60});
    Rect(bar)->pivot = {0.5f, 0.5f};
    // A child of the bar with the bar's size and centre, so positions inside it match positions
    // along the bar.
    GameObject* already = Node("parentAlready", bar->transform(), {0, 0}, {660, 60});
    auto* slider = bar->AddComponent<AwardSlider>();
    slider->lineYes = UiArt::Get("line_on");
    slider->lineNo = UiArt::Get("line_off");
    slider->awardYes = UiArt::Get("point_on");
    slider->awardNo = UiArt::Get("point_off");
    slider->awardLast = UiArt::Get("gift");
    slider->awardLastNoLight = UiArt::Get("gift_off");
    slider->pointLight = engine::Texture2D::Load("RunArt/glint");
    slider->parentAlready = Rect(already);
    scene->award_slider = slider;

}

// The chest covers the full reference size with a dark backdrop and exists from the start. Its
// panel component receives every reference it is given here before the scene gets the panel at the
// end.
void BuildChest(GameResultScene* scene, Transform* canvas, engine::ui::Canvas* cv) {
    GameObject* chest = Node("AwardPanel", canvas, {0, 0}, {1080, 1920});
    Picture(chest, {0.0f, 0.0f, 0.0f, 0.85f}, true);
    auto* group = chest->AddComponent<engine::ui::CanvasGroup>();
    // Invisible and transparent to touches: without blocksRaycasts off, this full-screen panel
    // would swallow the presses meant for the buttons beneath it.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    Transform* t = chest->transform();
    auto* panel = chest->AddComponent<AwardPanel>();
    panel->mCanvasGroup = group;
    panel->awardIcon = Picture(Node("awardIcon", t, {-300, 760}, {160, 160}), {1, 1, 1, 1});
    engine::ui::Text* name = Label("awardName", t, "", 44, {80, 760}, {560, 80});
    panel->awardName = name->gameObject()->AddComponent<SetTextStr>();
    GameObject* grid = Node("awardParent", t, {0, 60}, {800, 960});
    grid->AddComponent<AwardGrid>();
    panel->awardParent = Rect(grid);
    engine::ui::Text* tip = Label("StrTip", t, "", 40, {0, -560}, {900, 80});
    panel->StrTip = tip->gameObject()->AddComponent<SetTextStr>();
    engine::ui::Button* confirm = MakeButton("TipAndBtn", t, {0, -720}, {420, 130}, kAccent);
    // Locked separately from the group, so making the panel interactable does not yet enable this
    // button.
    confirm->interactable = false;
    panel->TipAndBtn = confirm;
    panel->BtnStr = Label("BtnStr", confirm->transform(), "3/3", 44, {0, 0}, {420, 130});
    panel->coinIcon = nullptr;

    GameObject* moneyGo = Node("MoneyPar", t, {0, 880}, {320, 90});
    // The coin counter has its own group, so it can fade in and out while the rest of the panel
    // stays as it is.
    auto* moneyGroup = moneyGo->AddComponent<engine::ui::CanvasGroup>();
    moneyGroup->alpha = 0.0f;
    moneyGroup->blocksRaycasts = false;
    auto* money = moneyGo->AddComponent<MoneyPar>();
    money->canvas_g = moneyGroup;
    money->canvas = cv;
    GameObject* coinGo = Node("COIN", moneyGo->transform(), {-110, 0}, {70, 70});
    UiArt::Show(Picture(coinGo, glm::vec4(1.0f)), "coin");
    money->COIN = Rect(coinGo);
    panel->coinText = Label("coinNum", moneyGo->transform(), "", 44, {50, 0}, {220, 90});
    panel->maneyPar = money;
    panel->canvas = cv;

    // The pool hangs under the chest, so its coins share the panel's coordinates and its group's
    // alpha.
    GameObject* poolGo = engine::ui::CreateUI("CoinPool", t);
    auto* pool = poolGo->AddComponent<CoinPool>();
    pool->Prefab = engine::Resources::LoadTemplate(AwardItemTemplate::kCoin);
    pool->InitialSize = kChestCoins;
    panel->coinPool = pool;
    scene->award_panel = panel;
}

// The holder is created without a parent, outside the canvas; the view rectangle is its link to
// the interface.
void BuildRole(GameResultScene* scene, RectTransform* view) {
    // The holder stands behind the role view; the model poses inside it.
    GameObject* holder = GameObject::Create("ResultRoleView");
    holder->AddComponent<ResultRoleView>()->view = view;
    ResultRoleModel::Parts role = ResultRoleModel::Build();
    // Passing false keeps the model's local pose, so it takes its place relative to the holder
    // instead of holding its world position.
    role.root->transform()->SetParent(holder->transform(), false);
    scene->anim = role.anim;
    scene->resultEff = role.effect;
    role.dress.CopyTo(*scene);
}
} // namespace

namespace GameResultSceneBuilder {
void Build() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* view = camera->AddComponent<engine::Camera>();
    // No picture behind the interface: the role in front of the camera shows.
    view->backgroundColor = kBack;

    GameObject* root = GameObject::Create("GameResultScene");
    // The root's own components first, so it is the scene's root object.
    auto* scene = root->AddComponent<GameResultScene>();

    GameObject* canvasGo = engine::ui::CreateUI("Canvas");
    auto* cv = canvasGo->AddComponent<engine::ui::Canvas>();
    Transform* canvas = canvasGo->transform();
    // From here on the helpers read fields of scene for their positions, which is why the
    // component was added before the canvas was filled.
    BuildScores(scene, canvas);
    BuildCard(scene, canvas);
    BuildGiftBar(scene, canvas);
    BuildButtons(scene, canvas);
    // Between the score and the card, to the right of the score.
    GameObject* roleView = Node("roleshow", canvas, {scene->rolewai, kRoleViewY}, kRoleView);
    scene->roleshow = Rect(roleView);
    BuildChest(scene, canvas, cv);
    scene->award_panel->Camera = view; // the chest's coins burst through it
    // The reveal is optional: with no template loaded, unlockpanel is left unset and the rest of
    // the screen is still built.
    if (const engine::Prefab* reveal = engine::Resources::LoadTemplate(kUnLockAnimPanelTemplate)) {
        GameObject* panel = engine::Instantiate(*reveal, canvas);
        scene->unlockpanel = panel->GetComponent<UnLockAnimPanel>();
        // The reveal opens while the chest's last coins still fly across the
        // canvas: it stands over them, and is hit first.
        auto* layer = panel->AddComponent<engine::ui::Canvas>();
        // A nested canvas takes its order from its parent unless it overrides sorting, so
        // sortingOrder would have no effect without this.
        layer->overrideSorting = true;
        layer->sortingOrder = 1;
    }
    // Needs the role view's rectangle, so it has to come after roleshow is created.
    BuildRole(scene, Rect(roleView));
}
} // namespace GameResultSceneBuilder
