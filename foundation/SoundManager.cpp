#include "foundation/SoundManager.h"

void SoundManager::Init() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
