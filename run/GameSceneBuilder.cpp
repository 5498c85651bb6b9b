/*
 * Puts the run's scene together in code. The template builders each receive a root object and fill
 * it with children, trigger boxes and components; RegisterTemplates ties them to resource names,
 * and Build loads the ones GameMain spawns by those names. Build also creates the standing
 * objects, such as camera, player, backdrop and scenery, and passes the GameScriptNodeManager
 * along as a shared registry in which the steps leave their pointers. Child names, child order and
 * tags matter, since GameMain and other code find parts through them.
 */
#include "run/GameSceneBuilder.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MobilePostProcessing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/FpsManager.h"
#include "foundation/SetTextStr.h"
#include "foundation/UiArt.h"
#include "foundation/UiBuild.h"
#include "run/BgTwoVibAndColor.h"
#include "run/BlockCollision.h"
#include "run/BoomCollider.h"
#include "run/CameraWith.h"
#include "run/CoinGameBox.h"
#include "run/GameMain.h"
#include "run/FloatCube.h"
#include "run/GameScene.h"
#include "run/GameSceneHooks.h"
#include "run/GameSceneLayout.h"
#include "run/GameScriptNodeManager.h"
#include "run/GlowControl.h"
#include "run/LGCONTROL.h"
#include "run/LRMoveBlock.h"
#include "run/LevelTipMotion.h"
#include "run/LightFlash.h"
#include "run/MapCreate.h"
#include "run/Movement.h"
#include "run/Role.h"
#include "run/RoleParts.h"
#include "run/RunTriggers.h"
#include "run/ScreeVibration.h"
#include "run/WinCheck.h"
#include "run/boomParent.h"
#include "run/far.h"
#include "run/heavyBlock.h"
#include "run/lightBlock.h"

namespace L = GameSceneLayout;
using engine::GameObject;
using engine::Transform;

namespace {

// local is relative to parent; with a null parent it is the position in the scene itself. Rotation
// and scale stay as created.
GameObject* Node(const std::string& name, Transform* parent, glm::vec3 local = glm::vec3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

engine::BoxCollider* Trigger(GameObject* go, glm::vec3 size, glm::vec3 center = glm::vec3(0.0f)) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

// A block piece at the blocks' scale; with a box, the box is given in world units.
GameObject* Piece(const std::string& name, Transform* parent, glm::vec3 local, bool withBox) {
    GameObject* go = Node(name, parent, local);
    go->transform()->SetLocalScale(glm::vec3(L::kPieceScale));
    // The box is scaled along with its object, and dividing cancels that: at a scale of 0.5, a
    // wanted 1.2 is stored as 2.4 and comes out as 1.2. This holds only while the parents are
    // unscaled.
    if (withBox) Trigger(go, L::kHalfBox / L::kPieceScale);
    return go;
}

// Links a piece to its partner and gives it its own particle node. The owner pointer (lparent,
// lrparent or hparent) depends on the block type, so each caller has to fill it in afterwards.
BlockCollision* Half(GameObject* piece, Transform* sibling) {
    auto* half = piece->AddComponent<BlockCollision>();
    half->child1 = piece->transform();
    half->child2 = sibling;
    half->daji = Node("daji", piece->transform())->AddComponent<engine::ParticleSystem>();
    return half;
}

// root "light" (tagged "light", the hit target's parent) > CubeR (the half
// with the box), CubeL (its second child, the piece that flies the other way).
template <typename Block>
std::pair<Block*, BlockCollision*> LightLike(GameObject& root) {
    root.tag = Role::kHitTag;
    // CubeR must be created before CubeL: GameMain::Chain takes the light block from child 0,
    // while Spawn finds it by the name CubeR. A further child belongs after these two.
    GameObject* r = Piece("CubeR", root.transform(), glm::vec3(0.0f), true);
    GameObject* l = Piece("CubeL", root.transform(), glm::vec3(0.0f), false);
    auto* block = r->AddComponent<Block>();
    block->cubeR = r->transform();
    block->cubeL = l->transform();
    block->Tlight = Node("Tlight", r->transform());
    BlockCollision* half = Half(r, l->transform());
    half->TextureLight = block->Tlight;
    return {block, half};
}

void BuildLight(GameObject& root) {
    auto [block, half] = LightLike<lightBlock>(root);
    half->lparent = block;
}

void BuildLRMove(GameObject& root) {
    auto [block, half] = LightLike<LRMoveBlock>(root);
    half->lrparent = block;
}

// root "heavy" > L1, L2 (the half roots, tagged "light") > the cut piece with
// the box and its partner.
void BuildHeavy(GameObject& root) {
    // Added before the children because their positions come from its fields l11, l22 and LRPOS.
    auto* block = root.AddComponent<heavyBlock>();
    GameObject* l1 = Node("L1", root.transform(), block->l11);
    GameObject* l2 = Node("L2", root.transform(), block->l22);
    // Each half root carries the tag, so the direct parent of a boxed piece is tagged here just as
    // in LightLike.
    l1->tag = l2->tag = Role::kHitTag;
    // Both pieces of a pair start at the same LRPOS, so they lie together until something moves
    // them. Only the R piece has a box, which makes one hit box per half.
    GameObject* oneR = Piece("ligoneR", l1->transform(), block->LRPOS, true);
    GameObject* oneL = Piece("ligoneL", l1->transform(), block->LRPOS, false);
    GameObject* twoR = Piece("ligtwoR", l2->transform(), block->LRPOS, true);
    GameObject* twoL = Piece("ligtwoL", l2->transform(), block->LRPOS, false);
    block->L1 = l1->transform();
    block->L2 = l2->transform();
    block->ligoneR = oneR->transform();
    block->ligoneL = oneL->transform();
    block->ligtwoR = twoR->transform();
    block->ligtwoL = twoL->transform();
    BlockCollision* a = Half(oneR, oneL->transform());
    BlockCollision* b = Half(twoR, twoL->transform());
    // hparent leads both halves to the one heavyBlock, and the bro links run both ways, so either
    // half can reach the other whichever is hit first.
    a->hparent = b->hparent = block;
    a->bro = b;
    b->bro = a;
    block->light1 = a;
    block->light2 = b;
}

// root "bang" > one look per bomb style; each look has its box and explosion.
void BuildBang(GameObject& root) {
    root.AddComponent<boomParent>();
    for (const char* name : {"normal_boom", "bucket_boom", "bone_boom", "fork_boom"}) {
        GameObject* look = Node(name, root.transform());
        Trigger(look, L::kBombBox);
        auto* bomb = look->AddComponent<BoomCollider>();
        bomb->look = Node("renderer", look->transform());
        bomb->explosion = Node("explosion", look->transform())->AddComponent<engine::ParticleSystem>();
        // All looks start inactive, so a new bang shows none of them until one is switched on.
        // GameMain passes the wanted style to boomParent::Init after each Take.
        look->SetActive(false);
    }
}

void BuildStartHigh(GameObject& root) {
    // The box sits on the root itself, and GameMain puts the marker straight at the item's
    // position without a drop, so the box is in place from the start.
    Trigger(&root, L::kHighMarkerBox);
    root.AddComponent<StartHighCollider>();
}

void BuildEndHigh(GameObject& root) {
    Trigger(&root, L::kHighMarkerBox);
    root.AddComponent<EndHighCollider>();
}

void BuildCoin(GameObject& root) {
    auto* coin = root.AddComponent<CoinGameBox>();
    coin->coinbox = Trigger(&root, L::kCoinBox);
    coin->particles = Node("effect", root.transform())->AddComponent<engine::ParticleSystem>();
    coin->poin = engine::Resources::LoadTemplate("Prefabs/point1");
}

void BuildCoinIcon(GameObject& root) {
    UiArt::Show(root.AddComponent<engine::ui::Image>(), "coin");
    // A root with a plain Transform makes the cast null, and the size is then left alone.
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(root.transform())) rt->sizeDelta = L::kCoinIconSize;
}

// root "winCheck" (the finish line's box and WinCheck) > 0 the skill trigger,
// 1..5 the boards, one per lane centre.
void BuildWinCheck(GameObject& root) {
    // The same lane centres that GameMain works out in roadX for a length of 6 and 5 lanes,
    // written out here; a change to the road there has to be made here too.
    static constexpr float kBoardX[5] = {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f};
    GameObject* skill = Node("WinSkillUse", root.transform(), {0.0f, 0.0f, L::kSkillTriggerZ});
    Trigger(skill, L::kRoadWideBox, {0.0f, 2.0f, 0.0f});
    skill->AddComponent<WinSkillUse>();
    for (int k = 0; k < 5; ++k) {
        // The boards stand one behind another, not in a row: the fifth is four steps of kBoardStep
        // from the first.
        GameObject* board = Node("board" + std::to_string(k + 1), root.transform(),
                                 {kBoardX[k], 0.0f, L::kBoardZ + L::kBoardStep * static_cast<float>(k)});
        Trigger(board, L::kBoardBox, {0.0f, 2.0f, 0.0f});
        board->AddComponent<engine::SpriteRenderer>();
        board->AddComponent<CoinAddBS>();
    }
    // The line's offset lives in the box center while the root stays put, so the box is
    // kFinishLineZ away from the z that GameMain::CreateWinc computes.
    Trigger(&root, L::kRoadWideBox, {0.0f, 2.0f, L::kFinishLineZ});
    auto* win = root.AddComponent<WinCheck>();
    win->coin = engine::Resources::LoadTemplate("Prefabs/coin");
}

GameObject* BuildPlayer(GameScriptNodeManager& registry) {
    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    Transform* t = player->transform();
    t->SetLocalPosition(L::kPlayerStart);
    t->SetLocalEulerAngles(L::kPlayerStartEuler);
    player->AddComponent<engine::Rigidbody>();
    // These measures last only until Role exists: its normolsize and normolcenter replace them
    // just below, so those are the values to change.
    auto* box = Trigger(player, {2.0f, 4.0f, 1.5f}, {0.0f, 2.0f, 0.0f});
    auto* anim = player->AddComponent<engine::Animator>();
    auto* role = player->AddComponent<Role>();
    box->SetSize(role->normolsize);
    box->SetCenter(role->normolcenter);
    role->anim = anim;
    GameObject* sword = Node("kadrim", t);
    role->kadrim = sword->AddComponent<engine::ParticleSystem>();
    role->kadrimsorce = sword->AddComponent<engine::AudioSource>();
    GameObject* shield = Node("huzhao", t);
    shield->SetActive(false);
    role->huzhao = shield;
    role->tou = Node("tou", t);
    role->touNoDouble = Node("touNoDouble", t);
    role->DQ = Node("DQ", t);
    role->CK = Node("CK", t);
    role->DK = Node("DK", t);
    GameObject* holder = Node("roleWpPar", t);
    RoleParts::BuildWeapons(holder->transform());
    registry.roleWpPar = holder;
    registry.role = role;
    return player;
}

// The hard-song warning over the whole screen: a dimmed backdrop with a
// light behind the words, and the words posed by LevelTipMotion while the
// warning's clip plays.
void BuildLevelTip(GameScriptNodeManager& registry) {
    using engine::ui::RectTransform;
    GameObject* root = engine::ui::CreateUI("TipCanvas");
    // The static casts in this function rely on CreateUI objects having a RectTransform; a node
    // from GameObject::Create must not take their place.
    static_cast<RectTransform*>(root->transform())->sizeDelta = engine::ui::Canvas::kDefaultResolution;
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 5;
    GameObject* bg = engine::ui::CreateUI("bgtip", root->transform());
    static_cast<RectTransform*>(bg->transform())->StretchToParent();
    bg->AddComponent<engine::ui::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    // The backdrop has its own group, apart from those of the two tips below, so backdrop and
    // words can fade separately.
    registry.bgtip = bg->AddComponent<engine::ui::CanvasGroup>();
    GameObject* lightGo = engine::ui::CreateUI("light", bg->transform());
    static_cast<RectTransform*>(lightGo->transform())->sizeDelta = L::kTipLightSize;
    auto* light = lightGo->AddComponent<engine::ui::Image>();
    light->sprite = engine::Texture2D::Load("RunArt/tiplight");
    light->color = L::kTipLightColor; // the hardest songs' warning turns it red
    light->raycastTarget = false;
    registry.bgtipLight = light;
    bg->SetActive(false);
    // Each warning is shown while its animation plays: a timer, and a line
    // of the language table in place of the animated picture.
    for (const bool hard : {true, false}) {
        GameObject* go = engine::ui::CreateUI(hard ? "hardTip" : "hellTip", root->transform());
        static_cast<RectTransform*>(go->transform())->StretchToParent();
        auto* tip = go->AddComponent<engine::Animator>();
        tip->AddClip(GameScriptNodeManager::kTipClip, L::kLevelTipSeconds);
        // Both the Animator and its object start off, so showing a warning takes two steps:
        // activating the object and enabling the Animator.
        tip->SetEnabled(false);
        GameObject* words = engine::ui::CreateUI("Text", go->transform());
        static_cast<RectTransform*>(words->transform())->sizeDelta = {1000.0f, 200.0f};
        auto* text = words->AddComponent<engine::ui::Text>();
        text->fontSize = 64;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
        text->color = hard ? glm::vec4(1.0f, 0.85f, 0.3f, 1.0f) : glm::vec4(1.0f, 0.43f, 0.43f, 1.0f);
        words->AddComponent<SetTextStr>()->SettingKey(hard ? "Game_Level_Hard" : "Game_Level_Superhard");
        auto* motion = go->AddComponent<LevelTipMotion>();
        motion->clip = tip;
        motion->words = static_cast<RectTransform*>(words->transform());
        motion->group = go->AddComponent<engine::ui::CanvasGroup>();
        // Both tips are given the one light, which is a child of bgtip and so can be seen only
        // while bgtip is active.
        motion->light = light->rectTransform();
        go->SetActive(false);
        (hard ? registry.hardTip : registry.hellTip) = tip;
    }
}

// A backdrop picture of the sky drawn behind the road (its canvas sorts
// below 0), each part sized and given its picture here.
engine::ui::Image* Backdrop(const char* name, engine::Transform* parent, const char* picture, glm::vec2 pos,
                            glm::vec2 size) {
    engine::ui::Image* image = UiBuild::Picture(UiBuild::Node(name, parent, pos, size), glm::vec4(1.0f));
    image->sprite = engine::Texture2D::Load(picture);
    return image;
}

void BuildBackground(Role& role) {
    GameObject* root = engine::ui::CreateUI("BgCanvas");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = -10;
    engine::ui::Image* sky = Backdrop("bg3", root->transform(), "RunArt/sky", {0.0f, L::kSkyY}, L::kSkySize);
    // The sky's rect is the parent of the pictures below, so moon, halo, band and glint go along
    // when it moves. Role and BgTwoVibAndColor hold this same rect, so a change made through one
    // is seen by the other.
    auto* rect = sky->rectTransform();
    role.bg3 = rect;
    auto* bounce = root->AddComponent<BgTwoVibAndColor>();
    bounce->myrectT = rect;
    Backdrop("glow", rect, "RunArt/halo", L::kMoonAt, L::kMoonHaloSize)->gameObject()->AddComponent<GlowControl>();
    bounce->yue = Backdrop("yue", rect, "RunArt/moon", L::kMoonAt, L::kMoonSize)->transform();
    Backdrop("flash", rect, "RunArt/band", L::kHorizonAt, L::kHorizonBandSize)->gameObject()->AddComponent<LightFlash>();
    Backdrop("frameLight", rect, "RunArt/glint", {0.0f, 0.0f}, L::kGlintSize)->gameObject()->AddComponent<LGCONTROL>();
}

void BuildScenery(GameScriptNodeManager& registry) {
    GameObject* road = GameObject::Create("MapCreate");
    // Segments lie end to end, and each CreatePoint marks where the next one begins: with a length
    // of 10 they start at 0, 10, 20, and the point of the one at 20 lies at 30.
    for (int i = 0; i < L::kSegments; ++i) {
        GameObject* segment = Node("segment" + std::to_string(i), road->transform(),
                                   {0.0f, 0.0f, L::kSegmentLength * static_cast<float>(i)});
        Node("CreatePoint", segment->transform(), {0.0f, 0.0f, L::kSegmentLength});
    }
    registry.mapCreate1 = road->AddComponent<MapCreate>();
    GameObject* floors = GameObject::Create("SecondMapManager");
    Node("floor1", floors->transform(), {0.0f, 0.0f, 0.0f});
    Node("floor2", floors->transform(), {0.0f, 0.0f, L::kFloorLength});
    // Has to equal the distance between floor1 and floor2, which is why both come from the same
    // constant.
    floors->AddComponent<SecondMapManager>()->floor_len = L::kFloorLength;
    Node("sky", nullptr, L::kSkyOffset)->AddComponent<far>();
    Node("clouds", nullptr, L::kCloudStart)->AddComponent<Movement>()->movementVector = L::kCloudDrift;
    Node("floatCube", nullptr, L::kFloatCube)->AddComponent<FloatCube>();
}

} // namespace

namespace GameSceneBuilder {

void RegisterTemplates() {
    using engine::Resources;
    // For the six kinds it spawns, GameMain asks the pool for the last part of the path plus
    // (Clone), such as light(Clone), so renaming a template means changing the name there too.
    Resources::RegisterTemplate("Prefabs/light", BuildLight);
    Resources::RegisterTemplate("Prefabs/heavy", BuildHeavy);
    Resources::RegisterTemplate("Prefabs/lrmoveblock", BuildLRMove);
    Resources::RegisterTemplate("Prefabs/bang", BuildBang);
    Resources::RegisterTemplate("Prefabs/startHigh", BuildStartHigh);
    Resources::RegisterTemplate("Prefabs/endHigh", BuildEndHigh);
    Resources::RegisterTemplate("Prefabs/coin", BuildCoin);
    Resources::RegisterTemplate("Prefabs/point1", BuildCoinIcon, true);
    Resources::RegisterTemplate("Prefabs/winCheck", BuildWinCheck);
}

void Build() {
    using engine::Resources;
    GameObject::Create("GameScene")->AddComponent<GameScene>();
    // First, so that everything woken after it finds the registry.
    auto* registry = GameObject::Create("GameScriptNodeManager")->AddComponent<GameScriptNodeManager>();

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetLocalPosition(L::kCameraStart);
    camera->transform()->SetLocalEulerAngles(L::kCameraStartEuler);
    camera->AddComponent<engine::Camera>();
    // The run's glow (the window draws it; the very-low effects mode sets
    // its diffusion to 0).
    camera->AddComponent<engine::MobilePostProcessing>();
    auto* follow = camera->AddComponent<CameraWith>();
    auto* shake = camera->AddComponent<ScreeVibration>();
    shake->SetEnabled(false); // each hit or bomb restarts it
    registry->screeVibration = shake;
    GameObject* particles = Node("roadlizi", nullptr, L::kRoadParticles);
    registry->roadlizi = particles->AddComponent<engine::ParticleSystem>();
    follow->lizi = particles->transform();
    registry->UICAMERA = GameObject::Create("UICamera");

    // The player comes before the backdrop because BuildBackground writes the sky's rect into the
    // Role that BuildPlayer adds.
    GameObject* player = BuildPlayer(*registry);
    BuildBackground(*player->GetComponent<Role>());
    BuildScenery(*registry);
    BuildLevelTip(*registry);

    auto* spawner = GameObject::Create("GameMain")->AddComponent<GameMain>();
    // GameMain::Awake uses none of the fields set from here on, but Start does: DataInit needs
    // winChcek and blockParent to place the finish, so they have to be set before Start runs.
    spawner->blockParent = GameObject::Create("BlockParent");
    spawner->lightBlock = Resources::LoadTemplate("Prefabs/light");
    spawner->heavyBlock = Resources::LoadTemplate("Prefabs/heavy");
    spawner->lrmoveblock = Resources::LoadTemplate("Prefabs/lrmoveblock");
    spawner->bang = Resources::LoadTemplate("Prefabs/bang");
    spawner->starthigh = Resources::LoadTemplate("Prefabs/startHigh");
    spawner->endhigh = Resources::LoadTemplate("Prefabs/endHigh");
    spawner->winChcek = Resources::LoadTemplate("Prefabs/winCheck");

    // The run's frame-rate watch, with or without an interface.
    GameObject::Create("FpsManager")->AddComponent<FpsManager>();

    // Runs last, so the interface finds the registry's role, tips and camera entries already
    // filled in. With no function set, the scene is built without an interface.
    if (auto& buildInterface = GameSceneHooks::BuildInterface()) buildInterface(*registry);
}

} // namespace GameSceneBuilder
