#pragma once

#include <initializer_list>
#include <string>

// Message texts with inserted strings: %1, %2, ... stand for the 1st, 2nd, ...
// string given, as in the platform's string tables.
namespace brellion {

inline std::string insertStrings(const std::string& text, std::initializer_list<std::string> strings) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = marker ? static_cast<std::size_t>(text[i + 1] - '1') : strings.size();
        if (index < strings.size()) {
            result += *(strings.begin() + index);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace brellion
