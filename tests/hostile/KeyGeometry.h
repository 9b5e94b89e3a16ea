#pragma once

#include <QRect>
#include <string>
#include <vector>

namespace kelvo::hostile {

// A key of the keypad and where it lies, in pixels of the keypad.
struct Key {
    std::string name;  // "Taste0" to "Taste9", "TasteOk", "ESC", ...
    QRect rect;
};

// The keys as the design lays them out for the screen the last keypad was created for: the
// layout table scaled as creation scales it, which holds for any back end. Read it right after a
// creation, before the next one changes the scaling.
std::vector<Key> KeysAsLaidOut();

const Key* FindKey(const std::vector<Key>& keys, const std::string& name);

}  // namespace kelvo::hostile
