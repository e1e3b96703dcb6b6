#include "app/KeyLockState.h"

#include <QGuiApplication>

#include <dlfcn.h>

// Qt does not report the lock keys, so on X11 the keyboard's indicators are asked
// directly. libX11 is loaded at run time: the program must also run where it is
// absent (Wayland, offscreen tests).
namespace brellion {

namespace {

using CXInternAtom = unsigned long (*)(void* display, const char* name, int onlyIfExists);
using CXkbGetNamedIndicator = int (*)(void* display, unsigned long atom, int* index, int* state, void* map,
                                      int* real);

struct CX11Indicators {
    CXInternAtom internAtom = nullptr;
    CXkbGetNamedIndicator namedIndicator = nullptr;

    CX11Indicators() {
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return;
        internAtom = reinterpret_cast<CXInternAtom>(dlsym(library, "XInternAtom"));
        namedIndicator = reinterpret_cast<CXkbGetNamedIndicator>(dlsym(library, "XkbGetNamedIndicator"));
    }

    bool usable() const { return internAtom && namedIndicator; }

    bool isOn(void* display, const char* name) const {
        const unsigned long atom = internAtom(display, name, 1);
        int state = 0;
        return atom != 0 && namedIndicator(display, atom, nullptr, &state, nullptr, nullptr) && state != 0;
    }
};

void* x11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

CKeyLocks currentKeyLocks() {
    static const CX11Indicators indicators;
    void* display = x11Display();
    if (!display || !indicators.usable()) return {};
    return {indicators.isOn(display, "Caps Lock"), indicators.isOn(display, "Num Lock"),
            indicators.isOn(display, "Scroll Lock")};
}

}  // namespace brellion
