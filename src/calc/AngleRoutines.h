#pragma once

#include "vb/Expected.h"

#include <cmath>
#include <cstdint>

// The angle constants of the calculation, its arcsine with the guard every ratio passes first, and the sign
// routines that go with them: shared by the point routines, the wall's law, the ground's state, the forces
// and the input checks alike.
namespace calc {

// The calculation's angle constants are single-precision values; results depend on these exact doubles.
inline constexpr double kDegreeFactor = 0.01745329238474369; // 0.017453292 as Single: degrees -> radians
inline constexpr double kQuarterAngle = 0.7853981256484985;  // 0.7853981 as Single (not pi/4)
inline constexpr double kPiSingle = 3.141592502593994;       // 3.1415925 as Single
inline constexpr double kHalfPiSingle = kPiSingle / 2;       // 1.570796251296997, the right angle
// Sqr(0.999999): the largest sine an arcsine of the calculation is taken of.
inline const double kSineClamp = std::sqrt(0.999999);
// The usual tolerance for zero.
inline constexpr double kZeroTolerance = 0.00001;

// The arcsine guard every solver step must apply before ARCSIN: a ratio x with 1 - x^2 < 0.000001 (also any
// |x| > 1) becomes sign(x) * Sqr(0.999999); other values pass unchanged. The sign is kept: a ratio near -1
// gives an angle near -90 degrees, not +90.
double guardSine(double x);

// ARCSIN(x) = Atn(x / Sqr(1 - x*x)), unguarded: |x| = 1 is the runtime's division by zero (11), |x| > 1
// the invalid argument of the root (5). Callers guard with guardSine first or hand the error to their trap.
vb::Expected<double> ARCSIN(double x);
// ARCSIN with its error thrown as a RuntimeFault, for the routines that trap it at their edge.
double checkedArcsin(double x);

// VZUEBERTRAG(a, b): a carrying the sign of b; a unchanged when b is 0. Callers pass a = 1 and get +1 for
// b >= 0 (zero counts as positive) and -1 for b < 0.
double VZUEBERTRAG(double a, double b);

// VORZEICHEN(x): 1 for x >= 0, else -1.
std::int16_t VORZEICHEN(double x);

} // namespace calc
