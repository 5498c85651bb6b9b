#include "hall/HallSceneBuilder.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "cosmetics/HallChangeContent.h"
#include "cosmetics/ShopContent.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/SetCoinNum.h"
#include "foundation/SetTextStr.h"
#include "foundation/SoundButtonTool.h"
#include "foundation/tables/TableHelper.h"
#include "foundation/UiArt.h"
#include "foundation/UiBuild.h"
#include "hall/CoinLess.h"
#include "hall/CoinLessTemplate.h"
#include "hall/HallCBtnAnim.h"
#include "hall/HallCNManager.h"
#include "hall/HallChooseAnim.h"
#include "hall/HallScene.h"
#include "hall/HallShopBuffPar.h"
#include "hall/HomeShow.h"
#include "hall/LevelChoose.h"
#include "hall/LittleItem.h"
#include "hall/LittleItemTemplate.h"
#include "hall/MusicContent.h"
#include "hall/SeachPage.h"
#include "hall/NavigationBtn.h"
#include "hall/RoleChooseUI.h"
#include "hall/RoleHall.h"
#include "hall/SetPageBuilder.h"
#include "hall/UIMain.h"
#include "hall/UserParAnim.h"
#include "hall/WXJiangli.h"
#include "hall/WXJiangliTemplate.h"
#include "run/RoleParts.h"
#include "sdk/LoadingAD.h"

using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;

namespace {

// The look of the hall, in reference pixels (1080 x 1920).
constexpr glm::vec4 kBack{0.06f, 0.07f, 0.15f, 1.0f};
constexpr glm::vec4 kPanel{0.13f, 0.14f, 0.27f, 0.92f};
constexpr glm::vec4 kAccent{0.98f, 0.75f, 0.18f, 1.0f};
constexpr glm::vec4 kTab{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kIcon{0.45f, 0.85f, 1.0f, 1.0f};
constexpr float kNavHeight = 200;   // the tab bar along the bottom
constexpr float kTopHeight = 150;   // the player panel along the top
constexpr float kStripTop = 700;    // the skin-picker strip, from the top
constexpr float kStripHeight = 360; // its three tabs and the sub-pages below them
// The song lists work in list units (rows 73 apart); one unit is this many
// reference pixels, so a list 720 units wide fills the screen's width.
constexpr float kListScale = 1.5f;
constexpr float kListWidth = 1080 / kListScale;
constexpr float kTabsTop = kStripTop + kStripHeight; // the filter tabs, from the top
constexpr float kTabsHeight = 100;
constexpr float kSearchTop = 170; // the search page's list, below its bar
// In front of the camera, filling the band between the coin bar and the
// skin panel, turned to face the player.
constexpr glm::vec3 kRolePlace{0.0f, 1.1f, 6.5f};

using UiBuild::Node;
using UiBuild::Picture;
using UiBuild::Rect;

GameObject* Stretched(const std::string& name, Transform* parent) {
    GameObject* go = engine::ui::CreateUI(name, parent);
    Rect(go)->StretchToParent();
    return go;
}

// A band across the parent's whole width, top pixels below its top edge.
GameObject* Band(const std::string& name, Transform* parent, float top, float height) {
    GameObject* go = engine::ui::CreateUI(name, parent);
    RectTransform* rt = Rect(go);
    rt->anchorMin = {0.0f, 1.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->anchoredPosition = glm::vec2(0.0f, -top);
    rt->sizeDelta = {0.0f, height};
    return go;
}

engine::ui::Text* Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                        glm::vec2 pos, glm::vec2 size) {
    auto* t = Node(name, parent, pos, size)->AddComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    return t;
}

// A label that shows the language table's text for key, in the current language.
engine::ui::Text* KeyLabel(const std::string& name, Transform* parent, const std::string& key, int fontSize,
                           glm::vec2 pos, glm::vec2 size) {
    engine::ui::Text* t = Label(name, parent, "", fontSize, pos, size);
    t->gameObject()->AddComponent<SetTextStr>()->SettingKey(key);
    return t;
}

engine::ui::Button* MakeButton(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 color, const char* picture = "round") {
    GameObject* go = Node(name, parent, pos, size);
    auto* button = go->AddComponent<engine::ui::Button>();
    button->targetGraphic = UiArt::Show(Picture(go, color, true), picture);
    return button;
}

engine::ui::CanvasGroup* Page(const char* name, Transform* parent, bool shown) {
    GameObject* page = Stretched(name, parent);
    auto* group = page->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    return group;
}

void BuildRole(HallCNManager& hall) {
    GameObject* role = GameObject::Create("RoleHall");
    role->transform()->SetLocalPosition(kRolePlace);
    role->transform()->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto* roleHall = role->AddComponent<RoleHall>();
    roleHall->anim = role->AddComponent<engine::Animator>();
    auto body = [&](const char* name) {
        return GameObject::Create(name, role->transform())->AddComponent<engine::MeshRenderer>();
    };
    roleHall->faceDouble = body("tou");
    roleHall->faceNoDouble = body("touNoDouble");
    roleHall->clothDQ = body("DQ");
    roleHall->clothCK = body("CK");
    roleHall->clothDK = body("DK");
    // One model per row of the weapon table, shown one at a time.
    GameObject* weapons = GameObject::Create("weapons", role->transform());
    RoleParts::BuildWeapons(weapons->transform());
    hall.weaponMatChange = weapons->AddComponent<WeaponMatChange>();
    // The shop's weapon page shows the equipped weapon on the same models:
    // a second set would put a second weapon in the character's hand.
    hall.weaponjiedian = weapons;
    // The weapon hangs from the right hand, tip out to the side; the window
    // poses it from there.
    weapons->transform()->SetLocalPosition({0.36f, 0.76f, 0.06f});
    weapons->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(12.0f, 0.0f, -145.0f))));
    hall.roleHall = roleHall;
    for (const char* name : {"jt1", "jt2"}) {
        GameObject* decoration = GameObject::Create(name);
        engine::Animator* a = decoration->AddComponent<engine::Animator>();
        (std::string(name) == "jt1" ? hall.jt1 : hall.jt2) = a;
    }
}

void BuildPlayerPanel(Transform* page) {
    GameObject* top = Band("UserPar", page, 0, kTopHeight);
    UiArt::Show(Picture(top, kPanel), "bar");
    auto* anim = top->AddComponent<UserParAnim>();
    anim->xX = 0;
    GameObject* coin = Node("Coin", top->transform(), {-380, 0}, {60, 60});
    UiArt::Show(Picture(coin, glm::vec4(1.0f)), "coin");
    engine::ui::Text* coins = Label("CoinNum", top->transform(), "0", 44, {-230, 0}, {220, 80});
    coins->gameObject()->AddComponent<SetCoinNum>()->m_Content = coins;

    // The bonus panel: hearts, score and coin bonuses of the equipped skins.
    GameObject* buffs = Node("HallShopBuffPar", top->transform(), {250, 0}, {520, 100});
    auto* par = buffs->AddComponent<HallShopBuffPar>();
    const char* names[] = {"hp", "scoreBuff", "coinBuff"};
    const char* icons[] = {"heart", "star", "coin"};
    engine::Ref<engine::ui::Text>* slots[] = {&par->hp, &par->scoreBuff, &par->coinBuff};
    for (int i = 0; i < 3; ++i) {
        const float x = -170.0f + 170.0f * static_cast<float>(i);
        UiArt::Show(Picture(Node(std::string(names[i]) + "Icon", buffs->transform(), {x - 50, 0}, {36, 36}), glm::vec4(1.0f)), icons[i]);
        *slots[i] = Label(names[i], buffs->transform(), "", 34, {x + 20, 0}, {110, 60});
    }
}

RoleChooseUI* BuildSkinStrip(Transform* page) {
    GameObject* strip = Band("HallChoose", page, kStripTop, kStripHeight);
    strip->AddComponent<HallChooseAnim>();
    auto* choose = strip->AddComponent<RoleChooseUI>();
    UiArt::Show(Picture(strip, kPanel), "bar");
    const char* tabs[] = {"roleBtn", "clothBtn", "weaponBtn"};
    const char* labels[] = {"Hall_Face", "Hall_Cloth", "Hall_Weapon"};
    engine::Ref<engine::ui::Button>* slots[] = {&choose->roleBtn, &choose->clothBtn, &choose->weaponBtn};
    for (int i = 0; i < 3; ++i) {
        const float x = -330.0f + 330.0f * static_cast<float>(i);
        engine::ui::Button* b = MakeButton(tabs[i], strip->transform(), {x, kStripHeight / 2 - 45}, {300, 80}, kTab);
        b->targetGraphic->color = {0.25f, 0.27f, 0.45f, 1.0f};
        b->gameObject()->AddComponent<SoundButtonTool>();
        KeyLabel("Text", b->transform(), labels[i], 36, {0, 0}, {300, 80});
        *slots[i] = b;
    }
    const char* pages[] = {"FacePage", "ClothPage", "WeaponPage"};
    for (const char* name : pages) {
        GameObject* sub = Node(name, strip->transform(), {0, -45}, {1080, kStripHeight - 90});
        choose->pages.emplace_back(sub);
    }
    return choose;
}

NavigationBtn* BuildTabBar(Transform* canvas) {
    GameObject* bar = engine::ui::CreateUI("NavigationBtn", canvas);
    RectTransform* rt = Rect(bar);
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 0.0f};
    rt->pivot = {0.5f, 0.0f};
    rt->sizeDelta = {0.0f, kNavHeight};
    UiArt::Show(Picture(bar, kPanel, true), "bar");
    auto* nav = bar->AddComponent<NavigationBtn>();
    const char* tabs[] = {"Music", "Shop", "Set"};
    const char* keys[] = {"Hall_Tab_Music", "Hall_Tab_Shop", "Hall_Tab_Set"};
    // A tab not chosen shows its sign dimly in its own picture; the chosen
    // one is clear, and its bright icon grows above it.
    const char* pictures[] = {"tab_music", "tab_shop", "tab_set"};
    const char* icons[] = {"icon_music", "icon_shop", "icon_set"};
    engine::Ref<engine::ParticleSystem>* bursts[] = {&nav->liziMusic, &nav->liziShop, &nav->liziSet};
    for (int i = 0; i < 3; ++i) {
        const float x = -360.0f + 360.0f * static_cast<float>(i);
        engine::ui::Button* b = MakeButton(std::string(tabs[i]) + "Btn", bar->transform(), {x, 0}, {340, 180}, kTab, pictures[i]);
        // The chosen tab's image is clear; the others are white.
        b->targetGraphic->color = i == 0 ? nav->NOOO : nav->whi;
        GameObject* icon = Node(tabs[i], b->transform(), {0, 20}, {120, 120});
        icon->transform()->SetLocalScale(glm::vec3(i == 0 ? 1.0f : 0.0f));
        UiArt::Show(Picture(Node("Image", icon->transform(), {0, 0}, {100, 100}), kIcon), icons[i]);
        KeyLabel("Text", b->transform(), keys[i], 34, {0, -60}, {340, 50})->color = {0.45f, 0.47f, 0.6f, 1.0f};
        *bursts[i] = Node("lizi", b->transform(), {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
        nav->Btns.emplace_back(b);
    }
    return nav;
}



// A list view in list units: the viewport (scaled, masked, scrolled) from
// top pixels below the parent's top down to bottom pixels above its bottom,
// with its content hanging from the top-left corner.
RectTransform* ListView(const char* name, Transform* parent, float top, float bottom, engine::ui::ScrollRect** scroll) {
    GameObject* view = Node(name, parent, {0, -top}, {kListWidth, (1920 - top - bottom) / kListScale});
    RectTransform* rt = Rect(view);
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->SetLocalScale(glm::vec3(kListScale, kListScale, 1.0f));
    Picture(view, {0, 0, 0, 0}, true); // drags anywhere on the list scroll it
    view->AddComponent<engine::ui::RectMask2D>();
    *scroll = view->AddComponent<engine::ui::ScrollRect>();
    (*scroll)->horizontal = false;
    GameObject* content = engine::ui::CreateUI("Content", view->transform());
    RectTransform* c = Rect(content);
    c->anchorMin = c->anchorMax = {0.0f, 1.0f};
    c->pivot = {0.0f, 1.0f};
    c->sizeDelta = {kListWidth, 0};
    (*scroll)->content = c;
    return c;
}

void BuildSongList(HallCNManager& hall, Transform* page, Transform* canvas, GameObject* coinLess) {
    // The filter tabs and the search button, on the panel that slides with the page.
    GameObject* bar = Band("HallCBtn", page, kTabsTop, kTabsHeight);
    // Shown across the whole width, hidden off to the left.
    auto* slide = bar->AddComponent<HallCBtnAnim>();
    slide->Yx = slide->Yy = 0;
    slide->Qx = -1080;
    slide->Qy = 1080;
    UiArt::Show(Picture(bar, kPanel), "bar");
    GameObject* tabsGo = Stretched("LevelChoose", bar->transform());
    auto* group = tabsGo->AddComponent<engine::ui::ToggleGroup>();
    const char* names[] = {"All", "Hard", "Superhard", "Favourites"};
    // The level tabs are named as the rows name their songs' levels.
    const std::string keys[] = {"Hall_Level_All", LittleItem::LevelKey("hard"), LittleItem::LevelKey("superhard"),
                                "Hall_Level_Love"};
    std::vector<engine::ui::Toggle*> toggles;
    std::vector<engine::Ref<engine::GameObject>> images;
    std::vector<engine::Ref<engine::ui::Text>> labels;
    for (int i = 0; i < 4; ++i) {
        const float x = -420.0f + 230.0f * static_cast<float>(i);
        GameObject* tab = Node(names[i], tabsGo->transform(), {x, 0}, {220, 80});
        UiArt::Show(Picture(tab, {1, 1, 1, 0.08f}, true), "round");
        GameObject* lit = Node("Image", tab->transform(), {0, -32}, {180, 8});
        Picture(lit, kAccent);
        lit->SetActive(i == 0);
        images.emplace_back(lit);
        labels.emplace_back(KeyLabel("Text", tab->transform(), keys[i], 34, {0, 4}, {220, 60}));
        auto* toggle = tab->AddComponent<engine::ui::Toggle>();
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    engine::ui::Button* search = MakeButton("btnSeach", tabsGo->transform(), {450, 0}, {140, 80}, {0.3f, 0.55f, 0.95f, 1.0f});
    KeyLabel("Text", search->transform(), "Hall_Search", 30, {0, 0}, {140, 80});

    engine::ui::ScrollRect* scroll = nullptr;
    RectTransform* content = ListView("MusicList", page, kTabsTop + kTabsHeight, kNavHeight, &scroll);
    content->gameObject()->SetName("MusicContent");
    // Rows waiting to be placed, or left out by a filter, are out of sight.
    GameObject* waiting = engine::ui::CreateUI("emptyParent", content->parent());
    waiting->SetActive(false);

    auto* list = content->gameObject()->AddComponent<MusicContent>();
    list->ScrollRect = scroll;
    list->empty_parent = waiting->transform();
    list->Coinless = coinLess;
    list->loveStyle = {UiArt::Get("heart"), UiArt::Get("heart_line")};
    list->starStyle = {UiArt::Get("star_off"), UiArt::Get("star")};
    auto highlight = std::make_shared<engine::Material>();
    highlight->name = "lgChoose";
    highlight->color = {0.55f, 0.75f, 1.0f, 1.0f};
    list->lgChoose = highlight;

    auto* tabs = tabsGo->AddComponent<LevelChoose>();
    for (engine::ui::Toggle* t : toggles) tabs->toggles.emplace_back(t);
    tabs->ToggImgs = images;
    tabs->texts = labels;
    tabs->btnSeach = search;
    tabs->content = content;
    tabs->contentRectTransform = content;
    tabs->emptyParent = waiting->transform();
    tabs->ScrollRect = scroll;
    hall.levelChoose = tabs;

    // The search page, over the whole hall while it is open.
    GameObject* searchGo = Stretched("SeachPage", canvas);
    Picture(searchGo, kBack, true);
    auto* seach = searchGo->AddComponent<SeachPage>();
    GameObject* top = Band("Bar", searchGo->transform(), 0, kSearchTop);
    Picture(top, kPanel);
    GameObject* fieldGo = Node("InputField", searchGo->transform(), {-90, -kSearchTop / 2}, {640, 100});
    RectTransform* fieldRt = Rect(fieldGo);
    fieldRt->anchorMin = fieldRt->anchorMax = {0.5f, 1.0f};
    Picture(fieldGo, {1, 1, 1, 0.12f}, true);
    auto* field = fieldGo->AddComponent<engine::ui::InputField>();
    field->textComponent = Label("Text", fieldGo->transform(), "", 40, {0, 0}, {600, 100});
    engine::ui::Text* hintText = KeyLabel("Placeholder", fieldGo->transform(), "Hall_Search_Hint", 40, {0, 0}, {600, 100});
    hintText->color = {1, 1, 1, 0.4f};
    field->placeholder = hintText;
    auto topButton = [&](const char* name, const char* key, float x, glm::vec4 color) {
        engine::ui::Button* b = MakeButton(name, searchGo->transform(), {x, -kSearchTop / 2}, {120, 100}, color);
        Rect(b->gameObject())->anchorMin = Rect(b->gameObject())->anchorMax = {0.5f, 1.0f};
        KeyLabel("Text", b->transform(), key, 30, {0, 0}, {120, 100});
        return b;
    };
    seach->clear = topButton("clear", "Hall_Search_Clear", 300, {0.35f, 0.35f, 0.45f, 1.0f});
    seach->btnClose = topButton("btnClose", "Set_Close", 440, {0.85f, 0.3f, 0.35f, 1.0f});
    engine::ui::ScrollRect* searchScroll = nullptr;
    RectTransform* results = ListView("SeachList", searchGo->transform(), kSearchTop, 0, &searchScroll);
    results->gameObject()->SetName("seachContent");
    // Rows under it report their analytics as seen in the search.
    results->gameObject()->tag = "search";
    seach->seachContent = results;
    searchGo->SetActive(false);
    tabs->seachPage = searchGo;
}

void BuildFavouriteTemplates() {
    auto hanging = [](GameObject& root, const std::string& key, float height, int fontSize) {
        RectTransform* rt = Rect(&root);
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.0f, 1.0f};
        rt->sizeDelta = {LittleItemTemplate::kWidth, height};
        auto* t = root.AddComponent<engine::ui::Text>();
        t->fontSize = fontSize;
        t->alignment = engine::ui::TextAnchor::MiddleCenter;
        root.AddComponent<SetTextStr>()->SettingKey(key);
    };
    engine::Resources::RegisterTemplate(
        LevelChoose::kLoveTemplate, [=](GameObject& root) { hanging(root, "Hall_Love_Title", 50, 26); }, true);
    engine::Resources::RegisterTemplate(
        LevelChoose::kTipTemplate,
        [=](GameObject& root) { hanging(root, "Hall_Love_Tip", 60, 20); }, true);
}
} // namespace

namespace HallSceneBuilder {

// ---- Build points ----------------------------------------------------------
// The part that fills a point adds one call here.

void BuildShopPage(HallCNManager&, Transform& page) { BuildShopContent(page); }

void BuildRoleChoosePages(HallCNManager&, RoleChooseUI& strip) { BuildHallChangePages(strip.pages); }

void BuildSetPage(HallCNManager&, Transform& page) { SetPageBuilder::Build(&page); }

GameObject* BuildWXJiangli(HallCNManager&, Transform& canvas) { return WXJiangliTemplate::Build(&canvas)->gameObject(); }

GameObject* BuildCoinLess(HallCNManager&, Transform& canvas) {
    return CoinLessTemplate::Build(&canvas)->gameObject();
}

// ---------------------------------------------------------------------------

void RegisterTemplates() { BuildFavouriteTemplates(); }

void Build() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();

    GameObject* root = GameObject::Create("HallScene");
    root->AddComponent<HallScene>();
    auto* hall = GameObject::Create("HallCNManager")->AddComponent<HallCNManager>();
    BuildRole(*hall);

    GameObject* canvasGo = engine::ui::CreateUI("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    Transform* canvas = canvasGo->transform();

    GameObject* switcherGo = Stretched("UIMain", canvas);
    auto* uimain = switcherGo->AddComponent<UIMain>();
    hall->uimain = uimain;
    engine::ui::CanvasGroup* music = Page("MusicPage", switcherGo->transform(), true);
    engine::ui::CanvasGroup* shop = Page("ShopPage", switcherGo->transform(), false);
    engine::ui::CanvasGroup* set = Page("SetPage", switcherGo->transform(), false);
    uimain->Pages = {music, shop, set};

    Transform* musicPage = music->transform();
    music->gameObject()->AddComponent<HomeShow>();
    BuildPlayerPanel(musicPage);
    RoleChooseUI* strip = BuildSkinStrip(musicPage);

    // The shop previews its items on the hall character: its background
    // stops under the kind tabs (205 above the middle) and leaves the
    // character's place above them open, as the song page does.
    GameObject* shopBg = Stretched("ShopBg", shop->transform());
    RectTransform* shopBgRect = Rect(shopBg);
    shopBgRect->anchorMax = {1.0f, 0.5f};
    shopBgRect->pivot = {0.5f, 0.0f};
    shopBgRect->sizeDelta = {0.0f, 205.0f};
    Picture(shopBg, kBack);
    GameObject* setBg = Stretched("SetBg", set->transform());
    Picture(setBg, kBack)->color.a = 0.0f;

    BuildTabBar(canvas);
    // The daily hint, over the character's place on the song page: it goes
    // with that page, so it never covers the shop or the settings; the
    // search page covers it.
    GameObject* hint = Node("ti", musicPage, {0, 600}, {620, 110});
    Picture(hint, kAccent);
    KeyLabel("Text", hint->transform(), "Hall_Daily_Tip", 36, {0, 0}, {620, 110})->color = {0.1f, 0.1f, 0.2f, 1.0f};
    hint->SetActive(false);
    hall->ti = hint;
    // Made before the list that hands it to its rows, drawn above the search page.
    GameObject* searchLayer = Stretched("SearchLayer", canvas);


    hall->wxJiangli = BuildWXJiangli(*hall, *canvas);
    GameObject* coinLess = BuildCoinLess(*hall, *canvas);
    BuildSongList(*hall, musicPage, searchLayer->transform(), coinLess);

    // Above every page and pop-up.
    if (const engine::Prefab* prefab = engine::Resources::LoadTemplate("Prefabs/LoadingAD"))
        hall->loadAD = engine::Instantiate(*prefab, canvas)->GetComponent<LoadingAD>();
    else
        engine::Log::Error("Hall: missing template Prefabs/LoadingAD");

    BuildShopPage(*hall, *shop->transform());
    BuildRoleChoosePages(*hall, *strip);
    BuildSetPage(*hall, *set->transform());
}

} // namespace HallSceneBuilder
