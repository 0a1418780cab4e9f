/*
 * Checks what the editor tells about a password's characters: which of them differ from the
 * password before, and the tooltip text a PasswordHints builds for each display group, including
 * for passwords that do not decode or are short, and with a translator applied to its patterns.
 * The marks helper turns the changed bits of all groups into one readable string, and the with
 * helper swaps one character, so each case states its expectation as plain text.
 */
#include "editor/PasswordHints.h"

#include "codec/Password.h"
#include "editor/Presets.h"

#include <gtest/gtest.h>

#include <string>

namespace quandrel {
namespace {

// The marks of all twelve groups, '1' for a changed character, groups separated by blanks.
std::string marks(std::string_view before, std::string_view after)
{
    std::string out;
    // Every group, the one-character last group included, yields as many digits as its bitset
    // holds, which is why the expected strings end in four digits.
    for (const ChangedCharacters& group : changedCharacters(before, after)) {
        // The blank goes only between groups, so the string starts with the first group's digits.
        out += out.empty() ? "" : " ";
        for (std::size_t i = 0; i < group.size(); ++i) {
            out += group.test(i) ? '1' : '0';
        }
    }
    return out;
}

// Places are counted from 1, as the hint headings count them, so place 6 is index 5.
std::string with(std::string password, int place, char c)
{
    password.replace(static_cast<std::size_t>(place - 1), 1, 1, c);
    return password;
}

// Built once at static initialisation from the everything preset; every test here reads this same
// password.
const std::string kEverything = encodePassword(everythingPreset());

TEST(PasswordHintsTest, ChangedCharactersAreThoseThatStoodThereWithAnotherValue)
{
    // Choosing 'B' when place 6 already holds 'A' makes sure place 6 really changes. Place 6 is
    // the second character of group 2 (places 5 to 8), hence "0100" there, and place 45 sits alone
    // in the last group, hence its "1000".
    const std::string other = with(with(kEverything, 6, kEverything[5] == 'A' ? 'B' : 'A'), 45, '0');
    const struct {
        const char* name;
        std::string before;
        std::string after;
        const char* expected;
    } cases[] = {
        {"the first assembly", "", kEverything, "0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"},
        {"nothing changed", kEverything, kEverything, "0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"},
        {"two places, the last on its own", kEverything, other,
         "0000 0100 0000 0000 0000 0000 0000 0000 0000 0000 0000 1000"},
        {"places the shorter one lacks", kEverything.substr(0, 5), other,
         "0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"},
    };
    // An empty or shorter password before marks nothing, even at places 6 and 45 where the two
    // differ, because only places that both passwords have are compared.
    for (const auto& c : cases) {
        EXPECT_EQ(marks(c.before, c.after), c.expected) << c.name;
    }
}

TEST(PasswordHintsTest, GroupHintNamesItsCharactersAndFields)
{
    const PasswordHints hints(kEverything);

    const PasswordGroupHint first = hints.group(0, {});
    EXPECT_EQ(first.heading, "Characters 1 to 4: " + kEverything.substr(0, 4));
    ASSERT_FALSE(first.fields.empty());
    EXPECT_EQ(first.fields[0].title, "arrows");
    EXPECT_EQ(first.fields[0].characters, "characters 1, 2, 3, 4");
    EXPECT_EQ(first.silent, "");
    EXPECT_EQ(first.marked, "");

    // Objects say what they are; the last group is one character, the checksum's.
    EXPECT_EQ(hints.group(8, {}).fields.at(2).title, "object 0 (a brown arrow)");
    // Group indices are zero-based and ChangedCharacters reads its string as a bitset does,
    // rightmost digit as bit 0. "0001" therefore marks the group's first character, here character
    // 45.
    const PasswordGroupHint last = hints.group(kDisplayGroupCount - 1, ChangedCharacters("0001"));
    EXPECT_EQ(last.heading, "Character 45: " + kEverything.substr(44));
    EXPECT_EQ(last.fields.at(0).title, "checksum");
    EXPECT_EQ(last.marked, "Marked: character 45, changed by the last action");

    // A character whose bits no load reads says so.
    EXPECT_EQ(hints.group(4, ChangedCharacters("0110")).silent, "character 17: nothing that a load reads");
    EXPECT_EQ(hints.group(4, ChangedCharacters("0110")).marked,
              "Marked: characters 18, 19, changed by the last action");
}

TEST(PasswordHintsTest, PasswordThatDoesNotDecodeOrIsShortStillExplainsWhatItShows)
{
    // A '!' at place 1 stops the decode, yet the field still gets its title; only its value is
    // left empty.
    const PasswordGroupHint undecoded = PasswordHints(with(kEverything, 1, '!')).group(0, {});
    ASSERT_FALSE(undecoded.fields.empty());
    EXPECT_EQ(undecoded.fields[0].title, "arrows");
    EXPECT_EQ(undecoded.fields[0].value, "");

    // Six characters fill group 0 and half of group 1, so group 1's heading names only characters
    // 5 to 6. Group 2 and a negative index get an empty heading and no fields.
    const PasswordHints shortOne(kEverything.substr(0, 6));
    EXPECT_EQ(shortOne.group(1, {}).heading, "Characters 5 to 6: " + kEverything.substr(4, 2));
    EXPECT_EQ(shortOne.group(2, {}).heading, "");
    EXPECT_TRUE(shortOne.group(2, {}).fields.empty());
    EXPECT_EQ(shortOne.group(-1, {}).heading, "");
}

TEST(PasswordHintsTest, EveryPatternGoesThroughTheTranslator)
{
    // Wrapping every pattern in brackets shows which texts pass through the translator and how
    // they nest.
    const auto bracketed = [](std::string_view english) { return "[" + std::string(english) + "]"; };
    const PasswordHints hints(kEverything, bracketed);
    const PasswordGroupHint objects = hints.group(8, ChangedCharacters("0001"));
    EXPECT_EQ(objects.heading.front(), '[');
    EXPECT_EQ(objects.fields.at(2).title, "[object 0 (a brown arrow)]");
    EXPECT_EQ(objects.fields.at(0).characters.front(), '[');
    // The inner brackets show the character phrase being translated on its own before it is put
    // into the outer pattern.
    EXPECT_EQ(objects.marked, "[Marked: [character 33], changed by the last action]");
    EXPECT_EQ(hints.group(4, {}).silent, "[[character 17]: nothing that a load reads]");
    EXPECT_EQ(hints.group(11, {}).heading, "[Character 45: " + kEverything.substr(44) + "]");
}

} // namespace
} // namespace quandrel
