#pragma once

#include "NamePattern.h"
#include "codec/Alphabets.h"
#include "codec/Password.h"
#include "codec/PasswordFields.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace quandrel {

// What the shown password tells about itself, group by group: which fields each display group
// carries, and which of its characters the last action changed. The desktop shows it as each
// group's tooltip and marks, the page beside its groups.

// The characters of one display group that the last action changed.
using ChangedCharacters = std::bitset<kGroupSize>;

// For each display group, its characters that stood in `before` with another value. A place
// that `before` did not reach counts as unchanged, so the first assembly marks nothing.
std::array<ChangedCharacters, kDisplayGroupCount> changedCharacters(std::string_view before, std::string_view after);

// One field a group carries: its title ("arrows", "object 12 (a brown arrow)"), its value (""
// when the password does not decode) and the characters that carry it ("characters 1, 2").
struct HintedField {
    std::string title;
    std::string value;
    std::string characters;
};

// The hint of one display group, in the reader's language; all empty for a group that shows
// nothing yet.
struct PasswordGroupHint {
    std::string heading;             // "Characters 1 to 4: UR3Q"
    std::vector<HintedField> fields; // in password order, the checksum last
    std::string silent;              // "character 3: nothing that a load reads", or ""
    std::string marked;              // "Marked: character 2, changed by the last action", or ""
};

class PasswordHints final {
public:
    explicit PasswordHints(std::string password, NamePatternTranslator translate = nullptr);

    // The hint of display group `group` (0 to 11); `changed` marks the group's characters that
    // the last action changed.
    PasswordGroupHint group(int group, ChangedCharacters changed) const;

private:
    std::string m_password;
    std::vector<FieldValue> m_fields; // decoded once for all twelve groups
    NamePatternTranslator m_translate;
};

} // namespace quandrel
