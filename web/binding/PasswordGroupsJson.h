#pragma once

#include <string>

namespace quandrel {
class EditorSession;
}

namespace quandrel::web {

// The shown password's display groups, as JSON, for the page's password bar: per group its
// characters, which of them the last action changed, and its hint, as the desktop's tooltip
// says it: [{"text": "UR3Q", "changed": [false, true, false, false], "hint": {"heading":
// "Characters 1 to 4: UR3Q", "fields": [[title, value, characters], ...], "silent": "",
// "marked": ""}}, ...].
std::string passwordGroupsJson(const EditorSession& session);

} // namespace quandrel::web
