#include "songs/MusicCenter.h"

void MusicCenter::Init() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
