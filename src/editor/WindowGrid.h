#pragma once

#include "WindowLayout.h"

#include <array>
#include <optional>
#include <string_view>

namespace quandrel {

// The web page's own arrangements of the window, one for each kind of screen; the page picks
// one from the screen's width and pointer. The desktop window keeps its twips.
enum class PageLayout { Phone, Tablet, Desktop };
inline constexpr std::array<PageLayout, 3> kPageLayouts = {PageLayout::Phone, PageLayout::Tablet, PageLayout::Desktop};

// "phone", "tablet", "desktop".
std::string_view pageLayoutName(PageLayout layout);

// A cell of a grid: its first row and column, counted from 1, and how many of each it spans.
struct GridCell {
    int row;
    int column;
    int rowSpan = 1;
    int columnSpan = 1;

    bool operator==(const GridCell&) const = default;
};

// How many columns the page's grid of frames has.
int pageColumns(PageLayout layout);

// The frame's cell in the page's grid of frames; `frame` is its full name, "Frame1(0)".
// Throws std::out_of_range for a name that is no frame of the window.
GridCell frameCell(std::string_view frame, PageLayout layout);

// How a frame arranges what it holds: each control in its own cell of `columns` columns. A
// frame that flows may instead set them in table order, as many to a row as fit and never
// more than `columns`, on a screen too narrow for its cells.
struct FrameGrid {
    int columns;
    bool flows;

    bool operator==(const FrameGrid&) const = default;
};
FrameGrid frameGrid(std::string_view frame);

// The control's cell in its frame's grid; none for a frame, the form or a control on the form
// (never shown). Controls that take turns in one place (a warrior and its tombstone, the
// shields) share a cell.
std::optional<GridCell> controlCell(const ControlLayout& control);

// A picture's drawing in pixels, without the border the window may draw around it.
struct PixelSize {
    int width;
    int height;

    bool operator==(const PixelSize&) const = default;
};
PixelSize pictureSize(const ControlLayout& control);

} // namespace quandrel
