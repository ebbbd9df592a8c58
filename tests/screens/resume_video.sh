#!/usr/bin/env bash
# The player under Xvfb on "TIME UP !": the rewarded video covers the race, which stands still behind
# it (the countdown waits); once the video is over the pop-up is gone and the race goes on.
# usage: resume_video.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")

cat >"$work/video.script" <<SCRIPT
pref string IsGotWelcomeGift true
until scene Menu 10
set LevelSelectPage.CurrentLevel 2
ads latency 0
ads fill 1
ads outcome finish
load Theme_1
frames 2
set GameplayUi.GameTimer 0.5
until active Canvas/RacePages/Resume 2
wait 0.5
click Canvas/RacePages/Resume/Panel/WatchVideoBtn
until ad showing 1
wait 3
screenshot "$work/video.png"
expect active Canvas/RacePages/Resume
until ad none 4
until inactive Canvas/RacePages/Resume 1
hold Up 1
screenshot "$work/after.png"
expect @GameplayUi.IsLevelFail == false
expect GameplayUi.GameTimer > 57
SCRIPT
run_player "$bin" "$work/video.script"
grep -q "0 failed" "$work/run.log" || { echo "the script's checks failed"; exit 1; }
shots video after
png picture "$work/video.png" 1280 720
# The video's panel in the middle and its dark cover over the whole race.
png pixel "$work/video.png" 640 300 'b > 150 and b > r + 60'
png region "$work/video.png" 0 0 1280 100 'r < 40 and g < 40 and b < 60' 0.95
png picture "$work/after.png" 1280 720
# The race again: the sky above the road, no cover.
png region "$work/after.png" 0 120 1280 200 'r > 150 and r > b' 0.6
