#include "WindowGrid.h"

#include "EditorControls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quandrel {

namespace {

constexpr std::size_t at(PageLayout layout) { return static_cast<std::size_t>(layout); }

constexpr std::array<int, kPageLayouts.size()> kPageColumns = {2, 4, 6};
constexpr int kGroupsPerRow = 4; // the password's groups of characters
constexpr int kObjectColumns = 8;
constexpr int kObjectRows = 5;

struct FramePlace {
    std::string_view frame;
    FrameGrid grid;
    std::array<GridCell, kPageLayouts.size()> cells; // phone, tablet, desktop
};

// The password stands at the top in every layout. A desktop browser keeps the window's own
// rows: the five small frames side by side, the objects beside the worlds. Narrower screens
// pair the small frames and put the slots and the version last. The objects flow, so that a
// screen too narrow for eight pictures a row takes fewer.
constexpr std::array<FramePlace, 8> kFrames = {{
    {"Frame7", {4, false}, {{{1, 1, 1, 2}, {1, 1, 1, 4}, {1, 1, 1, 6}}}},
    {"Frame1(0)", {2, false}, {{{2, 1}, {2, 1}, {2, 1}}}},
    {"Frame3", {1, false}, {{{2, 2}, {2, 2}, {2, 2}}}},
    {"Frame2", {4, false}, {{{3, 1, 1, 2}, {2, 3, 1, 2}, {2, 3}}}},
    {"Frame4", {kObjectColumns, true}, {{{4, 1, 1, 2}, {3, 1, 1, 2}, {3, 1, 1, 3}}}},
    {"Frame5", {5, false}, {{{5, 1, 1, 2}, {3, 3, 1, 2}, {3, 4, 1, 3}}}},
    {"Frame6", {2, false}, {{{6, 1, 1, 2}, {4, 1, 1, 2}, {2, 4, 1, 2}}}},
    {"Frame8", {1, false}, {{{7, 1, 1, 2}, {4, 3, 1, 2}, {2, 6}}}},
}};

const FramePlace& framePlace(std::string_view frame)
{
    const auto* place =
        std::find_if(kFrames.begin(), kFrames.end(), [frame](const FramePlace& p) { return p.frame == frame; });
    if (place == kFrames.end()) {
        throw std::out_of_range("the window has no frame " + std::string(frame));
    }
    return *place;
}

struct ControlPlace {
    std::string_view name;
    GridCell (*cell)(int index);
};

// Within each frame, the window's own rows and columns. (One line a rule reads as a table.)
// clang-format off
constexpr std::array<ControlPlace, 19> kControls = {{
    // Arrows, coins and keys: each box beside its picture.
    {"Image2", [](int) { return GridCell{1, 1}; }},
    {"Image1", [](int) { return GridCell{2, 1}; }},
    {"Image3", [](int) { return GridCell{3, 1}; }},
    {"Text1", [](int box) { return GridCell{box + 1, 2}; }},
    // Each tombstone in its warrior's place.
    {"Image5", [](int picture) { return GridCell{picture % 2 + 1, 1}; }},
    // Two pairs of value rows, each pair with its picture beside it; the step buttons between.
    {"Option1", [](int row) { return GridCell{row + 1 + row / 2, 1}; }},
    {"Label1", [](int row) { return GridCell{row + 1 + row / 2, 2}; }},
    {"Image7", [](int pair) { return GridCell{1 + 3 * pair, 3, 2, 2}; }},
    {"Command1", [](int step) { return GridCell{3, 3 + step}; }},
    // Load beside save, a row for each slot.
    {"Command3", [](int slot) { return GridCell{slot + 1, 1}; }},
    {"Command2", [](int slot) { return GridCell{slot + 1, 2}; }},
    {"Label7", [](int) { return GridCell{1, 1}; }},
    // Eight objects a row; the shields take turns in the sixth place of the last row.
    {"Image4", [](int i) { return i < kFirstShieldPicture ? GridCell{1 + i / kObjectColumns, 1 + i % kObjectColumns}
                                                          : GridCell{kObjectRows, 6}; }},
    {"Image8", [](int) { return GridCell{kObjectRows, kObjectColumns}; }},
    // The worlds' heading above their states, a column picture above each column of flags.
    {"Label4", [](int) { return GridCell{1, 1}; }},
    {"Image6", [](int flag) { return GridCell{1, 2 + flag}; }},
    {"Label3", [](int world) { return GridCell{2 + world, 1}; }},
    {"Check1", [](int i) { return GridCell{2 + i / kFlagsPerWorld, 2 + i % kFlagsPerWorld}; }},
    {"Label6", [](int group) { return GridCell{1 + group / kGroupsPerRow, 1 + group % kGroupsPerRow}; }},
}};
// clang-format on

constexpr int kTwipsPerPixel = 15;
constexpr int kBorderTwips = 2 * kTwipsPerPixel; // a bordered picture's place is 2 pixels larger on each side

} // namespace

std::string_view pageLayoutName(PageLayout layout)
{
    static constexpr std::array<std::string_view, kPageLayouts.size()> kNames = {"phone", "tablet", "desktop"};
    return kNames[at(layout)];
}

int pageColumns(PageLayout layout) { return kPageColumns[at(layout)]; }

GridCell frameCell(std::string_view frame, PageLayout layout) { return framePlace(frame).cells[at(layout)]; }

FrameGrid frameGrid(std::string_view frame) { return framePlace(frame).grid; }

std::optional<GridCell> controlCell(const ControlLayout& control)
{
    if (control.frame.empty()) {
        return std::nullopt;
    }
    const auto* place = std::find_if(kControls.begin(), kControls.end(),
                                     [&control](const ControlPlace& p) { return p.name == control.name; });
    if (place == kControls.end()) {
        throw std::out_of_range("no cell for " + controlName(control));
    }
    return place->cell(control.index);
}

PixelSize pictureSize(const ControlLayout& control)
{
    const int border = control.border ? 2 * kBorderTwips : 0;
    return {(control.rect.width - border) / kTwipsPerPixel, (control.rect.height - border) / kTwipsPerPixel};
}

} // namespace quandrel
