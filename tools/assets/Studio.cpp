/*
 * Turns SVG templates into pictures, one for each combination of values in a file's series. draw()
 * widens the skin's values into those combinations, and drawOne() fills a copy of the template for
 * each before it is rendered. expand() and insertPart() call each other, so parts can include
 * further parts. Parts are read on first use and kept, unfilled, in _parts.
 */
#include "assets/Studio.h"

#include "assets/XmlFile.h"

#include <QPainter>
#include <QSvgRenderer>

#include <sstream>

namespace rummy::assets {
namespace {

using Values = Studio::Values;

/// Phones draw the canvas at about 1.7 pixels a point.
constexpr double DEFAULT_SCALE = 2;

// The search resumes behind the inserted value, so braces within a value are left alone: with size
// = 12, {{size}}px becomes 12px and the search goes on at 2. An opening without its end throws
// like an unknown name.
std::string fillIn(std::string text, const Values& values) {
    for (auto open = text.find("{{"); open != std::string::npos; open = text.find("{{", open)) {
        const auto close = text.find("}}", open);
        const auto key = text.substr(open + 2, close - open - 2);
        const auto found = values.find(key);
        if (close == std::string::npos || found == values.end())
            throw std::runtime_error("no value for {{" + key + "}}");
        text.replace(open, close + 2 - open, found->second);
        open += found->second.size();
    }
    return text;
}

// An attribute can use those before it on the same node, and it replaces an inherited value of the
// same name.
Values withAttributes(Values values, pugi::xml_node node) {
    for (const auto attribute : node.attributes()) {
        auto value = fillIn(attribute.value(), values);
        values[attribute.name()] = std::move(value);
    }
    return values;
}

/// Every way to take one case from each <vary> of the series.
std::vector<Values> combinations(pugi::xml_node series, const Values& skin) {
    // Starting from the skin alone, a file with no series gives one picture. Two varies of 2 and 3
    // cases give 6, the last vary changing fastest.
    std::vector<Values> all{skin};
    for (const auto vary : series.children("vary")) {
        std::vector<Values> widened;
        for (const auto& values : all)
            for (const auto choice : vary.children("case"))
                widened.push_back(withAttributes(values, choice));
        all = std::move(widened);
    }
    return all;
}

/// Qt SVG only warns of what it cannot draw; a picture with a piece missing must fail the build.
class RendererComplaints {
public:
    RendererComplaints() : _previous(qInstallMessageHandler(note)) { _text.clear(); }
    ~RendererComplaints() { qInstallMessageHandler(_previous); }

    void throwIfAny() const {
        if (!_text.empty())
            throw std::runtime_error(_text);
    }

private:
    static void note(QtMsgType, const QMessageLogContext&, const QString& message) {
        _text += message.toStdString() + '\n';
    }

    static inline std::string _text;
    QtMessageHandler _previous;
};

QImage render(pugi::xml_node svg, double scale) {
    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    // Must come before the renderer, whose constructor already parses the drawing and may
    // complain.
    const RendererComplaints complaints;
    QSvgRenderer renderer(QByteArray::fromStdString(text.str()));
    const QSizeF size =
        QSizeF(svg.attribute("width").as_double(), svg.attribute("height").as_double()) * scale;
    if (!renderer.isValid() || size.isEmpty())
        throw std::runtime_error("not an SVG drawing with a width and a height");
    // At a scale of 1.5, a width of 34 gives 51 pixels, while 33 gives 49.5 and throws.
    if (size != QSizeF(size.toSize()))
        throw std::runtime_error("width and height times data-scale must be whole pixels");

    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    complaints.throwIfAny();
    return image;
}

} // namespace

Studio::Studio(const std::filesystem::path& assetsFolder, const std::string& skin)
    : _partsFolder(assetsFolder / "parts"),
      _skin(withAttributes({}, readXml(assetsFolder / "skins" / (skin + ".xml")).document_element())) {}

std::vector<Picture> Studio::draw(const std::filesystem::path& file) {
    const auto document = readXml(file);
    const auto svg = document.document_element();
    const auto series = svg.child("series");
    const std::string name = series.attribute("name").as_string(file.stem().c_str());
    try {
        std::vector<Picture> pictures;
        for (const auto& values : combinations(series, _skin))
            pictures.push_back(drawOne(svg, fillIn(name, values), values));
        return pictures;
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(file.string() + ": " + fault.what());
    }
}

Picture Studio::drawOne(pugi::xml_node source, const std::string& name, const Values& values) {
    pugi::xml_document document;
    // Expanding rewrites nodes in place, and the source is needed again for the next combination.
    auto svg = document.append_copy(source);
    svg.remove_child("series");
    // Added before the expansion, so that the shared paints take this picture's values too.
    svg.prepend_copy(part("paints").child("defs"));
    expand(svg, values);
    // The renderer fits the viewBox to the whole image: 40 by 60 gives 0 0 40 60, drawn on 80 by
    // 120 pixels at scale 2.
    if (!svg.attribute("viewBox")) {
        const std::string size =
            std::string(svg.attribute("width").value()) + " " + svg.attribute("height").value();
        svg.append_attribute("viewBox") = ("0 0 " + size).c_str();
    }
    const double scale = svg.attribute("data-scale").as_double(DEFAULT_SCALE);
    return {name, render(svg, scale), scale, svg.attribute("data-slice").as_double()};
}

void Studio::expand(pugi::xml_node node, const Values& values) {
    if (node.type() == pugi::node_pcdata)
        node.set_value(fillIn(node.value(), values).c_str());
    for (auto attribute : node.attributes())
        attribute.set_value(fillIn(attribute.value(), values).c_str());

    // The return keeps the loop below from going over the inserted part again with the outer
    // values.
    if (std::string_view(node.name()) == "include")
        return insertPart(node, values);
    for (const auto child : node.children())
        expand(child, values);
}

/// The <include> becomes a group, so its transform, fill and the like apply to the part; its attributes are
/// the part's placeholders too.
void Studio::insertPart(pugi::xml_node include, const Values& values) {
    const auto partValues = withAttributes(values, include);
    const auto drawing = part(include.attribute("part").value());
    include.set_name("g");
    // The copy is filled, not the stored part, which keeps its placeholders for the next include.
    for (const auto child : drawing.children())
        expand(include.append_copy(child), partValues);
}

pugi::xml_node Studio::part(const std::string& name) {
    if (!_parts.contains(name))
        _parts.emplace(name, readXml(_partsFolder / (name + ".svg")));
    // The node points into the document held by _parts. A nested include can add entries while the
    // outer part is still being copied, so existing ones must stay alive.
    return _parts.at(name).document_element();
}

} // namespace rummy::assets
