#pragma once

// The state of the three lock keys, for the status bar's indicators.
namespace brellion {

struct CKeyLocks {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Asks the window system; all off where it cannot tell.
CKeyLocks currentKeyLocks();

}  // namespace brellion
