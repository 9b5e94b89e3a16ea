#pragma once

// The names of the host parameters the keypad reads, as the host's parameter service knows them.
namespace kelvo::parameter {

// The host screen's width in pixels, read when a keypad is made.
inline constexpr const char* kAufloesung = "parameter<.aufloesung>";
// Right-to-left layout, read when a keypad is made.
inline constexpr const char* kArabisch = "Ch-1.param_client<.arabisch>";
// The two parameters that lock entry, read at every activation: the first must be True for the
// second to count.
inline constexpr const char* kSperreFreigegeben = "parameter<.fph_vor>";
inline constexpr const char* kKeineEingabe = "Ch1.T_zyk_linie<.mw_keineeing>";

}  // namespace kelvo::parameter
