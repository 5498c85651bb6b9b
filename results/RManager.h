#pragma once
#include <optional>

#include "cosmetics/SkinKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "results/ResultRoleDress.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
}
class ResultMusicPar;
class UnLockAnimPanel;

// The older result screen's role object: it counts every result in the play
// count, hides the navigation during the first runs, shows the win effects,
// asks for an interstitial on an idle screen, and gives the skins due at
// fixed play counts through the reveal, whose use equips the skin and then
// presses the next-song button.
class RManager : public engine::Component {
public:
    static RManager* Instance() { return instance_.get(); }

    // One step of the schedule: the skin given when the play count, this
    // run counted, reaches playNum.
    struct Unlock {
        int playNum;
        SkinKind kind;
        int index;
    };
    // The step due at the play count, if any.
    static std::optional<Unlock> Due(int playNum);

    engine::Ref<ResultMusicPar> resultMusicPar;
    float noInputtime = 60;
    float timenow = 0, timefast = 0;
    engine::Ref<engine::GameObject> ret, back;
    engine::Ref<UnLockAnimPanel> unlockpanel;
    engine::Ref<engine::Transform> weapons;
    engine::Ref<engine::MeshRenderer> tou, touNoDouble, DQ, CK, DK;
    engine::Ref<engine::ui::Button> next;
    engine::Ref<engine::GameObject> effect0, effect1;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The play count rises by one for this result; a second call does
    // nothing. The score panel calls it too, so its stars see this run
    // counted whichever of the two starts first.
    void CountRun();
    void UnlockTables();
    void SetWeaponByIndex(int index);
    void SetClothByIndex(int index);
    void SetFaceByIndex(int index);
    void SetCloth();
    void ChangeFaceMat(int faceIndex, bool win);

private:
    ResultRoleDress Dress() const { return {tou, touNoDouble, DQ, CK, DK, weapons}; }
    void GiveSkin(SkinKind kind, int index);
    // After a revealed skin was put on: report it and press the next button.
    void UseDone();

    bool counted_ = false;
    static inline engine::Ref<RManager> instance_;
};
