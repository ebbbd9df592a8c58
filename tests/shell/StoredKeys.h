/*
 * Holds a constant table that pairs preference names with the type they are read as, and has no
 * behaviour of its own. Code that fills a store walks kKeys from 0 to kKeyCount - 1 and chooses an
 * integer or a string value by each row's kind.
 */
#pragma once
// Every preference key the game reads (shell, race and kit), with the type it reads it as: what the
// damaged-store tests and the store fuzz target fill.
#include <iterator>

namespace storedkeys {

enum class Kind { Int, String };
struct Key {
  const char* name;
  Kind kind;
};

// A new row must carry the type the game reads, not what the name suggests: IsPlayingSound is a
// string holding text such as "false".
inline constexpr Key kKeys[] = {
    {"STORECOINS", Kind::Int},          {"LEVELSUNLOCK", Kind::Int},
    {"LEVELS_UNLOCK_MULTIPLAYER", Kind::Int}, {"TotalScore", Kind::Int},
    {"ControllerType", Kind::Int},      {"next", Kind::Int},
    {"multi", Kind::Int},               {"pause", Kind::Int},
    {"SessionCount", Kind::Int},        {"ScocialBtnType", Kind::Int},
    {"LastShownMGIndex", Kind::Int},    {"url_0", Kind::Int},
    {"url_1", Kind::Int},               {"url_2", Kind::Int},
    {"MyCoins", Kind::Int},             {"IsPlayingSound", Kind::String},
    {"PlayerName", Kind::String},       {"isFirstTime", Kind::String},
    {"IsGotWelcomeGift", Kind::String}, {"IsRated", Kind::String},
    {"IsFBShared", Kind::String},       {"FacebookUsed", Kind::String},
    {"YoutubeUsed", Kind::String},      {"TwitterUsed", Kind::String},
    {"InstagramUsed", Kind::String},    {"IsGoogleAuthenticate", Kind::String},
    {"watchVideoTime", Kind::String},   {"Bike1", Kind::String},
    {"Bike2", Kind::String},            {"Bike3", Kind::String},
    {"Bike4", Kind::String},            {"Bike5", Kind::String},
    {"Bike6", Kind::String},            {"Bike7", Kind::String},
    {"Bike8", Kind::String},            {"Bike9", Kind::String},
    {"Bike10", Kind::String},
};
// Derived from the table, so adding a row needs no second edit.
inline constexpr int kKeyCount = static_cast<int>(std::size(kKeys));

}  // namespace storedkeys
