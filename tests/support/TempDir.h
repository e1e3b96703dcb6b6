#pragma once

#include <string>

namespace brellion::test {

// A fresh folder under the system's temporary folder, removed with everything in
// it when the object goes. path() ends with a separator, like a data folder.
class CTempDir {
public:
    CTempDir();
    // Under `parent` (ending with a separator) when that folder exists.
    explicit CTempDir(const std::string& parent);
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& path() const { return folder; }
    std::string file(const std::string& name) const { return folder + name; }

private:
    std::string folder;
};

}  // namespace brellion::test
