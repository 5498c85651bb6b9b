/*
 * Builds the role page and runs its strips of weapon, cloth and face cards. BuildRolePage creates
 * the nodes and gives each RolePageStrip its texts, buttons and bonus panel. A strip leaves the
 * choice to its RoleCarousel: a press goes through ChildChoose to the carousel, which dresses the
 * character through Dress, and then Chosen moves the cards and redraws the buttons and the bonus.
 * The end of a card's grow is reported back to the carousel. Throughout, a card's position among
 * the strip's children is its index in the skin table, so the children must keep their order.
 */
#include "cosmetics/RolePage.h"

#include <string>

#include "cosmetics/ClothItem.h"
#include "cosmetics/FaceItem.h"
#include "cosmetics/GameBuff.h"
#include "cosmetics/GameChooseAnim.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/WeaponMatChange.h"
#include "cosmetics/WeaponItem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/SetTextStr.h"
#include "run/GameSceneHooks.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "sdk/LoadingAD.h"

using engine::GameObject;
using engine::Transform;
namespace tween = engine::tween;
namespace ui = engine::ui;

namespace {

// Layout of the page in reference pixels (scene values). The strips' views
// are scaled up so that the cards' own small size reads well on the screen.
constexpr float kViewScale = 2.2f;
constexpr float kCardStep = 58.0f; // strip units between card centres
// Divided by the scale that the view gets later: 1040 / 2.2 is about 473 strip units, which fill
// 1040 reference pixels again once scaled. At 58 units a card, about eight cards fit in the view.
constexpr glm::vec2 kViewSize{1040.0f / kViewScale, 160.0f / kViewScale};
constexpr float kRowHeight = 280.0f;
constexpr glm::vec2 kRowButton{260.0f, 72.0f};
constexpr glm::vec4 kPanel{0.10f, 0.10f, 0.18f, 0.92f};
constexpr glm::vec4 kAccent{0.98f, 0.75f, 0.18f, 1.0f};
constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.6f, 1.0f};
constexpr float kCardPivotChosen = 0.65f;
constexpr float kCardPivotLeft = 0.5f;

ui::RectTransform* Rect(GameObject* go) { return static_cast<ui::RectTransform*>(go->transform()); }

// Both anchors are set to the same point, so sizeDelta is the node's real size and pos is the
// distance from that point to the pivot.
GameObject* Node(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size,
                 glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = ui::CreateUI(name, parent);
    ui::RectTransform* rt = Rect(go);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

ui::Image* Fill(GameObject* go, glm::vec4 color) {
    auto* image = go->AddComponent<ui::Image>();
    image->color = color;
    // These images are decoration; as raycast targets they could take presses meant for a button
    // or card beneath them.
    image->raycastTarget = false;
    return image;
}

ui::Text* Words(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, int fontSize,
                const std::string& text = "") {
    auto* words = Node(name, parent, pos, size)->AddComponent<ui::Text>();
    words->fontSize = fontSize;
    words->alignment = ui::TextAnchor::MiddleCenter;
    words->text = text;
    return words;
}

// Buttons and badge are built hidden on the same spot; ShowRow later decides which one is seen.
// The badge passes pressable as false and gets no Button component.
GameObject* RowButton(const char* name, Transform* parent, const char* key, glm::vec4 color, bool pressable) {
    GameObject* go = Node(name, parent, {0, 0}, kRowButton);
    go->AddComponent<ui::Image>()->color = color;
    if (pressable) go->AddComponent<ui::Button>();
    Words("Text", go->transform(), {0, 0}, kRowButton, 32)->gameObject()->AddComponent<SetTextStr>()->Key = key;
    go->SetActive(false);
    return go;
}

engine::Ref<engine::GameObject> Arrow(const char* name, Transform* parent, glm::vec2 pos, glm::vec4 color) {
    GameObject* go = Node(name, parent, pos, {18, 18});
    Fill(go, color);
    go->SetActive(false);
    return go;
}

// The three rows of the bonus panel: hearts, score, coins, each with its
// total, its difference and the two arrows of the difference.
void BuildBonusPanel(GameObject* buffs, GameBuff* panel, glm::vec4 up, glm::vec4 down) {
    Transform* t = buffs->transform();
    Fill(buffs, kPanel);
    // A line points at the panel's own reference fields, so the assignments in the loop below fill
    // the GameBuff directly.
    struct Line {
        const char *label, *key;
        engine::Ref<ui::Text>*total, *sub;
        engine::Ref<GameObject>*add, *less;
    };
    const Line lines[] = {
        {"Hearts", "Role_Hearts", &panel->hp, &panel->hpSub, &panel->hpaddimg, &panel->hpsubimg},
        {"Score", "Role_Score", &panel->score, &panel->scoreSub, &panel->scoreaddimg, &panel->scoresubimg},
        {"Coins", "Role_Coins", &panel->coin, &panel->coinSub, &panel->coinaddimg, &panel->coinsubimg},
    };
    // The panel's left part stays off the screen; the figures sit in the rest.
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y 80, 0 and -80.
        const float y = 80.0f - 80.0f * static_cast<float>(i);
        GameObject* row = Node(lines[i].label, t, {0, y}, {400, 70}, {0.0f, 0.5f}, {0.0f, 0.5f});
        Transform* r = row->transform();
        // The x positions here are before the shift at the end of the loop: the label's -40
        // becomes 70 from the row's centre.
        Words("label", r, {-40, 0}, {100, 60}, 24)->gameObject()->AddComponent<SetTextStr>()->SettingKey(lines[i].key);
        *lines[i].total = Words("total", r, {55, 0}, {100, 60}, 30);
        *lines[i].sub = Words("sub", r, {135, 0}, {80, 60}, 24);
        *lines[i].add = Arrow("up", r, {185, 12}, up);
        *lines[i].less = Arrow("down", r, {185, -12}, down);
        // The rows' children are placed from the row's centre.
        for (Transform* child : r->children()) Rect(child->gameObject())->anchoredPosition.x += 110.0f;
    }
}

} // namespace

// The kind is set after creation, so every strip listens and the faces act.
void RolePageStrip::Awake() { EventCenter::AddListener(EventEnum::OpenRolePage, this, &RolePageStrip::OnOpenRolePage); }

void RolePageStrip::OnDestroy() {
    EventCenter::RemoveListener(EventEnum::OpenRolePage, this, &RolePageStrip::OnOpenRolePage);
}

void RolePageStrip::OnOpenRolePage() {
    // A strip that builds its own cards is started from Start instead, so an opening does not
    // start it again.
    if (!builds && kind == SkinKind::Face) StartCarousel();
}

// Without builds the cards must already be children of the strip; weapons and cloths then start
// here, while faces wait for the page to open. With builds the cards are made first, unless the
// strip already has children.
void RolePageStrip::Start() {
    if (!builds) {
        if (kind != SkinKind::Face) StartCarousel();
        return;
    }
    // For a new player the face strip stops here, without cards or a carousel. The methods that
    // can run later therefore check carousel_.
    if (kind == SkinKind::Face && ConfigCenter::Instance()->IsNewPlayer()) return;
    if (transform()->children().empty()) {
        // Created in table order, so that child i shows row i.
        for (int i = 0; i < SkinTables::Count(kind); ++i) CreateItem(i);
        // The shown cards side by side; hidden ones leave no gap.
        float x = kCardStep / 2.0f;
        for (Transform* card : transform()->children()) {
            if (!card->gameObject()->activeSelf()) continue;
            Rect(card->gameObject())->anchoredPosition = {x, 0.0f};
            x += kCardStep;
        }
        // The width covers the shown cards exactly. Three cards sit at x 29, 87 and 145, x ends at
        // 203, and 203 - 29 gives 174, which is 3 * 58.
        Rect(gameObject())->sizeDelta.x = x - kCardStep / 2.0f;
    }
    StartCarousel();
}

// Runs again at every opening for a face carousel without a builder; the
// buttons get their actions the first time only, so a press never runs one twice.
void RolePageStrip::StartCarousel() {
    if (!carousel_) Wire();
    // The other two kinds' difference texts start empty.
    if (GameBuff* panel = gameBuff.get())
        for (SkinKind other : {SkinKind::Weapon, SkinKind::Cloth, SkinKind::Face})
            if (other != kind)
                if (ui::Text* sub = panel->Sub(other)) sub->text.clear();
    // Half the width of the view, in strip units; Centre uses it as the place of the chosen card.
    if (auto* parent = dynamic_cast<ui::RectTransform*>(transform()->parent()))
        offsetX_ = parent->rect().width / 2.0f;
    // On the first start this is -1, for which Lower finds no card. On a later start it is the
    // card left raised, which has to sink if another item is equipped.
    const int prev = carousel_->selected();
    carousel_->Start(static_cast<int>(transform()->children().size()));
    Chosen(prev, carousel_->selected());
}

// Creates the carousel and connects it both ways: its callbacks redraw the strip, and the cards
// and buttons call into it. The cards must exist by now, because a child added later would get no
// action.
void RolePageStrip::Wire() {
    carousel_ = std::make_unique<RoleCarousel>(kind);
    carousel_->preview = [this](int i) { Dress(i); };
    carousel_->changed = [this] {
        ShowRow();
        ShowBonus();
    };
    // A card carries the item component of its kind, so the lookups for the other kinds give null
    // and are skipped.
    carousel_->unlocked = [this](int i) {
        GameObject* card = Card(i);
        if (!card) return;
        if (auto* w = card->GetComponent<WeaponItem>()) w->Checklock();
        if (auto* c = card->GetComponent<ClothItem>()) c->CheckLock();
        if (auto* f = card->GetComponent<FaceItem>()) f->CheckLock();
    };
    const auto& cards = transform()->children();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        GameObject* card = cards[i]->gameObject();
        auto* button = card->GetComponent<ui::Button>();
        if (!button) button = card->AddComponent<ui::Button>();
        // Captured by value: each action keeps the position its card has now, and moving the
        // children afterwards would make a press choose the wrong item.
        const int index = static_cast<int>(i);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, index] { ChildChoose(index); });
    }
    // Each press replaces the button's earlier action.
    if (USE) {
        auto& click = USE->GetComponent<ui::Button>()->onClick;
        click.RemoveAllListeners();
        click.AddListener([this] {
            // Use does not call changed, so the row and the bonus are redrawn here.
            carousel_->Use();
            ShowRow();
            ShowBonus();
        });
    }
    if (AD) {
        auto& click = AD->GetComponent<ui::Button>()->onClick;
        click.RemoveAllListeners();
        click.AddListener([this] {
            // Nothing is redrawn here, because the result of an advert comes later and reaches the
            // strip through changed.
            if (registry) carousel_->PressAd(registry->loadAD.get());
        });
    }
    // The page's back button is shared by the strips and the page itself.
    if (auto* back = Back.get())
        back->onClick.AddListener([this] {
            // Read before Back selects the equipped item, so that Chosen knows which card to
            // lower. The listeners already on this button are kept, as GameChooseAnim closes the
            // page from the same button.
            const int prev = carousel_->selected();
            carousel_->Back();
            Chosen(prev, carousel_->selected());
        });
}

// Hides the arrows of this strip's kind and leaves those of the other kinds alone, because the
// strips share one panel.
void RolePageStrip::OnDisable() {
    if (GameBuff* panel = gameBuff.get()) {
        if (GameObject* up = panel->Up(kind)) up->SetActive(false);
        if (GameObject* down = panel->Down(kind)) down->SetActive(false);
    }
}

void RolePageStrip::CreateItem(int i) {
    const engine::Prefab* prefab = engine::Resources::LoadTemplate(SkinCardTemplate(kind));
    if (!prefab) {
        engine::Log::Error(std::string("RolePageStrip: missing template ") + SkinCardTemplate(kind));
        return;
    }
    GameObject* card = engine::Instantiate(*prefab, transform());
    ui::RectTransform* rt = Rect(card);
    // The template is laid out for the shop's bigger card: its parts shrink
    // with the card so that they stay inside it.
    const float fit = rt->sizeDelta.x > 0.0f ? kCardSize.x / rt->sizeDelta.x : 1.0f;
    for (Transform* part : card->transform()->children()) {
        if (auto* prt = dynamic_cast<ui::RectTransform*>(part)) prt->anchoredPosition = glm::vec2(prt->anchoredPosition) * fit;
        part->SetLocalScale(part->localScale() * fit);
    }
    // Anchored to the strip's left edge, so the x given by Start is counted from there.
    rt->anchorMin = rt->anchorMax = {0.0f, 0.5f};
    { glm::vec3 v = rt->localPosition(); v.z = 0.0f; rt->SetLocalPosition(v); }
    // Set after fit was worked out, which needs the template's own width.
    rt->sizeDelta = kCardSize;
    card->transform()->SetLocalScale(kCardScale);
    // The table entry goes in before Init, because a card without one has no row to give, as in
    // FaceItem::RowView.
    if (auto* w = card->GetComponent<WeaponItem>()) w->tableWeapons = SkinTables::Weapon(i);
    if (auto* c = card->GetComponent<ClothItem>()) c->tableCloths = SkinTables::Cloth(i);
    if (auto* f = card->GetComponent<FaceItem>()) f->tableFace = SkinTables::Face(i);
    auto* item = card->GetComponent<SkinItem>();
    item->Init();
    item->ShowPicture(SkinPicturePath(kind, i));
    // Hidden rather than left out: face 5 is still child 5, and the indices of the later faces
    // hold too. Start gives the hidden cards no place in the layout.
    if (kind == SkinKind::Face && (i == 4 || i == 6)) card->SetActive(false);
}

// Gives null for -1 and for an index past the last child, so Lower, Raise and Centre can be called
// with no card selected.
GameObject* RolePageStrip::Card(int i) const {
    const auto& cards = transform()->children();
    if (i < 0 || i >= static_cast<int>(cards.size())) return nullptr;
    return cards[static_cast<std::size_t>(i)]->gameObject();
}

void RolePageStrip::ChildChoose(int i) {
    if (!carousel_) return;
    // Read first, since an accepted Choose replaces the selection. Choose also dresses the
    // character before it returns, so the preview does not wait for the card tweens.
    const int prev = carousel_->selected();
    if (!carousel_->Choose(i)) return;
    Chosen(prev, i);
}

void RolePageStrip::Chosen(int prev, int i) {
    // When the same card is selected again, as on reopening the page, it must not be lowered just
    // before it is raised.
    if (prev != i) Lower(prev);
    // With no such card, for example in an empty strip, the buttons are still refreshed, while the
    // description and bonus stay as they were.
    if (!Card(i)) {
        ShowRow();
        return;
    }
    // Marks the card that Centre has to bring to the middle; Centre resets it to -1 on arrival.
    middleT_ = i;
    if (ui::Text* desc = text_desc.get())
        if (const std::optional<SkinRow> row = SkinTables::Row(kind, i))
            if (LanguageManager* language = LanguageManager::Instance())
                desc->text = language->GetValueToKey(row->NameID);
    ShowBonus();
    Raise(i);
    ShowRow();
}

// The card left: its glow goes, it shrinks and sinks back.
void RolePageStrip::Lower(int i) {
    GameObject* card = Card(i);
    if (!card) return;
    if (GameObject* img = card->GetComponent<SkinItem>()->Child("img")) img->SetActive(false);
    ui::RectTransform* rt = Rect(card);
    // Stops a grow still running on this card, which would otherwise work against the shrink on
    // the same scale and pivot.
    tween::TweenManager::KillAll(rt);
    tween::Scale(rt, kLeftScale, kCardTime);
    engine::Ref<ui::RectTransform> ref(rt);
    // The pivot has no ready-made tween here, so it is read and written by hand. SetTarget ties
    // the tween to the card, so that KillAll on the card stops this one as well as the scale.
    tween::To<float>([ref] { return ref ? ref->pivot.y : 0.0f; },
                     [ref](float y) {
                         if (ui::RectTransform* r = ref.get()) r->pivot.y = y;
                     },
                     kCardPivotLeft, kCardTime)
        .SetTarget(rt);
}

// The card chosen: glow on, it grows and lifts; once grown it is the
// highlighted card, which ignores further presses.
void RolePageStrip::Raise(int i) {
    GameObject* card = Card(i);
    if (!card) return;
    if (GameObject* img = card->GetComponent<SkinItem>()->Child("img")) img->SetActive(true);
    ui::RectTransform* rt = Rect(card);
    tween::TweenManager::KillAll(rt);
    // The strip may be destroyed before the grow ends, so the callback holds a checked reference
    // instead of this.
    engine::Ref<RolePageStrip> self(this);
    tween::Scale(rt, kChosenScale, kCardTime).OnComplete([self, i] {
        RolePageStrip* strip = self.get();
        // A later choice has killed this grow; this check is for a choice of
        // the same card made again meanwhile.
        if (strip && strip->carousel_ && strip->carousel_->selected() == i) strip->carousel_->GrowEnded();
    });
    engine::Ref<ui::RectTransform> ref(rt);
    tween::To<float>([ref] { return ref ? ref->pivot.y : 0.0f; },
                     [ref](float y) {
                         if (ui::RectTransform* r = ref.get()) r->pivot.y = y;
                     },
                     kCardPivotChosen, kCardTime)
        .SetTarget(rt);
}

// Slides the whole strip so that the card marked in middleT_ lies half a view from the view's left
// edge. With offsetX_ at 236, a card at 145 sends the strip to 91. There is no limit at the ends:
// the first card, at 29, sends it to 207.
void RolePageStrip::Centre() {
    GameObject* card = Card(middleT_);
    if (!card) return;
    const int chosen = middleT_;
    engine::Ref<RolePageStrip> self(this);
    tween::TweenManager::KillAll(transform());
    tween::LocalMoveX(transform(), offsetX_ - Rect(card)->anchoredPosition.x, kCentreTime).OnComplete([self, chosen] {
        // If another card was chosen during the slide, its mark must survive.
        if (RolePageStrip* strip = self.get())
            if (strip->middleT_ == chosen) strip->middleT_ = -1;
    });
}

// Shows item i on the character in the run scene. Without a registry, a role or the weapon parent,
// the matching case does nothing, and the choice itself still stands.
void RolePageStrip::Dress(int i) {
    Role* role = registry ? registry->role.get() : nullptr;
    switch (kind) {
    case SkinKind::Cloth:
        if (role) role->OnChangeCloth(i);
        break;
    case SkinKind::Face:
        if (role) role->ChangeFaceMat(i);
        break;
    case SkinKind::Weapon: {
        GameObject* models = registry ? registry->roleWpPar.get() : nullptr;
        if (!models) break;
        // Checked before the loop, which would otherwise switch every model off and leave the
        // character without a weapon.
        if (!WeaponMatChange::Model(models->transform(), i)) break;
        const auto& children = models->transform()->children();
        // Leaves exactly the model at child position i active, so the models must stand in table
        // order.
        for (std::size_t c = 0; c < children.size(); ++c)
            children[c]->gameObject()->SetActive(static_cast<int>(c) == i);
        break;
    }
    }
}

void RolePageStrip::ShowRow() {
    if (!carousel_) return;
    const RoleCarousel::Buttons& b = carousel_->buttons();
    if (USE) USE->SetActive(b.use);
    if (isUse) isUse->SetActive(b.inUse);
    if (AD) {
        AD->SetActive(b.ad);
        // adKey is filled only while an advert is offered, so the label is left alone otherwise.
        if (b.ad)
            if (auto* label = AD->transform()->Find("Text")->gameObject()->GetComponent<SetTextStr>())
                label->SettingKey(b.adKey);
    }
}

void RolePageStrip::ShowBonus() {
    GameBuff* panel = gameBuff.get();
    if (!panel || !carousel_) return;
    // The carousel gives finished texts; the strip adds its two colours, and GameBuff picks one by
    // the sign of the difference.
    const RoleCarousel::Bonus bonus = carousel_->BonusOfChoice();
    if (ui::Text* total = panel->Total(kind)) total->text = bonus.total;
    panel->ShowDifference(kind, bonus.diff, addBuff, subBuff);
}

void BuildRolePage(GameScriptNodeManager& registry, Transform& page) {
    auto* anim = page.gameObject()->AddComponent<GameChooseAnim>();

    // The nodes start in the state that GameChooseAnim moves them to on closing: this one at y
    // -100, the bar unfilled, the tabs and the frame's x scaled to 0, the bonus panel at wai. The
    // first opening therefore plays like the later ones.
    GameObject* user = Node("UserPar", &page, {0, -100}, {1080, 1000}, {0.5f, 1.0f}, {0.5f, 1.0f});
    anim->UserPar = Rect(user);

    // The tab bar under the top bar, with the two tab pictures at its ends.
    GameObject* tabs = Node("Btns", user->transform(), {0, -150}, {900, 10}, {0.5f, 1.0f});
    ui::Image* bar = Fill(tabs, kAccent);
    bar->type = ui::Image::Type::Filled;
    bar->fillMethod = ui::Image::FillMethod::Horizontal;
    bar->fillAmount = 0.0f;
    anim->Btns = bar;
    const std::pair<const char*, SkinKind> tabKinds[] = {{"weapon", SkinKind::Weapon}, {"Cloth", SkinKind::Cloth}};
    for (int i = 0; i < 2; ++i) {
        // GameChooseAnim finds the tabs by these names, so a renamed tab would stay at scale 0.
        GameObject* tab = Node(tabKinds[i].first, tabs->transform(), {i == 0 ? -450.0f : 450.0f, 0}, {64, 64});
        Fill(tab, {1, 1, 1, 1})->sprite = engine::Texture2D::Load(SkinPicturePath(tabKinds[i].second, 0));
        tab->transform()->SetLocalScale(glm::vec3(0.0f));
    }

    // Three rows of 280 and a margin of 10 make the frame 850 high. Its pivot is at the top
    // centre, so it opens evenly to both sides.
    GameObject* frame = Node("Pars", user->transform(), {0, -175}, {1060, 3 * kRowHeight + 10}, {0.5f, 1.0f},
                             {0.5f, 1.0f});
    Fill(frame, kPanel);
    { glm::vec3 v = frame->transform()->localScale(); v.x = 0.0f; frame->transform()->SetLocalScale(v); }
    anim->Pars = Rect(frame);

    GameObject* buffs = Node("buffs", &page, {anim->wai, -330}, {400, 270}, {0.0f, 0.5f}, {0.0f, 0.5f});
    // Enabled once its texts are there, so that it writes the totals at once.
    buffs->SetActive(false);
    auto* panel = buffs->AddComponent<GameBuff>();
    BuildBonusPanel(buffs, panel, RolePageStrip::kAddBuff, RolePageStrip::kSubBuff);
    buffs->SetActive(true);
    anim->buffs = Rect(buffs);

    // Placed on the page itself, outside the frame, so the frame's sideways scaling does not
    // squeeze it. The animation and the three strips share this one button.
    GameObject* backGo = Node("back", &page, {0, 130}, {420, 110}, {0.5f, 0.0f});
    backGo->AddComponent<ui::Image>()->color = kGrey;
    auto* back = backGo->AddComponent<ui::Button>();
    Words("Text", backGo->transform(), {0, 0}, {420, 110}, 40)->gameObject()->AddComponent<SetTextStr>()->SettingKey("Set_Back");
    anim->back = back;

    const char* names[] = {"weapons", "cloths", "faces"};
    const SkinKind kinds[] = {SkinKind::Weapon, SkinKind::Cloth, SkinKind::Face};
    for (int k = 0; k < 3; ++k) {
        // The rows start at -15, -295 and -575 from the frame's top. In the first, the description
        // is centred at -37, the view at -140 and the buttons at -253.
        const float top = -15.0f - kRowHeight * static_cast<float>(k);
        Transform* f = frame->transform();
        ui::Text* desc = Words(std::string(names[k]) + "Desc", f, {0, top - 22}, {1000, 44}, 32);
        // Words anchors to the parent's centre; moving both anchors to the top edge makes the y
        // above count from the frame's top, like the view and the buttons.
        Rect(desc->gameObject())->anchorMin = Rect(desc->gameObject())->anchorMax = {0.5f, 1.0f};

        GameObject* view = Node(std::string(names[k]) + "View", f, {0, top - 125}, kViewSize, {0.5f, 1.0f});
        // Cuts off the cards outside the view, since the strip can be wider than the view and
        // slides beneath it.
        view->AddComponent<ui::RectMask2D>();
        view->transform()->SetLocalScale(glm::vec3(kViewScale, kViewScale, 1.0f));
        // Hangs on the view's left edge with its pivot there too, so that widening the strip in
        // Start extends it to the right.
        GameObject* strip = Node(names[k], view->transform(), {0, 0}, {kViewSize.x, kViewSize.y}, {0.0f, 0.5f},
                                 {0.0f, 0.5f});

        GameObject* buttons = Node(std::string(names[k]) + "Btns", f, {0, top - 238}, kRowButton, {0.5f, 1.0f});
        auto* s = strip->AddComponent<RolePageStrip>();
        s->kind = kinds[k];
        s->registry = engine::Ref<GameScriptNodeManager>(&registry);
        s->text_desc = desc;
        s->gameBuff = panel;
        s->Back = back;
        s->USE = RowButton("USE", buttons->transform(), "Use", {0.2f, 0.75f, 0.35f, 1.0f}, true);
        s->AD = RowButton("AD", buttons->transform(), "AD", {0.95f, 0.6f, 0.1f, 1.0f}, true);
        s->isUse = RowButton("isUse", buttons->transform(), "InUse", kGrey, false);
    }
}

// Stores the builder in the hook, so code that calls it through the hook needs no include of this
// page. This has to run before the hook is used.
void RegisterRolePage() { GameSceneHooks::BuildRolePage() = BuildRolePage; }
