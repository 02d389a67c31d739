#pragma once

#include <QImage>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rummy::assets {

/// One rendered drawing.
struct Picture {
    std::string name;
    QImage image;
    double scale = 1; ///< Pixels per point.
    double slice = 0; ///< The border, in points, that is not stretched.
};

/// Fills in the placeholders, parts and series of our SVG files for one skin, and renders them.
class Studio {
public:
    using Values = std::map<std::string, std::string>;

    Studio(const std::filesystem::path& assetsFolder, const std::string& skin);

    /// The picture of a plain file, or every picture of a series.
    std::vector<Picture> draw(const std::filesystem::path& file);

private:
    Picture drawOne(pugi::xml_node svg, const std::string& name, const Values& values);
    void expand(pugi::xml_node node, const Values& values);
    void insertPart(pugi::xml_node include, const Values& values);
    pugi::xml_node part(const std::string& name);

    std::filesystem::path _partsFolder;
    Values _skin;
    std::map<std::string, pugi::xml_document> _parts;
};

} // namespace rummy::assets
