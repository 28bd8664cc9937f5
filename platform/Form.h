#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quill {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
std::string encodeForm(const FormFields& fields);

/// A server's reply in form encoding. `cant` counts its rows, and the values of a row stand under
/// names that end in the row's index: nick0, score0, nick1...
class FormReply {
public:
    /// Nothing when the body is not form encoding.
    static std::optional<FormReply> parse(std::string_view body);

    std::optional<std::string> value(const std::string& name) const;
    std::optional<std::string> value(const std::string& name, int row) const;
    /// The number of rows, but never more than a reply of this size could hold.
    int cant() const;

private:
    std::map<std::string, std::string> values;
};

} // namespace quill
