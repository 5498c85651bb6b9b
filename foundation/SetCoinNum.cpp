/*
 * Keeps coin and star counters in step with the wallet. Each Awake registers a wallet callback,
 * finds the texts on its object and then writes the current number; later callbacks repeat only
 * the writing. The two templates serve both classes, which share the same field names.
 */
#include "foundation/SetCoinNum.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/CoinStarManager.h"

namespace {
template <typename Counter>
void TakeTexts(Counter& c) {
    c.m_Content_3D = c.gameObject()->template GetComponent<engine::ui::TextMesh>();
    // A text that was already assigned is kept, unlike the 3D one above.
    if (!c.m_Content) c.m_Content = c.gameObject()->template GetComponent<engine::ui::Text>();
}

template <typename Counter>
void Write(Counter& c, int value) {
    std::string text = std::to_string(value);
    if (auto* t = c.m_Content.get()) t->text = text;
    if (auto* t = c.m_Content_3D.get()) t->text = text;
}
} // namespace

void SetCoinNum::Awake() {
    if (auto* wallet = CoinStarManager::Instance()) wallet->AddCoinCB(this, [this] { Refresh(); });
    TakeTexts(*this);
    Refresh();
}

void SetCoinNum::Refresh() {
    if (auto* wallet = CoinStarManager::Instance()) Write(*this, wallet->CoinNum());
}

void SetStarNum::Awake() {
    if (auto* wallet = CoinStarManager::Instance()) wallet->AddStarCB(this, [this] { Refresh(); });
    TakeTexts(*this);
    Refresh();
}

void SetStarNum::Refresh() {
    if (auto* wallet = CoinStarManager::Instance()) Write(*this, wallet->StarNum());
}
