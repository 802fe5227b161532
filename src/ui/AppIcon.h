#pragma once

#include <QIcon>

// The window icon shared by both windows: a shaded screw rotor, 32 x 32.
// Built once, at the first call (which needs the QApplication), and released
// when the QApplication goes; every call returns the same icon.
QIcon AppIcon();
