#pragma once

#include <filesystem>

// The directory the installation put the keypad's pictures in, found from the plugin's own file;
// empty when the plugin runs from a build tree without them.
std::filesystem::path InstalledPictures();
