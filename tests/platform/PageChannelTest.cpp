/*
 * Checks that messages survive the channel between page and program. lineOf turns a Message into
 * one line of text, and a Reader collects bytes until a line is complete and gives back the
 * messages found so far. The Reader keeps an unfinished line between calls, so the tests that feed
 * it in pieces hold on to one.
 */
#include "platform/web/PageChannel.h"

#include <gmock/gmock.h>

namespace rummy::platform::page_channel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Message> readAtOnce(const std::string& bytes) {
    Reader reader;
    return reader.read(bytes);
}

// A page names the addresses that go over the channel: none may read as more than it is.
TEST(PageChannel, WhatAPageNamesStaysOneWord) {
    // Spaces and line breaks would split a word or forge a second message. Text that is already
    // escaped must come back as it was: %0A stays three characters and does not become a line
    // break.
    const std::vector<std::string> addresses{
        "https://elsewhere.example/a b",
        "https://elsewhere.example/\ntouch down",
        "https://elsewhere.example/%0Atouch%20down",
        "https://elsewhere.example/\r\t\x7f%",
        "https://elsewhere.example/\xff\xfe",
    };
    for (const std::string& address : addresses) {
        const Message sent{"elsewhere", {address}};
        EXPECT_THAT(readAtOnce(lineOf(sent)), ElementsAre(sent)) << address;
    }
    const Message place{"place", {"0", "60", "640", "900"}};
    EXPECT_THAT(readAtOnce(lineOf(place)), ElementsAre(place));
}

TEST(PageChannel, LinesMayArriveInPiecesAndTogether) {
    const std::string bytes =
        lineOf({"touch", {"down"}}) + lineOf({"touch", {"up"}}) + lineOf({"shown", {"1"}});
    Reader reader;
    std::vector<Message> messages;
    // One byte per call puts a break at every possible place.
    for (const char byte : bytes)
        for (Message& message : reader.read(std::string(1, byte)))
            messages.push_back(std::move(message));
    EXPECT_EQ(messages, readAtOnce(bytes));
    EXPECT_THAT(messages,
                ElementsAre(Message{"touch", {"down"}}, Message{"touch", {"up"}}, Message{"shown", {"1"}}));
}

TEST(PageChannel, ALineTooLongIsDroppedWholeAndTheNextIsRead) {
    Reader reader;
    // With the word "elsewhere " in front, the line exceeds LONGEST_LINE only once the second
    // piece arrives, so the half already held must be dropped too.
    const std::string longWord(LONGEST_LINE, 'a');
    EXPECT_THAT(reader.read("elsewhere " + longWord.substr(0, LONGEST_LINE / 2)), IsEmpty());
    EXPECT_THAT(reader.read(longWord.substr(LONGEST_LINE / 2) + "\ntouch down\n"),
                ElementsAre(Message{"touch", {"down"}}));
    EXPECT_THAT(reader.read("\n\n  \n"), IsEmpty());
}

} // namespace
} // namespace rummy::platform::page_channel
