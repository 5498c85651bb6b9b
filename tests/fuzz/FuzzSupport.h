#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// What every fuzz target shares: one headless engine for the whole process,
// its data and config folders in a fresh temporary folder (removed at exit),
// the built-in application package, and the log kept quiet (FUZZ_LOG=1
// writes it to standard error).
namespace fuzz {

void Start();
const std::string& WorkDir();

std::string Text(const std::uint8_t* data, std::size_t size);
// Writes the file whole, making its folder first.
void WriteFile(const std::string& path, const std::string& bytes);
void Frames(int count);
// Runs frames until the condition holds, for at most that many seconds of
// real time (requests finish on a thread of their own); false when it never
// held.
bool FramesUntil(const std::function<bool()>& condition, double seconds);

// A failed check of a target: prints it and aborts, so the fuzzer keeps the
// input that broke it.
[[noreturn]] void Fail(const std::string& what);

} // namespace fuzz
