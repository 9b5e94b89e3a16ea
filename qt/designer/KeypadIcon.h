#pragma once

#include <QIcon>

// The keypad's icon in the widget box: a display above a block of keys, drawn at every size
// Designer asks for.
QIcon KeypadIcon();
