#pragma once

#include "editor/PasswordHints.h"

#include <QString>

#include <string>

namespace quandrel {

// The tooltips of the shown password's groups: each group's hint (editor/PasswordHints.h) as
// rich text.
class PasswordExplanation final {
public:
    explicit PasswordExplanation(const std::string& password);

    // Rich text for the tooltip of display group `group` (0 to 11); `changed` marks the group's
    // characters that the last action changed. Empty for a group that shows nothing.
    QString group(int group, ChangedCharacters changed) const;

private:
    PasswordHints m_hints;
};

} // namespace quandrel
