// Tests of the number-to-text conversions Str and Format.
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every bit of the value, so a failing row names it exactly.
std::string Describe(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

struct FormatCase {
    double Value;
    QString Pattern;
    QString Expected;
};

TEST(FormatTest, PatternsTable) {
    const FormatCase cases[] = {
        // "###": whole numbers, half rounds away from zero
        {0.0, QStringLiteral("###"), QStringLiteral("0")},
        {4.4, QStringLiteral("###"), QStringLiteral("4")},
        {4.5, QStringLiteral("###"), QStringLiteral("5")},
        {2.5, QStringLiteral("###"), QStringLiteral("3")},
        {-4.5, QStringLiteral("###"), QStringLiteral("-5")},
        {-0.4, QStringLiteral("###"), QStringLiteral("0")},
        {359.5, QStringLiteral("###"), QStringLiteral("360")},
        {1234.5, QStringLiteral("###"), QStringLiteral("1235")},
        {1e20, QStringLiteral("###"), QStringLiteral("100000000000000000000")},

        // "###.#": at most one decimal, no trailing zero, no bare point
        {4.0, QStringLiteral("###.#"), QStringLiteral("4")},
        {45.0, QStringLiteral("###.#"), QStringLiteral("45")},
        {4.25, QStringLiteral("###.#"), QStringLiteral("4.3")},
        {4.04, QStringLiteral("###.#"), QStringLiteral("4")},
        {0.15, QStringLiteral("###.#"), QStringLiteral("0.2")},
        {0.05, QStringLiteral("###.#"), QStringLiteral("0.1")},
        {9.96, QStringLiteral("###.#"), QStringLiteral("10")},
        {-0.04, QStringLiteral("###.#"), QStringLiteral("0")},
        {1234.5, QStringLiteral("###.#"), QStringLiteral("1234.5")},
        {1234.56, QStringLiteral("###.#"), QStringLiteral("1234.6")},
        {123456789.25, QStringLiteral("###.#"), QStringLiteral("123456789.3")},

        // "###.0": always one decimal
        {4.0, QStringLiteral("###.0"), QStringLiteral("4.0")},
        {45.0, QStringLiteral("###.0"), QStringLiteral("45.0")},
        {107.5, QStringLiteral("###.0"), QStringLiteral("107.5")},
        {359.96, QStringLiteral("###.0"), QStringLiteral("360.0")},
        {0.05, QStringLiteral("###.0"), QStringLiteral("0.1")},
        {-0.05, QStringLiteral("###.0"), QStringLiteral("-0.1")},
        {-0.04, QStringLiteral("###.0"), QStringLiteral("0.0")},

        // "###.00": always two decimals
        {45.0, QStringLiteral("###.00"), QStringLiteral("45.00")},
        {0.5, QStringLiteral("###.00"), QStringLiteral("0.50")},
        {1.005, QStringLiteral("###.00"), QStringLiteral("1.01")},
        {2.675, QStringLiteral("###.00"), QStringLiteral("2.68")},
        {12.3449, QStringLiteral("###.00"), QStringLiteral("12.34")},
        {-12.345, QStringLiteral("###.00"), QStringLiteral("-12.35")},

        // "##.#": the integer part grows past the pattern's places
        {12.34, QStringLiteral("##.#"), QStringLiteral("12.3")},
        {1.15, QStringLiteral("##.#"), QStringLiteral("1.2")},
        {0.95, QStringLiteral("##.#"), QStringLiteral("1")},
        {99.95, QStringLiteral("##.#"), QStringLiteral("100")},
        {0.0, QStringLiteral("##.#"), QStringLiteral("0")},
        {-0.0, QStringLiteral("##.#"), QStringLiteral("0")},

        // "##.0": leading zero kept, no minus on a zero
        {0.5, QStringLiteral("##.0"), QStringLiteral("0.5")},
        {0.35, QStringLiteral("##.0"), QStringLiteral("0.4")},
        {10.0, QStringLiteral("##.0"), QStringLiteral("10.0")},
        {360.0, QStringLiteral("##.0"), QStringLiteral("360.0")},
        {4.25, QStringLiteral("##.0"), QStringLiteral("4.3")},
        {-4.25, QStringLiteral("##.0"), QStringLiteral("-4.3")},
        {0.0, QStringLiteral("##.0"), QStringLiteral("0.0")},
        {-0.0, QStringLiteral("##.0"), QStringLiteral("0.0")},
        {-1e-10, QStringLiteral("##.0"), QStringLiteral("0.0")},

        // "+##.0": a sign on every value, "+" on every zero
        {4.0, QStringLiteral("+##.0"), QStringLiteral("+4.0")},
        {-4.0, QStringLiteral("+##.0"), QStringLiteral("-4.0")},
        {0.0, QStringLiteral("+##.0"), QStringLiteral("+0.0")},
        {-0.0, QStringLiteral("+##.0"), QStringLiteral("+0.0")},
        {-0.04, QStringLiteral("+##.0"), QStringLiteral("+0.0")},
        {-1e-10, QStringLiteral("+##.0"), QStringLiteral("+0.0")},
        {0.05, QStringLiteral("+##.0"), QStringLiteral("+0.1")},
        {-0.05, QStringLiteral("+##.0"), QStringLiteral("-0.1")},
        {12.35, QStringLiteral("+##.0"), QStringLiteral("+12.4")},
        {123.45, QStringLiteral("+##.0"), QStringLiteral("+123.5")},

        // "-##.0": a minus for negative values only
        {4.0, QStringLiteral("-##.0"), QStringLiteral("4.0")},
        {-4.0, QStringLiteral("-##.0"), QStringLiteral("-4.0")},
        {-12.25, QStringLiteral("-##.0"), QStringLiteral("-12.3")},
        {-0.0, QStringLiteral("-##.0"), QStringLiteral("0.0")},
        {-1e-10, QStringLiteral("-##.0"), QStringLiteral("0.0")},

        // "#.###0": always four decimals
        {0.0012, QStringLiteral("#.###0"), QStringLiteral("0.0012")},
        {0.001, QStringLiteral("#.###0"), QStringLiteral("0.0010")},
        {0.0, QStringLiteral("#.###0"), QStringLiteral("0.0000")},
        {0.00005, QStringLiteral("#.###0"), QStringLiteral("0.0001")},
        {0.00015, QStringLiteral("#.###0"), QStringLiteral("0.0002")},
        {0.00004999, QStringLiteral("#.###0"), QStringLiteral("0.0000")},
        {-0.00004, QStringLiteral("#.###0"), QStringLiteral("0.0000")},
        {1.23456, QStringLiteral("#.###0"), QStringLiteral("1.2346")},
        {12.5, QStringLiteral("#.###0"), QStringLiteral("12.5000")},

        // "#.#0": always two decimals (rotation periods in days)
        {96.0 / 96, QStringLiteral("#.#0"), QStringLiteral("1.00")},
        {32.0 / 96, QStringLiteral("#.#0"), QStringLiteral("0.33")},
        {97.0 / 96, QStringLiteral("#.#0"), QStringLiteral("1.01")},
        {100.0 / 96, QStringLiteral("#.#0"), QStringLiteral("1.04")},
        {288.0 / 96, QStringLiteral("#.#0"), QStringLiteral("3.00")},
        {0.005, QStringLiteral("#.#0"), QStringLiteral("0.01")},

        // values that are not numbers
        {kNaN, QStringLiteral("###.0"), QStringLiteral("NaN")},
        {kInf, QStringLiteral("##.0"), QStringLiteral("INF")},
        {-kInf, QStringLiteral("-##.0"), QStringLiteral("-INF")},
        {kInf, QStringLiteral("+##.0"), QStringLiteral("+INF")},
        {-kInf, QStringLiteral("#.###0"), QStringLiteral("-INF")},
    };
    for (const FormatCase& c : cases) {
        const QString actual = Format(c.Value, c.Pattern);
        EXPECT_EQ(actual, c.Expected)
            << "Format(" << Describe(c.Value) << ", \"" << c.Pattern.toStdString()
            << "\") gave \"" << actual.toStdString() << "\", expected \""
            << c.Expected.toStdString() << "\"";
    }
}

struct StrCase {
    double Value;
    QString Expected;
};

TEST(FormatTest, StrTable) {
    const StrCase cases[] = {
        // whole values: every digit, no point
        {0.0, QStringLiteral("0")},
        {-0.0, QStringLiteral("0")},
        {40.0, QStringLiteral("40")},
        {-3.0, QStringLiteral("-3")},
        {360.0, QStringLiteral("360")},
        {12345678.0, QStringLiteral("12345678")},
        {999999999999999.0, QStringLiteral("999999999999999")},

        // other values: up to seven significant digits, no trailing zeros
        {0.5, QStringLiteral("0.5")},
        {4.5, QStringLiteral("4.5")},
        {4.25, QStringLiteral("4.25")},
        {107.5, QStringLiteral("107.5")},
        {-5.5, QStringLiteral("-5.5")},
        {0.0001, QStringLiteral("0.0001")},
        {1.0 / 500, QStringLiteral("0.002")},
        {0.1 + 0.2, QStringLiteral("0.3")},
        {1.0 / 3, QStringLiteral("0.3333333")},
        {2.0 / 3, QStringLiteral("0.6666667")},
        {-2.0 / 3, QStringLiteral("-0.6666667")},
        {1234.56789, QStringLiteral("1234.568")},
        {2.00000001, QStringLiteral("2")},
        {999999.95, QStringLiteral("1000000")},
        {0.000099999999, QStringLiteral("0.0001")},

        // very large and very small magnitudes: exponent form
        {1e15, QStringLiteral("1.0e+15")},
        {999999999999999.5, QStringLiteral("1.0e+15")},
        {1.5e20, QStringLiteral("1.5e+20")},
        {-1e-7, QStringLiteral("-1.0e-7")},
        {0.00001234, QStringLiteral("1.234e-5")},
        {0.00009999999, QStringLiteral("9.999999e-5")},

        // values that are not numbers
        {kNaN, QStringLiteral("NaN")},
        {kInf, QStringLiteral("INF")},
        {-kInf, QStringLiteral("-INF")},
    };
    for (const StrCase& c : cases) {
        const QString actual = Str(c.Value);
        EXPECT_EQ(actual, c.Expected)
            << "Str(" << Describe(c.Value) << ") gave \"" << actual.toStdString()
            << "\", expected \"" << c.Expected.toStdString() << "\"";
    }
}

// The text of units / 10^decimals with exactly `decimals` decimals, built from
// integers alone.
std::string ExactText(std::int64_t units, int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t magnitude = units < 0 ? -units : units;
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return (units < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

// The scroll bars hold integers that the program divides by 10, 100 and so on;
// the binary value of such a quotient is seldom exact. Every such quotient must
// read as its decimal, and every one exactly half way between two shown values
// must round away from zero.
TEST(FormatTest, DecimalQuotientsReadExactly) {
    struct Sweep {
        QString Pattern;
        int Decimals;
    };
    const Sweep sweeps[] = {
        {QStringLiteral("##.0"), 1},
        {QStringLiteral("###.00"), 2},
        {QStringLiteral("#.###0"), 4},
    };
    for (const Sweep& s : sweeps) {
        const double scale = std::pow(10.0, s.Decimals);
        for (std::int64_t k = -2000; k <= 2000; ++k) {
            // k units of the last decimal shown
            const double exact = static_cast<double>(k) / scale;
            EXPECT_EQ(Format(exact, s.Pattern).toStdString(), ExactText(k, s.Decimals))
                << "value " << Describe(exact) << ", pattern " << s.Pattern.toStdString();

            // half a unit above k (k + 0.5 units, away from zero for negative k)
            const std::int64_t twice = 2 * k + (k < 0 ? -1 : 1);
            const double half = static_cast<double>(twice) / (2 * scale);
            const std::int64_t rounded = k + (k < 0 ? -1 : 1);
            EXPECT_EQ(Format(half, s.Pattern).toStdString(), ExactText(rounded, s.Decimals))
                << "value " << Describe(half) << ", pattern " << s.Pattern.toStdString();
        }
    }
    // Str of the same tenths: the decimal itself, without ".0" when whole.
    for (std::int64_t k = -2000; k <= 2000; ++k) {
        std::string expected = ExactText(k, 1);
        if (expected.size() > 2 && expected.compare(expected.size() - 2, 2, ".0") == 0)
            expected.resize(expected.size() - 2);
        if (expected == "-0") expected = "0";
        EXPECT_EQ(Str(static_cast<double>(k) / 10).toStdString(), expected) << "k = " << k;
    }
}

}  // namespace
