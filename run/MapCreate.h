#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Marks one scenery segment; its "CreatePoint" child is the segment's far end.
class ChekPlayer : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    engine::Ref<engine::Transform> createPoint;

    // Moves the segment to continue the road at front when the character is
    // more than 10 past its far end; whether it moved.
    bool UpDate(engine::Transform* player, glm::vec3 front);
};

// The scenery recycler: every second, the oldest segment (a direct child)
// that the character has left behind leaps ahead of the frontmost one. The
// number of segments is the number of children.
class MapCreate : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    int mapNum = 0;
    float checktime = 1;
    bool isMove = true;
    engine::Ref<engine::Transform> player;
    int nowIndex = 0;
    std::vector<engine::Ref<ChekPlayer>> chekPlayers;
    std::vector<glm::vec3> creatPoints;

    void Awake() override;
    void ChangePos();
};

// The twin recycler of the second scenery row.
class MapMove : public MapCreate {};

// The two floor pieces leap-frog each other as the character passes.
class SecondMapManager : public engine::Component {
public:
    static SecondMapManager* Instance() { return instance_.get(); }
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::Transform> floor1, floor2;
    float floor_len = 0;
    bool isone = false;
    engine::Ref<engine::Transform> player;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Check();

private:
    engine::Routine Loop();
    static engine::Ref<SecondMapManager> instance_;
};
