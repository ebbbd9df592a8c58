#!/usr/bin/env bash
# The player under Xvfb at the screen shapes of phones and tablets (16:9, 19.5:9, 20:9, 4:3) walks
# through a first launch: the gift, then the menu scene's pages and pop-ups; on each, the buttons and
# texts in front lie inside the screen, apart, and the texts inside their boxes on whole words.
# usage: menu_shapes.sh BUSRACE_BINARY [WxH...]
XVFB_SIZE=2400x1200
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
shift
phone_shapes "$@"

faults=0
players=()
pages=(gift profile menuad menu rate social settings tip levels bus bet match exit popad)
for size in "${sizes[@]}"; do
  out="$work/$size"
  mkdir -p "$out"
  cat >"$out/menu.script" <<SCRIPT
pref int STORECOINS 12000
expect scene Startup
until active AdManager/WelcomeGift 2
wait 0.5
screenshot "$out/gift.png"
click AdManager/WelcomeGift/PopUp/ClaimBtn
until scene Menu 5
# The menu ad comes a second after the scene, over the profile page of a first launch.
until active Canvas/MenuAdPopup 3
wait 2.6
screenshot "$out/menuad.png"
click Canvas/MenuAdPopup/CloseBtn
until active Canvas/Pages/Profile 2
type Canvas/Pages/Profile/NameField "Sam"
click Canvas/Pages/Profile/Avatars/Avatar1
wait 0.8
screenshot "$out/profile.png"
until active Canvas/Pages/Profile/NextBtn 2
click Canvas/Pages/Profile/NextBtn
until active Canvas/Pages/Menu 3
wait 0.3
screenshot "$out/menu.png"
click Canvas/Pages/Menu/RateBtn
wait 0.6
screenshot "$out/rate.png"
click AdManager/KitCanvas/RatePopup/PopUp/CloseBtn
wait 0.3
click Canvas/Pages/Menu/SocialBtn
wait 0.6
screenshot "$out/social.png"
click Canvas/Pages/SocialRewardPanel/CloseBtn
click Canvas/Pages/Menu/SettingsBtn
wait 0.3
screenshot "$out/settings.png"
click Canvas/Pages/Settings/CloseBtn
ads outcome finish
click Canvas/Pages/Menu/FreeCoinsVideoBtn
until ad showing 2
until ad none 10
wait 0.8
screenshot "$out/tip.png"
wait 2
click Canvas/Pages/Menu/SinglePlayerBtn
wait 0.3
screenshot "$out/levels.png"
click Canvas/Pages/LevelSelect/Levels/Level1
wait 0.5
screenshot "$out/bus.png"
click Canvas/Pages/BusSelect/NextBtn
expect @BusSelectPanel.CurrentIndex == 1
click Canvas/Pages/BusSelect/PrevBtn
expect @BusSelectPanel.CurrentIndex == 0
click Canvas/Pages/BusSelect/BackBtn
click Canvas/Pages/LevelSelect/BackBtn
click Canvas/Pages/Menu/MultiPlayerBtn
wait 0.3
screenshot "$out/bet.png"
click Canvas/Pages/BetMode/Stakes/Bronze
click Canvas/Pages/BusSelect/PlayBtn
wait 3.3
expect active Canvas/Pages/RaceMatch
screenshot "$out/match.png"
load Menu
frames 3
net off
key Escape
wait 1.2
screenshot "$out/exit.png"
call @MoreGames.ShowLocalAd
wait 0.6
expect active KitViews/PopAd
screenshot "$out/popad.png"
SCRIPT
  # The sizes play at once, each on its own saved game: the script waits in real time.
  (
    status=0
    timeout 120 "$bin" --script "$out/menu.script" --data-dir "$out/data" --seed 1 --size "$size" \
      >"$out/run.log" 2>&1 || status=$?
    echo "$status" >"$out/status"
  ) &
  players+=($!)
done
wait "${players[@]}"
# Each size's pictures are read in a process of their own; a failed picture check stops that size.
checks=()
for size in "${sizes[@]}"; do
  out="$work/$size"
  grep -v '^ALSA lib' "$out/run.log" || true
  [ "$(cat "$out/status")" -eq 0 ] || { echo "player at $size exited with status $(cat "$out/status")"; exit 1; }
  (
    w=${size%x*} h=${size#*x}
    n=0
    for shot in "${pages[@]}"; do
      [ -f "$out/$shot.png" ] || { echo "no $shot screenshot at $size"; exit 1; }
      cp "$out/$shot.png" "$out/${shot}_$size.png"
      keep "$out/${shot}_$size.png"
      png picture "$out/$shot.png" "$w" "$h"
      png layout "$out/$shot.png" Levels=LevelsView Viewport || n=$((n + 1))
    done
    echo "$n" >"$out/faults"
  ) >"$out/check.log" 2>&1 &
  checks+=($!)
done
status=0
for i in "${!checks[@]}"; do
  wait "${checks[$i]}" || status=1
  cat "$work/${sizes[$i]}/check.log"
done
[ "$status" -eq 0 ] || exit 1
for size in "${sizes[@]}"; do faults=$((faults + $(cat "$work/$size/faults"))); done
[ "$faults" -eq 0 ] || { echo "$faults pages are not laid out for their screen"; exit 1; }
