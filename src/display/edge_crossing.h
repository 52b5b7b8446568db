// Where a quad's edge crosses a scan line, in integers equal to the truncated double formula.
#pragma once
#include <cstdint>

// An edge from (xa, ya) to (xb, yb) crosses line y at xa + (xb - xa) (y - ya) / (yb - ya),
// truncated toward zero. As an exact fraction that is (xa d + (xb - xa) (y - ya)) / d with
// d = yb - ya, both signs turned so that d > 0, and C++'s integer division truncates toward
// zero too. The formula in doubles truncates to the same integer wherever the corners are
// 16-bit and y lies between ya and yb, as every line an edge crosses does: the product
// (xb - xa) (y - ya) and xa are exact, the quotient is at most |xb - xa| < 2^17 and the sum
// below 2^18 in size, so the division and the addition are each off by at most half an ulp,
// below 2^-34 together. When the fraction is no integer it lies at least 1 / d > 2^-16 from
// every integer, so the double never reaches or passes one that the fraction does not; when
// it is an integer both are exact. (tests/display/paint_test.cpp checks every edge and line
// of the screen.)
//
// An edge that is not level is set up once: its denominator d, its numerator at line y0,
// and the numerator's step from one line to the next; its crossing with line y0 + k follows.
inline int32_t crossing_denominator(int16_t ya, int16_t yb) { return yb > ya ? yb - ya : ya - yb; }
inline int32_t crossing_step(int16_t xa, int16_t ya, int16_t xb, int16_t yb) {
  return yb > ya ? xb - xa : xa - xb;
}
inline int32_t crossing_numerator(int16_t xa, int16_t ya, int16_t xb, int16_t yb, int16_t y0) {
  return xa * crossing_denominator(ya, yb) + crossing_step(xa, ya, xb, yb) * (y0 - ya);
}
inline int16_t crossing_at(int32_t numerator, int32_t step, int32_t denominator, int32_t k) {
  return static_cast<int16_t>((numerator + k * step) / denominator);
}
