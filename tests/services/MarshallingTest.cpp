/*
 * Pins the exact text the JSON writer produces and what the reader makes of loose, cut or damaged
 * text. The reader has three endings, a value, no value or an exception, and outcomeOf turns them
 * into one string so that tables and random rounds can compare them alike.
 */
#include "services/rpc/Marshalling.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

namespace rummy::test {
namespace {

using namespace services;
using core::Json;

/// The value read, written as JSON, or the text of the failure.
std::string outcomeOf(const std::string& text) {
    try {
        // A value that is itself a string comes out in quotes, so it cannot be mistaken for the
        // bare words of the other two endings.
        const std::optional<Json> value = unmarshall(text);
        return value ? core::writeJson(*value) : "no value";
    } catch (const UnreadableJson& failure) {
        return failure.what();
    }
}

TEST(Marshalling, WritesCompactlyAndEscapesOnlyWhatItMust) {
    using namespace std::chrono;
    // Members keep the order they were given, z before a. The control character becomes an escape
    // while the rupee sign and the slash pass through, and the date is written as numbers with
    // March as 3.
    const Json value{"\"\\\n\t\x01₹/",
                     80.0,
                     0.05,
                     nullptr,
                     {{"z", true}, {"a", dateTime(sys_days(2024y / March / 5) + 10h + 3min + 7s)}}};
    EXPECT_EQ(
        marshall(value),
        R"(["\"\\\n\t\u0001₹/",80,0.05,null,{"z":true,"a":{"__jsonclass__":["DateTime", [2024,3,5,10,3,7]]}}])");
}

TEST(Marshalling, ReadsItsLenientDialect) {
    // Quotes may be single, and commas and colons may be missing; a repeated key keeps its last
    // value. Text that ends between tokens gives no value, but text that ends inside a string is
    // an error. The 100,000 brackets must end in an ordinary failure, not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"( {"a" : [1, -2.5e+2, 3E1, true, null], "b": {}, "a2": ""} )",
         R"({"a":[1,-250,30,true,null],"b":{},"a2":""})"},
        {R"({'a':'it\'s "so"' "a2" 1 "a2" [1 2 3}])", R"({"a":"it's \"so\"","a2":[1,2,3]})"},
        {R"("\/\u20B9\ud83d\ude00\t%u0041")", R"("/₹😀\t%u0041")"},
        {"1 2", "1"},
        {" \r\n", "no value"},
        {R"({"cut":1)", "no value"},
        {"{} x", "Bad JSON source"},
        {"<html>", "Bad JSON source"},
        {R"({"cut":"in)", "Bad JSON source"},
        {std::string(100'000, '['), "Bad JSON source"},
        {"1ex", "Expected -, 0-9 but found x"},
    };
    for (const auto& [text, outcome] : cases)
        EXPECT_EQ(outcomeOf(text), outcome) << text.substr(0, 80);
}

TEST(Marshalling, ReadsDamagedTextLikeAStrictReaderWhereThatAcceptsIt) {
    Mutator mutator;
    const std::string reply =
        R"({"result":{"a":[1,-2.5e3,true,null],"t":"\u20b9\ud83d\ude00\n"},"error":null})";
    for (int round = 0; round < 20'000; ++round) {
        // One round in ten reads pure noise, and the other 18,000 read a damaged copy of the
        // reply.
        const std::string text = round % 10 == 0 ? mutator.noise() : mutator.mutate(reply);
        const std::string outcome = outcomeOf(text);
        // The strict reader stops at a zero byte.
        const std::optional<Json> strict =
            text.find('\0') == std::string::npos ? core::parseJson(text) : std::nullopt;
        // The comparison runs one way. Text the strict reader refuses may be read or refused here,
        // but any exception other than UnreadableJson still fails the test.
        if (strict) {
            ASSERT_EQ(outcome, core::writeJson(*strict)) << text;
        }
    }
}

} // namespace
} // namespace rummy::test
