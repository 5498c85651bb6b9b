/*
 * Makes a few scenery pieces serve an endless road by moving those the character has passed to the
 * front, on timed checks instead of every frame. MapCreate treats its segments as a ring: nowIndex
 * is the rearmost one and creatPoints caches the far end of each. SecondMapManager does the same
 * with two floor pieces, and isone tells which of them is ahead.
 */
#include "run/MapCreate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

bool ChekPlayer::UpDate(engine::Transform* player, glm::vec3 front) {
    if (!player || !createPoint) return false;
    // With the far end at z = 100, the segment moves once the character is beyond 110.
    if (!(createPoint->position().z < player->position().z - 10.0f)) return false;
    glm::vec3 p = transform()->position();
    // Only z changes: the segment's origin lands on the far end of the frontmost one, and its x
    // and y stay.
    transform()->SetPosition({p.x, p.y, front.z});
    return true;
}

void MapCreate::Awake() {
    if (engine::GameObject* p = engine::GameObject::Find("Player")) player = p->transform();
    nowIndex = 0;
    chekPlayers.clear();
    creatPoints.clear();
    // The children must be ordered from rear to front, because the ring starts with index 0 as the
    // rearmost segment.
    for (engine::Transform* segment : transform()->children()) {
        ChekPlayer* check = segment->gameObject()->GetOrAddComponent<ChekPlayer>();
        check->createPoint = segment->Find("CreatePoint");
        chekPlayers.push_back(check);
        creatPoints.push_back(check->createPoint ? check->createPoint->position() : segment->position());
    }
    mapNum = static_cast<int>(chekPlayers.size());
    InvokeRepeating("OnOpenCheck", [this] { ChangePos(); }, checktime, checktime);
}

void MapCreate::ChangePos() {
    if (!isMove || mapNum == 0) return;
    if (!player)
        if (engine::GameObject* p = engine::GameObject::Find("Player")) player = p->transform();
    const std::size_t now = static_cast<std::size_t>(nowIndex);
    // The frontmost segment is the one before nowIndex in the ring: with 4 segments and nowIndex 0
    // it is (0 + 4 - 1) % 4 = 3.
    const glm::vec3 front = creatPoints[static_cast<std::size_t>((nowIndex + mapNum - 1) % mapNum)];
    ChekPlayer* check = chekPlayers[now].get();
    if (!check || !check->UpDate(player.get(), front)) return;
    // The far end moved with the segment, so it is read again; the next segment to leap will be
    // placed by it.
    creatPoints[now] = check->createPoint ? check->createPoint->position() : check->transform()->position();
    nowIndex = (nowIndex + 1) % mapNum;
}

engine::Ref<SecondMapManager> SecondMapManager::instance_;

void SecondMapManager::Awake() {
    instance_ = this;
    if (transform()->childCount() >= 2) {
        floor1 = transform()->GetChild(0);
        floor2 = transform()->GetChild(1);
    }
    isone = false;
}

void SecondMapManager::OnDestroy() {
    // Clears the pointer only if it still names this object, so destroying an older manager does
    // not drop a newer one.
    if (instance_.get() == this) instance_.Reset();
}

void SecondMapManager::Start() { StartRoutine(Loop()); }

engine::Routine SecondMapManager::Loop() {
    for (;;) {
        co_await engine::Wait::Seconds(1.0);
        Check();
    }
}

void SecondMapManager::Check() {
    if (!player)
        if (engine::GameObject* p = engine::GameObject::Find("Player")) player = p->transform();
    if (!player || !floor1 || !floor2) return;
    engine::Transform* ahead = isone ? floor1.get() : floor2.get();
    engine::Transform* other = isone ? floor2.get() : floor1.get();
    // With floor_len 50 and pieces at 0 and 50, passing z = 70 moves the rear piece to 100, and
    // the flag then names it as the one ahead.
    if (player->position().z > ahead->position().z + 20.0f) {
        glm::vec3 p = other->position();
        other->SetPosition({p.x, p.y, p.z + 2.0f * floor_len});
        isone = !isone;
    }
}
