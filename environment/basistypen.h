#pragma once
// Fixed-width types behind the Delphi-style names the code uses throughout.

#include <cstdint>
#include <limits>

// 80-bit extended precision (x87 long double on x86-64).
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 format (64 mantissa digits)");

using Integer = std::int32_t;
using Word = std::uint16_t;
using Cardinal = std::uint32_t;
using Int64 = std::int64_t;
using Byte = std::uint8_t;

// Day count from 1899-12-30, fractional part the time of day.
using TDateTime = double;
