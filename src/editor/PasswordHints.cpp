/*
 * Builds the hints for each display group of the shown password. The constructor decodes the
 * password into its fields once. Each call to group() then picks the fields that one group's
 * characters carry and words them through translatable patterns. changedCharacters compares the
 * previous and the current password place by place, and group() turns those bits into its "Marked"
 * line.
 */
#include "PasswordHints.h"

#include "PictureDescriptions.h"

#include <algorithm>

// Marks a pattern for Qt's lupdate, as in ControlNames.cpp.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace quandrel {

namespace {

// Passes each English pattern through the translator. QT_TRANSLATE_NOOP around the literals only
// lets lupdate collect them and leaves the text as it is.
std::string pattern(const char* english, NamePatternTranslator translate)
{
    return translatedPattern(english, translate);
}

// "object 12" reads better with what the object is.
std::string fieldTitle(const CarriedField& field, NamePatternTranslator translate)
{
    // An object field gets its number and its picture's description: index 12 fills "object %1
    // (%2)" with "12" and describeObject(12). Other fields keep their codec name.
    if (field.field.kind == FieldKind::Object) {
        return filledPattern(pattern(QT_TRANSLATE_NOOP("quandrel::PasswordHints", "object %1 (%2)"), translate),
                             {std::to_string(field.field.index), describeObject(field.field.index)});
    }
    return field.name;
}

// Joins the 1-based positions with ", " and picks the singular pattern for one. {3} gives
// "character 3"; {1, 2} gives "characters 1, 2".
std::string positions(const std::vector<int>& characters, NamePatternTranslator translate)
{
    std::string numbers;
    for (const int k : characters) {
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(k);
    }
    return filledPattern(characters.size() == 1
                             ? pattern(QT_TRANSLATE_NOOP("quandrel::PasswordHints", "character %1"), translate)
                             : pattern(QT_TRANSLATE_NOOP("quandrel::PasswordHints", "characters %1"), translate),
                         {numbers});
}

} // namespace

std::array<ChangedCharacters, kDisplayGroupCount> changedCharacters(std::string_view before, std::string_view after)
{
    std::array<ChangedCharacters, kDisplayGroupCount> changed{};
    for (std::size_t g = 0; g < changed.size(); ++g) {
        for (std::size_t i = 0; i < kGroupSize; ++i) {
            const std::size_t k = kGroupSize * g + i;
            // Place k of group g is kGroupSize * g + i. A place past the end of either string
            // stays false, so an empty `before` marks nothing.
            changed[g][i] = k < before.size() && k < after.size() && before[k] != after[k];
        }
    }
    return changed;
}

PasswordHints::PasswordHints(std::string password, NamePatternTranslator translate)
    : m_password(std::move(password)), m_fields(passwordFields(m_password)), m_translate(translate)
{}

PasswordGroupHint PasswordHints::group(int group, ChangedCharacters changed) const
{
    // Positions count from 1. With groups of four, group 2 starts at 9; for a 10-character
    // password `last` is then 10, and the heading reads "Characters 9 to 10".
    const int first = kGroupSize * group + 1;
    if (group < 0 || static_cast<int>(m_password.size()) < first) {
        return {}; // nothing shown there yet
    }
    const int last = std::min(first + kGroupSize - 1, static_cast<int>(m_password.size()));
    // substr stops at the end of the password, so a partial last group yields fewer characters.
    const std::string characters = m_password.substr(static_cast<std::size_t>(first - 1), kGroupSize);

    PasswordGroupHint hint;
    hint.heading =
        first == last
            ? filledPattern(pattern(QT_TRANSLATE_NOOP("quandrel::PasswordHints", "Character %1: %2"), m_translate),
                            {std::to_string(first), characters})
            : filledPattern(
                  pattern(QT_TRANSLATE_NOOP("quandrel::PasswordHints", "Characters %1 to %2: %3"), m_translate),
                  {std::to_string(first), std::to_string(last), characters});

    // The window only ever shows passwords it assembled, but a restored state is taken as it
    // comes: one that does not decode still names its fields, without values.
    for (const CarriedField& field : fieldsCarriedBy(m_fields, characterRange(first, last))) {
        hint.fields.push_back({fieldTitle(field, m_translate), field.value, positions(field.characters, m_translate)});
    }
    std::vector<int> silent;
    std::vector<int> marked;
    // A place that no field reads is listed as silent, so the hint accounts for every place in the
    // group.
    for (int k = first; k <= last; ++k) {
        if (fieldsOfCharacter(k).empty()) {
            silent.push_back(k);
        }
    }
    for (int i = 0; i < kGroupSize; ++i) {
        if (changed.test(static_cast<std::size_t>(i))) {
            marked.push_back(first + i);
        }
    }
    if (!silent.empty()) {
        hint.silent = filledPattern(
            pattern(QT_TRANSLATE_NOOP("quandrel::PasswordHints", "%1: nothing that a load reads"), m_translate),
            {positions(silent, m_translate)});
    }
    if (!marked.empty()) {
        hint.marked = filledPattern(
            pattern(QT_TRANSLATE_NOOP("quandrel::PasswordHints", "Marked: %1, changed by the last action"),
                    m_translate),
            {positions(marked, m_translate)});
    }
    return hint;
}

} // namespace quandrel
