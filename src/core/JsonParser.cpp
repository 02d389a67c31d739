#include "core/Json.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <unordered_map>

namespace rummy::core {
namespace {

/// Builds a value from the parser's callbacks, within the depth limit and in linear time.
///
/// The library's own builder searches an ordered object for every member that it adds and copies all members
/// whenever the object grows, which is quadratic on a lobby summary. Here the members of the open containers
/// wait on one stack, and each container is made once, at its final size.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Json takeResult() { return std::move(_values.back()); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(string_t& name) override {
        _keys.push_back(name);
        return true;
    }

    bool end_object() override {
        const auto values = openValues();
        Json::object_t record = makeObject(std::span(_keys).last(values.size()), values);
        _keys.resize(_keys.size() - values.size());
        return close(std::move(record));
    }

    bool end_array() override {
        const auto values = openValues();
        return close(
            Json::array_t(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end())));
    }

private:
    /// Up to this many members, searching for a repeated name is cheaper than hashing.
    static constexpr std::size_t SMALL_OBJECT = 32;

    /// A repeated name keeps its first place and takes its last value.
    static Json::object_t makeObject(std::span<const std::string> keys, std::span<Json> values) {
        Json::object_t record;
        record.reserve(keys.size());
        std::unordered_map<std::string_view, Json*> slots;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys.size() <= SMALL_OBJECT) {
                record[keys[i]] = std::move(values[i]);
                continue;
            }
            Json*& slot = slots[keys[i]];
            if (!slot)
                slot = &record.emplace_back(keys[i], nullptr).second;
            *slot = std::move(values[i]);
        }
        return record;
    }

    bool add(Json value) {
        _values.push_back(std::move(value));
        return true;
    }

    bool open() {
        _starts.push_back(_values.size());
        return _starts.size() <= MAX_JSON_DEPTH;
    }

    bool close(Json container) {
        _values.resize(_starts.back());
        _starts.pop_back();
        return add(std::move(container));
    }

    std::span<Json> openValues() { return std::span(_values).subspan(_starts.back()); }

    std::vector<std::string> _keys;
    std::vector<Json> _values;
    std::vector<std::size_t> _starts;
};

/// Follows the parser's callbacks within the same depth limit, and keeps only the outermost value's kind.
class KindFinder final : public nlohmann::json_sax<Json> {
public:
    std::optional<Json::value_t> kind;

    bool null() override { return note(Json::value_t::null); }
    bool boolean(bool) override { return note(Json::value_t::boolean); }
    bool number_integer(number_integer_t) override { return note(Json::value_t::number_integer); }
    bool number_unsigned(number_unsigned_t) override { return note(Json::value_t::number_unsigned); }
    bool number_float(number_float_t, const string_t&) override { return note(Json::value_t::number_float); }
    bool string(string_t&) override { return note(Json::value_t::string); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::value_t::object); }
    bool start_array(std::size_t) override { return open(Json::value_t::array); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    bool note(Json::value_t value) {
        if (!kind)
            kind = value;
        return true;
    }

    bool open(Json::value_t value) {
        note(value);
        return ++_depth <= MAX_JSON_DEPTH;
    }

    bool close() {
        --_depth;
        return true;
    }

    std::size_t _depth = 0;
};

} // namespace

std::optional<Json::value_t> jsonKind(std::string_view text) {
    KindFinder finder;
    if (!Json::sax_parse(text, &finder))
        return std::nullopt;
    return finder.kind;
}

std::optional<Json> parseJson(std::string_view text) {
    Builder builder;
    if (!Json::sax_parse(text, &builder))
        return std::nullopt;
    return builder.takeResult();
}

} // namespace rummy::core
