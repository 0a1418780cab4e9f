/*
 * Exposes the editor to the page through extern "C" calls that all act on one Editor, which is
 * made on first use and kept for the program's life. Incoming texts pass through bounded before
 * they reach the session or model. Outgoing text passes through handBack, which keeps it in a
 * single static string, so each returned pointer is overwritten by the next call that returns
 * text. Counter-box and slot numbers are range-checked, and a call with an out-of-range number
 * returns 0 or "". InvalidSymbol and SlotError come back as their messages, and success returns
 * "".
 */
#include "WebEditor.h"

#include "ControlStates.h"
#include "JsonWriter.h"
#include "JudgementJson.h"
#include "LayoutJson.h"
#include "PasswordGroupsJson.h"
#include "SessionFacts.h"
#include "codec/Decoder.h"
#include "codec/RepairAsTyped.h"
#include "editor/EditorSession.h"
#include "editor/SlotCreation.h"
#include "editor/SlotText.h"
#include "slotfile/SlotError.h"
#include "slotfile/SlotFacts.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace quandrel::web {
namespace {

// The session and the record of what the page was last sent are kept together, so qp_changes
// reports against the same model that the other calls change.
struct Editor {
    EditorSession session;
    ControlStateChanges drawn; // what the page's window was last told
};

Editor& editor()
{
    // This function-local static is built on the first call from any entry point and lives on the
    // heap behind the unique_ptr.
    static const auto instance = std::make_unique<Editor>();
    return *instance;
}

EditorModel& model() { return editor().session.model(); }

const char* handBack(std::string text)
{
    // There is one buffer for every returned text, so a caller must copy a result before it makes
    // the next call that returns text.
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

// At most `limit` bytes of a text the page hands in: nothing the editor does needs more.
std::string_view bounded(const char* text, std::size_t limit)
{
    // strnlen stops at the first NUL or at limit, so an unterminated buffer is read no further
    // than limit bytes; null becomes an empty view.
    return text == nullptr ? std::string_view() : std::string_view(text, strnlen(text, limit));
}

std::string_view typedText(const char* text) { return bounded(text, EditorSession::kEntryLimit); }
std::string_view slotText(const char* text) { return bounded(text, kSlotReadLimit); }

// Slots are numbered from 1 to kSlotCount, so 0 and negative numbers are refused.
bool isSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// enter is a pointer to a session member, which lets qp_enter_password and qp_open_link share the
// bounding and the InvalidSymbol handling; other exceptions are not caught here.
const char* entered(void (EditorSession::*enter)(std::string_view), const char* password)
{
    try {
        (editor().session.*enter)(typedText(password));
    } catch (const InvalidSymbol& error) {
        return handBack(error.what());
    }
    return handBack("");
}

} // namespace
} // namespace quandrel::web

using namespace quandrel;
using namespace quandrel::web;

extern "C" {

void qp_start() { editor().session.start(); }

const char* qp_facts() { return handBack(sessionFactsJson()); }

const char* qp_snapshot() { return handBack(controlStatesJson(model())); }

const char* qp_changes() { return handBack(editor().drawn.changesJson(model())); }

const char* qp_password() { return handBack(model().controls().password); }

const char* qp_password_groups() { return handBack(passwordGroupsJson(editor().session)); }

const char* qp_slot_file() { return handBack(slotFileBytes(model().controls().password)); }

const char* qp_layout() { return handBack(windowLayoutJson()); }

// The control name is cut to the same entry limit as a typed password.
int qp_click(const char* control) { return clickControl(model(), typedText(control)) ? 1 : 0; }

int qp_key_press(int box, int keyCode)
{
    if (box < 0 || box >= kCounterCount) {
        return 0;
    }
    const bool trigger = model().Text1_KeyPress(box, keyCode);
    // The low 16 bits hold keyCode as it stands after Text1_KeyPress, and bit 16 holds the
    // trigger; for example, code 65 with the trigger gives 0x10041.
    return (keyCode & 0xFFFF) | (trigger ? 0x10000 : 0);
}

int qp_text_change(int box, const char* text)
{
    if (box < 0 || box >= kCounterCount) {
        return 0;
    }
    return model().Text1_Change(box, std::string(typedText(text))) ? 1 : 0;
}

const char* qp_load_slot(int slot, const char* contents)
{
    if (!isSlot(slot)) {
        return handBack("");
    }
    try {
        // loadSlotText receives the slot's file name with the bytes, and any SlotError it throws
        // becomes the returned message.
        loadSlotText(model(), slot, slotFileName(slot), slotText(contents));
    } catch (const SlotError& error) {
        return handBack(error.what());
    }
    return handBack("");
}

const char* qp_slot_text_problem(int slot, const char* place, const char* contents)
{
    // An out-of-range slot gets an empty string without slotTextProblem being called.
    return handBack(isSlot(slot) ? slotTextProblem(slot, typedText(place), slotText(contents)) : std::string());
}

const char* qp_slot_creation(int slot, int present)
{
    std::array<bool, kSlotCount> held{};
    for (std::size_t n = 0; n < held.size(); ++n) {
        // Bit n of present marks slot n + 1; for example, present 5 (binary 101) sets held[0] and
        // held[2], which are slots 1 and 3. The cast to unsigned keeps the shift well defined for
        // negative input.
        held[n] = (static_cast<unsigned>(present) >> n & 1U) != 0;
    }
    const SlotCreationPlan plan = slotCreationPlan(slot, held);
    JsonWriter json;
    json.beginObject().key("bytes").string(plan.bytes).key("slots").beginArray();
    // Each planned slot becomes an object with its number and mustSucceed flag, in the plan's
    // order.
    for (const SlotCreation& creation : plan.slots) {
        json.beginObject().key("slot").number(creation.slot).key("mustSucceed").boolean(creation.mustSucceed);
        json.endObject();
    }
    return handBack(json.endArray().endObject().take());
}

const char* qp_enter_password(const char* password) { return entered(&EditorSession::enterPassword, password); }

const char* qp_open_link(const char* password) { return entered(&EditorSession::openLink, password); }

// The typed text is cut to the entry limit before it is judged.
const char* qp_check_password(const char* typed) { return handBack(judgementJson(typedText(typed))); }

const char* qp_repair_as_typed(const char* typed, const char* repaired)
{
    // Both the typed and the repaired text are cut to the entry limit.
    return handBack(repairAsTyped(typedText(typed), typedText(repaired)));
}

void qp_new_game() { editor().session.newGame(); }

void qp_everything() { editor().session.everything(); }

void qp_undo() { editor().session.undo(); }

void qp_redo() { editor().session.redo(); }

const char* qp_history()
{
    const EditorSession& session = editor().session;
    JsonWriter json;
    json.beginObject();
    // The can-act flags come from the session's history, and the captions come from the session
    // itself.
    json.key("canUndo").boolean(session.history().canUndo());
    json.key("undo").string(session.undoCaption());
    json.key("canRedo").boolean(session.history().canRedo());
    json.key("redo").string(session.redoCaption());
    return handBack(json.endObject().take());
}

} // extern "C"
