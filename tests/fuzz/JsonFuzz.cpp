// The JSON reader and the loose reads over what it makes, and the reader of form replies. What the client
// writes of a value must read back as the same value.
#include "core/Json.h"
#include "core/Lib.h"
#include "fuzz/FuzzTarget.h"

namespace rummy::test {
namespace {

using core::Json;

/// Every loose read of every member, as the stores make them.
void readAll(const Json& value, std::size_t depth = 0) {
    if (depth > core::MAX_JSON_DEPTH)
        reportFinding("a value nested deeper than the reader allows");
    (void)core::toText(value);
    (void)core::toOptionalText(value);
    (void)core::toTexts(value);
    (void)core::toInt(value);
    (void)core::toFlag(value);
    (void)core::element(value, 0);
    for (const auto& [key, member] : core::members(value)) {
        (void)core::textAt(value, key);
        (void)core::intAt(value, key);
        (void)core::numberAt(value, key, 0);
        (void)core::flagAt(value, key);
        readAll(member, depth + 1);
    }
    for (const Json& element : core::elements(value))
        readAll(element, depth + 1);
}

} // namespace
} // namespace rummy::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rummy;
    const std::string_view text = test::asText(data, size);
    (void)core::writeJson(core::Lib::getVarsObject(text));

    const std::optional<core::Json> value = core::parseJson(text);
    if (!value)
        return 0;
    test::readAll(*value);
    const std::string written = core::writeJson(*value);
    const std::optional<core::Json> again = core::parseJson(written);
    if (!again)
        test::reportFinding("the client's own JSON does not read back: " + written);
    if (core::writeJson(*again) != written)
        test::reportFinding("a value changed on its way through the client: " + written);
    return 0;
}
