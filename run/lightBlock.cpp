/*
 * Resets and pools a block of two pieces, using the local positions they had when first recorded.
 */
#include "run/lightBlock.h"

#include "run/BlockLook.h"

void lightBlock::Record() {
    // InitStyle or Init may run before Start, so whichever comes first records; later calls must
    // not overwrite the positions with those of moved pieces.
    if (recorded_) return;
    recorded_ = true;
    if (cubeL) oldPosL = cubeL->localPosition();
    if (cubeR) oldPosR = cubeR->localPosition();
}

void lightBlock::Start() { Record(); }

void lightBlock::InitStyle(BlockStyle style) {
    Record();
    BlockLook::Apply(cubeL.get(), style);
    BlockLook::Apply(cubeR.get(), style);
}

void lightBlock::Init() {
    Record();
    BlockLook::ResetPiece(cubeL.get(), oldPosL, sca);
    BlockLook::ResetPiece(cubeR.get(), oldPosR, sca);
    if (Tlight) Tlight->SetActive(true);
}

void lightBlock::IsPutPool() {
    Init();
    BlockLook::PutRootInPool(transform());
}
