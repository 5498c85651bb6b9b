/*
 * Builds the whole result scene in code: camera, root, managers, canvas, score panel, song list
 * and buttons. Build creates the owners first, then passes them to the helpers, which fill in
 * their references. Several references are set after the component is added, such as the list's
 * next button and coin pop-up, so Build has to finish before the components' Start runs. The 3D
 * role stands outside the canvas and is tied to the score panel by a view rectangle.
 */
#include "results/ResultSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/SetTextStr.h"
#include "hall/CoinLess.h"
#include "hall/CoinLessTemplate.h"
#include "hall/LittleItemTemplate.h"
#include "hall/SetPageWidgets.h"
#include "results/GameResultScene.h"
#include "results/BtnPar.h"
#include "results/RManager.h"
#include "results/ResultContentAnim.h"
#include "results/ResultManager.h"
#include "results/ResultMusicPar.h"
#include "results/ResultRoleAnim.h"
#include "results/ResultRoleModel.h"
#include "results/ResultRoleView.h"
#include "results/ResultScene.h"
#include "results/ResultScoreAnim.h"
#include "results/StringPar.h"
#include "foundation/UiArt.h"

namespace {
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;
using namespace SetPageWidgets;

// The look, in reference pixels (1080 x 1920), as the current screen's.
constexpr glm::vec4 kBack{0.07f, 0.07f, 0.14f, 1.0f};
constexpr glm::vec4 kPanel{0.14f, 0.14f, 0.26f, 1.0f};
constexpr glm::vec4 kAccent{0.98f, 0.75f, 0.18f, 1.0f};
constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.6f, 1.0f};
constexpr glm::vec4 kDim{0.75f, 0.75f, 0.85f, 1.0f};

// The score panel hangs from the top left: shown, its right edge is 40 from
// the screen's right; hidden, it is wholly off to the left.
constexpr glm::vec2 kPanelSize{1000, 600};
// Measured from the screen's top edge, since the panel is anchored there.
constexpr float kPanelTop = -60;
// The panel is 1000 wide, so its left edge lands at 40, matching the margin on the right.
constexpr float kPanelShownX = 1040;
// The song list below it, the width of the screen, in the list units the
// song rows are made in (one unit is kListScale reference pixels), and the
// buttons at the bottom.
constexpr float kListScale = 1.5f;
// 720 by about 547 list units, which the scale of 1.5 turns back into 1080 by 820 pixels.
constexpr glm::vec2 kListSize{1080 / kListScale, 820 / kListScale};
// The list reaches 410 to either side of this, from 260 down to -560.
constexpr float kListY = -150;
// The tallest button is 150 high, so the row's top is at -695, 135 below the list.
constexpr float kButtonsY = -770;

std::shared_ptr<engine::Texture2D> Solid(glm::vec4 c) {
    // Rounds to the nearest byte: 0.95 gives 242. Channels must lie in 0 to 1, as a larger value
    // would not fit.
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    auto t = std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>{byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    return t;
}

engine::ui::Text* Caption(const char* name, Transform* parent, const std::string& text, int size, glm::vec2 pos,
                          glm::vec2 box, glm::vec4 color = glm::vec4(1.0f)) {
    engine::ui::Text* t = Label(name, parent, text, size, pos, box);
    t->color = color;
    return t;
}

// Besides the panel this builds the role model and gives its parts to the RManager, so that object
// has to exist first.
void BuildScorePanel(Transform* canvas, RManager* role) {
    GameObject* panel = Node("StringPar", canvas, {ResultScoreAnim::kHiddenX, kPanelTop}, kPanelSize);
    RectTransform* rt = Rect(panel);
    // With the pivot on the right edge, the panel's x is the position of that edge, which is what
    // kPanelShownX and kHiddenX describe.
    rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
    rt->pivot = {1.0f, 1.0f};
    Transform* p = panel->transform();
    // The panel's back covers its left part only: the role stands in the
    // right part, in front of the camera, behind the interface.
    Picture(Node("back", p, {-170, 0}, {kPanelSize.x - 340, kPanelSize.y}), kPanel);
    auto* score = panel->AddComponent<StringPar>();
    score->musicName = Caption("musicName", p, "", 48, {-170, 250}, {620, 70});
    score->newScore = Caption("newScore", p, "0", 96, {-220, 140}, {400, 120});
    GameObject* badge = Node("newBest", p, {60, 180}, {150, 56});
    UiArt::Show(Picture(badge, kAccent), "round");
    Caption("Text", badge->transform(), "NEW", 36, {0, 0}, {150, 56}, kBack);
    // Built switched off, so it stays hidden until something turns it on.
    badge->SetActive(false);
    score->newBest = badge;
    Caption("highLabel", p, "BEST", 30, {-330, 30}, {160, 50}, kDim);
    score->highScore = Caption("highScore", p, "0", 40, {-150, 30}, {260, 50});
    Caption("comboLabel", p, "COMBO", 30, {-330, -35}, {160, 50}, kDim);
    score->combo = Caption("combo", p, "0", 40, {-150, -35}, {260, 50});
    Caption("hitLabel", p, "HITS", 30, {-330, -100}, {160, 50}, kDim);
    score->hitPercent = Caption("hitPercent", p, "0/0", 40, {-150, -100}, {260, 50});
    score->getCoin = Caption("getCoin", p, "+0", 44, {-150, -165}, {260, 56}, kAccent);
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -330, -220 and -110, and start in the unlit colour.
        GameObject* star = Node(("star" + std::to_string(i + 1)).c_str(), p, {-330.0f + 110.0f * i, -245}, {80, 80});
        score->stars.push_back(UiArt::Show(Picture(star, GameResultScene::kStarUnlit), "star_white"));
    }
    auto* slide = panel->AddComponent<ResultScoreAnim>();
    slide->rt = rt;
    slide->xX = kPanelShownX;

    // The role stands in the panel's right part and slides in with it.
    GameObject* view = Node("roleView", p, {300, -30}, {280, 480});
    // The view covers x 160 to 440 of the panel, and the back ends at -170 + 330 = 160, so the two
    // do not overlap. The holder is a separate object because ResultRoleView sets its position
    // each frame, while the poses move the model inside it.
    GameObject* holder = GameObject::Create("ResultRoleView");
    holder->AddComponent<ResultRoleView>()->view = Rect(view);
    ResultRoleModel::Parts model = ResultRoleModel::Build();
    // Passing false keeps the model's local half turn, which makes it face the camera.
    model.root->transform()->SetParent(holder->transform(), false);
    auto* pose = model.root->AddComponent<ResultRoleAnim>();
    pose->anim = model.anim;
    // The role's animation and the RManager refer to the same heads, bodies and weapons, so a
    // change made through one shows in the other.
    model.dress.CopyTo(*pose);
    model.dress.CopyTo(*role);
    role->effect0 = model.effect->gameObject();
    // A child of the model, so it follows the role's slide and poses.
    GameObject* glow = GameObject::Create("effect1", model.root->transform());
    glow->AddComponent<engine::ParticleSystem>();
    role->effect1 = glow;
}

// Sets up the scrolling view and its list component; the rows themselves are made later by
// ResultMusicPar, which starts them under the holder.
ResultMusicPar* BuildList(Transform* canvas, Transform* holder) {
    GameObject* view = Node("MusicList", canvas, {0, kListY}, kListSize);
    view->transform()->SetLocalScale(glm::vec3(kListScale, kListScale, 1.0f));
    // Clips rows that scroll past the view's edges.
    view->AddComponent<engine::ui::RectMask2D>();
    Picture(view, kPanel, true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    // Starts with no height. Anchor and pivot are at the top, so any height it gains extends
    // downwards.
    GameObject* content = Node("content", view->transform(), {0, 0}, {kListSize.x, 0});
    RectTransform* c = Rect(content);
    c->anchorMin = c->anchorMax = {0.5f, 1.0f};
    c->pivot = {0.5f, 1.0f};
    scroll->content = c;

    auto* list = view->AddComponent<ResultMusicPar>();
    auto* anim = view->AddComponent<ResultContentAnim>();
    anim->content = c;
    anim->contentRectTransform = c;
    anim->ScrollRect = scroll;
    // The same holder as the list's empty_parent, so both components agree on where rows wait.
    anim->emptyParent = holder;
    list->contentAnim = anim;
    list->empty_parent = holder;
    list->musicItem = [](Transform* parent) { return LittleItemTemplate::Build(parent); };
    // Order matters in these three lists: RowFor passes them on to LittleItem::Make as they are.
    list->nanduStyle = {Solid({0.3f, 0.9f, 1.0f, 1}), Solid({1.0f, 0.7f, 0.0f, 1}), Solid({0.95f, 0.3f, 0.0f, 1})};
    list->loveStyle = {UiArt::Get("heart"), UiArt::Get("heart_line")};
    list->starStyle = {UiArt::Get("star_off"), UiArt::Get("star")};
    auto choose = std::make_shared<engine::Material>();
    choose->name = "ResultList/choose";
    choose->color = {1.0f, 0.95f, 0.8f, 1.0f};
    list->lgChoose = choose;
    return list;
}
} // namespace

namespace ResultSceneBuilder {
void Build() {
    GameObject* camera = GameObject::Create("Main Camera");
    // ResultRoleView is given no camera here and falls back on the main camera, which is found by
    // this tag.
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->backgroundColor = kBack;

    GameObject* root = GameObject::Create("ResultScene");
    // The root's own components first, so it is the scene's root object.
    auto* scene = root->AddComponent<ResultScene>();
    root->AddComponent<ResultManager>();
    // Made before the canvas because BuildScorePanel writes the role's parts into it.
    auto* role = GameObject::Create("RManager")->AddComponent<RManager>();

    GameObject* canvasGo = engine::ui::CreateUI("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    // The group sits on the canvas, so closing it cuts off all the buttons below at once.
    scene->input = canvasGo->AddComponent<engine::ui::CanvasGroup>();
    Transform* canvas = canvasGo->transform();
    // Rows wait here, out of sight, until the list lays them out.
    GameObject* holder = Node("empty_parent", canvas, {0, -4000}, {0, 0});

    BuildScorePanel(canvas, role);
    ResultMusicPar* list = BuildList(canvas, holder->transform());
    role->resultMusicPar = list;

    // The three buttons span -480 to -280, -210 to 210 and 280 to 480, with gaps of 70 between
    // them.
    engine::ui::Button* back = MakeButton("backHall", canvas, {-380, kButtonsY}, {200, 130}, kGrey, "HALL", 40);
    engine::ui::Button* next = MakeButton("next", canvas, {0, kButtonsY}, {420, 150}, kAccent);
    // The caption is left empty here and its text comes from the SetTextStr key.
    engine::ui::Text* nextLabel = Caption("nexttext", next->transform(), "", 48, {0, 0}, {420, 150}, kBack);
    nextLabel->gameObject()->AddComponent<SetTextStr>()->SettingKey("Result_Next");
    engine::ui::Button* retry = MakeButton("reGame", canvas, {380, kButtonsY}, {200, 130}, kGrey);
    Caption("Text", retry->transform(), "", 34, {0, 0}, {200, 130})->gameObject()->AddComponent<SetTextStr>()->SettingKey(
        "Regame");
    // Receives the hall and retry buttons; the next button goes to the list, which adds the
    // handler once a song is chosen.
    auto* buttons = canvasGo->AddComponent<BtnPar>();
    buttons->backHall = back;
    buttons->reGame = retry;
    list->next = next;
    role->next = next;
    // Mind the names: ret is the HALL button and back is the retry button.
    role->ret = back->gameObject();
    role->back = retry->gameObject();

    CoinLess* shortage = CoinLessTemplate::Build(canvas);
    // Build in ResultMusicPar copies this to each row, including rows made by the hall.
    list->coinless = shortage->gameObject();
    // If the template cannot be loaded, unlockpanel is left unset and the rest of the scene still
    // stands.
    if (const engine::Prefab* reveal = engine::Resources::LoadTemplate(kUnLockAnimPanelTemplate))
        role->unlockpanel = engine::Instantiate(*reveal, canvas)->GetComponent<UnLockAnimPanel>();
}
} // namespace ResultSceneBuilder
