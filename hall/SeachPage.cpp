/*
 * Borrows the song rows from MusicCenter's littleItems while the search page is open and filters
 * them by typed text. Enabling the page starts a routine that moves the rows under seachContent;
 * the input field's change event then switches each row's own active flag, and Layout stacks the
 * rows that are on. Closing stops the routine, hands the view back through UIMain and turns the
 * rows on again.
 */
#include "hall/SeachPage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hall/HallCNManager.h"
#include "hall/LittleItem.h"
#include "hall/UIMain.h"
#include "songs/MusicCenter.h"

namespace {
std::string Folded(const std::string& s) {
    std::string out = s;
    // The unsigned char parameter matters: std::tolower has undefined behaviour for negative
    // values, which the bytes of non-ASCII names can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Walks MusicCenter's list and not seachContent's children, so rows that OnOpenPage has yet to
// move in are filtered too. Rows that no longer exist are skipped.
template <typename Fn>
void EachRow(Fn fn) {
    MusicCenter* mc = MusicCenter::Instance();
    if (!mc) return;
    const auto rows = mc->littleItems; // a copy: fn may change the hierarchy
    for (const auto& ref : rows)
        if (LittleItem* row = ref.get()) fn(row);
}
} // namespace

bool SeachPage::Holds(const std::string& name, const std::string& text) {
    return Folded(name).find(Folded(text)) != std::string::npos;
}

void SeachPage::Awake() {
    if (engine::Transform* t = transform()->Find("InputField"))
        field = engine::Ref<engine::ui::InputField>(t->gameObject()->GetComponent<engine::ui::InputField>());
}

void SeachPage::Start() {
    if (auto* f = field.get()) f->onValueChanged.AddListener([this](const std::string& text) { OnStrChange(text); }, this);
    if (auto* b = btnClose.get()) b->onClick.AddListener([this] { OnCloseThePage(); }, this);
    if (auto* b = clear.get()) b->onClick.AddListener([this] { OnClear(); }, this);
}

void SeachPage::OnEnable() {
    if (HallCNManager* hall = HallCNManager::Instance())
        if (UIMain* main = hall->uimain.get()) main->SeachClose();
    if (auto* f = field.get()) f->SetText("");
    openPage = StartRoutine(OnOpenPage());
}

engine::Routine SeachPage::OnOpenPage() {
    MusicCenter* mc = MusicCenter::Instance();
    if (!mc) co_return;
    // The routine is suspended between rows, so it walks its own copy of the list and checks each
    // reference again when its turn comes.
    const auto rows = mc->littleItems;
    for (const auto& ref : rows) {
        LittleItem* row = ref.get();
        if (!row) continue;
        const std::string& name = row->gameObject()->name();
        // These three stay where they are; skipping them comes before the wait, so they cost no
        // frame.
        if (name == "UserMusic" || name == "loveList(Clone)" || name == "FavoritesTip(Clone)") continue;
        row->transform()->SetParent(seachContent.get(), false);
        row->transform()->SetLocalScale(glm::vec3(1.0f));
        { glm::vec3 v = row->transform()->localPosition(); v.z = 0; row->transform()->SetLocalPosition(v); }
        Layout();
        co_await engine::Wait::Frame();
    }
}

void SeachPage::OnStrChange(const std::string& text) {
    if (text.empty()) {
        OnShowHot();
        return;
    }
    EachRow([&](LittleItem* row) {
        row->gameObject()->SetActive(Holds(row->item.musicName, text) || Holds(row->item.singerName, text));
    });
    Layout();
}

void SeachPage::OnShowHot() {
    EachRow([](LittleItem* row) { row->gameObject()->SetActive(true); });
    Layout();
}

void SeachPage::OnClear() {
    engine::ui::InputField* f = field.get();
    if (!f || f->text().empty()) return;
    OnShowHot();
    f->SetText("");
}

void SeachPage::OnCloseThePage() {
    // Stopped first, or the remaining rows would go on moving under seachContent after the song
    // page has come back.
    StopRoutine(openPage);
    openPage = {};
    // The song page comes back, and its tabs lay the rows out again.
    if (HallCNManager* hall = HallCNManager::Instance())
        if (UIMain* main = hall->uimain.get()) main->SeachOpen();
    EachRow([](LittleItem* row) { row->gameObject()->SetActive(true); });
    gameObject()->SetActive(false);
}

// Only active children take a slot, so hidden rows leave no gap. Three shown rows sit at y -40,
// -113 and -186, and the list becomes 3 * 73 + 40 = 259 high.
void SeachPage::Layout() {
    engine::ui::RectTransform* list = seachContent.get();
    if (!list) return;
    int shown = 0;
    for (int i = 0; i < list->childCount(); ++i) {
        engine::Transform* child = list->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(child))
            rt->anchoredPosition = glm::vec2(-1.0f, -kRowStep * static_cast<float>(shown) - kTopGap);
        ++shown;
    }
    list->sizeDelta.y = kRowStep * static_cast<float>(shown) + kTopGap;
}
