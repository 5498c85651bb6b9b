#pragma once

namespace engine {
class Transform;
}

// Fills the hall's shop page: the bonus panel, the name box, the shared
// button row, three kind tabs and one grid page per kind (weapons shown
// first), and puts the unlock reveal on top of the page's canvas when the
// scene has none yet.
void BuildShopContent(engine::Transform& page);
