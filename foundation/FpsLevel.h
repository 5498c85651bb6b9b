#pragma once

// How capable the device is, from its memory, processor and screen.
enum class FpsLevel { Low = 0, Mid = 1, High = 2, Best = 3 };
