/*
 * Sorts fixed-width report lines by a column picked from the header. headerColumnAt() turns a
 * character position into a column number, orderByColumn() cuts that column's value out of each
 * line and ranks the lines, and applyOrder() moves them. An order is a list of old indexes in
 * their new sequence, so one order can be applied to several lists that run in parallel.
 */
#include "reports/column_sort.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace brellion {

namespace {

struct CSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<CSpan> titleWords(const std::string& header) {
    std::vector<CSpan> words;
    // Titles are split at spaces, so a title made of two words would count as two columns.
    for (std::size_t i = 0; i < header.size();) {
        if (header[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < header.size() && header[i] != ' ') ++i;
        words.push_back({begin, i});
    }
    return words;
}

// The line's word that ends under the title: numbers are right-aligned to
// their title's last character.
std::string wordUnder(const std::string& line, const CSpan& title) {
    // Steps back over blanks, so a value may end short of its title's end: under a title spanning
    // 23 to 26, a word ending at 25 is found. If the whole span is blank, the line has no value
    // there.
    std::size_t at = std::min(title.end, line.size());
    while (at > title.begin && line[at - 1] == ' ') --at;
    if (at <= title.begin) return {};
    std::size_t begin = at;
    while (begin > 0 && line[begin - 1] != ' ') --begin;
    return line.substr(begin, at - begin);
}

std::optional<double> numberIn(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str()) return std::nullopt;
    return value;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int headerColumnAt(const std::string& header, int position) {
    const std::vector<CSpan> words = titleWords(header);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (position < static_cast<int>(words[i].end)) return static_cast<int>(i);
    return -1;
}

std::vector<std::size_t> orderByTexts(const std::vector<std::string>& texts) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    return order;
}

std::vector<std::size_t> orderByNumbers(const std::vector<std::optional<double>>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    // Two missing numbers compare as equal, as do two equal ones, which stable_sort needs to keep
    // their order. Values 2, none, 5 give the order 2, 0, 1.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (!values[b]) return values[a].has_value();
        return values[a] && *values[a] > *values[b];
    });
    return order;
}

std::vector<std::size_t> orderByColumn(const std::vector<std::string>& lines, std::size_t count,
                                       const std::string& header, int column) {
    count = std::min(count, lines.size());
    const std::vector<CSpan> words = titleWords(header);
    // A click beyond the last title arrives here as -1 and leaves the lines as they are.
    if (column < 0 || column >= static_cast<int>(words.size())) {
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    if (column == 0) {
        // The key is all the text left of the second title, not a single word, so a name with
        // spaces is not cut at the first one.
        const std::size_t nameEnd = words.size() > 1 ? words[1].begin : std::string::npos;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i) names.push_back(trimmed(lines[i].substr(0, nameEnd)));
        return orderByTexts(names);
    }
    std::vector<std::optional<double>> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = numberIn(wordUnder(lines[i], words[column]));
    return orderByNumbers(values);
}

void applyOrder(std::vector<std::string>& lines, const std::vector<std::size_t>& order) {
    // Collected in a second list first, as writing in place would overwrite lines still to be
    // copied. Each index in order must be below lines.size().
    std::vector<std::string> sorted;
    for (std::size_t index : order) sorted.push_back(lines[index]);
    std::copy(sorted.begin(), sorted.end(), lines.begin());
}

}  // namespace brellion
