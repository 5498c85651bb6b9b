/*
 * Styles, resets and pools a block made of two halves with two pieces each, and limits how often
 * its cuts sound and vibrate. IsPutPool resets before pooling, so the next user finds the pieces
 * back in place.
 */
#include "run/heavyBlock.h"

#include "engine/device/Device.h"
#include "foundation/EnumSound.h"
#include "foundation/SoundManager.h"
#include "run/BlockCollision.h"
#include "run/BlockLook.h"

void heavyBlock::InitStyle(BlockStyle style) {
    for (auto* piece : {ligoneL.get(), ligoneR.get(), ligtwoL.get(), ligtwoR.get()}) BlockLook::Apply(piece, style);
}

void heavyBlock::Init() {
    if (L1) L1->SetLocalPosition(l11);
    if (L2) L2->SetLocalPosition(l22);
    for (auto* piece : {ligoneL.get(), ligoneR.get(), ligtwoL.get(), ligtwoR.get()})
        BlockLook::ResetPiece(piece, LRPOS, sca);
    if (Textruelightl) Textruelightl->SetActive(false);
    if (Textruelightr) Textruelightr->SetActive(false);
}

void heavyBlock::IsPutPool() {
    Init();
    BlockLook::PutRootInPool(transform());
}

void heavyBlock::OnPlayAudio() {
    // A cut at 0.0 s sounds, one at 0.2 s is silent and one at 0.6 s sounds again. Vibration has
    // its own flag and timer.
    if (!isCanPlay) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::attack, 0.5f, true, 0.01f);
    isCanPlay = false;
    Invoke("CanPlay", [this] { isCanPlay = true; }, 0.5);
}

void heavyBlock::OnPlayVib() {
    if (!isCanVib) return;
    engine::Device::Vibrate(80, 80);
    isCanVib = false;
    Invoke("CanVib", [this] { isCanVib = true; }, 0.5);
}

void heavyBlock::SetBoxIsNoEff() {
    if (light1) light1->isNoEff = true;
    if (light2) light2->isNoEff = true;
}
