/*
 * Builds the window layout JSON in one pass over the layout table: first a "tracks" object with
 * each page layout's column count, then one object per control with its names, kind, frame, place,
 * flags, roles, tooltip and accessible name. writePlace chooses the shape of the place. A frame
 * gets an object keyed by layout name, plus its inner grid's column count and flow flag. Any other
 * control gets one [row, column, rowSpan, columnSpan] array or null. Only pictures add a pixel
 * size.
 */
#include "LayoutJson.h"

#include "JsonWriter.h"
#include "editor/ControlNames.h"
#include "editor/ControlRoles.h"
#include "editor/ControlToolTips.h"
#include "editor/EditorControls.h"
#include "editor/WindowGrid.h"
#include "editor/WindowLayout.h"
#include "slotfile/SlotFacts.h"

#include <optional>

namespace quandrel::web {
namespace {

// Each kind is spelled as its enumerator; a value outside the listed cases falls through to an
// empty string.
std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Form:
        return "Form";
    case ControlKind::Frame:
        return "Frame";
    case ControlKind::Label:
        return "Label";
    case ControlKind::Picture:
        return "Picture";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::OptionButton:
        return "OptionButton";
    case ControlKind::CommandButton:
        return "CommandButton";
    case ControlKind::TextBox:
        return "TextBox";
    }
    return "";
}

// A cell becomes a four-number array in the order row, column, row span, column span; the writer
// is returned so calls can chain.
JsonWriter& cell(JsonWriter& json, const GridCell& cell)
{
    return json.beginArray()
        .number(cell.row)
        .number(cell.column)
        .number(cell.rowSpan)
        .number(cell.columnSpan)
        .endArray();
}

// A frame's cell in the page for each layout, with how it arranges what it holds; any other
// control's cell in its frame, or null.
void writePlace(JsonWriter& json, const ControlLayout& control)
{
    // The "cell" key is written in both branches; a frame then also adds "columns" and "flows" as
    // sibling keys in the control's object, after its cell object.
    json.key("cell");
    if (control.kind != ControlKind::Frame) {
        // controlCell may give no cell, and then "cell" is null rather than left out, so every
        // control object carries the key.
        if (const std::optional<GridCell> place = controlCell(control)) {
            cell(json, *place);
        } else {
            json.null();
        }
        return;
    }
    const std::string name = controlName(control);
    json.beginObject();
    // The frame's cell object has one key per entry of kPageLayouts, in that order; frameCell and
    // frameGrid are looked up by the control's full name.
    for (const PageLayout layout : kPageLayouts) {
        cell(json.key(pageLayoutName(layout)), frameCell(name, layout));
    }
    json.endObject();
    const FrameGrid grid = frameGrid(name);
    json.key("columns").number(grid.columns);
    json.key("flows").boolean(grid.flows);
}

} // namespace

std::string windowLayoutJson()
{
    JsonWriter json;
    json.beginObject().key("tracks").beginObject();
    for (const PageLayout layout : kPageLayouts) {
        json.key(pageLayoutName(layout)).number(pageColumns(layout));
    }
    // "tracks" must be closed before the "controls" array opens, since both are keys of the same
    // outer object.
    json.endObject().key("controls").beginArray();
    for (const ControlLayout& c : windowLayout()) {
        json.beginObject();
        json.key("control").string(controlName(c));
        json.key("name").string(c.name);
        json.key("index").number(c.index);
        json.key("kind").string(kindName(c.kind));
        json.key("frame").string(c.frame);
        writePlace(json, c);
        // Only picture controls carry "size", as [width, height].
        if (c.kind == ControlKind::Picture) {
            const PixelSize size = pictureSize(c);
            json.key("size").beginArray().number(size.width).number(size.height).endArray();
        }
        json.key("caption").string(c.caption);
        json.key("picture").string(c.picture);
        json.key("visible").boolean(c.visible);
        json.key("border").boolean(c.border);
        json.key("tabIndex").number(c.tabIndex);
        // Alignment is reduced to one flag: any alignment other than Centre reads as false.
        json.key("centred").boolean(c.alignment == TextAlignment::Centre);
        json.key("wordWrap").boolean(c.wordWrap);
        json.key("maxLength").number(c.maxLength);
        json.key("roles").number(controlRoles(c));
        // The tooltip is given the file name of slot index + 1, so a control at index 0 is paired
        // with slot 1.
        json.key("toolTip").string(controlToolTip(c.name, c.index, slotFileName(c.index + 1)));
        json.key("accessibleName").string(fixedControlName(c.name, c.index));
        json.endObject();
    }
    // endArray closes "controls", endObject closes the outer object, and take hands the finished
    // text back.
    return json.endArray().endObject().take();
}

} // namespace quandrel::web
