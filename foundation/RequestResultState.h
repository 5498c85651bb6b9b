#pragma once
#include <cstdint>

// The outcome handed to a web load's fail callback (the loaders pass only Error).
enum class RequestResultState : std::int32_t { Success = 0, Error = 1 };

// The polled state of a LoaderAsyncHandler.
enum class ResultState : std::int32_t { None = 0, Success = 1, Fail = 2 };
