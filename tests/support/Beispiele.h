#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Worked examples of the entry keys, of key availability and of OK beyond a limit. The keypad's
// tests play them on the keypad; the fuzz harness's reference of what the operator typed is held
// to the same ones. The separator is ",".
namespace kelvo::test::beispiele {

// One key on a text, on a field with limits -999 to 999: three places before the separator.
struct Eintippen {
    std::string vorher;
    bool unberuehrt;
    std::string taste;
    std::string nachher;
    double wert;
};

struct Eintipptabelle {
    int16_t decPoint;
    std::vector<Eintippen> faelle;
};

inline const Eintipptabelle kZiffernUndKomma = {2,
                                                {
                                                    {"12,50", true, "7", "7", 7},
                                                    {"12,50", true, "0", "0,", 0},
                                                    {"", false, "punkt", "0,", 0},
                                                    {"-", false, "punkt", "-0,", 0},
                                                    {"-", false, "0", "-0,", 0},
                                                    {"0,", false, "5", "0,5", 0.5},
                                                    {"12", false, "punkt", "12,", 12},
                                                    {"12", false, "3", "123,", 123},
                                                    {"-12", false, "3", "-123,", -123},
                                                    {"12,5", false, "4", "12,54", 12.54},
                                                }};

// In whole numbers a leading zero gives way to the next digit.
inline const Eintipptabelle kGanzeZahlen = {0,
                                            {
                                                {"", false, "0", "0", 0},
                                                {"0", false, "4", "4", 4},
                                                {"-0", false, "4", "-4", -4},
                                                {"12", false, "3", "123", 123},
                                            }};

// Delete takes the last character, and the zero before a separator with it.
inline const Eintipptabelle kLoeschen = {2,
                                         {
                                             {"12,50", true, "del", "12,5", 12.5},
                                             {"12,5", false, "del", "12,", 12},
                                             {"12,", false, "del", "12", 12},
                                             {"0,", false, "del", "", 0},
                                             {"-0,", false, "del", "-", 0},
                                             {"7", false, "del", "", 0},
                                         }};

// The sign changes value and text together.
inline const Eintipptabelle kVorzeichen = {2,
                                           {
                                               {"5,00", true, "plmi", "-5,00", -5},
                                               {"12,5", false, "plmi", "-12,5", -12.5},
                                               {"-12,5", false, "plmi", "12,5", 12.5},
                                               {"", false, "plmi", "-", 0},
                                               {"-", false, "plmi", "", 0},
                                           }};

// The keys a text leaves enabled.
struct Tastenstand {
    std::string text;
    bool unberuehrt;
    bool ziffern;  // 1 to 9
    bool null;
    bool punkt;
    bool del;
};

// Two decimals, limits -999 to 999.
inline const std::vector<Tastenstand> kTastenZweiNachkommastellen = {
    {"12,50", true, true, true, false, true},    {"", false, true, true, true, false},
    {"12", false, true, true, true, true},       {"123", false, false, false, true, true},
    {"123,", false, true, true, false, true},    {"12,4", false, true, true, false, true},
    {"12,45", false, false, false, false, true}, {"-12,45", false, false, false, false, true},
};

// No decimals, limits 0 to 99: two places.
inline const std::vector<Tastenstand> kTastenGanzeZahlen = {
    {"0", false, true, false, false, true},
    {"-0", false, true, false, false, true},
    {"9", false, true, true, false, true},
    {"99", false, false, false, false, true},
    // A leading zero gets no second one even before the first key press.
    {"0", true, true, false, false, true},
};

// A value beyond a limit, typed on a whole-number field that opened on 60: the first OK warns,
// the second puts the value onto the limit, the third commits it.
struct Jenseits {
    const char* name;
    int32_t min;
    int32_t max;
    const char* tippen;
    const char* warnung;
    const char* grenzwarnung;
    int32_t grenze;
};

inline const std::vector<Jenseits> kJenseits = {
    {"ueber der Obergrenze", 0, 100, "150", "> max", "= max", 100},
    {"unter der Untergrenze", 50, 100, "7", "< min", "= min", 50},
};

}  // namespace kelvo::test::beispiele
