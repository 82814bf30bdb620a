// Number-to-text conversions used for every number the program shows.
//
// Rounding is always half away from zero, done on the decimal number the value
// stands for (the value written with 15 significant digits), not on its binary
// digits: 0.15 shows as "0.2" and 1.005 as "1.01", as a reader expects.
// A result that rounds to zero never carries a minus sign.
// Not-a-number gives "NaN", infinities "INF" and "-INF".
#pragma once

#include "platform/Types.h"

// Converts a number to text with no pattern.
// - Whole values below 10^15 in magnitude: all their digits, no point ("40", "-3").
// - Other values: up to seven significant digits, no trailing zeros
//   ("0.5", "4.25", "0.3333333", "0.0001"); a value that rounds to a whole
//   number at seven digits has no point.
// - Below 10^-4 or from 10^15 on (after that rounding): exponent form with at
//   least one decimal in the mantissa ("1.0e+15", "1.234568e-5").
String Str(double value);

// Formats a number with one of the program's patterns:
// "###", "###.#", "###.0", "###.00", "##.#", "##.0", "+##.0", "-##.0",
// "#.###0", "#.#0".
// - A leading '+' shows the sign of every value ("+4.0", "-4.0", "+0.0"); a
//   leading '-', or none, shows a minus for negative values only.
// - Before the point: '0' is a required digit, '#' an optional one; the
//   integer part grows to hold every digit of the value (1234.5 with "##.#" is
//   "1234.5"), and a value below 1 keeps its leading zero ("0.5", not ".5").
// - After the point: the value is rounded to as many decimals as there are
//   places; '#' places drop trailing zeros, and every place up to the last '0'
//   is always shown. So "###.#" gives "4" and "4.3", "###.0" "4.0", "###.00"
//   "4.00", "#.###0" always four decimals ("0.0012") and "#.#0" always two
//   ("0.33"). The point goes when no decimal is left.
String Format(double value, const String& pattern);
