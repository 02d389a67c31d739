/*
 * Writes two small XML files, merges them with assets::mergeLayout() and compares the result as
 * text, including the cases that must be refused with an exception. The last test looks at the
 * layout and the two fonts that are built into the program.
 */
#include "assets/Layout.h"

#include "support/FakeDevice.h"
#include "ui/EmbeddedData.h"

#include <fstream>
#include <sstream>

namespace rummy::test {
namespace {

std::string merged(const std::string& first, const std::string& second) {
    const TemporaryDirectory folder;
    const std::vector files{folder.path() / "first.xml", folder.path() / "second.xml"};
    // The unnamed stream closes at the end of its statement, so the file is complete before it is
    // read.
    std::ofstream(files[0]) << "<data>" << first << "</data>";
    std::ofstream(files[1]) << "<data>" << second << "</data>";

    const auto layout = assets::mergeLayout(files);
    std::ostringstream text;
    for (const auto child : layout.child("data").children())
        child.print(text, "", pugi::format_raw | pugi::format_attribute_single_quote);
    return text.str();
}

TEST(Layout, JoinsElementsOfOneNameAndKeepsListsApart) {
    // A keeps its place from the first file, the equal px is kept once, and lx is added.
    EXPECT_EQ(merged("<UI><A px='1'/></UI>", "<UI><B/><A px='1' lx='2'/></UI>"),
              "<UI><A px='1' lx='2'/><B/></UI>");
    EXPECT_EQ(merged("<UI><A/></UI><UI><B>text</B></UI>", ""), "<UI><A/><B>text</B></UI>");
    // A name that is repeated under one parent forms a list, so both seats stay separate elements.
    EXPECT_EQ(merged("<UI/>", "<UI><seat lx='1'/><seat lx='2'/></UI>"),
              "<UI><seat lx='1'/><seat lx='2'/></UI>");
}

TEST(Layout, RefusesFilesThatDisagreeOrAreBroken) {
    // Attributes or texts that differ, lists present on both sides, a list against a single
    // element, and a tag that is never closed.
    const std::pair<const char*, const char*> cases[] = {
        {"<A px='1'/>", "<A px='2'/>"},
        {"<A>one</A>", "<A>two</A>"},
        {"<seat/><seat/>", "<seat/><seat/>"},
        {"<seat/><seat/>", "<seat/>"},
        {"<A/>", "<B>"},
    };
    for (const auto& [first, second] : cases)
        EXPECT_THROW(merged(first, second), std::runtime_error) << first << " and " << second;
}

TEST(Layout, IsEmbeddedWholeWithTwoDifferentFonts) {
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_buffer(ui::embeddedLayout().data(), ui::embeddedLayout().size()));
    EXPECT_TRUE(layout.first_element_by_path("data/UI/LoginScreenComp/LoginBtn"));
    EXPECT_TRUE(layout.first_element_by_path("data/TextProperties/General/AlertButton"));

    // The length is given because the text starts with a zero byte, where a search for its end
    // would stop.
    constexpr std::string_view TRUE_TYPE("\0\1\0\0", 4);
    EXPECT_TRUE(ui::embeddedButtonFont().starts_with(TRUE_TYPE));
    EXPECT_TRUE(ui::embeddedLightFont().starts_with(TRUE_TYPE));
    EXPECT_TRUE(ui::embeddedButtonFont() != ui::embeddedLightFont());
}

} // namespace
} // namespace rummy::test
