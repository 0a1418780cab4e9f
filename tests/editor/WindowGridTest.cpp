/*
 * Checks the window's grid placement: the cell each frame takes on the page in each page layout,
 * the cell each control takes inside its frame's grid, and the drawn size of pictures. The frames
 * helper collects the Frame entries of windowLayout, and inside checks that a cell starts at row
 * and column 1 or later and ends within the grid's columns. The tiling and ordering tests walk
 * every entry of windowLayout, so a new control or frame is checked without being listed here.
 */
#include "editor/WindowGrid.h"

#include "editor/EditorControls.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quandrel {
namespace {

std::vector<const ControlLayout*> frames()
{
    // Pointers to the Frame entries, in windowLayout's order.
    std::vector<const ControlLayout*> found;
    for (const ControlLayout& control : windowLayout()) {
        if (control.kind == ControlKind::Frame) {
            found.push_back(&control);
        }
    }
    return found;
}

bool inside(const GridCell& cell, int columns)
{
    // Rows have no upper bound, since a page grows downward. For columns, the last covered column
    // must fit: column 4 with span 2 ends at 4 + 2 - 1 = 5, which is inside 5 columns.
    return cell.row >= 1 && cell.column >= 1 && cell.column + cell.columnSpan - 1 <= columns;
}

// Each layout fills every row of the page it uses, each place once: no frame overlaps another
// or stands beside a hole.
TEST(WindowGridTest, FramesTileEveryRowOfThePage)
{
    for (const PageLayout layout : kPageLayouts) {
        const int columns = pageColumns(layout);
        // Maps each (row, column) place to the frame that took it first, so a clash can name both
        // frames.
        std::map<std::pair<int, int>, std::string> taken;
        int rows = 0;
        for (const ControlLayout* frame : frames()) {
            const std::string name = controlName(*frame);
            const GridCell cell = frameCell(name, layout);
            EXPECT_TRUE(inside(cell, columns)) << name << " in " << pageLayoutName(layout);
            for (int r = cell.row; r < cell.row + cell.rowSpan; ++r) {
                for (int c = cell.column; c < cell.column + cell.columnSpan; ++c) {
                    // emplace leaves an existing entry alone and returns false, which is how an
                    // overlap shows.
                    const auto [place, fresh] = taken.emplace(std::pair{r, c}, name);
                    EXPECT_TRUE(fresh) << name << " and " << place->second << " in " << pageLayoutName(layout);
                }
            }
            // The lowest row any frame reaches decides how many rows the page has.
            rows = std::max(rows, cell.row + cell.rowSpan - 1);
        }
        // Together with no clashes and every cell inside, the count rules out holes: three rows of
        // two columns must give exactly six places.
        EXPECT_EQ(taken.size(), static_cast<std::size_t>(rows * columns)) << pageLayoutName(layout);
    }
}

TEST(WindowGridTest, ThePasswordHeadsThePageInEveryLayout)
{
    for (const PageLayout layout : kPageLayouts) {
        EXPECT_EQ(frameCell("Frame7", layout), (GridCell{1, 1, 1, pageColumns(layout)})) << pageLayoutName(layout);
    }
}

TEST(WindowGridTest, PlacesFramesPerLayout)
{
    const struct {
        std::string_view frame;
        PageLayout layout;
        GridCell cell;
    } cases[] = {
        {"Frame1(0)", PageLayout::Phone, {2, 1}},      {"Frame3", PageLayout::Phone, {2, 2}},
        {"Frame2", PageLayout::Phone, {3, 1, 1, 2}},   {"Frame4", PageLayout::Tablet, {3, 1, 1, 2}},
        {"Frame5", PageLayout::Tablet, {3, 3, 1, 2}},  {"Frame6", PageLayout::Desktop, {2, 4, 1, 2}},
        {"Frame4", PageLayout::Desktop, {3, 1, 1, 3}}, {"Frame8", PageLayout::Desktop, {2, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frameCell(c.frame, c.layout), c.cell) << c.frame << " in " << pageLayoutName(c.layout);
    }
    // Frame1 is an indexed frame and is found only with its index, as "Frame1(0)" is above. The
    // form is no frame, so it has no frame grid either.
    EXPECT_THROW(frameCell("Frame1", PageLayout::Phone), std::out_of_range);
    EXPECT_THROW(frameGrid("Form1"), std::out_of_range);
}

TEST(WindowGridTest, PlacesControlsInTheirFrames)
{
    const struct {
        std::string_view name;
        int index;
        std::optional<GridCell> cell;
    } cases[] = {
        {"Image1", -1, GridCell{2, 1}},      // coins
        {"Text1", 2, GridCell{3, 2}},        // keys
        {"Image5", 3, GridCell{2, 1}},       // the second tombstone, in its warrior's place
        {"Option1", 2, GridCell{4, 1}},      // below the step buttons' row
        {"Label1", 1, GridCell{2, 2}},       // the second value
        {"Image7", 1, GridCell{4, 3, 2, 2}}, // beside the lower pair
        {"Command1", 1, GridCell{3, 4}},     // +
        {"Command2", 4, GridCell{5, 2}},     // Savegame 5
        {"Check1", flagIndex(9, 3), GridCell{11, 5}},
        {"Label6", 11, GridCell{3, 4}}, // the password's last group
        {"Image4", 12, GridCell{2, 5}},
        {"Image4", 39, GridCell{5, 6}}, // the third shield
        {"Image8", -1, GridCell{5, 8}}, // select all
        {"Form1", -1, std::nullopt},    // the form is the page's grid
        {"Label2", 0, std::nullopt},    // never shown
    };
    for (const auto& c : cases) {
        // An index of -1 stands for a control without an index. An empty optional means the
        // control gets no cell: the form because it is the grid itself, Label2 because it is never
        // shown.
        EXPECT_EQ(controlCell(windowControl(c.name, c.index)), c.cell) << c.name << "(" << c.index << ")";
    }
    EXPECT_EQ(frameGrid("Frame4"), (FrameGrid{8, true}));
}

// Whatever the window shows in a frame has a cell in the frame's columns; two controls share
// one only where they take turns in one place on the desktop too; and the cells keep the
// desktop's order along its rows and down its columns.
TEST(WindowGridTest, CellsFollowTheDesktopsRowsAndColumns)
{
    std::map<std::string, std::vector<const ControlLayout*>> byFrame;
    for (const ControlLayout& control : windowLayout()) {
        if (!control.frame.empty()) {
            // Only controls that sit in a frame are grouped; the rest are placed by frameCell.
            byFrame[std::string(control.frame)].push_back(&control);
        }
    }
    // Equal counts mean that each frame holds at least one control, given that every frame name
    // here names a frame.
    EXPECT_EQ(byFrame.size(), frames().size());
    for (const auto& [frame, controls] : byFrame) {
        const int columns = frameGrid(frame).columns;
        for (const ControlLayout* a : controls) {
            // value() throws when a framed control has no cell, which fails the test.
            const GridCell ca = controlCell(*a).value();
            EXPECT_TRUE(inside(ca, columns)) << controlName(*a);
            for (const ControlLayout* b : controls) {
                if (a == b) {
                    continue;
                }
                const GridCell cb = controlCell(*b).value();
                // Two cells overlap when their row ranges and their column ranges both intersect,
                // each range running from its start up to start plus span.
                const bool overlap = ca.row < cb.row + cb.rowSpan && cb.row < ca.row + ca.rowSpan &&
                                     ca.column < cb.column + cb.columnSpan && cb.column < ca.column + ca.columnSpan;
                const bool samePlace = a->rect.left == b->rect.left && a->rect.top == b->rect.top;
                // Overlap must match sharing a desktop top-left corner exactly: sharing a cell
                // without sharing the corner fails, and so does sharing the corner in different
                // cells.
                EXPECT_EQ(overlap, samePlace) << controlName(*a) << " and " << controlName(*b);
                if (a->rect.top == b->rect.top && a->rect.left < b->rect.left) {
                    EXPECT_LT(ca.column, cb.column) << controlName(*a) << " and " << controlName(*b);
                }
                if (a->rect.left == b->rect.left && a->rect.top < b->rect.top) {
                    EXPECT_LT(ca.row, cb.row) << controlName(*a) << " and " << controlName(*b);
                }
            }
        }
    }
}

TEST(WindowGridTest, PicturesKeepTheirDrawingsSizeWithoutTheBorder)
{
    // The first picture of Image5 draws with a border at the start, yet its size is still the
    // drawing's own 36 by 36.
    EXPECT_EQ(pictureSize(windowControl("Image4", 0)), (PixelSize{36, 36}));
    EXPECT_EQ(pictureSize(windowControl("Image5", 0)), (PixelSize{36, 36})); // bordered at the start
    EXPECT_EQ(pictureSize(windowControl("Image7", 1)), (PixelSize{48, 29}));
    EXPECT_EQ(pictureSize(windowControl("Image1")), (PixelSize{31, 29}));
}

} // namespace
} // namespace quandrel
