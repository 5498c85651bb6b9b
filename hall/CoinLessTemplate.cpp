/*
 * Builds the pop-up's object tree in code and hands its parts to the CoinLess component. The root
 * carries what CoinLess looks up on its own object, while the cover, texts and buttons sit under
 * the panel and are stored in its references. Song, singer and coin texts stay empty and no button
 * action is set here; CoinLess::OnOpen does both at each opening.
 */
#include "hall/CoinLessTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hall/CoinLess.h"
#include "hall/SetPageWidgets.h"

using namespace SetPageWidgets;
using namespace SetPageWidgets::look;

namespace {
constexpr glm::vec4 kCoverBack{0.3f, 0.3f, 0.4f, 1};
} // namespace

CoinLess* CoinLessTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = FullScreen("CoinLess", parent);
    Picture(root, kShade, true);
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0;
    // Alpha 0 only makes the pop-up invisible; the full-screen shade would still swallow touches
    // meant for the page below.
    group->blocksRaycasts = false;
    root->AddComponent<engine::AudioSource>();
    auto* popup = root->AddComponent<CoinLess>();

    // Must stay the first child of the root: CoinLess::Child takes child 0 as the part to scale.
    engine::GameObject* panel = Node("Panel", root->transform(), {0, 0}, {860, 1000});
    Picture(panel, kPanel, true);
    panel->transform()->SetLocalScale(glm::vec3(0.0f));
    engine::Transform* p = panel->transform();

    KeyLabel("Title", p, "CoinLess_Title", 52, {0, 420}, {800, 80});
    // The stand-in behind the cover, seen until the song's picture is there;
    // the cover itself is drawn untinted and only with a picture (OnOpen).
    Picture(Node("fmBack", p, {0, 170}, {360, 360}), kCoverBack);
    engine::GameObject* cover = Node("fm", p, {0, 170}, {360, 360});
    auto* raw = cover->AddComponent<engine::ui::RawImage>();
    raw->SetEnabled(false);
    popup->fm = engine::Ref<engine::ui::RawImage>(raw);
    // Play and pause share one spot on the cover, so at most one may be shown; pause starts
    // hidden.
    popup->playClip = engine::Ref<engine::ui::Button>(KeyButton("playClip", cover->transform(), {0, 0}, {120, 120}, kOn, "Play", 32));
    popup->pauseClip = engine::Ref<engine::ui::Button>(KeyButton("pauseClip", cover->transform(), {0, 0}, {120, 120}, kOn, "Pause", 32));
    popup->pauseClip->gameObject()->SetActive(false);

    popup->musicName = engine::Ref<engine::ui::Text>(Label("musicName", p, "", 44, {0, -60}, {800, 60}));
    popup->singer = engine::Ref<engine::ui::Text>(Label("singer", p, "", 34, {0, -125}, {800, 50}));
    popup->coin = engine::Ref<engine::ui::Text>(Label("coin", p, "", 48, {0, -205}, {800, 60}));
    popup->coin->richText = true;
    popup->adunlock = engine::Ref<engine::ui::Button>(KeyButton("adunlock", p, {0, -330}, {560, 120}, kAccent, "CoinLess_AD", 40));
    popup->close = engine::Ref<engine::ui::Button>(MakeButton("close", p, {370, 440}, {90, 90}, kGrey, "X", 44));
    return popup;
}
