// The program's source of random numbers, replaceable by tests.
#pragma once

#include <functional>

// A uniform random number in [0, 1).
double Rnd();

// Replaces the source of Rnd (an empty function restores the default one).
void SetRndSource(std::function<double()> source);
