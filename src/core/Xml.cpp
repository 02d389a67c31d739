/*
 * Wraps pugixml behind small values that pair a node with shared ownership of its document, so an
 * element stays readable after its parent is gone. Lookups on a missing element give another
 * missing one, so calls can be chained without checks.
 */
#include "core/Xml.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <pugixml.hpp>

#include <cmath>

namespace rummy::core {

Xml::Xml(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node) {}

Xml Xml::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(text.data(), text.size(), pugi::parse_default))
        return {};
    return {document, document->document_element().internal_object()};
}

// The ampersand goes first: replaced last, it would turn the "&lt;" just made from "<" into
// "&amp;lt;".
std::string Xml::escape(std::string_view text) {
    return replaceAll(replaceAll(replaceAll(std::string(text), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

// Peels off one name per call: "Game.RummyConfig" finds the child "Game", then asks it for
// "RummyConfig".
Xml Xml::at(std::string_view path) const {
    const auto dot = path.find('.');
    return dot == std::string_view::npos ? child(path) : child(path.substr(0, dot)).at(path.substr(dot + 1));
}

Xml Xml::child(std::string_view name) const {
    for (const pugi::xml_node node : pugi::xml_node(_node))
        if (node.type() == pugi::node_element && node.name() == name)
            return {_document, node.internal_object()};
    return {};
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    for (const pugi::xml_node node : pugi::xml_node(_node))
        if (node.type() == pugi::node_element && (name.empty() || node.name() == name))
            found.push_back({_document, node.internal_object()});
    return found;
}

std::string Xml::name() const {
    return pugi::xml_node(_node).name();
}

std::string Xml::text() const {
    // A comment parts the text into pieces, which are read as one.
    std::string text;
    for (const pugi::xml_node node : pugi::xml_node(_node))
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
    return std::string(trim(text));
}

bool Xml::hasAttribute(std::string_view name) const {
    return !pugi::xml_node(_node).attribute(std::string(name).c_str()).empty();
}

std::string Xml::attribute(std::string_view name) const {
    return pugi::xml_node(_node).attribute(std::string(name).c_str()).value();
}

// A missing attribute reads as an empty text, so it takes the same way to the fallback as one that
// is no number.
double Xml::number(std::string_view name, double fallback) const {
    const double value = parseNumber(attribute(name));
    return std::isnan(value) ? fallback : value;
}

bool Xml::flag(std::string_view name) const {
    return attribute(name) == "true";
}

} // namespace rummy::core
