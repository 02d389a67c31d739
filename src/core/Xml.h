#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace rummy::core {

/// One element of a parsed document, which it keeps alive; a missing element is false and reads as empty.
class Xml {
public:
    Xml() = default;

    /// The document's root element; a missing one when the text is not well-formed.
    static Xml parse(std::string_view text);

    /// Makes a text fit to stand between two tags.
    static std::string escape(std::string_view text);

    explicit operator bool() const { return _node != nullptr; }

    /// Follows a dotted path down from this element, such as "Game.RummyConfig.TabConfig".
    Xml at(std::string_view path) const;
    /// The first child of that name, which may hold dots.
    Xml child(std::string_view name) const;
    /// The child elements in document order: all of them, or those of one name.
    std::vector<Xml> children(std::string_view name = {}) const;

    std::string name() const;
    /// All the text directly inside it, without the spaces around.
    std::string text() const;

    bool hasAttribute(std::string_view name) const;
    std::string attribute(std::string_view name) const;
    /// An attribute as a decimal or "0x" number; the fallback when it is missing or no number.
    double number(std::string_view name, double fallback = 0) const;
    /// True exactly when the attribute is "true".
    bool flag(std::string_view name) const;

private:
    Xml(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<const pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

} // namespace rummy::core
