/*
 * Lets a tester choose the content region before the game loads its hall, and does nothing outside
 * test mode. Awake looks up the controls and connects them, and the first Update applies the
 * default region. Each choice from the dropdown passes through RegionCodeOf to ApplyRegion, which
 * updates the configuration, the overlay and the stored preference. The song-list key is only held
 * in dotStr until OnOk stores it and starts the next scene.
 */
#include "foundation/VeskInGameNationalitySelect.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/SecurePrefs.h"
#include "foundation/ConfigCenter.h"
#include "foundation/ShowFPS.h"

namespace VeskTools {
namespace {
template <typename T>
T* ChildComponent(engine::Transform* root, const char* path) {
    // A missing path gives null here, so a scene without one of the controls still works with the
    // others.
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

std::string Upper(std::string s) {
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
} // namespace

std::string VeskInGameNationalitySelect::RegionCodeOf(const std::string& text) {
    static const std::pair<const char*, const char*> kRegions[] = {
        {"墨西哥", "mx"}, {"菲律宾", "ph"}, {"印度尼西亚", "id"}, {"印度", "in"},
        {"法国", "fr"},   {"泰国", "th"},   {"巴西", "br"},       {"越南", "vn"},
    };
    for (const auto& [name, code] : kRegions)
        if (text == name) return code;
    return "us";
}

void VeskInGameNationalitySelect::Awake() {
    if (!isTestMode) return;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::Transform* root = transform();
    dropdown = ChildComponent<engine::ui::Dropdown>(root, "Canvas/Dropdown");
    button_ok = ChildComponent<engine::ui::Button>(root, "Canvas/button_ok");
    button_nonew = ChildComponent<engine::ui::Button>(root, "Canvas/button_nonew");
    button_nonewText = ChildComponent<engine::ui::Text>(root, "Canvas/button_nonew/Text");
    if (auto* d = dropdown.get()) d->onValueChanged.AddListener([this](int i) { OnChooseRegion(i); }, this);
    if (auto* b = button_ok.get()) b->onClick.AddListener([this] { OnOk(); }, this);
    if (auto* b = button_nonew.get()) b->onClick.AddListener([this] { OnSkipTutorial(); }, this);
}

void VeskInGameNationalitySelect::Update() {
    // The region defaults reach the managers, so they wait for the first
    // frame: by then the boot scene has brought the managers up in their
    // fixed order.
    if (!isTestMode || started_) return;
    // Set before the defaults are applied, so they go in once and later frames do not overwrite
    // the tester's choice.
    started_ = true;
    ApplyRegion("us");
    dotStr = "rc_musiclist_en";
    ConfigCenter* config = ConfigCenter::Instance();
    if (auto* b = button_nonew.get(); b && config && !config->IsNewPlayer()) b->gameObject()->SetActive(false);
}

void VeskInGameNationalitySelect::ApplyRegion(const std::string& code) {
    ConfigCenter* config = ConfigCenter::Instance();
    // Without the configuration nothing is changed, neither the overlay nor the stored preference.
    if (!config) return;
    config->country_ID = code;
    if (ShowFPS* overlay = ShowFPS::Instance()) overlay->SetCountId(code);
    // The configuration keeps the code in both cases: "mx" stays in country_ID and "MX" goes into
    // AALable and the preferences.
    config->AALable = Upper(code);
    engine::SecurePrefs::SetString("AALable", config->AALable);
}

void VeskInGameNationalitySelect::OnChooseRegion(int index) {
    auto* d = dropdown.get();
    // The index must lie inside the current options, because it is used directly to read the
    // entry's text.
    if (!d || index < 0 || index >= static_cast<int>(d->options.size())) return;
    const std::string code = RegionCodeOf(d->options[index].text);
    dotStr = "rc_musiclist_" + code;
    ApplyRegion(code);
}

void VeskInGameNationalitySelect::OnOk() {
    // Confirming the list already stored keeps "old_win_id"; only a different list key removes it.
    if (engine::SecurePrefs::GetString("listtablekey", "") != dotStr) {
        engine::SecurePrefs::DeleteKey("old_win_id");
        engine::SecurePrefs::SetString("listtablekey", dotStr);
    }
    // Only the children are switched off; the tool's own object stays active and was marked in
    // Awake to survive the scene load.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) child->gameObject()->SetActive(false);
    engine::SceneManager::LoadScene("LoadHall");
}

void VeskInGameNationalitySelect::OnSkipTutorial() {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return;
    config->SetIsNewPlayer(false);
    config->SetPlay_num(3);
    if (auto* t = button_nonewText.get()) t->text = "已设置跳过新手引导";
    if (auto* b = button_nonew.get()) b->gameObject()->SetActive(false);
}

} // namespace VeskTools
