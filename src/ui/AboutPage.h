// The "About" page: a fixed text about the program and its maker on a pale
// yellow ground, and the maker's logo beside the closing line.
#pragma once

#include "ui/PageText.h"

// The canvas's design height: from it upward the full layout is used, below
// it the compact one.
inline constexpr int kAboutCanvasDesignHeight = 690;

// The page's lines, in drawing order, for a canvas control of this height.
std::vector<PageLine> AboutPageLines(int canvasHeight);

// Where the logo is drawn, 150 x 55, for a canvas control of this height.
struct LogoBox {
    double x, y, width, height;
};
LogoBox AboutLogoBox(int canvasHeight);
