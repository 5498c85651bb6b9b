#pragma once
#include <string>

// The render level applied for a device class.
enum class QualityLevel { Low = 0, Mid = 1, High = 2, Best = 3 };

// "Low", "Mid", "High", "Best"; any other value as its decimal digits.
std::string EnumName(QualityLevel level);
