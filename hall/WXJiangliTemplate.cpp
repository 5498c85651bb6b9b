/*
 * Assembles the pop-up from the shared widgets and connects its two buttons to the WXJiangli
 * component. Title, amount and buttons all hang under the panel, so they shrink together with it
 * when the page closes.
 */
#include "hall/WXJiangliTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/SetPageWidgets.h"
#include "hall/WXJiangli.h"

using namespace SetPageWidgets;
using namespace SetPageWidgets::look;

WXJiangli* WXJiangliTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = FullScreen("WXJiangli", parent);
    Picture(root, kShade, true);
    engine::GameObject* panel = Node("Panel", root->transform(), {0, 60}, {860, 640});
    Picture(panel, kPanel, true);
    engine::Transform* p = panel->transform();
    KeyLabel("Title", p, "Set_Reward_Title", 56, {0, 180}, {800, 90});
    Label("Coins", p, "+" + std::to_string(WXJiangli::kRewardCoins), 90, {0, 40}, {600, 120})->color = kAccent;
    engine::ui::Button* rate = KeyButton("toRate", p, {0, -130}, {500, 120}, kAccent, "Set_Rate_Btn", 48);
    // Measured from the panel's centre, the button reaches 425 by 315, just inside the panel's
    // half size of 430 by 320.
    engine::ui::Button* close = MakeButton("close", p, {380, 270}, {90, 90}, kGrey, "X", 44);
    // Inactive before its component comes, so building it is not a showing.
    root->SetActive(false);
    auto* popup = root->AddComponent<WXJiangli>();
    // Both references must be set before Start runs, which attaches the click handlers through
    // them.
    popup->toRate = engine::Ref<engine::ui::Button>(rate);
    popup->close = engine::Ref<engine::ui::Button>(close);
    return popup;
}
