/*
 * Builds one XML tree under a data root from several files. The files are taken in order and each
 * is walked beside the tree built so far, so the first to name an element fixes its place. Equal
 * attributes may repeat, but text given twice throws even when it is equal.
 */
#include "assets/Layout.h"

#include "assets/XmlFile.h"

namespace rummy::assets {
namespace {

/// Childless siblings of one name, such as the six seats, are a list and stay apart.
bool isListEntry(pugi::xml_node node) {
    return !node.first_child() && (node.previous_sibling(node.name()) || node.next_sibling(node.name()));
}

void mergeAttributes(pugi::xml_node target, pugi::xml_node source) {
    for (const auto attribute : source.attributes()) {
        const auto known = target.attribute(attribute.name());
        if (!known)
            target.append_copy(attribute);
        else if (std::string_view(known.value()) != attribute.value())
            throw std::runtime_error(source.path() + " already has another " + attribute.name());
    }
}

void merge(pugi::xml_node target, pugi::xml_node source) {
    mergeAttributes(target, source);
    for (const auto child : source.children()) {
        const bool isText = child.type() != pugi::node_element;
        const auto known = isText ? target.text().data() : target.child(child.name());
        // The second of two seats finds the first already in the target, copied from this same
        // file, which is no conflict. The first seat of a later file's list has no such sibling
        // and throws.
        const bool continuesList = !isText && isListEntry(child) && child.previous_sibling(child.name());
        if (known && !continuesList && (isText || isListEntry(child) || isListEntry(known)))
            throw std::runtime_error((isText ? source : child).path() + " is already given");

        if (isText || isListEntry(child))
            target.append_copy(child);
        else
            merge(known ? known : target.append_child(child.name()), child);
    }
}

} // namespace

pugi::xml_document mergeLayout(const std::vector<std::filesystem::path>& files) {
    pugi::xml_document layout;
    const auto root = layout.append_child("data");
    for (const auto& file : files) {
        const auto area = readXml(file);
        try {
            // The file's root element is merged into data whatever its own name, so its attributes
            // end up there too.
            merge(root, area.document_element());
        } catch (const std::runtime_error& conflict) {
            throw std::runtime_error(file.string() + ": " + conflict.what());
        }
    }
    return layout;
}

} // namespace rummy::assets
