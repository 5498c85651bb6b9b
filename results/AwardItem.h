#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Texture2D;
} // namespace engine
namespace engine::ui {
class Canvas;
class Image;
class Text;
} // namespace engine::ui
class AwardPanel;
class CoinPool;
class MoneyPar;

// One card of the award chest: face down it shakes now and then; opened it
// shows the skin or its coins, which fly to the coin counter.
class AwardItem : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    enum Type { kCoin = 0, kSkin = 1 };
    static constexpr float kTurn = 0.2f;
    static constexpr float kBurst = 0.2f;
    static constexpr float kFlight = 0.5f;
    static constexpr float kFlightGap = 0.02f;
    static constexpr float kCoinScale = 20.0f;

    engine::Ref<engine::GameObject> NoClick;      // the back
    engine::Ref<engine::ui::Image> awardicon;     // the front picture
    engine::Ref<engine::GameObject> noClickChild; // the part of the back that shakes
    engine::Ref<engine::ui::Text> awardname;
    int _type = kCoin;
    engine::Ref<AwardPanel> parent;
    int CoinNum = 0;
    engine::Ref<engine::ParticleSystem> dian;
    bool already = false;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::Camera> camera;
    engine::Ref<CoinPool> coinP;
    engine::Ref<MoneyPar> maneyPar;

    void Init(CoinPool* pool, engine::Camera* cam, engine::ui::Canvas* cv, MoneyPar* counter, const std::string& name,
              const std::shared_ptr<engine::Texture2D>& icon, AwardPanel* chest, int amount, int type);
    // Shakes the back, unless the card is open.
    void Anim();
    // Opens the card as the pick-th pick (0 to 2).
    void GetAwardAnim(int pick);
    int Index() const;
    void SetIndex(int index);
    void OnDestroy() override;

    // Coins per flight, and the flights a card of that amount sends.
    static int CoinStep(int amount) { return amount < 100 ? 5 : 10; }
    static int Flights(int amount) { return amount / CoinStep(amount); }
    // The x band the control point is drawn in, from the burst point b, the
    // card k and the counter c.
    static glm::vec2 ControlBand(float b, float k, float c);
    // Where a coin bursts to: the card's screen point lifted into the world
    // in front of the camera, moved rx and ry along the world's right and up,
    // and brought back through the camera onto the canvas (its own space).
    static glm::vec2 BurstPoint(engine::Camera* cam, engine::ui::Canvas* cv, glm::vec2 cardScreen, float rx, float ry);

private:
    void FlyCoins(int pick);
    void ClearBusy(int pick);
    // Coins of flights that have not landed yet; credited if the card goes first.
    int pendingCoins_ = 0;
};
