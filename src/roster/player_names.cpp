/*
 * Makes league names in two stages: the text is decoded and folded to ASCII words, then shortened
 * step by step until it fits, and CUniqueNames runs both stages before it settles clashes. Folding
 * has to come first because the width is counted in bytes, which equal characters once the text is
 * ASCII. The set of names handed out is the one state kept between calls, so the order of calls to
 * `take` decides who gets the plain name and who gets a number.
 */
#include "roster/player_names.h"

#include <array>
#include <sstream>
#include <vector>

namespace brellion {

namespace {

// U+00C0 .. U+017F (Latin-1 letters and Latin Extended-A) without their marks.
constexpr std::array<const char*, 0x180 - 0xC0> kLatinFold = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "Th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};

// Romanian comma-below letters, written that way on many rosters.
std::string foldCodePoint(unsigned codePoint) {
    if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
    // The index is the distance from U+00C0: U+0107 gives entry 0x47, which is "c". An entry may
    // be two letters or empty, so the folded text can be longer or shorter than the count of code
    // points.
    if (codePoint >= 0xC0 && codePoint < 0x180) return kLatinFold[codePoint - 0xC0];
    switch (codePoint) {
    case 0x218: return "S";
    case 0x219: return "s";
    case 0x21A: return "T";
    case 0x21B: return "t";
    case 0x2018:
    case 0x2019: return "'";
    default: return "";
    }
}

// The length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

std::string decodeAndFold(const std::string& utf8) {
    std::string folded;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        // A stray byte, or a sequence cut off by the end of the text, costs one byte. The bounds
        // test must come before the loop below, which reads utf8[i + k] unchecked.
        if (length == 0 || i + length > utf8.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C4 87 the length 2 gives mask 0x1F and
        // the value 4; the next byte then makes (4 << 6) | 7 = 0x107.
        unsigned codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // After a bad continuation byte just the lead is skipped, so a plain letter standing
        // behind it is read again on its own and kept.
        i += valid ? length : 1;
        if (valid) folded += foldCodePoint(codePoint);
    }
    return folded;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::string joined(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (i > from) text += ' ';
        text += words[i];
    }
    return text;
}

bool isSuffix(const std::string& word) {
    for (const char* suffix : {"Jr.", "Jr", "Sr.", "Sr", "II", "III", "IV", "V"})
        if (word == suffix) return true;
    return false;
}

// Cut to the width without leaving a blank, a hyphen or a dot at the end.
std::string cutTo(std::string text, std::size_t width) {
    if (text.size() > width) text.resize(width);
    while (!text.empty() && (text.back() == ' ' || text.back() == '-')) text.pop_back();
    return text;
}

}  // namespace

std::string asciiFold(const std::string& utf8) {
    std::string folded;
    // Control characters turn into blanks first, so a tab or line break still separates two words
    // when the text is split and joined below.
    for (char c : decodeAndFold(utf8)) folded += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return joined(wordsOf(folded), 0);
}

std::string shortPlayerName(const std::string& asciiName, std::size_t width) {
    if (asciiName.size() <= width) return asciiName;
    // Suffixes go from the end while more than two words remain, so a two-word name keeps both. At
    // width 16, "Wendell Carter Jr." (18 characters) becomes "Wendell Carter" (14).
    std::vector<std::string> words = wordsOf(asciiName);
    while (words.size() > 2 && isSuffix(words.back())) words.pop_back();
    const std::string plain = joined(words, 0);
    // A single word has no first name to shorten. The same test catches an empty list, which has
    // no words[0] to take an initial from.
    if (plain.size() <= width || words.size() < 2) return cutTo(plain, width);
    std::string initialled(1, words[0][0]);
    initialled += ". ";
    initialled += joined(words, 1);
    return cutTo(initialled, width);
}

std::string CUniqueNames::take(const std::string& utf8Name) {
    const std::string base = shortPlayerName(asciiFold(utf8Name), width);
    std::string name = base;
    for (int copy = 2; taken.count(name) > 0; ++copy) {
        std::string mark(1, ' ');
        mark += std::to_string(copy);
        // The cut starts from `base` in every round, so the marks do not pile up. At width 16 the
        // mark " 2" leaves 14 characters of text and " 10" leaves 13.
        name = cutTo(base, width - mark.size()) + mark;
    }
    taken.insert(name);
    return name;
}

}  // namespace brellion
