/*
 * Runs one reward card of the chest, from face down to paid out. Init fills in the hidden face,
 * GetAwardAnim turns the card over by squeezing its width to zero and back, and a coin card then
 * goes on to FlyCoins. There each coin flies to the counter and adds its share to the wallet as it
 * lands. pendingCoins_ holds what is still owed, so the landings and OnDestroy together pay the
 * full sum once.
 */
#include "results/AwardItem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/MoneyPar.h"
#include "foundation/SoundManager.h"
#include "results/AwardGrid.h"
#include "results/AwardPanel.h"
#include "run/CoinPool.h"
#include "run/GetPointPath.h"

namespace {
// How far in front of the camera the chest's canvas stands, in world units:
// the plane a card's screen point is lifted to before its coins scatter along
// the world's right and up axes.
constexpr float kPlaneDistance = 100.0f;

// Gives null for a transform that is not a RectTransform, which the helpers below test for.
engine::ui::RectTransform* Rect(engine::Transform* t) { return dynamic_cast<engine::ui::RectTransform*>(t); }

// A point of the canvas's own space for a rectangle on the screen.
glm::vec2 CanvasPoint(engine::ui::Canvas* canvas, engine::ui::RectTransform* rt) {
    engine::ui::RectTransform* area = canvas ? Rect(canvas->transform()) : nullptr;
    if (!area || !rt) return glm::vec2(0.0f);
    return area->ScreenToLocal(rt->ScreenPivot());
}

// The point at t (0..1) along the straight pieces from start through points.
glm::vec2 AlongPath(glm::vec2 start, const std::vector<glm::vec3>& points, float t) {
    if (points.empty()) return start;
    // With 4 points and t = 0.625, at is 2.5: piece 2, halfway from points[1] to points[2]. At t =
    // 1 the min keeps the piece at 3 and the mix ends exactly on the last point.
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size());
    const int piece = std::min(static_cast<int>(at), static_cast<int>(points.size()) - 1);
    const glm::vec2 from = piece == 0 ? start : glm::vec2(points[piece - 1]);
    return glm::mix(from, glm::vec2(points[piece]), at - static_cast<float>(piece));
}
} // namespace

glm::vec2 AwardItem::BurstPoint(engine::Camera* cam, engine::ui::Canvas* cv, glm::vec2 cardScreen, float rx,
                                 float ry) {
    engine::ui::RectTransform* area = cv ? Rect(cv->transform()) : nullptr;
    if (!area) return cardScreen;
    const glm::vec2 card = area->ScreenToLocal(cardScreen);
    // Without a camera the offsets cannot be applied, so the burst point is the card itself.
    if (!cam) return card;
    // The card's point in the world: its screen point on the canvas plane.
    const glm::vec3 world = cam->ScreenToWorldPoint(glm::vec3(cardScreen, kPlaneDistance));
    // The offset is made in world units, so its size on the screen depends on the camera.
    const glm::vec3 moved = world + glm::vec3(1, 0, 0) * rx + glm::vec3(0, 1, 0) * ry;
    const glm::vec3 back = cam->WorldToScreenPoint(moved);
    // Behind the camera there is no burst point: the coin stays on the card.
    if (back.z <= 0.0f) return card;
    return area->ScreenToLocal(glm::vec2(back));
}

// Picks the x range for the curve's control point, 60 to 120 units outside the span between b and
// c. It lies right of the larger one if the coin burst to the right of the card (b >= k), else
// left of the smaller. With b = 100, k = 50 and c = 400 it is 460 to 520; with b = 20 it is -100
// to -40.
glm::vec2 AwardItem::ControlBand(float b, float k, float c) {
    if (b < c) return b >= k ? glm::vec2(c + 60, c + 120) : glm::vec2(b - 120, b - 60);
    return b >= k ? glm::vec2(b + 60, b + 120) : glm::vec2(c - 120, c - 60);
}

void AwardItem::Init(CoinPool* pool, engine::Camera* cam, engine::ui::Canvas* cv, MoneyPar* counter,
                     const std::string& name, const std::shared_ptr<engine::Texture2D>& icon, AwardPanel* chest,
                     int amount, int type) {
    coinP = pool;
    camera = cam;
    canvas = cv;
    maneyPar = counter;
    parent = chest;
    CoinNum = amount;
    _type = type;
    // Face down the card shows only its back: its name would give it away.
    if (auto* t = awardname.get()) {
        t->text = name;
        t->gameObject()->SetActive(false);
    }
    if (auto* i = awardicon.get()) {
        i->sprite = icon;
        i->gameObject()->SetActive(false);
    }
}

int AwardItem::Index() const { return transform()->GetSiblingIndex(); }

void AwardItem::SetIndex(int index) {
    static_cast<engine::ui::RectTransform*>(transform())->SetSiblingIndex(index);
    // The grid places its cards by child order: a moved card is where it now
    // belongs at once, not only after the frame.
    if (engine::Transform* grid = transform()->parent())
        if (auto* layout = grid->gameObject()->GetComponent<AwardGrid>()) layout->Layout();
}

void AwardItem::Anim() {
    // A card that has been opened no longer shakes.
    if (already) return;
    if (engine::GameObject* back = noClickChild.get())
        engine::tween::ShakeRotation(back->transform(), 0.3f, glm::vec3(15.0f), 10, 90, true).SetLink(this);
}

// Each of the picks 0, 1 and 2 has its own busy flag on the counter; another number clears
// nothing.
void AwardItem::ClearBusy(int pick) {
    MoneyPar* counter = maneyPar.get();
    if (!counter) return;
    if (pick == 0) counter->anim1 = false;
    if (pick == 1) counter->anim2 = false;
    if (pick == 2) counter->anim3 = false;
}

void AwardItem::GetAwardAnim(int pick) {
    // Set before the turn begins, so Anim stops shaking this card from here on.
    already = true;
    SoundManager* sound = SoundManager::Instance();
    if (_type == kSkin) {
        // A skin card has no coins to wait for, so its flag is cleared now; a coin card's is
        // cleared when its last coin lands.
        ClearBusy(pick);
        if (AwardPanel* chest = parent.get()) chest->isAlreadyGetAward = true;
        if (sound) sound->PlayOneShot(EnumSound::litaward, 0.7f, false);
    } else if (sound) {
        sound->PlayOneShot(EnumSound::bestAward, 0.7f, false);
    }
    // A coin card's coins are the player's from the moment it opens.
    if (_type == kCoin) pendingCoins_ = Flights(CoinNum) * CoinStep(CoinNum);
    // Only x changes, so the card narrows about its upright axis and keeps its height.
    glm::vec3 flat = transform()->localScale();
    flat.x = 0.0f;
    engine::tween::Scale(transform(), flat, kTurn).SetLink(this).OnComplete([this, pick] {
        // The card has no width at this moment, so the change from back to face is not seen.
        if (auto* own = gameObject()->GetComponent<engine::ui::Image>()) own->SetEnabled(true);
        if (auto* i = awardicon.get()) i->gameObject()->SetActive(true);
        if (auto* t = awardname.get()) t->gameObject()->SetActive(true);
        if (engine::GameObject* back = NoClick.get()) back->SetActive(false);
        if (auto* p = dian.get()) p->Play();
        // The scale is read afresh, so y and z keep their current values and only x returns to 1.
        glm::vec3 full = transform()->localScale();
        full.x = 1.0f;
        engine::tween::Scale(transform(), full, kTurn).SetLink(this).OnComplete([this, pick] {
            if (_type == kCoin) FlyCoins(pick);
        });
    });
}

void AwardItem::FlyCoins(int pick) {
    MoneyPar* counter = maneyPar.get();
    CoinPool* pool = coinP.get();
    engine::ui::Canvas* cv = canvas.get();
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    if (counter) counter->Anim();
    const glm::vec2 c = counter ? glm::vec2(counter->PosCoin()) : glm::vec2(0.0f);
    const glm::vec2 k = CanvasPoint(cv, Rect(transform()));
    // The same two functions of CoinNum filled pendingCoins_ in GetAwardAnim, so the landings
    // bring it back to exactly zero.
    const int step = CoinStep(CoinNum);
    const int flights = Flights(CoinNum);
    GetPointPath* paths = GetPointPath::Instance();
    for (int i = 0; i < flights; ++i) {
        // The pool may give no icon; the flight still runs without one, because the payment hangs
        // on its landing.
        engine::GameObject* icon = pool ? pool->GetObject() : nullptr;
        engine::ui::RectTransform* rt = icon ? Rect(icon->transform()) : nullptr;
        // Moved under the canvas first, since the position set below is relative to the parent.
        if (rt && cv) rt->SetParent(cv->transform(), false);
        if (rt) {
            rt->SetLocalScale(glm::vec3(kCoinScale));
            rt->anchoredPosition = k;
        }
        const float rx = engine::Random::Range(-2.0f, 2.0f);
        const float ry = engine::Random::Range(-2.0f, 2.0f);
        const glm::vec2 b = BurstPoint(cam, cv, Rect(transform())->ScreenPivot(), rx, ry);
        const glm::vec2 band = ControlBand(b.x, k.x, c.x);
        const float cx = engine::Random::Range(band.x, band.y);
        // The card may stand above or below the counter, so the two heights are put in order for
        // the range.
        const float cy = engine::Random::Range(std::min(k.y, c.y), std::max(k.y, c.y));
        std::vector<glm::vec3> path =
            paths ? paths->GetBeizerList(glm::vec3(k, 0), glm::vec3(cx, cy, 0), glm::vec3(c, 0)) : std::vector<glm::vec3>{};
        // The landing runs much later, so the icon and the pool are held as Refs and tested again
        // before the return.
        engine::Ref<engine::GameObject> iconRef(icon);
        engine::Ref<CoinPool> poolRef(pool);
        // The last coin also has the longest delay, so the counter is closed by the end of the
        // series.
        const bool last = i == flights - 1;
        auto land = [this, iconRef, poolRef, step, last, pick] {
            // The debt shrinks together with the payment, so OnDestroy does not pay this coin
            // again.
            pendingCoins_ -= step;
            if (CoinStarManager* wallet = CoinStarManager::Instance()) wallet->SetCoinNum(wallet->CoinNum() + step);
            if (last) {
                ClearBusy(pick);
                if (MoneyPar* m = maneyPar.get()) m->CloseAnim();
            }
            if (CoinPool* p = poolRef.get())
                if (engine::GameObject* g = iconRef.get()) p->ReturnObject(g);
        };
        if (rt) engine::tween::AnchorPos(rt, b, kBurst).SetEase(engine::tween::Ease::OutCirc).SetLink(this);
        engine::Ref<engine::ui::RectTransform> movingRef(rt);
        // Holds the tween's current value for its getter and setter; shared, because both outlive
        // this pass of the loop.
        auto progress = std::make_shared<float>(0.0f);
        engine::tween::To<float>([progress] { return *progress; },
                                 [progress, movingRef, k, path](float t) {
                                     *progress = t;
                                     // With no GetPointPath the path is empty and AlongPath keeps
                                     // the coin at the card until it is paid.
                                     if (auto* r = movingRef.get()) r->anchoredPosition = AlongPath(k, path, t);
                                 },
                                 1.0f, kFlight)
            .SetEase(engine::tween::Ease::Linear)
            .SetDelay(kBurst + static_cast<float>(i) * kFlightGap)
            .SetLink(this)
            .OnStart([] {
                if (SoundManager* s = SoundManager::Instance()) s->PlayOneShot(EnumSound::uieffct, 0.3f, true);
            })
            .OnComplete(land);
    }
    // With no flights there is no last landing, so the pick's flag and the counter are released
    // here.
    if (flights == 0) {
        ClearBusy(pick);
        if (counter) counter->CloseAnim();
    }
}

void AwardItem::OnDestroy() {
    // Coins still in the air when the chest goes are credited all the same.
    if (pendingCoins_ > 0)
        if (CoinStarManager* wallet = CoinStarManager::Instance()) wallet->SetCoinNum(wallet->CoinNum() + pendingCoins_);
    // Cleared so that a repeated call would pay nothing more.
    pendingCoins_ = 0;
}
