#pragma once

#include <string>

namespace brellion::cli {

// A fresh demo league in a scratch folder, removed again on the way out.
class CScratchDemo {
public:
    CScratchDemo();
    ~CScratchDemo();
    CScratchDemo(const CScratchDemo&) = delete;
    CScratchDemo& operator=(const CScratchDemo&) = delete;

    std::string folder;  // ends with a separator
};

}  // namespace brellion::cli
