/*
 * Builds the password bar's JSON with one object per display group, from 0 to kDisplayGroupCount -
 * 1: the group's text from the model, one changed flag per character from the session's
 * last-action marks, and the hint PasswordHints derives from the shown password and those marks.
 */
#include "PasswordGroupsJson.h"

#include "JsonWriter.h"
#include "editor/EditorSession.h"

namespace quandrel::web {

std::string passwordGroupsJson(const EditorSession& session)
{
    const EditorModel& model = session.model();
    const PasswordHints hints(model.controls().password);
    const auto changed = session.changedByLastAction();
    JsonWriter json;
    json.beginArray();
    for (int g = 0; g < kDisplayGroupCount; ++g) {
        const ChangedCharacters marks = changed[static_cast<std::size_t>(g)];
        const std::string text = model.displayGroup(g);
        json.beginObject().key("text").string(text).key("changed").beginArray();
        // Flags stop at the shorter of the text and the mark set, so a group can get fewer flags
        // than it has characters.
        for (std::size_t i = 0; i < text.size() && i < marks.size(); ++i) {
            json.boolean(marks.test(i));
        }
        json.endArray();
        const PasswordGroupHint hint = hints.group(g, marks);
        json.key("hint").beginObject().key("heading").string(hint.heading).key("fields").beginArray();
        for (const HintedField& field : hint.fields) {
            // Each hinted field becomes a three-string array in the order title, value,
            // characters.
            json.beginArray().string(field.title).string(field.value).string(field.characters).endArray();
        }
        json.endArray().key("silent").string(hint.silent).key("marked").string(hint.marked).endObject();
        json.endObject();
    }
    return json.endArray().take();
}

} // namespace quandrel::web
