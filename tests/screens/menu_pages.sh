#!/usr/bin/env bash
# The player under Xvfb draws the menu scene's pages: the main menu, the level grid, the bus page
# with the bus of the showroom showing through it, the race match page after the rival's draw, the
# sound settings page and the social reward panel over the main menu.
# usage: menu_pages.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
scene="$here/../../assets/scenes/Menu.json"

cat >"$work/menu.script" <<SCRIPT
pref string IsGotWelcomeGift "true"
pref string isFirstTime "true"
pref int STORECOINS 12000
until scene Menu 3
until active Canvas/MenuAdPopup 1.5
wait 2.6
click Canvas/MenuAdPopup/CloseBtn
wait 0.3
screenshot "$work/menu.png"
click Canvas/Pages/Menu/SettingsBtn
wait 0.3
screenshot "$work/settings.png"
click Canvas/Pages/Settings/Box/SoundBtn
wait 0.3
screenshot "$work/silent.png"
click Canvas/Pages/Settings/CloseBtn
click Canvas/Pages/Menu/SocialBtn
wait 0.3
screenshot "$work/social.png"
click Canvas/Pages/SocialRewardPanel/CloseBtn
ads outcome finish
click Canvas/Pages/Menu/FreeCoinsVideoBtn
until ad showing 2
until ad none 10
wait 0.8
screenshot "$work/tip.png"
click Canvas/Pages/Menu/SinglePlayerBtn
wait 0.3
screenshot "$work/levels.png"
click Canvas/Pages/LevelSelect/Levels/Level1
wait 0.5
screenshot "$work/bus.png"
click Canvas/Pages/BusSelect/BackBtn
click Canvas/Pages/LevelSelect/BackBtn
click Canvas/Pages/Menu/MultiPlayerBtn
click Canvas/Pages/BetMode/Stakes/Bronze
click Canvas/Pages/BusSelect/PlayBtn
wait 3.3
screenshot "$work/match.png"
SCRIPT
run_player "$bin" "$work/menu.script"
for shot in menu levels bus match settings silent social tip; do
  [ -f "$work/$shot.png" ] || { echo "no $shot screenshot was written"; exit 1; }
  keep "$work/$shot.png"
  png picture "$work/$shot.png" 1280 720
done

png text "$work/menu.png" "$scene" Canvas/Pages/Menu/Title
png text "$work/menu.png" "$scene" Canvas/Pages/Menu/SinglePlayerBtn/Label
png text "$work/menu.png" "$scene" Canvas/Pages/Menu/Coins/Amount
png text "$work/menu.png" "$scene" Canvas/Pages/Menu/SettingsBtn/Label
png text "$work/menu.png" "$scene" Canvas/Pages/Menu/SocialBtn/Label
png text "$work/menu.png" "$scene" Canvas/Pages/Menu/RateBtn/Label
# The free-coins button (placed by its position, 1035 x 440 y, 300 x 90): green, with its dark label.
png region "$work/menu.png" 905 405 1165 475 'g > 150 and r < 120' 0.4
png region "$work/menu.png" 955 420 1115 460 'r < 60 and g < 60 and b < 60' 0.03
# The coin tip has risen above the free-coins button, its amount in gold on a dark plate.
png region "$work/tip.png" 960 282 1160 322 'r > 200 and g > 160 and b < 100' 0.1
png text "$work/settings.png" "$scene" Canvas/Pages/Settings/Title
png text "$work/settings.png" "$scene" Canvas/Pages/Settings/Box/Caption
png text "$work/settings.png" "$scene" Canvas/Pages/Settings/Box/SoundBtn/Label
png text "$work/settings.png" "$scene" Canvas/Pages/Settings/CloseBtn/Label
# The switch's icon: the filled circle while sound is on, the ring once it is off.
png pixel "$work/settings.png" 459 390 'r > 200 and g > 150 and b < 120'   # the speaker
png pixel "$work/settings.png" 496 390 'not (r > 200 and g > 150 and b < 120)'
png pixel "$work/silent.png" 496 390 'r > 200 and g > 150 and b < 120'   # its cross once muted
png moved "$work/settings.png" "$work/silent.png" 570 360 850 420 200
png text "$work/social.png" "$scene" Canvas/Pages/SocialRewardPanel/Title
png text "$work/social.png" "$scene" Canvas/Pages/SocialRewardPanel/YoutubeBtn/Label
png text "$work/social.png" "$scene" Canvas/Pages/SocialRewardPanel/YoutubeBtn/Coins
png text "$work/social.png" "$scene" Canvas/Pages/SocialRewardPanel/CloseBtn/Label
png text "$work/levels.png" "$scene" Canvas/Pages/LevelSelect/Levels/Level1/Text
png text "$work/levels.png" "$scene" Canvas/Pages/LevelSelect/Levels/Level5/Text
png text "$work/bus.png" "$scene" Canvas/Pages/BusSelect/Title
png text "$work/bus.png" "$scene" Canvas/Pages/BusSelect/PlayBtn/Label
# The first bus is red and stands in the clear middle of the page.
png region "$work/bus.png" 620 280 960 450 'r > 120 and g < 80 and b < 80' 0.2
# Its free-coins button (placed by its position, 1035 x 490 y) sits below the right arrow.
png region "$work/bus.png" 905 460 1165 520 'g > 150 and r < 120' 0.4
png text "$work/match.png" "$scene" Canvas/Pages/RaceMatch/PlayerName
png text "$work/match.png" "$scene" Canvas/Pages/RaceMatch/AiName
png text "$work/match.png" "$scene" Canvas/Pages/RaceMatch/LetsRaceBtn/Label
