/*
 * Turns the judgement of typed text into one JSON object for the web page. judgementJson builds a
 * PasswordJudgement once and writes its answers under fixed keys, and helpers write the nested
 * arrays of groups and corrections. Correction groups are rebuilt from the correction's password
 * in runs of kGroupSize, each character paired with a mark string, so they have the same shape as
 * the echo's groups.
 */
#include "JudgementJson.h"

#include "JsonWriter.h"
#include "codec/Alphabets.h"
#include "editor/PasswordJudgement.h"

#include <algorithm>

namespace quandrel::web {
namespace {

// Unsigned so that it can be used with the size_t positions in the modulo tests below.
constexpr auto kGroup = static_cast<std::size_t>(kGroupSize);

std::string_view markName(PasswordJudgement::Mark mark)
{
    // Mark::None, and any value the switch does not name, falls through to the empty string.
    switch (mark) {
    case PasswordJudgement::Mark::Invalid:
        return "invalid";
    case PasswordJudgement::Mark::Surplus:
        return "surplus";
    case PasswordJudgement::Mark::None:
        break;
    }
    return "";
}

// The characters in their groups: [[[text, mark], ...], ...].
void writeGroups(JsonWriter& json, const std::vector<PasswordJudgement::Group>& groups)
{
    json.beginArray();
    for (const PasswordJudgement::Group& group : groups) {
        json.beginArray();
        for (const PasswordJudgement::ShownCharacter& c : group) {
            json.beginArray().string(c.text).string(markName(c.mark)).endArray();
        }
        json.endArray();
    }
    json.endArray();
}

// A correction's characters in their groups as the echo's are, [text, "changed" or ""], so that
// the page marks what it changes the way it marks the typed characters.
void writeCorrectionGroups(JsonWriter& json, const PasswordJudgement::Correction& correction)
{
    // An empty correction password writes just [], since no group is ever opened.
    json.beginArray();
    for (std::size_t at = 0; at < correction.password.size(); ++at) {
        // A new group opens at each multiple of the group size.
        if (at % kGroup == 0) {
            json.beginArray();
        }
        // changedPlaces counts from 1, as the judgement's problem places do, so position 0 is
        // place 1.
        const int place = static_cast<int>(at) + 1;
        const bool changed = std::find(correction.changedPlaces.begin(), correction.changedPlaces.end(), place) !=
                             correction.changedPlaces.end();
        json.beginArray()
            .string(std::string_view(&correction.password[at], 1))
            .string(changed ? "changed" : "")
            .endArray();
        // A group closes on its last slot or after the password's last character. With groups of
        // four, character 45 therefore opens and closes a twelfth group of its own.
        if (at % kGroup == kGroup - 1 || at + 1 == correction.password.size()) {
            json.endArray();
        }
    }
    json.endArray();
}

void writeCorrections(JsonWriter& json, const std::vector<PasswordJudgement::Correction>& corrections)
{
    json.beginArray();
    for (const PasswordJudgement::Correction& c : corrections) {
        json.beginObject();
        json.key("password").string(c.password);
        json.key("shown").string(c.shown);
        // key returns the writer itself, so the helper writes the value that belongs to this key.
        writeCorrectionGroups(json.key("groups"), c);
        json.key("changes").string(c.changes);
        json.key("effect").string(c.effect);
        json.endObject();
    }
    json.endArray();
}

} // namespace

std::string judgementJson(std::string_view typed)
{
    const PasswordJudgement judged(typed);
    JsonWriter json;
    json.beginObject();
    json.key("password").string(judged.password());
    json.key("loadable").boolean(judged.loadable());
    json.key("checksumMatches").boolean(judged.checksumMatches());
    json.key("valid").boolean(judged.valid());
    json.key("nextSymbols").string(judged.nextSymbols());
    writeGroups(json.key("groups"), judged.groups());
    json.key("problemPlaces").beginArray();
    for (const int place : judged.problemPlaces()) {
        json.number(place);
    }
    json.endArray();
    json.key("lengthNote").string(judged.lengthNote());
    json.key("problems").beginArray();
    for (const std::string& line : judged.problems()) {
        json.string(line);
    }
    json.endArray();
    json.key("checksumNote").string(judged.checksumNote());
    json.key("verdict").string(judged.verdict());
    json.key("checksumQuestion").string(judged.checksumQuestion());
    json.key("correctionsNote").string(judged.correctionsNote());
    writeCorrections(json.key("corrections"), judged.corrections());
    // Closing the object comes first; take then hands over the finished text.
    return json.endObject().take();
}

} // namespace quandrel::web
