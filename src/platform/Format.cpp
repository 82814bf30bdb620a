// Number-to-text conversions: Str and Format.
//
// Both work on a decimal copy of the value rather than on its binary digits:
// the value is first written with 15 significant digits (correctly rounded),
// which recovers the decimal number it stands for (0.15 rather than
// 0.1499999999999999944...), and all further rounding is done on those decimal
// digits, half away from zero. So 0.15 shows as "0.2" with one decimal and
// 1.005 as "1.01" with two, as a reader of the number expects.
#include "platform/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A non-negative decimal number 0.d1 d2 d3 ... x 10^pointPos, where Digits
// holds d1 d2 d3 ... with no trailing zeros. Zero has no digits.
struct Decimal {
    std::string Digits;
    int PointPos = 0;  // digits before the decimal point (may be 0 or negative)

    bool IsZero() const { return Digits.empty(); }

    // The digit at the given place: place 0 is the first digit before the
    // point, 1 the next one to its left ..., -1 the first digit after the point.
    char DigitAt(int place) const {
        int index = PointPos - 1 - place;
        if (index < 0 || index >= static_cast<int>(Digits.size())) return '0';
        return Digits[static_cast<std::size_t>(index)];
    }
};

void TrimTrailingZeros(Decimal& d) {
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    if (d.Digits.empty()) d.PointPos = 0;
}

// The magnitude of a finite value with 15 significant digits.
Decimal ToDecimal(double value) {
    Decimal d;
    double magnitude = std::fabs(value);
    if (magnitude == 0.0) return d;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                std::chars_format::scientific, 14);
    std::string text(buffer, result.ptr);  // d.dddddddddddddde[+-]xx
    std::size_t e = text.find('e');
    d.Digits.push_back(text[0]);
    d.Digits.append(text, 2, e - 2);
    d.PointPos = std::stoi(text.substr(e + 1)) + 1;
    TrimTrailingZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digits
// dropped. A `keep` of 0 or less keeps none: the result is 0, or a single 1 at
// the place just above the first digit when that digit is 5 or more.
void RoundToDigits(Decimal& d, int keep) {
    if (d.IsZero() || keep >= static_cast<int>(d.Digits.size())) return;
    if (keep < 0) {
        d.Digits.clear();
        d.PointPos = 0;
        return;
    }
    bool up = d.Digits[static_cast<std::size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') {
            d.Digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.Digits[static_cast<std::size_t>(i)];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.PointPos;
        }
    }
    TrimTrailingZeros(d);
}

// Rounds to the given number of decimals (digits after the point).
void RoundToDecimals(Decimal& d, int decimals) {
    RoundToDigits(d, d.PointPos + decimals);
}

// The digits before the point, at least `minDigits` of them (zero-padded).
std::string IntegerPart(const Decimal& d, int minDigits) {
    int count = d.PointPos > minDigits ? d.PointPos : minDigits;
    std::string text;
    text.reserve(static_cast<std::size_t>(count));
    for (int place = count - 1; place >= 0; --place) text.push_back(d.DigitAt(place));
    return text;
}

// The first `decimals` digits after the point.
std::string FractionPart(const Decimal& d, int decimals) {
    std::string text;
    for (int place = -1; place >= -decimals; --place) text.push_back(d.DigitAt(place));
    return text;
}

String NonFinite(double value, bool forcePlus) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (value < 0) return QStringLiteral("-INF");
    return forcePlus ? QStringLiteral("+INF") : QStringLiteral("INF");
}

}  // namespace

String Str(double value) {
    if (!std::isfinite(value)) return NonFinite(value, false);

    // Whole values below 10^15 are written exactly, without a point.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        std::int64_t whole = static_cast<std::int64_t>(value);
        return QString::number(whole);
    }

    Decimal d = ToDecimal(value);
    RoundToDigits(d, 7);
    if (d.IsZero()) return QStringLiteral("0");
    std::string text = value < 0 ? "-" : "";
    int exponent = d.PointPos - 1;
    if (exponent >= -4 && exponent < 15) {
        text += IntegerPart(d, 1);
        int decimals = static_cast<int>(d.Digits.size()) - d.PointPos;
        if (decimals > 0) text += "." + FractionPart(d, decimals);
    } else {
        text += d.Digits[0];
        text += '.';
        text += d.Digits.size() > 1 ? d.Digits.substr(1) : std::string("0");
        text += exponent < 0 ? "e-" : "e+";
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return QString::fromStdString(text);
}

String Format(double value, const String& pattern) {
    // Read the pattern: an optional sign, the integer placeholders, and after
    // an optional point the decimal placeholders.
    bool forcePlus = false;
    int minIntegerDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    bool afterPoint = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar c = pattern[i];
        if (i == 0 && c == u'+') {
            forcePlus = true;
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u'#' || c == u'0') {
            if (afterPoint) {
                ++maxDecimals;
                if (c == u'0') minDecimals = maxDecimals;
            } else if (c == u'0') {
                ++minIntegerDigits;
            }
        }
    }
    // A value below 1 keeps its leading zero: "0.5", never ".5".
    if (minIntegerDigits < 1) minIntegerDigits = 1;

    if (!std::isfinite(value)) return NonFinite(value, forcePlus);

    Decimal d = ToDecimal(value);
    RoundToDecimals(d, maxDecimals);

    std::string text;
    if (value < 0 && !d.IsZero())
        text += '-';
    else if (forcePlus)
        text += '+';
    text += IntegerPart(d, minIntegerDigits);

    std::string fraction = FractionPart(d, maxDecimals);
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return QString::fromStdString(text);
}
