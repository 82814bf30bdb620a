// Basic value types of the platform layer: colours, text, and the one
// truncating conversion from real to integer that the whole program uses.
#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>

using String = QString;

// A colour as the drawing code and the stored property sets know it.
struct Color {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;  // 0 is opaque
    friend bool operator==(const Color&, const Color&) = default;
};

// Converts a real to an integer by truncating toward zero. NaN gives 0;
// values beyond the range of a 64-bit integer give its nearest end.
inline std::int64_t Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

// Clamps each channel to 0..255 (truncating toward zero) and makes an opaque colour.
inline Color RGB(double r, double g, double b) {
    auto ch = [](double v) -> std::uint8_t {
        std::int64_t i = Trunc(v);
        return static_cast<std::uint8_t>(i < 0 ? 0 : (i > 255 ? 255 : i));
    };
    return Color{ch(r), ch(g), ch(b), 0};
}

// A colour from cyan, magenta and yellow, each 0 to 1: the subtractive
// complement of red, green and blue.
inline Color CMY(double c, double m, double y) {
    return RGB((1.0 - c) * 255.0, (1.0 - m) * 255.0, (1.0 - y) * 255.0);
}

// The text with each CR (or CR LF) turned into the "\n" that Qt's widgets
// break lines at.
inline QString WithLineFeeds(const String& text) {
    QString s = text;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
}

// The paragraph break of every explanation text: Chr(13).
inline String Chr(int code) { return String(QChar(code)); }
inline std::int64_t Len(const String& s) { return s.size(); }
