#pragma once
// Colours as the program stores them: red in the low byte (0x00BBGGRR).

#include <cstdint>

inline constexpr uint32_t kSchwarz = 0x000000;
inline constexpr uint32_t kWeiss = 0xFFFFFF;
inline constexpr uint32_t kRot = 0x0000FF;
inline constexpr uint32_t kGruen = 0x00FF00;
inline constexpr uint32_t kBlau = 0xFF0000;
