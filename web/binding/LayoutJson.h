#pragma once

#include <string>

namespace quandrel::web {

// The window layout table as JSON for the page's own layouts (editor/WindowGrid.h): "tracks",
// the page grid's columns in each layout, and "controls", one object per control in table
// order: its full name ("Image4(12)"), kind, containing frame, cell, caption, picture and its
// size in pixels, initial visibility and border, tab order, its roles (editor/ControlRoles.h),
// what its picture shows and the name it keeps for screen readers. The page builds the window
// from it; the twips stay the desktop's.
std::string windowLayoutJson();

} // namespace quandrel::web
