#!/usr/bin/env python3
"""Writes assets/prefabs/race/RacePages.json: the race scene's result pages and pop-ups. The output is
committed; edit here and run again."""
import json
import os

ROOT = "RacePages"

def rect(x=0, y=0, w=100, h=100):
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}

def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}

def image(color, sprite=None, raycast=False, **extra):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    f.update(extra)
    return {"type": "Image", "fields": f}

def text(s, size, color=(1, 1, 1, 1), bold=False):
    return {"type": "Text", "fields": {"text": s, "fontSize": size, "color": list(color), "alignment": "MiddleCenter",
                                       "fontStyle": "Bold" if bold else "Normal", "raycastTarget": False}}

def obj(name, r, components=(), children=(), active=True):
    o = {"name": name, "rect": r}
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o

def label(name, s, x, y, w, h, size, color=(1, 1, 1, 1), bold=False):
    return obj(name, rect(x, y, w, h), [text(s, size, color, bold)])

def button(name, caption, x, y, page, component, method, color, w=240, h=80):
    return obj(name, rect(x, y, w, h),
               [image(color, "ui_button", True, type="Sliced"),
                {"type": "Button", "fields": {"onClick": [
                    {"ref": f"{ROOT}/{page}", "component": component, "method": method}]}}],
               [obj("Label", stretch(), [text(caption, 32, (0.12, 0.08, 0.04, 1), True)])])

def dim():
    return obj("Dim", stretch(), [image([0, 0, 0, 0.65], raycast=True)])

# Drops the panel in from above and settles it with a small bounce; on game time, so only for the
# pages that open while the race runs (pause and quit open at time scale 0 and stay in place).
def drop_in():
    keys = [{"time": 0.0, "position": [0, 1000, 0]}, {"time": 0.24, "position": [0, -28, 0]},
            {"time": 0.32, "position": [0, 10, 0]}, {"time": 0.4, "position": [0, 0, 0]}]
    return {"type": "Animation", "fields": {"keys": keys, "wrapMode": 0, "playAutomatically": True}}

def panel(w, h, children, animated):
    comps = [image([0.14, 0.2, 0.34, 1], "ui_panel", True, type="Sliced")]
    if animated:
        comps.append(drop_in())
    return obj("Panel", rect(0, 0, w, h), comps, children)

def loading_overlay(active=False):
    return obj("Loading", stretch(), [image([0.06, 0.08, 0.13, 0.92], "ui_gradient", True)],
               [label("Label", "Loading...", 0, 0, 600, 70, 40, bold=True)], active=active)

GOLD = (1, 0.82, 0.2, 1)
GREEN = [0.3, 0.8, 0.35, 1]
ORANGE = [1, 0.7, 0.2, 1]
BLUE = [0.35, 0.65, 1, 1]
RED = [0.95, 0.35, 0.3, 1]

def strip(name, caption, field, y, icon=False, x=0):
    kids = [label("Caption", caption, -120, 0, 300, 56, 30),
            label(field, "0", 170, 0, 220, 56, 36, GOLD, True)]
    if icon:
        kids.append(obj("Coin", rect(40, 0, 48, 48), [image([1, 1, 1, 1], "ui_coin")]))
    return obj(name, rect(x, y, 600, 64), [image([0.08, 0.12, 0.22, 0.9], "ui_panel", type="Sliced")], kids)

C = f"{ROOT}/LevelComplete"
CP = f"{C}/Panel"
level_complete = obj("LevelComplete", stretch(), [
    {"type": "LevelCompletePage", "fields": {
        "LevelScore_Txt": {"ref": f"{CP}/Strip1/Score", "component": "Text"},
        "RaceReward_Txt": {"ref": f"{CP}/Strip2/RaceReward", "component": "Text"},
        "CoinsEarn_Txt": {"ref": f"{CP}/Strip3/CoinsEarned", "component": "Text"},
        "LevelPosition_Txt": {"ref": f"{CP}/Position/Place", "component": "Text"},
        "Tittle": {"ref": f"{CP}/Title", "component": "Text"},
        "Loading": {"ref": f"{C}/Loading"},
        "Congrats": {"ref": f"{CP}/Congrats"},
        "Strip1": {"ref": f"{CP}/Strip1"},
        "Strip2": {"ref": f"{CP}/Strip2"},
        "Strip3": {"ref": f"{CP}/Strip3"},
        "position": {"ref": f"{CP}/Position"}}}], [
    dim(),
    # Results on the left, a promoted game on the right, the four actions in one row below.
    panel(1000, 600, [
        label("Title", "LEVEL COMPLETE", 0, 240, 680, 80, 54, GOLD, True),
        obj("Congrats", rect(0, 165, 600, 60), [], [
            obj("StarLeft", rect(-250, 0, 52, 52), [image([1, 0.85, 0.25, 1], "ui_star")]),
            label("Label", "CONGRATULATIONS!", 0, 0, 420, 56, 34, (1, 1, 1, 1), True),
            obj("StarRight", rect(250, 0, 52, 52), [image([1, 0.85, 0.25, 1], "ui_star")])]),
        strip("Strip1", "SCORE", "Score", 85, x=-150),
        strip("Strip2", "RACE REWARD", "RaceReward", 10, x=-150),
        strip("Strip3", "COINS EARNED", "CoinsEarned", -65, icon=True, x=-150),
        obj("Position", rect(-150, 10, 600, 150), [image([0.08, 0.12, 0.22, 0.9], "ui_panel", type="Sliced")], [
            label("Caption", "POSITION", 0, 40, 400, 50, 32),
            label("Place", "1", 0, -25, 200, 90, 80, GOLD, True)], active=False),
        button("HomeBtn", "HOME", -345, -210, "LevelComplete", "LevelCompletePage", "Home", BLUE, 210),
        button("RetryBtn", "RETRY", -115, -210, "LevelComplete", "LevelCompletePage", "Retry", ORANGE, 210),
        button("NextBtn", "NEXT", 115, -210, "LevelComplete", "LevelCompletePage", "Next", GREEN, 210),
        button("ShareBtn", "SHARE", 345, -210, "LevelComplete", "LevelCompletePage", "ShareNow", [0.7, 0.7, 0.85, 1], 210),
        {"prefab": "prefabs/kit/promo/MoreGamesList"},
    ], animated=True),
    loading_overlay()])

F = f"{ROOT}/LevelFail"
FP = f"{F}/Panel"
level_fail = obj("LevelFail", stretch(), [
    {"type": "LevelFailPage", "fields": {
        "Loading": {"ref": f"{F}/Loading"},
        "Tittle": {"ref": f"{FP}/Title", "component": "Text"},
        "failedUI": {"ref": f"{FP}/FailedUI"}}}], [
    dim(),
    panel(700, 460, [
        label("Title", "LEVEL FAIL", 0, 160, 640, 80, 56, (1, 0.45, 0.4, 1), True),
        label("Message", "Better luck next time!", 0, 70, 600, 56, 34),
        obj("FailedUI", rect(0, -5, 600, 70), [image([0.08, 0.12, 0.22, 0.9], "ui_panel", type="Sliced")], [
            label("Label", "Your rival reached the finish first", 0, 0, 580, 56, 28)], active=False),
        button("HomeBtn", "HOME", -150, -140, "LevelFail", "LevelFailPage", "Home", BLUE),
        button("NextBtn", "NEXT", 150, -140, "LevelFail", "LevelFailPage", "Next", GREEN),
    ], animated=True),
    loading_overlay()])

P = f"{ROOT}/Pause"
pause = obj("Pause", stretch(), [
    {"type": "PausePanel", "fields": {"Loading": {"ref": f"{P}/Loading"}}}], [
    dim(),
    panel(560, 500, [
        label("Title", "PAUSED", 0, 170, 500, 80, 56, GOLD, True),
        button("ContinueBtn", "CONTINUE", 0, 60, "Pause", "PausePanel", "ContinueGame", GREEN, 320),
        button("RetryBtn", "RETRY", 0, -45, "Pause", "PausePanel", "Retry", ORANGE, 320),
        button("HomeBtn", "HOME", 0, -150, "Pause", "PausePanel", "Home", BLUE, 320),
    ], animated=False),
    loading_overlay()])

R = f"{ROOT}/Resume"
RP = f"{R}/Panel"
resume = obj("Resume", stretch(), [
    {"type": "ResumePopup", "fields": {
        "resumeTimer": 60, "fillamount": 100,
        "FillImage": {"ref": f"{RP}/Countdown/Fill", "component": "Image"},
        "Tittle": {"ref": f"{RP}/Title", "component": "Text"}}}], [
    dim(),
    panel(700, 520, [
        label("Title", "REPAIR VEHICLE NOW !", 0, 195, 660, 80, 46, GOLD, True),
        obj("Countdown", rect(0, 55, 170, 170), [image([0.08, 0.12, 0.22, 1], "ui_circle")], [
            obj("Fill", stretch(), [image([0.3, 0.85, 0.4, 1], "ui_ring", type="Filled", fillMethod="Radial360", fillOrigin=2,
                                          fillAmount=1)]),
            obj("Video", rect(0, 0, 80, 80), [image([1, 1, 1, 1], "ui_arrow")])]),
        label("Message", "Watch a video to continue the race", 0, -70, 640, 50, 30),
        button("WatchVideoBtn", "WATCH VIDEO", 0, -145, "Resume", "ResumePopup", "WatchVideo", GREEN, 340),
        button("CloseBtn", "NO THANKS", 0, -222, "Resume", "ResumePopup", "CloseBtn", [0.7, 0.7, 0.75, 1], 280, 56),
    ], animated=True)])

Q = f"{ROOT}/Quit"
quit_popup = obj("Quit", stretch(), [{"type": "QuitLevelPopup"}], [
    dim(),
    panel(620, 360, [
        label("Title", "QUIT THE RACE?", 0, 100, 560, 80, 50, GOLD, True),
        label("Message", "Your progress in this race will be lost", 0, 25, 580, 50, 28),
        button("YesBtn", "YES", -140, -90, "Quit", "QuitLevelPopup", "YesClick", RED),
        button("NoBtn", "NO", 140, -90, "Quit", "QuitLevelPopup", "NoClick", GREEN),
    ], animated=False)])

loading = obj("Loading", stretch(), [
    image([0.06, 0.08, 0.13, 1], "ui_gradient", True), {"type": "LoadingPage"}], [
    label("Title", "BUS RACE", 0, 60, 900, 120, 84, GOLD, True),
    label("Label", "Loading...", 0, -80, 600, 60, 36)])

# Later siblings draw on top: a multiplayer loss shows the fail page over the complete page.
doc = {"objects": [obj(ROOT, stretch(), [], [level_complete, level_fail, resume, quit_popup, pause, loading])]}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "prefabs", "race", "RacePages.json"), "w") as f:
    json.dump(doc, f, indent=1)
    f.write("\n")
