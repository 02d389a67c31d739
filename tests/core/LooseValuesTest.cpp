/*
 * Fixes how loosely typed values are read and written: numbers, JSON, XML and text. The cases lean
 * on the edges where a plain conversion goes wrong, such as overflow, NaN, broken UTF-8, deep
 * nesting and absent members. Readers answer bad input with NaN, null, a fallback or an empty
 * result instead of throwing, so callers can chain lookups. Where two functions must agree, as
 * with parsing and telling the kind, both are run on the same text.
 */
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Xml.h"
#include "support/GameTest.h"

namespace rummy::test {
namespace {

using namespace core;
using testing::ElementsAre;

TEST(Numbers, AreWrittenInTheirShortestPlainForm) {
    const std::pair<double, std::string_view> cases[] = {
        {80, "80"}, {0.05, "0.05"}, {1e6, "1000000"}, {-2.5, "-2.5"}, {-0.0, "0"}, {NOT_A_NUMBER, "NaN"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);
    // The smallest magnitude a double can hold must survive the way to text and back.
    EXPECT_EQ(parseNumber(numberText(-5e-324)), -5e-324);
}

TEST(Numbers, AreReadOnlyFromTextThatIsANumberThroughout) {
    const std::pair<std::string_view, double> good[] = {
        {"12", 12}, {" -1.5 ", -1.5}, {"+3", 3}, {".5", 0.5}, {"1e3", 1000}, {"0xFF0000", 0xFF0000}};
    for (const auto& [text, number] : good)
        EXPECT_EQ(parseNumber(text), number) << text;
    // Trailing letters, a double sign or a bare 0x spoil the whole text, and 1e999 gives NaN
    // instead of infinity.
    for (const char* text : {"", " ", "12a", "1,5", "--1", "+-1", "inf", "nan", "0x", "1e999", "."})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
}

TEST(Numbers, AreCutAndRoundedSafely) {
    // Out-of-range values wrap modulo 2^32 after the fraction is cut: 4294967301 is 2^32 + 5 and
    // gives 5, while 2^31 becomes the lowest int. 1e300 is a multiple of 2^32, hence 0.
    const std::pair<double, int> cuts[] = {
        {7.9, 7}, {-7.9, -7}, {4294967301.0, 5}, {2147483648.0, INT32_MIN}, {1e300, 0}, {NOT_A_NUMBER, 0}};
    for (const auto& [number, cut] : cuts)
        EXPECT_EQ(toInt32(number), cut) << number;
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // Halves go towards positive infinity, not away from zero.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 to this number and taking the floor would give 1, because the sum itself rounds
    // up to 1.0.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    // In doubles 0.07 * 80 is 5.6000000000000005; rounding has to remove that tail without harming
    // the cents of a large amount.
    EXPECT_EQ(numberText(roundAmount(0.07 * 80)), "5.6");
    EXPECT_EQ(numberText(roundAmount(8.8 / 80)), "0.11");
    EXPECT_EQ(numberText(roundAmount(9876543210.12)), "9876543210.12");
}

TEST(Json, KeepsMemberOrderAndEveryDigitOfAKey) {
    // The first number is 2^64 - 1, more than a double can hold exactly, and the names are
    // deliberately not in alphabetical order.
    const std::string text =
        R"({"z":18446744073709551615,"a":[-9223372036854775807,{"é":null}],"m":{},"b":true})";
    const auto value = parseJson(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(writeJson(*value), text);
    EXPECT_EQ(textAt(*value, "z"), "18446744073709551615");
}

TEST(Json, ARepeatedNameTakesItsLastValueInAnObjectOfAnySize) {
    for (const int size : {2, 100}) {
        std::string text = "{";
        for (int i = 0; i < size; ++i)
            text += "\"k" + std::to_string(i) + "\":[" + std::to_string(i) + "],";
        text += R"("k0":"again"})";
        // Size 2 must give k0 as "again" and k1 as [1], just as the library's own parser does.
        EXPECT_EQ(parseJson(text), Json::parse(text));
    }
}

TEST(Json, RefusesMalformedAndTooDeepTextAndSoDoesItsKind) {
    // A depth of 3 gives [[[]]]. The 100,000 levels below must be refused without exhausting the
    // stack.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(MAX_JSON_DEPTH)));
    EXPECT_EQ(jsonKind(nested(MAX_JSON_DEPTH)), Json::value_t::array);
    for (const std::string& text : {nested(MAX_JSON_DEPTH + 1),
                                    nested(100'000),
                                    {},
                                    {"{"},
                                    {"{} x"},
                                    {"<html>"},
                                    {R"({"a":[1,2}])"},
                                    {"[1] [2]"}}) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
        EXPECT_FALSE(jsonKind(text)) << text.substr(0, 20);
    }
}

TEST(Json, TellsTheKindOfTheOutermostValueAsParsingWould) {
    for (const std::string_view text :
         {R"({"a":[1,{"b":"c"}]})", "[{}]", R"("x")", "7", "-7", "0.5", "true", "null", " [] "}) {
        const auto value = parseJson(text);
        ASSERT_TRUE(value) << text;
        // Numbers have several kinds: 7 is unsigned, -7 a signed integer and 0.5 a float, so the
        // sign and the fraction matter.
        EXPECT_EQ(jsonKind(text), value->type()) << text;
    }
}

TEST(Json, WritesShortNumbersAndSurvivesBrokenText) {
    // The library's default dump throws on the stray byte 0xFF; here it becomes U+FFFD, and NaN
    // becomes null.
    EXPECT_EQ(writeJson({80.0, 1e6, 0.05, NOT_A_NUMBER, "a\xff\""}),
              "[80,1000000,0.05,null,\"a\uFFFD\\\"\"]");
}

TEST(Json, ReadsWhateverTheServerSent) {
    const Json record = json(R"({"id":"42","amount":80.0,"none":null,"blank":"","zero":0,"list":[1,"b"]})");
    EXPECT_EQ(intAt(record, "id"), 42);
    EXPECT_EQ(textAt(record, "amount"), "80");
    EXPECT_EQ(numberAt(record, "list", -1), -1);
    EXPECT_THAT(toTexts(member(record, "list")), ElementsAre("1", "b"));
    EXPECT_TRUE(element(member(record, "list"), 2).is_null());
    EXPECT_TRUE(member(member(record, "id"), "deeper").is_null());

    // A member holding null is found, unlike an absent one, yet it yields no text; a blank one
    // yields empty text.
    EXPECT_TRUE(findMember(record, "none"));
    EXPECT_FALSE(findMember(record, "absent"));
    EXPECT_EQ(optionalTextAt(record, "none"), std::nullopt);
    EXPECT_EQ(optionalTextAt(record, "blank"), "");
    for (const char* key : {"absent", "none", "blank", "zero"})
        EXPECT_FALSE(flagAt(record, key)) << key;
    for (const char* key : {"id", "amount", "list"})
        EXPECT_TRUE(flagAt(record, key)) << key;
}

TEST(Xml, ReadsByPathAndOutlivesItsRoot) {
    const Xml game = Xml::parse(R"(<data><Game live="true" loud="TRUE" x="12.5" tint="0xFF" bad="?">
        <Tab name="a"/><!-- note --><Other/><Tab name="b"> text </Tab></Game></data>)")
                         .at("Game");
    EXPECT_TRUE(game.flag("live"));
    EXPECT_FALSE(game.flag("loud"));
    // 12.5 + 255 + 1, where the last is the fallback for an attribute that is not a number.
    EXPECT_EQ(game.number("x") + game.number("tint") + game.number("bad", 1), 268.5);
    EXPECT_EQ(game.children().size(), 3U);
    EXPECT_EQ(game.children("Tab").at(1).text(), "text");
    // Comments and processing instructions vanish without leaving a gap, and CDATA joins the text.
    // Outer spaces are trimmed, inner ones stay.
    EXPECT_EQ(Xml::parse("<file> https://a<!-- b --><?c?>/d <![CDATA[.png]]> </file>").text(),
              "https://a/d .png");

    const Xml missing = game.at("No.Such.Path");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.text() + missing.attribute("name"), "");
    EXPECT_FALSE(Xml::parse("<a><b></a>"));
    // The text already looks escaped, so the ampersand itself must be escaped for it to come back
    // unchanged.
    EXPECT_EQ(Xml::parse("<a>" + Xml::escape("&lt;x> & <y") + "</a>").text(), "&lt;x> & <y");
}

TEST(Text, KeepsCharactersWholeAndDoesNotReplaceWhatItInserted) {
    EXPECT_EQ(characterCount("₹5é"), 3U);
    EXPECT_EQ(firstCharacters("₹5é", 2), "₹5");
    // The search goes on behind the inserted text; starting over would find x again without end.
    EXPECT_EQ(replaceAll("x-x", "x", "xx"), "xx-xx");
    EXPECT_THAT(split("a++b", '+'), ElementsAre("a", "", "b"));
    // The two %u halves are a surrogate pair and form one character. A plus stays a plus, and
    // incomplete or invalid escapes are left as they stand.
    EXPECT_EQ(percentDecode("a%20b+%u20B9%uD83D%uDE00%zz%4"), "a b+₹😀%zz%4");
}

} // namespace
} // namespace rummy::test
