#pragma once
#include <functional>

#include "cosmetics/SkinKind.h"

class UnLockAnimPanel;
struct ResultRoleDress;

// A skin given on a result scene (from the award chest or at a play count):
// it becomes owned and the reveal shows it, with use as its use action.
class ResultSkinGift {
public:
    // Nothing happens when the skin is already owned, is not in its table,
    // or is a one-sided face; otherwise its ownership key is written and the
    // reveal, when there is one, opens. True when the skin was given.
    static bool Give(SkinKind kind, int index, UnLockAnimPanel* reveal, std::function<void()> use);
    // What using a given skin does to the player and the role model: the
    // skin becomes the equipped one of its kind and the model wears it (a
    // face with the look of the result, won or not).
    static void Equip(SkinKind kind, int index, const ResultRoleDress& dress, bool won);
};
