#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace VeskTools {

// The testers' region picker. In test mode the boot scene leaves the load of
// "LoadHall" to it: the tester chooses the content region (and with it the
// remote song list), may skip the tutorial, and confirms.
class VeskInGameNationalitySelect : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    bool isTestMode = false; // set by the scene
    std::string dotStr = "rc_musiclist_en"; // the remote song-list key chosen

    engine::Ref<engine::ui::Dropdown> dropdown;     // "Canvas/Dropdown"
    engine::Ref<engine::ui::Button> button_ok;      // "Canvas/button_ok"
    engine::Ref<engine::ui::Button> button_nonew;   // "Canvas/button_nonew"
    engine::Ref<engine::ui::Text> button_nonewText; // "Canvas/button_nonew/Text"

    // The dropdown entry's text names the region.
    void OnChooseRegion(int index);
    // A changed song list forgets the song the next start begins with; then
    // the tool hides and the start-up loading scene comes.
    void OnOk();
    // For a new player: skips the tutorial.
    void OnSkipTutorial();

    // The region code of a dropdown text: "墨西哥" mx ... "越南" vn; us for
    // "英语" and any text it does not know.
    static std::string RegionCodeOf(const std::string& text);

private:
    void ApplyRegion(const std::string& code);
    bool started_ = false;
};

} // namespace VeskTools

// The boot scene looks for it by its plain name.
using VeskTools::VeskInGameNationalitySelect;
