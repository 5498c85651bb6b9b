/*
 * Builds the settings page in code: background, scaled root, scrolling column of rows and three
 * hidden sub-pages, then the SetBtnManager that drives them. The helpers create the widgets and
 * hand references to the components that need them, while other links rest on object names and
 * child order that SetBtnManager looks up later. The manager is added last, on an inactive content
 * object, so that its start-up steps find the rows, pages and scroll view already in place.
 */
#include "hall/SetPageBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/SetTextStr.h"
#include "foundation/SoundManager.h"
#include "hall/AboutAs.h"
#include "hall/AlignmentSetPage.h"
#include "hall/HallLRset.h"
#include "hall/SetBtnManager.h"
#include "hall/SetPageWidgets.h"
#include "hall/SetSubPage.h"
#include "hall/ratingUS.h"

using namespace SetPageWidgets;
using namespace SetPageWidgets::look;
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;

namespace {

constexpr glm::vec4 kRow{0.16f, 0.16f, 0.3f, 1};
constexpr glm::vec4 kLine{0.3f, 0.9f, 1.0f, 1};
constexpr glm::vec4 kMarker{1.0f, 0.35f, 0.35f, 1};
constexpr glm::vec4 kBar{1.0f, 0.35f, 0.35f, 0.35f};
// The page's size in units of the "Set" node, which Build scales by kScale: kPageW times kScale
// gives 1080 again, and kPageH times kScale gives 1920.
constexpr float kPageW = 1080 / SetPageBuilder::kScale, kPageH = 1920 / SetPageBuilder::kScale;
constexpr float kRows = 9; // the eight rows and the about section

// A row of the column: anchored at the content's top left, centred on its y.
RectTransform* MakeRow(const std::string& name, Transform* content, const std::string& key) {
    GameObject* row = Node(name, content, {0, 0}, {SetPageBuilder::kRowWidth, SetPageBuilder::kRowHeight});
    RectTransform* rt = Rect(row);
    // SetBtnManager writes anchoredPosition with these anchors in mind: x is the row's left edge
    // and y its middle, measured down from the content's top. The position given to Node is only a
    // placeholder until the first slide.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 0.5f};
    Picture(row, kRow, true);
    engine::ui::Text* label = KeyLabel("Label", row->transform(), key, 13, {-50, 0}, {200, 30});
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    return rt;
}

void Arrow(RectTransform* row) { Label("Arrow", row, ">", 16, {140, 0}, {20, 30}); }

// The switch: the button "Btn" with its knob "Btn/Slider", which only shows
// the state (the button takes the presses).
void Switch(RectTransform* row) {
    engine::ui::Button* btn = MakeButton("Btn", row, {125, 0}, {50, 22}, {0, 0, 0, 0});
    engine::ui::Slider* knob = MakeSlider("Slider", btn->transform(), {0, 0}, {50, 22}, kTrack, kOn, {20, 20});
    // Both settings are needed: the first keeps the knob from being dragged, the second lets a
    // press on its graphic pass through to the button around it.
    knob->interactable = false;
    knob->targetGraphic->raycastTarget = false;
}

void LanguageDrop(RectTransform* row) {
    // SetBtnManager::Start looks for the drop-down under the name "DP"; renamed, it would show but
    // change nothing.
    GameObject* dp = Node("DP", row, {115, 0}, {80, 24});
    engine::ui::Image* look = Picture(dp, kTrack, true);
    auto* drop = dp->AddComponent<engine::ui::Dropdown>();
    drop->targetGraphic = engine::Ref<engine::ui::Graphic>(look);
    drop->captionText = engine::Ref<engine::ui::Text>(Label("Label", dp->transform(), "", 12, {0, 0}, {80, 24}));
    // The order is fixed by SetBtnManager::OnLanguage, which takes 0 as Chinese and 1 as English.
    drop->AddOptions({"中文", "English"});
    // The drop-down opens on the language in use.
    const LanguageManager* language = LanguageManager::Instance();
    // Without a LanguageManager, or with any language other than Chinese, English is selected.
    drop->SetValueWithoutNotify(language && language->LanguageType() == EnumLanguageType::Chinese ? 0 : 1);
}

// A sub-page: a shade over the whole page, inactive, whose first child is the panel that grows.
GameObject* SubPage(const std::string& name, Transform* pages, const std::string& panelName, glm::vec2 size) {
    // The name is the key SetBtnManager::OpenPage searches for under the page holder, so it must
    // match the string its handler passes.
    GameObject* page = FullScreen(name, pages);
    Picture(page, kShade, true);
    // Must stay the page's first child: OpenPage scales child 0, and the three builders fetch the
    // panel by that index to fill it.
    GameObject* panel = Node(panelName, page->transform(), {0, 20}, size);
    Picture(panel, kPanel, true);
    page->SetActive(false);
    return page;
}

// Lays out the calibration panel, then adds AlignmentSetPage and gives it the parts it moves. The
// page is still inactive from SubPage, so the fields are filled before the component is first
// enabled.
void BuildAlignment(Transform* pages) {
    GameObject* page = SubPage("MusicAlignment", pages, "Panel", {300, 420});
    Transform* panel = page->transform()->GetChild(0);
    KeyLabel("Title", panel, "Set_Alignment", 18, {0, 185}, {280, 30});
    KeyLabel("Tip", panel, "Set_Alignment_Tip", 10, {0, 160}, {280, 24});

    GameObject* base = Node("BasePng", panel, {0, 10}, {120, 260});
    Picture(base, kBack);
    // The width of 0 is relative to the anchors: stretched from 0 to 1 across the base, the line
    // is as wide as its parent. The marker below works the same way.
    GameObject* line = Node("Line", base->transform(), {0, 0}, {0, 4});
    RectTransform* lr = Rect(line);
    lr->anchorMin = {0, 1};
    lr->anchorMax = {1, 1};
    lr->pivot = {0.5f, 1};
    Picture(line, kLine);
    // The marker starts where an offset of 0 puts it: at the end of the line's travel.
    GameObject* marker = Node("pLine", base->transform(), {0, 4 - 260.0f}, {0, 4});
    RectTransform* mr = Rect(marker);
    mr->anchorMin = {0, 1};
    mr->anchorMax = {1, 1};
    mr->pivot = {0.5f, 1};
    Picture(marker, kMarker);
    // The two bars fill the base's height on either side of the marker. The base is 260 high
    // around y 10, so it runs from 140 to -120. This bar hangs from 140 by 256 down to -116, the
    // marker's top edge, and the lower bar rises from -120 by 4 to meet it. A change to the base's
    // size or the marker's start must be carried into all of these numbers.
    GameObject* above = Node("pLineU", panel, {-75, 10 + 130}, {8, 256});
    Rect(above)->pivot = {0.5f, 1};
    Picture(above, kBar);
    GameObject* below = Node("pLineB", panel, {-75, 10 - 130}, {8, 4});
    Rect(below)->pivot = {0.5f, 0};
    Picture(below, kBar);

    engine::ui::Text* time = Label("DelayTime", panel, "0.00s", 16, {95, 10}, {60, 30});
    engine::ui::Button* plus = MakeButton("Add", panel, {95, 60}, {40, 30}, kTrack, "+", 18);
    engine::ui::Button* minus = MakeButton("Sub", panel, {95, -40}, {40, 30}, kTrack, "-", 18);
    engine::ui::Button* mark = KeyButton("Mark", panel, {0, -140}, {90, 26}, kTrack, "Set_Mark", 12);
    engine::ui::Button* confirm = KeyButton("Confirm", panel, {65, -180}, {110, 30}, kAccent, "Game_Set_Confirm", 14);
    engine::ui::Button* back = KeyButton("Back", panel, {-65, -180}, {110, 30}, kGrey, "Set_Back", 14);

    page->AddComponent<engine::AudioSource>();
    auto* calibration = page->AddComponent<AlignmentSetPage>();
    calibration->baseBg = engine::Ref<RectTransform>(Rect(base));
    calibration->line = engine::Ref<RectTransform>(lr);
    calibration->pLine = engine::Ref<RectTransform>(mr);
    calibration->pLineU = engine::Ref<RectTransform>(Rect(above));
    calibration->pLineB = engine::Ref<RectTransform>(Rect(below));
    calibration->timeUI = engine::Ref<engine::ui::Text>(time);
    // Without a SoundManager the page is still built, but its clip stays unset.
    if (SoundManager* sound = SoundManager::Instance()) calibration->clip = sound->clipdata.GetClip(SetPageBuilder::kAlignmentClip);

    // The scene binds the page's controls; confirm and back also close it.
    plus->onClick.AddListener([calibration] { calibration->addBtn(); }, calibration);
    minus->onClick.AddListener([calibration] { calibration->subBtn(); }, calibration);
    mark->onClick.AddListener([calibration] { calibration->LineClone(); }, calibration);
    // The value is confirmed before the page starts to close; the back button closes it without
    // calling OnBtnConfirm.
    confirm->onClick.AddListener([calibration] {
        calibration->OnBtnConfirm();
        SetSubPage::Shrink(calibration, 0.15f);
    }, calibration);
    back->onClick.AddListener([calibration] { SetSubPage::Shrink(calibration, 0.15f); }, calibration);
}

void BuildSteering(Transform* pages) {
    GameObject* page = SubPage("LR_Speed", pages, "Bg", {300, 260});
    Transform* bg = page->transform()->GetChild(0);
    KeyLabel("Title", bg, "Set_LRSpeed", 18, {0, 100}, {280, 30});
    GameObject* row = Node("Btn", bg, {0, 45}, {270, 40});
    const char* names[3] = {"low", "middle", "high"};
    const char* marks[3] = {"Cs", "Cs1", "Cs2"};
    const char* keys[3] = {"Game_Low", "Game_Middle", "Game_High"};
    for (int i = 0; i < 3; ++i) {
        // The presets stand at x -90, 0 and 90; at 80 wide they leave gaps of 10 and span 260 of
        // the row's 270.
        engine::ui::Button* preset = KeyButton(names[i], row->transform(), {-90.0f + 90.0f * i, 0}, {80, 34}, kTrack, keys[i], 13);
        // Neither the presets nor their markers are passed to HallLRset, so their object names are
        // all that identifies them here; keep them as they are.
        GameObject* marker = Node(marks[i], preset->transform(), {0, -21}, {60, 4});
        Picture(marker, kAccent);
    }
    engine::ui::Slider* value = MakeSlider("value", bg, {0, -15}, {240, 14}, kTrack, kOn, {18, 18});
    engine::ui::Text* text = Label("valueText", bg, "15.00", 16, {0, -45}, {120, 26});
    engine::ui::Button* confirm = KeyButton("comfirm", bg, {0, -95}, {140, 34}, kAccent, "Game_Set_Confirm", 14);
    auto* steering = page->AddComponent<HallLRset>();
    steering->comfirm = engine::Ref<engine::ui::Button>(confirm);
    steering->valueC = engine::Ref<engine::ui::Slider>(value);
    steering->text = engine::Ref<engine::ui::Text>(text);
}

// No click is bound here, unlike on the alignment page: ratingUS receives both buttons by
// reference.
void BuildRating(Transform* pages) {
    GameObject* page = SubPage("Pingfen", pages, "Panel", {280, 180});
    Transform* panel = page->transform()->GetChild(0);
    KeyLabel("Title", panel, "Set_Rate_Title", 18, {0, 50}, {260, 30});
    auto* rating = page->AddComponent<ratingUS>();
    rating->RATE = engine::Ref<engine::ui::Button>(KeyButton("RATE", panel, {0, -5}, {160, 36}, kAccent, "Set_Rate_Btn", 15));
    rating->close = engine::Ref<engine::ui::Button>(KeyButton("close", panel, {0, -55}, {160, 30}, kGrey, "Set_Close", 13));
}

} // namespace

// Expects a page that is not null and is meant to run once for it: an existing "SetBg" is reused,
// but the "Set" node is created on each call. The returned manager sits on the "Content" object,
// not on the page.
SetBtnManager* SetPageBuilder::Build(Transform* page) {
    engine::ui::Image* setBg = nullptr;
    if (Transform* existing = page->Find("SetBg")) setBg = existing->gameObject()->GetComponent<engine::ui::Image>();
    if (!setBg) {
        GameObject* bg = FullScreen("SetBg", page);
        // First among its siblings, so it is drawn behind the rest of the page.
        Rect(bg)->SetSiblingIndex(0);
        setBg = Picture(bg, kBack);
    }

    GameObject* set = Node("Set", page, {0, 0}, {kPageW, kPageH});
    set->transform()->SetLocalScale(glm::vec3(kScale, kScale, 1));
    KeyLabel("Title", set->transform(), "Set_Title", 22, {0, kPageH / 2 - 40}, {300, 40});

    // The scroll view: its viewport clips the rows, the content holds them.
    GameObject* view = Node("Scroll", set->transform(), {0, 20}, {kPageW, 430});
    view->AddComponent<engine::ui::RectMask2D>();
    Picture(view, {0, 0, 0, 0}, true);
    // Nine rows at a pitch of 43 plus 20 make 407. The last row's middle lies at -17.5 - 8 * 43 =
    // -361.5, so it fits; another row needs kRows raised as well.
    GameObject* content = Node("Content", view->transform(), {0, 0}, {kPageW, kRows * SetBtnManager::kRowPitch + 20});
    RectTransform* cr = Rect(content);
    // Anchor and pivot at the top keep the content's upper edge fixed in the viewport, so a change
    // in height extends it downwards.
    cr->anchorMin = cr->anchorMax = {0.5f, 1};
    cr->pivot = {0.5f, 1};
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->content = engine::Ref<RectTransform>(cr);
    scroll->horizontal = false;

    // Rows in their order on the page (SetBtnManager::Row).
    Transform* c = content->transform();
    // This order becomes the order of objs, which SetBtnManager indexes by its Row values; a row
    // moved here without its enumerator would get another row's handler. The about row comes last,
    // at index 8, and has no enumerator.
    RectTransform* rows[] = {
        MakeRow("MusicAlignment", c, "Set_Alignment"), MakeRow("LR_Speed", c, "Set_LRSpeed"),
        MakeRow("Vibration", c, "Set_Vibration"),      MakeRow("Effect", c, "Set_Effect"),
        MakeRow("HitEffect", c, "Set_HitEffect"),      MakeRow("ScreenShake", c, "Set_ScreenShake"),
        MakeRow("Language", c, "Set_Language"),        MakeRow("Pingfen", c, "Set_Rating"),
        MakeRow("About", c, "Set_About"),
    };
    Arrow(rows[SetBtnManager::kAlignment]);
    Arrow(rows[SetBtnManager::kLRSpeed]);
    for (int r : {SetBtnManager::kVibration, SetBtnManager::kEffect, SetBtnManager::kHitEffect, SetBtnManager::kScreenVibration})
        Switch(rows[r]);
    LanguageDrop(rows[SetBtnManager::kLanguage]);
    Arrow(rows[SetBtnManager::kPingfen]);
    // The about row takes part in the slide but has links of its own.
    RectTransform* about = rows[8];
    auto* links = about->gameObject()->AddComponent<AboutAs>();
    // Two equal links between the row's label and the right edge the
    // other rows' controls end at, each with room round its words.
    links->serviceT = engine::Ref<engine::ui::Button>(KeyButton("serviceT", about, {-5, 0}, {100, 26}, kTrack, "Set_Service", 10));
    // Measured from the row's middle, the first link covers -55 to 45 and this one 50 to 150, the
    // edge where the arrows and switches end.
    links->privacyP = engine::Ref<engine::ui::Button>(KeyButton("privacyP", about, {100, 0}, {100, 26}, kTrack, "Set_Privacy", 10));
    // The row's own picture no longer takes presses; only the two links on it do.
    about->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
    if (auto* label = static_cast<RectTransform*>(about->Find("Label"))) {
        // MakeRow's label covers -150 to 50 and would run under the links. At 80 wide around -110
        // it keeps its left edge at -150 and ends at -70, clear of the first link at -55.
        label->sizeDelta.x = 80;
        label->anchoredPosition = glm::vec2(-110, 0);
    }

    // Created after the scroll view under the same parent, so an open sub-page is drawn over the
    // rows.
    GameObject* pageHolder = FullScreen("Pages", set->transform());
    BuildAlignment(pageHolder->transform());
    BuildSteering(pageHolder->transform());
    BuildRating(pageHolder->transform());

    // Its creation and enabling steps run once the scene's fields are set.
    const bool active = content->activeSelf();
    // On an active object the manager's Awake and OnEnable would run inside AddComponent, with
    // objs still empty: no knob would take its stored state and no row would be placed.
    content->SetActive(false);
    auto* manager = content->AddComponent<SetBtnManager>();
    for (RectTransform* row : rows) manager->objs.push_back(engine::Ref<RectTransform>(row));
    manager->pages = engine::Ref<Transform>(pageHolder->transform());
    manager->contentRectTransform = engine::Ref<RectTransform>(cr);
    manager->ScrollRect = engine::Ref<engine::ui::ScrollRect>(scroll);
    manager->SetBg = engine::Ref<engine::ui::Image>(setBg);
    // Restores the flag found before; if the content was active, this is where the manager wakes,
    // sets the knobs and starts the first slide.
    content->SetActive(active);
    return manager;
}
