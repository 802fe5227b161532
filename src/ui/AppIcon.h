#pragma once

#include <QIcon>

// The window icon shared by both windows: a shaded screw rotor, 32 x 32.
QIcon AppIcon();
