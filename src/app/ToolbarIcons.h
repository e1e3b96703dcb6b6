#pragma once

#include <QIcon>

// The pictures of the toolbar buttons and the program, painted at run time.
namespace brellion {

constexpr int kToolbarButtonWidth = 32;
constexpr int kToolbarButtonHeight = 27;

// The button picture of a toolbar command; an empty icon for other commands.
QIcon commandIcon(int command);
QIcon programIcon();

}  // namespace brellion
