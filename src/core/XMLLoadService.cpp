/*
 * Turns the outcome of one load into one event: failed reads and bytes that do not parse both
 * dispatch the error, after the fields that tell them apart are set.
 */
#include "core/XMLLoadService.h"

#include "core/Loading.h"

namespace rummy::core {

XMLLoadService::XMLLoadService(const std::string& location) {
    loadLocation(*this, location, [this](const platform::FileContent& content) {
        if (const Xml document = content.error ? Xml() : Xml::parse(content.bytes)) {
            dispatch(LoadEvent::XML_LOAD_SUCCESS, document);
            return;
        }
        _isMalformed = !content.error;
        _error = content.error.value_or("not well-formed XML");
        dispatch(LoadEvent::XML_LOAD_ERROR);
    });
}

} // namespace rummy::core
