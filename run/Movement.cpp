/*
 * Steps the object by movementVector times the frame time.
 */
#include "run/Movement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Movement::Update() { transform()->SetPosition(transform()->position() + movementVector * engine::Time::deltaTime()); }
