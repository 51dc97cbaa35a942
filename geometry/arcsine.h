#pragma once
// The arcsine of the whole solar geometry: a bisection to 1e-6 in the sine.
namespace mg {

// - - - - - - - - - - - - - - - - -
//  A r c S i n e B i s e c t i o n
// - - - - - - - - - - - - - - - - -
//
// Arcsine by bisection: this program's own arcsine, which every reduction uses.
//
// Given:
//    s        double       sine, normally in [-1, 1] (Note 2)
//
// Given and returned (second form):
//    sineEvaluations  long long  increased by the sines evaluated (Note 3)
//
// Returned (function value):
//             double       angle x in radians, -pi/2 < x < pi/2, with
//                          |sin x - s| <= 1e-6
//
// Notes:
//
// 1) The interval is [0, pi/2] for s > 0 and [-pi/2, 0] for s <= 0; it is halved
//    until the sine of its midpoint lies within 1e-6 of s. The tolerance is on the
//    sine, so x lies within about 1e-6 / cos x radians of the true arcsine: about
//    1e-6 near 0 (asin 0 comes out about -7.5e-7), more towards +-pi/2 (asin 1 comes
//    out 1.57003, about 0.0008 short of pi/2). At most about 25 halvings.
//
// 2) Rounding upstream can carry s slightly beyond +-1 (the reduction of a spot near
//    the limb or the pole); such s are taken as +-1, and NaN (a 0/0 upstream) as 0.
//
// 3) The result is the bisection's, bit for bit, but found with few sines. The two
//    ends of the tolerance band are placed by an accurate arcsine. The bisection's
//    midpoints are binary fractions of pi/2 but for rounding, so the one where it ends
//    is the fraction of the smallest denominator within the band, found from the bits
//    of the band's ends; where that lies clear of the band's uncertain edges and its
//    rounded value surely rounds to one double, that double is the result. Otherwise
//    the midpoints are formed exactly as the bisection forms them, which half each one
//    keeps is read off the band, and the sine of a midpoint is evaluated only where it
//    lies within rounding of an end of the band. Where the band's ends are too close to
//    +-1 for the arcsine to place them, the bisection runs step by step
//    (ArcSineBisectionStepByStep).
//
double ArcSineBisection(double s);
double ArcSineBisection(double s, long long& sineEvaluations);

// The bisection as first defined, with the sine evaluated at every midpoint: the reference
// that ArcSineBisection is checked against, and its fallback near +-1.
double ArcSineBisectionStepByStep(double s, long long& sineEvaluations);

}  // namespace mg
