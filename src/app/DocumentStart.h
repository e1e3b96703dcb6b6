#pragma once

#include <optional>
#include <string>

namespace brellion {

class CKovDoc;

// The document's start-up in `homeFolder`: reads or creates season.txt and, on a
// first start with the demo league, installs the demo league's files so that Play
// works at once. A league name in the settings that cannot be a file name is
// replaced by "demo"; the returned message tells the user why.
std::optional<std::string> startDocument(CKovDoc& document, const std::string& homeFolder);

}  // namespace brellion
