/*
 * Checks the built package rather than a class: the image sheets, card faces, menu icons, sounds
 * and starting tables. The tests of Skin run once for each skin named at the end, and each opens
 * that skin's folder and sheet afresh. boxesOf() and expectApartAndWithin() do the geometry for
 * the skins' sheets and for the update screen. A failure usually means that an asset has to be
 * corrected or built again.
 */
#include "assets/XmlFile.h"
#include "platform/display/PixelFile.h"
#include "platform/display/Texture.h"
#include "platform/storage/Files.h"
#include "support/FakeDevice.h"
#include "support/qt/Toolkit.h"

#include <fstream>

namespace rummy::test {
namespace {

class Skin : public testing::TestWithParam<std::string> {
protected:
    // Initialised before sheet, which reads its file from this folder.
    const std::filesystem::path folder = packageDirectory() / GetParam();
    const pugi::xml_document sheet = assets::readXml(folder / "1x/NewAppUISpriteSheet.xml");

    pugi::xml_node region(const std::string& name) const {
        // Gives an empty node, which tests as false, when no region has the name.
        return sheet.document_element().find_child_by_attribute("name", name.c_str());
    }
};

TEST_P(Skin, GivesEveryCardAFaceOfItsOwnInBothSizes) {
    // 52 cards of two letters each, four suits times 13 ranks, and one more. Each is looked up
    // plainly and with an "s" in front, so 106 different places are needed.
    std::vector<std::string> cards{"fj"};
    for (const char suit : std::string_view("cdhs"))
        for (const char rank : std::string_view("23456789tjqka"))
            cards.push_back({suit, rank});

    // Equal pixels share a place, so a place that is seen twice means two cards that look the same.
    std::set<std::pair<int, int>> places;
    for (const auto& card : cards) {
        for (const auto& name : {card, "s" + card}) {
            const auto face = region(name);
            ASSERT_TRUE(face) << name;
            EXPECT_TRUE(places.emplace(face.attribute("x").as_int(), face.attribute("y").as_int()).second)
                << name;
        }
    }
}

constexpr int PADDING = 2;

/// Each region of the sheet with its padding, as left, top, right and bottom.
std::set<std::array<int, 4>> boxesOf(const pugi::xml_document& sheet) {
    // Being a set, it holds regions with the same place and size once, so names that share a
    // picture do not count as overlapping.
    std::set<std::array<int, 4>> boxes;
    for (const auto entry : sheet.document_element().children()) {
        // A region at x = 2 with a width of 10 gives a box from 0 to 14.
        const int x = entry.attribute("x").as_int(), y = entry.attribute("y").as_int();
        boxes.insert({x - PADDING, y - PADDING, x + entry.attribute("width").as_int() + PADDING,
                      y + entry.attribute("height").as_int() + PADDING});
    }
    return boxes;
}

void expectApartAndWithin(const std::set<std::array<int, 4>>& boxes, int width, int height) {
    for (const auto& box : boxes) {
        EXPECT_THAT(box, testing::Each(testing::Ge(0)));
        EXPECT_LE(box[2], width);
        EXPECT_LE(box[3], height);
        const auto overlaps = [&](const auto& other) {
            // The comparisons are strict, so boxes that merely touch do not overlap.
            return box[0] < other[2] && other[0] < box[2] && box[1] < other[3] && other[1] < box[3];
        };
        // Each box overlaps itself, which accounts for the one.
        EXPECT_EQ(std::ranges::count_if(boxes, overlaps), 1) << "at " << box[0] << ", " << box[1];
    }
}

TEST_P(Skin, KeepsItsRegionsApartAndOnTheSheet) {
    expectApartAndWithin(boxesOf(sheet), 2048, 2048);
}

/// A sheet's width and height, from the header of its decoded pixels.
std::pair<int, int> pixelsSize(const std::filesystem::path& file) {
    const auto header = platform::PixelFile::headerOf(platform::readFile(file).bytes);
    // A file without a valid header counts as 0 by 0, so any region then fails the check of the
    // bounds.
    if (!header)
        return {};
    return {static_cast<int>(header->width), static_cast<int>(header->height)};
}

// The launcher carries it decoded, so every pixel of it counts.
TEST(UpdateScreen, FillsItsSheet) {
    const auto file = buildDirectory() / "assets/UpdateScreen";
    const auto [width, height] = pixelsSize(file.string() + ".pixels");
    const auto boxes = boxesOf(assets::readXml(file.string() + ".xml"));
    expectApartAndWithin(boxes, width, height);
    int filled = 0;
    for (const auto& box : boxes)
        filled += (box[2] - box[0]) * (box[3] - box[1]);
    // More than nine tenths of the sheet has to be covered, with the padding counted as covered.
    EXPECT_GT(filled, width * height * 9 / 10);
}

// Otherwise a first start decodes the sheet, and nothing else would tell.
TEST_P(Skin, ShipsItsSheetDecoded) {
    const TemporaryDirectory storage;
    // Starts out missing in an empty folder, so if it exists later, the PNG was decoded and its
    // pixels were stored.
    const auto cache = storage.path() / "NewAppUISpriteSheet.pixels";
    const auto sheet =
        platform::Bitmap::decode(platform::readFile(folder / "1x/NewAppUISpriteSheet.png").bytes, cache,
                                 folder / "1x/NewAppUISpriteSheet.pixels");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->size(), platform::Size(2048, 1752));
    // The cache may be written in the background, so looking for it earlier could miss it.
    waitForBackgroundWork();
    EXPECT_FALSE(std::filesystem::exists(cache)) << "the shipped pixels were passed over";
}

TEST_P(Skin, HoldsWhatItsConfigurationNames) {
    const auto config = assets::readXml(folder / "AppConfig.xml");
    const auto icons = config.select_nodes("//LeftMenuItems/Item/@icon");
    // Without this, a configuration that names no icons would pass, because the loop would have
    // nothing to check.
    ASSERT_FALSE(icons.empty());
    for (const auto& icon : icons)
        EXPECT_TRUE(region(icon.attribute().value())) << icon.attribute().value();

    const auto library = config.select_node("//WispAsset/@name").attribute().value();
    const auto sounds = assets::readXml(packageDirectory() / "common" / library);
    for (const auto name :
         {"deal", "pick", "discard", "dropSound", "turnbell", "timeTicker", "joinSound", "wonGame"}) {
        constexpr auto RIFF_IN_BASE64 = "UklGR";
        // A sound that is missing gives an empty text, which fails the same check as one in
        // another format.
        const std::string wav = sounds.document_element().find_child_by_attribute("name", name).child_value();
        EXPECT_TRUE(wav.starts_with(RIFF_IN_BASE64)) << name;
    }
}

TEST_P(Skin, SeedsEveryQuickJoinBlockUpToItsDefaultStake) {
    struct Block {
        const char* type;
        int cashDefault, chipDefault;
    };
    constexpr Block BLOCKS[] = {{"101", 4, 1},       {"201", 5, 4},     {"best_of_3", 6, 1},
                                {"best_of_2", 5, 1}, {"strikes", 6, 1}, {"strikes_no_joker", 2, 1}};

    const auto seed = nlohmann::json::parse(std::ifstream(folder / "tables.json"));
    // Counts the rows for each combination of game type, number of seats and cash or chips.
    std::map<std::tuple<std::string, int, bool>, int> stakes;
    for (const auto& summary : seed.at("data")) {
        // Tables of tournaments 3 and 16 count as cash, and those of any other as chips.
        const bool isCash = summary.at("tournament_id") == 3 || summary.at("tournament_id") == 16;
        for (const auto& row : summary.at("partial_summary"))
            ++stakes[{row.at("config").at("type"), row.at("config").at("maximum_number_of_players"), isCash}];
    }
    for (const auto& block : BLOCKS) {
        for (const int seats : {2, 6}) {
            // A default of 4 needs at least five rows, and a combination that is missing counts as
            // 0 and fails. The inner parentheses keep the macro from splitting its argument at the
            // commas in the braces.
            EXPECT_GT((stakes[{block.type, seats, true}]), block.cashDefault) << block.type;
            EXPECT_GT((stakes[{block.type, seats, false}]), block.chipDefault) << block.type;
        }
    }
}

// Each value is both the name of the skin and the name of its folder in the package.
INSTANTIATE_TEST_SUITE_P(Package, Skin, testing::Values("fenwa", "orbel", "kesto"));

} // namespace
} // namespace rummy::test
