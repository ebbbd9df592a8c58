#!/usr/bin/env bash
# The profile page's name field shows its caret once pressed, at the start of the empty field, and
# inside the typed name where the arrow keys put it; none once a press elsewhere ends the edit.
# usage: name_field_caret.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")

cat >"$work/caret.script" <<SCRIPT
pref string IsGotWelcomeGift "true"
until scene Menu 3
until active Canvas/MenuAdPopup 1.5
wait 2.6
click Canvas/MenuAdPopup/CloseBtn
expect active Canvas/Pages/Profile
click Canvas/Pages/Profile/NameField
screenshot "$work/empty.png"
click Canvas/Pages/Profile/AvatarCaption
screenshot "$work/left.png"
type Canvas/Pages/Profile/NameField "Zoe Driver"
click Canvas/Pages/Profile/NameField
key Left
key Left
screenshot "$work/typed.png"
SCRIPT
run_player "$bin" "$work/caret.script"
shots empty left typed
# The caret: a thin dark bar where the empty field's text starts, over the grey placeholder.
png region "$work/empty.png" 376 225 384 255 'r < 70 and g < 70' 0.15
png region "$work/left.png" 376 225 384 255 'r < 70 and g < 70' 0
png region "$work/left.png" 376 225 384 255 'not (r < 70 and g < 70)' 0.99
# Two characters before the end of "Zoe Driver": between "Driv" and "er", a bar of the line's
# height (no letter has one there).
png region "$work/typed.png" 548 215 555 265 'r < 70 and g < 70' 0.22
echo "caret shown"
