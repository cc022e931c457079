#pragma once
// The three roundings the programs use, one helper each.
#include <cmath>
#include <cstdint>

namespace plateforme {

// A whole-valued double as a 64-bit integer: values beyond the range (a
// number of 19 digits or more read from a file) give the nearest end of it,
// and "not a number" gives 0, where a plain conversion is undefined.
inline int64_t entier_borne(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 9223372036854775807.0)
        return INT64_MAX;
    if (x <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(x);
}

// "Rounded to the nearest": a half goes to the even neighbour.
inline double arrondi_pair(double x) { return std::nearbyint(x); }
inline int64_t arrondi_entier(double x) { return entier_borne(std::nearbyint(x)); }

// "Int": toward minus infinity.
inline int64_t partie_entiere(double x) { return entier_borne(std::floor(x)); }

// "Truncated": toward zero.
inline int64_t tronque(double x) { return entier_borne(std::trunc(x)); }

// Keeps a wide value inside the 16-bit range of a stored integer.
inline int16_t borne16(int64_t v)
{
    return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}
inline int32_t borne32(int64_t v)
{
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}

} // namespace plateforme
