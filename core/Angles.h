// Angles: degrees in the game (0 along +x, 90 straight down), radians for
// trigonometry and drawing. Replays depend on every bit, and the ways of
// converting round differently (a * kDegree is not a * kPi / 180), so each
// form the game uses has its name here; a call site keeps the form it has.
#pragma once

#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr float kPiF = std::numbers::pi_v<float>;
// pi / 180 as one constant, for call sites that multiply by it.
inline constexpr double kDegree = kPi / 180;

// degrees * pi / 180: multiplied first, then divided.
constexpr double Radians(double degrees) { return degrees * kPi / 180; }
// radians * 180 / pi.
constexpr double Degrees(double radians) { return radians * 180 / kPi; }

// The same in single precision.
constexpr float RadiansF(float degrees) { return degrees * kPiF / 180.0f; }
constexpr float DegreesF(float radians) { return radians * 180.0f / kPiF; }
