/*
 * Hides the first four children of the bomb root, then shows the child named after the style and
 * passes that style to its BoomCollider. If no child has the name, the bomb stays hidden.
 */
#include "run/boomParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "run/BoomCollider.h"

const char* boomParent::LookName(BlockStyle style) {
    switch (style) {
    case BlockStyle::bucket_boom: return "bucket_boom";
    case BlockStyle::bone_boom: return "bone_boom";
    case BlockStyle::fork_boom: return "fork_boom";
    default: return "normal_boom";
    }
}

void boomParent::Init(BlockStyle style) {
    engine::Transform* t = transform();
    for (int i = 0; i < 4 && i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    // The style is normalised here too, so the collider receives normal_boom and not the unknown
    // value.
    BlockStyle shown = style;
    if (shown != BlockStyle::bucket_boom && shown != BlockStyle::bone_boom && shown != BlockStyle::fork_boom)
        shown = BlockStyle::normal_boom;
    engine::Transform* look = t->Find(LookName(shown));
    if (!look) return;
    look->gameObject()->SetActive(true);
    if (BoomCollider* bomb = look->gameObject()->GetComponent<BoomCollider>()) bomb->Init(shown);
}
