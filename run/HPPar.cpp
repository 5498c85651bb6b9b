/*
 * Keeps the row of hearts in step with the HPUI event, whose int argument selects the work: below
 * zero takes hearts away, zero rebuilds the row, above zero adds hearts. hpAnims lists the live
 * hearts in order of creation, so losses take from its front and additions go to its back.
 */
#include "run/HPPar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"

void HPPar::Awake() { AddEvent(); }
void HPPar::OnDestroy() { RemoveEvent(); }
void HPPar::AddEvent() { EventCenter::AddListener(EventEnum::HPUI, this, &HPPar::Init); }
void HPPar::RemoveEvent() { EventCenter::RemoveListener(EventEnum::HPUI, this, &HPPar::Init); }

void HPPar::AddHeart() {
    engine::GameObject* heart = hpPrefab ? engine::Instantiate(*hpPrefab, transform())
                                         : engine::ui::CreateUI("hp", transform());
    engine::Transform* t = heart->transform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(t)) rt->sizeDelta = {32, 32};
    // A prefab with no animator, or the bare object made without a prefab, gets one here, so
    // hpAnims gains one entry per heart.
    engine::Animator* a = heart->GetOrAddComponent<engine::Animator>();
    hpAnims.push_back(a);
}

void HPPar::InitData() {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    player->chooseFcIdx = player->FaceIndex();
    // With a buff of 1, addHP of 3 and isadhp set, the run starts with 1 + 3 + 2 = 6 hearts.
    player->hp = player->ChooseAddHPBuff() + player->addHP + (player->isadhp ? 2 : 0);
    hp = player->hp;
    // Old hearts are switched off, not destroyed, and stay children of the bar; hpAnims tells
    // which hearts count.
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
    hpAnims.clear();
    for (int i = 0; i < hp; ++i) AddHeart();
}

void HPPar::Init(const std::any& arg) {
    // The pointer form of any_cast gives null for an empty argument or another type, so such an
    // event is ignored instead of throwing.
    const int* n = std::any_cast<int>(&arg);
    if (!n) return;
    if (*n < 0) {
        if (guang) {
            guang->color = {1, 1, 1, 1};
            guang->gameObject()->SetActive(true);
            engine::Ref<engine::ui::Image> flash = guang;
            engine::tween::Fade(guang.get(), 0.0f, 0.2f).OnComplete([flash] {
                if (flash) flash->gameObject()->SetActive(false);
            });
        }
        // Stops at zero: a change of -3 with 2 hearts left takes 2.
        for (int i = 0; i < -*n && hp > 0; ++i) {
            hp -= 1;
            if (!hpAnims.empty()) {
                if (engine::Animator* a = hpAnims.front().get()) a->SetTrigger(kLossTrigger);
                // The heart leaves the list as soon as its loss animation is triggered, so the
                // next loss goes to the next heart.
                hpAnims.erase(hpAnims.begin());
            }
        }
    } else if (*n == 0) {
        InitData();
    } else {
        PlayerCenter* player = PlayerCenter::Instance();
        if (!player) return;
        player->hp += *n;
        hp = player->hp;
        for (int i = 0; i < *n; ++i) {
            AddHeart();
            glm::vec3 p = hpAnims.back()->transform()->localPosition();
            hpAnims.back()->transform()->SetLocalPosition({p.x, p.y, 0.0f});
        }
    }
}
