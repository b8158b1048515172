/*
 * Checks parsed JSON against what a caller expects and turns each mismatch into a DataError
 * carrying the file and the JSON path. A DataObject settles its set of keys once, in the
 * constructor; its readers then fetch a member through at() and check its type and range. object()
 * hands the longer path to the nested reader, so an error deep down names the whole route. The
 * JSON is held by reference and must outlive the DataObjects made from it.
 */
#include "engine/data_file.h"

#include "engine/errors.h"
#include "engine/field_codecs.h"
#include "engine/log.h"

namespace engine {

using nlohmann::json;

namespace {

[[noreturn]] void refuse(const std::string& file, const std::string& path, const std::string& message) {
    throw DataError(file + ": " + path + ": " + message);
}

}  // namespace

int wholeNumber(const json& value, int min, int max, const std::string& file, const std::string& path) {
    // The parser stores 3.0 as a floating-point number, so it is refused here like 3.5.
    if (!value.is_number_integer()) refuse(file, path, "expected a whole number, found " + jsonTypeName(value));
    bool inRange;
    // Compared as unsigned, because a value above the int64 maximum could turn negative if read as
    // signed. A min of 0 or less needs no lower test, and casting a negative one would make it
    // huge: with min -5, a 3 would fail.
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.get<std::uint64_t>();
        inRange = u <= static_cast<std::uint64_t>(max) && (min <= 0 || u >= static_cast<std::uint64_t>(min));
    } else {
        const std::int64_t v = value.get<std::int64_t>();
        inRange = v >= min && v <= max;
    }
    if (!inRange)
        refuse(file, path, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(value.get<std::int64_t>());
}

DataObject::DataObject(const json& value, std::string file, std::string path,
                       std::initializer_list<std::string_view> required,
                       std::initializer_list<std::string_view> optional)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {
    if (!value_.is_object()) fail(path_, "expected an object, found " + jsonTypeName(value_));
    // Unknown keys are looked for before missing ones, so "nmae" written for a required "name" is
    // reported as the unknown key it is.
    for (const auto& [key, entry] : value_.items()) {
        bool known = false;
        for (auto k : required) known = known || k == key;
        for (auto k : optional) known = known || k == key;
        if (!known) fail(pathOf(key), "unknown key");
    }
    for (auto k : required)
        if (!value_.contains(k)) fail(pathOf(k), "missing");
}

std::string DataObject::pathOf(std::string_view key) const { return path_ + "." + printable(key, 40); }

const json& DataObject::at(std::string_view key) const {
    // find() on an absent key gives the end iterator, which has no value to return. For an
    // optional key, ask has() first.
    if (!value_.contains(key)) fail(pathOf(key), "missing");
    return value_.find(key).value();
}

std::string DataObject::text(std::string_view key) const {
    const json& v = at(key);
    if (!v.is_string()) fail(pathOf(key), "expected a string, found " + jsonTypeName(v));
    std::string out = v.get<std::string>();
    if (out.empty()) fail(pathOf(key), "expected a non-empty string");
    return out;
}

int DataObject::whole(std::string_view key, int min, int max) const {
    return wholeNumber(at(key), min, max, file_, pathOf(key));
}

std::vector<int> DataObject::wholeList(std::string_view key, int min, int max) const {
    const json& v = at(key);
    if (!v.is_array()) fail(pathOf(key), "expected a list, found " + jsonTypeName(v));
    std::vector<int> out;
    // The index goes into the path, so a bad third entry is reported at "[2]". An empty list
    // passes and gives an empty vector.
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(wholeNumber(v[i], min, max, file_, pathOf(key) + "[" + std::to_string(i) + "]"));
    return out;
}

DataObject DataObject::object(std::string_view key, std::initializer_list<std::string_view> required,
                              std::initializer_list<std::string_view> optional) const {
    return DataObject(at(key), file_, pathOf(key), required, optional);
}

void DataObject::fail(const std::string& path, const std::string& message) const { refuse(file_, path, message); }

}  // namespace engine
