// Creates one control of a window from its layout row: made on the window,
// registered under its name, found again and cast to its class, given the
// logo backdrop where it has one, and given its stored property set.
#pragma once

#include "platform/Window.h"
#include "ui/ControlTable.h"

Control* BuildControl(Window* window, const ControlRow& row);
