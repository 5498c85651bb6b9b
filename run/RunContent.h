#pragma once

// The run's scene "Game".
void RegisterRunContent();
