#pragma once
// Sine and cosine of moderate arguments without the library's general argument reduction,
// and the test that tells whether such a near value may stand in for the library's own.
#include <cmath>

namespace mg {

// - - - - - - - - - - - - - - - - -
//  Q u i c k S i n e C o s i n e
// - - - - - - - - - - - - - - - - -
//
// Sine and cosine in extended precision for |x| <= 8192.
//
// Given:
//    x        long double  angle, radians
//
// Returned:
//    sine, cosine  long double  sin x and cos x, each within QuickTrigError of the
//                               library's std::sin and std::cos of x, relative (Note 2)
//    (function value)  bool     false where that is not promised: |x| > 8192, a NaN, or
//                               x within 2^-30 of a multiple of pi/2, where one of the
//                               two is near 0 (Note 1); sine and cosine are then left as
//                               they were
//
// Notes:
//
// 1) x is reduced to r = x - k pi/2, |r| <= pi/4, by Cody and Waite's method: pi/2 in
//    three parts, the first of 50 bits so that k times it is exact, the other two taken
//    away together so that r is rounded once. The part of pi/2 left out and the rounding
//    of the tail add at most 4e-32 to the half unit of r's own rounding, which is small
//    against r while |r| > 2^-30.
//
// 2) sin r and cos r come from polynomials in r^2 fitted on |r| <= pi/4 (errors below
//    8e-21 relative), evaluated by Estrin's scheme. Against the library's long double
//    sine and cosine (each within one unit in the last place of the true value) they
//    differ by at most two units in the last place over tens of millions of arguments;
//    the promise QuickTrigError = 2^-61 relative holds four units or more.
//
// Reference: W. J. Cody, W. Waite, Software Manual for the Elementary Functions,
// Prentice-Hall 1980, ch. 8 (sin and cos); G. Estrin, Organization of computer systems,
// Proc. Western Joint Computer Conference 1960, p. 33-40 (the scheme).
//
constexpr long double QuickTrigError = 0x1p-61L;

bool QuickSineCosine(long double x, long double& sine, long double& cosine);
bool QuickCosine(long double x, long double& cosine);

// - - - - - - - - - - - - - - - -
//  R o u n d s S u r e l y
// - - - - - - - - - - - - - - - -
//
// Whether every value within `error` of the extended value v rounds to one and the same
// double: then a value computed from near sines and cosines gives the same double as the
// one computed from the library's, and what follows from that double is the same bit for
// bit.
//
// Given:
//    v        long double  the value computed from the near sines and cosines
//    error    long double  bound of its distance from the value the library's would give
//
// Returned:
//    rounded  double       v rounded to double, when the function value is true
//    (function value)  bool  true when v - error and v + error round alike
//
inline bool RoundsSurely(long double v, long double error, double& rounded) {
    // Rounding to nearest is monotonic, so all between the two ends rounds as they do. The
    // ends are themselves rounded to extended precision, by up to half a unit of v: the
    // span is widened by a whole one. -0 and +0 compare equal but are not the same double.
    const long double span = error + (v < 0 ? -v : v) * 0x1p-63L;
    const double below = static_cast<double>(v - span), above = static_cast<double>(v + span);
    if (!(below == above) || std::signbit(below) != std::signbit(above)) return false;
    rounded = below;
    return true;
}

// - - - - - - - - - - - - - - - - - -
//  S u m R o u n d s A l i k e
// - - - - - - - - - - - - - - - - - -
//
// Whether an extended sum comes out the same for every addend near the one it was formed
// with: fl(a + b') = sum for every b' within `error` of b. The exact a + b is sum plus its
// rounding error, found by Knuth's two-sum; it must lie farther than `error` from both
// ends of the interval that rounds to sum.
//
// Given:
//    a, b     long double  the addends, b the uncertain one
//    sum      long double  fl(a + b)
//    error    long double  bound of the distance of b from the addend that the library's
//                          sines and cosines would give
//
// Returned (function value):
//             bool         true when every such b' gives sum; false also for a sum that is
//                          not finite
//
// Reference: D. E. Knuth, The Art of Computer Programming, vol. 2, 3rd ed. (1997),
// section 4.2.2, theorem B.
//
bool SumRoundsAlike(long double a, long double b, long double sum, long double error);

}  // namespace mg
