#include "run/GetPointPath.h"

void GetPointPath::Init() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
