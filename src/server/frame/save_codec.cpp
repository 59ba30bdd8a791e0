/*
 * Writes JSON by appending to one string, and reads it through nodes that point into a parsed
 * tree. The writer tracks no nesting; separate() judges from the last character whether a comma is
 * due. Nodes own nothing, so none may outlive the callback given to parse(), whose tree ends with
 * the call.
 */
#include "server/frame/save_codec.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace server {
namespace {

using Json = nlohmann::json;

const Json& asJson(const void* json) {
    return *static_cast<const Json*>(json);
}

} // namespace

void SaveWriter::whole(int64_t value) {
    separate();
    json_ += std::to_string(value);
}

void SaveWriter::real(double value) {
    separate();
    // JSON has no infinity or NaN, so these are stored as 0.
    json_ += Json(std::isfinite(value) ? value : 0.0).dump();
}

void SaveWriter::text(std::string_view value) {
    separate();
    json_ += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void SaveWriter::open(char bracket) {
    separate();
    json_ += bracket;
}

void SaveWriter::close(char bracket) {
    json_ += bracket;
}

void SaveWriter::key(std::string_view name) {
    separate();
    json_.append("\"").append(name).append("\":");
}

// After `[1` a comma is added, after `[` or `"a":` none. Text that ends in a bracket can't mislead
// it, as the closing quote comes last.
void SaveWriter::separate() {
    if (!json_.empty() && json_.back() != '[' && json_.back() != '{' && json_.back() != ':')
        json_ += ',';
}

void SaveNode::parse(const std::string& json, const std::function<void(SaveNode)>& read) {
    const Json root = Json::parse(json);
    read(SaveNode(&root));
}

int64_t SaveNode::whole() const {
    return asJson(json_).get<int64_t>();
}

double SaveNode::real() const {
    return asJson(json_).get<double>();
}

std::string SaveNode::text() const {
    return asJson(json_).get<std::string>();
}

size_t SaveNode::size() const {
    return asJson(json_).size();
}

SaveNode SaveNode::operator[](size_t index) const {
    return SaveNode(&asJson(json_).at(index));
}

std::optional<SaveNode> SaveNode::field(std::string_view name) const {
    const Json& record = asJson(json_);
    const auto found = record.find(name);
    return found == record.end() ? std::nullopt : std::optional(SaveNode(&*found));
}

} // namespace server
