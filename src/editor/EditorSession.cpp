/*
 * Wraps one EditorModel and its EditorHistory. The constructor registers a listener that saves the
 * password as each action finds it, and changedByLastAction compares that with the current
 * password. start and openLink clear the history after loading, so neither load becomes an undo
 * step.
 */
#include "EditorSession.h"

#include "Presets.h"
#include "codec/PasswordCheck.h"

namespace quandrel {

namespace {

// Builds "Undo" or "Undo %1", translates it if a translator is given, then puts the step into the
// first "%1": step "Load slot 3" gives "Undo Load slot 3".
std::string caption(std::string_view command, const std::string& step, EditorSession::CaptionTranslator translate)
{
    const std::string english = std::string(command) + (step.empty() ? "" : " %1");
    std::string pattern = translate != nullptr ? translate(english) : english;
    if (const std::size_t at = pattern.find("%1"); at != std::string::npos) {
        pattern.replace(at, 2, step);
    }
    return pattern;
}

} // namespace

EditorSession::EditorSession(EditorModel::Clock clock) : m_model(std::move(clock))
{
    // The listener holds `this`, which is why copying is deleted.
    m_model.addActionListener([this](const EditorControls& before) { m_passwordBefore = before.password; });
}

std::array<ChangedCharacters, kDisplayGroupCount> EditorSession::changedByLastAction() const
{
    return changedCharacters(m_passwordBefore, m_model.controls().password);
}

void EditorSession::start()
{
    m_model.Form_Load();
    m_history.clear();
}

void EditorSession::enterPassword(std::string_view typed)
{
    // Cut to kEntryLimit before normalizing; if decoding throws InvalidSymbol, nothing loads.
    m_model.loadDecoded(decodeSlotText(normalizePassword(typed.substr(0, kEntryLimit))), "Enter password");
}

void EditorSession::openLink(std::string_view typed)
{
    enterPassword(typed);
    // Cleared after loading, so the link's password becomes the base and not an undo step.
    m_history.clear();
}

void EditorSession::newGame() { m_model.newGame(); }

void EditorSession::everything() { m_model.applyPreset(everythingPreset(), "Everything"); }

void EditorSession::undo() { m_history.undo(); }

void EditorSession::redo() { m_history.redo(); }

std::string EditorSession::undoCaption(CaptionTranslator translate) const
{
    return caption("Undo", m_history.undoLabel(), translate);
}

std::string EditorSession::redoCaption(CaptionTranslator translate) const
{
    return caption("Redo", m_history.redoLabel(), translate);
}

} // namespace quandrel
