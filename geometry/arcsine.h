#pragma once
// The arcsine of the whole solar geometry: a bisection to 1e-6 in the sine.
namespace mg {

// ArcSineBisection
//   Given:    s, the sine; arguments beyond +-1 are taken as +-1 and NaN as 0.
//   Returned: the first midpoint x of the bisection of [0, pi/2] (s > 0) or [-pi/2, 0]
//             (s <= 0) whose sine lies within 1e-6 of s; x lies within about 1e-6 / cos x
//             radians of the true arcsine.
//   Notes:    the result is the bisection's, bit for bit: the midpoints are formed exactly as
//             the bisection forms them, but which half each one keeps is read off an accurate
//             arcsine of the two ends of the tolerance band, and the sine of a midpoint is
//             evaluated only where it lies within rounding of an end of the band.
double ArcSineBisection(double s);
// The same, adding to `sineEvaluations` the number of sines that it evaluated.
double ArcSineBisection(double s, long long& sineEvaluations);

// The bisection as first defined, with the sine evaluated at every midpoint: the reference
// that ArcSineBisection is checked against, and its fallback where the band's ends are too
// close to +-1 for the arcsine to place them.
double ArcSineBisectionStepByStep(double s, long long& sineEvaluations);

}  // namespace mg
