#include "hall/CoinLess.h"

#include "engine/core/GameObject.h"

void CoinLess::OnOpen() { gameObject()->SetActive(true); }
