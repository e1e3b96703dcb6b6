#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

// The order of the dialogs' sorted list boxes: alphabetical without regard to case.
namespace brellion {

inline bool lessWithoutCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

// Where a sorted list box puts a new line: after the lines that compare equal.
inline std::vector<std::string>::iterator sortedPlace(std::vector<std::string>& list, const std::string& text) {
    return std::upper_bound(list.begin(), list.end(), text, lessWithoutCase);
}

}  // namespace brellion
