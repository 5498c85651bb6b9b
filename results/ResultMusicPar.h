#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Material;
class Texture2D;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
}
class LittleItem;
class ResultContentAnim;

// The older result screen's song list: one song row per song of the play
// order (the rows the hall list shares), the songs already played or won
// hidden, and the next song chosen among them and put on the next button.
// The list is built one song per frame; until the choice is made the next
// button has no handler.
class ResultMusicPar : public engine::Component {
public:
    // Makes a row's object tree under the parent (the song row's template).
    std::function<engine::GameObject*(engine::Transform*)> musicItem;
    std::vector<std::shared_ptr<engine::Texture2D>> nanduStyle, loveStyle, starStyle;
    engine::Ref<engine::GameObject> coinless;
    std::shared_ptr<engine::Material> lgChoose;
    engine::Ref<engine::ui::Button> next;
    engine::Ref<LittleItem> nextItem; // the chosen row
    engine::Ref<engine::Transform> empty_parent;
    std::vector<engine::Ref<LittleItem>> showItem;   // every row, in play order
    std::vector<engine::Ref<LittleItem>> noshowItem; // rows hidden as played
    engine::Ref<ResultContentAnim> contentAnim;

    bool WantsFrameSteps() const override { return false; }
    void Start() override;
    void OnDestroy() override;

    // True once the next button has its handler.
    bool Ready() const { return ready_; }
    // The next button's press: the chosen row's advert unlock while it
    // still shows its advert button, else its song started.
    void OnNext();

private:
    engine::Routine Build();
    engine::Routine Choose();
    LittleItem* RowFor(const std::string& id);
    void Pick(LittleItem* row, bool remember);
    void Park();

    bool chosen_ = false;
    bool ready_ = false;
};
