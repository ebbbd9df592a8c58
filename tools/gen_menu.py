#!/usr/bin/env python3
"""Writes assets/scenes/Menu.json: the menu scene with its pages, the page navigator, the menu ad and
the bus showroom. The output is committed; edit here and run again."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import busmodels  # noqa: E402
import names  # noqa: E402

MID = "MiddleCenter"  # Text.Alignment
LEFT = "MiddleLeft"

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.82, 0.2, 1]
DARK = [0.15, 0.1, 0.05, 1]
PAGE_BG = [0.08, 0.1, 0.16, 1]
PANEL = [0.16, 0.22, 0.36, 1]
GREEN = [0.3, 0.8, 0.35, 1]
ORANGE = [0.98, 0.72, 0.1, 1]
RED = [0.9, 0.3, 0.3, 1]
BLUE = [0.25, 0.55, 0.95, 1]


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), rot=None, scale=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if rot:
        r["rotation"] = list(rot)
    if scale:
        r["scale"] = list(scale)
    return r


FULL = dict(pos=(0, 0), size=(0, 0), amin=(0, 0), amax=(1, 1))


def ui(name, r, comps=(), children=(), active=None):
    o = {"name": name, "rect": r}
    if active is not None:
        o["active"] = active
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def obj3d(name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), comps=(), children=(), active=None, tag=None):
    o = {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)}}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def image(color, sprite=None, raycast=False, **extra):
    f = {"color": list(color), "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    f.update(extra)
    return {"type": "Image", "fields": f}


def text(t, size, color=WHITE, align=MID, bold=False):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "color": list(color), "alignment": align,
                                       "fontStyle": "Bold" if bold else "Normal", "raycastTarget": False}}


def call(path, component, method, arg=None):
    c = {"ref": path, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, r, label, color, onclick, label_size=34, label_color=DARK, extra_children=(), extra_comps=()):
    comps = [image(color, "ui_button", True, type="Sliced"),
             {"type": "Button", "fields": {"onClick": list(onclick)}}] + list(extra_comps)
    kids = [ui("Label", rect(**FULL), [text(label, label_size, label_color, bold=True)])] + list(extra_children)
    return ui(name, r, comps, kids)


def background(color=PAGE_BG, sprite="ui_gradient"):
    # Opaque, so the showroom behind the canvas is seen only on the bus page.
    return ui("Background", rect(**FULL), [image(color, sprite, True)])


def title(t, size=56):
    # Held to the top edge: a wide phone's canvas is shorter than the reference, a tablet's taller.
    return ui("Title", rect((0, -58), (900, 90), amin=(0.5, 1)), [text(t, size, GOLD, bold=True)])


def coins(page):
    path = page + "/Coins"
    return ui("Coins", rect((-30, -34), (230, 64), amin=(1, 1), pivot=(1, 1)),
              [image(PANEL, "ui_panel", False, type="Sliced")],
              [ui("Icon", rect((36, 0), (44, 44), amin=(0, 0.5)), [image(WHITE, "ui_coin")]),
               ui("Amount", rect((25, 0), (160, 56)),
                  [text("0", 34, WHITE, bold=True),
                   {"type": "CoinsLabel", "fields": {"Coinstext": {"ref": path + "/Amount", "component": "Text"}}}])])


P = "Canvas/Pages"
MENU, PROFILE, LEVELS, BUSES, BET, MATCH = (P + "/Menu", P + "/Profile", P + "/LevelSelect", P + "/BusSelect",
                                             P + "/BetMode", P + "/RaceMatch")
SETTINGS, SOCIAL = P + "/Settings", P + "/SocialRewardPanel"


def free_coins(x, y):
    # Placed by its local position from the middle, as the coin tip starts from the button's local
    # position under the canvas: x stays within the narrowest canvas (1108 wide at 4:3).
    return {"prefab": "prefabs/kit/social/FreeCoinsVideoButton", "overrides": {"transform": {"position": [x, y, 0]}}}


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["component"] = comp
    return r


# ---------------------------------------------------------------- main menu
menu_page = ui("Menu", rect(**FULL), [
    {"type": "Menu", "fields": {"_levelselectionpage": ref(LEVELS, "LevelSelectPage"),
                                "_upgradepage": ref(BUSES, "BusSelectPanel")}}], [
    background(),
    ui("Title", rect((0, 220), (1000, 130)), [text("BUS RACE", 110, GOLD, bold=True)]),
    ui("Subtitle", rect((0, 135), (900, 50)), [text("City streets, rival drivers, one bus", 32, WHITE)]),
    coins(MENU),
    button("SinglePlayerBtn", rect((0, 30), (440, 92)), "SINGLE PLAYER", GREEN, [call(MENU, "Menu", "SinglePlayer")], 38),
    button("TimeTrailBtn", rect((0, -80), (440, 92)), "TIME TRIAL", BLUE, [call(MENU, "Menu", "TimeTrail")], 38),
    button("MultiPlayerBtn", rect((0, -190), (440, 92)), "MULTIPLAYER", ORANGE,
           [call(P, "MenuPageNavigator", "_selectmultilevelSelect")], 38),
    button("QuickRaceBtn", rect((0, -285), (300, 70)), "QUICK MATCH", PANEL, [call(MENU, "Menu", "MultiPlayer")], 28, WHITE),
    button("RateBtn", rect((110, 60), (160, 70), amin=(0, 0)), "RATE", GOLD, [], 30, extra_comps=[{"type": "RateButton"}]),
    button("SettingsBtn", rect((-130, 60), (200, 70), amin=(1, 0)), "SETTINGS", PANEL,
           [call(SETTINGS, "SoundSettingsPanel", "Open")], 28, WHITE),
    # Switching the hidden panel on runs its Open once (its enabling opens it); calling Open on it while
    # hidden would open it twice and skip a channel.
    # Beside the middle column, narrow enough for a tablet's canvas (1108 wide at 4:3), and low
    # enough that the coin tip rising from FREE COINS stays clear of the titles.
    button("SocialBtn", rect((-395, -80), (270, 90)), "FOLLOW US", BLUE, [{"ref": SOCIAL, "method": "SetActive", "arg": True}], 32),
    free_coins(395, -80),
])

# ---------------------------------------------------------------- profile
# The race match page shows the chosen picture by its name alone, so the avatars share one tint.
AVATARS = [(s, WHITE) for s in ("ui_star", "ui_circle", "ui_ring", "ui_coin", "ui_lock")]
avatars = []
for i, (sprite, color) in enumerate(AVATARS):
    avatars.append(ui("Avatar%d" % i, rect(((i - 2) * 190, 0), (120, 120)),
                      [image(color, sprite, True), {"type": "Button", "fields": {"onClick": [
                          call(PROFILE, "SelectProfilePage", "SelectPic", i)]}}]))

profile_page = ui("Profile", rect(**FULL), [
    {"type": "SelectProfilePage", "fields": {
        "AllPics": [ref(PROFILE + "/Avatars/Avatar%d" % i) for i in range(len(AVATARS))],
        "NextBtn": ref(PROFILE + "/NextBtn"),
        "_menu": ref(MENU, "Menu"),
        "PlayerName": ref(PROFILE + "/NameField/Text", "Text")}}], [
    background(),
    title("CREATE YOUR PROFILE"),
    ui("NameCaption", rect((0, 190), (600, 44)), [text("Type your name (3 letters or more)", 28, WHITE)]),
    ui("NameField", rect((0, 125), (560, 80)), [
        image(WHITE, "ui_panel", True, type="Sliced"),
        {"type": "InputField", "fields": {"characterLimit": 14,
                                          "textComponent": ref(PROFILE + "/NameField/Text", "Text"),
                                          "placeholder": ref(PROFILE + "/NameField/Placeholder", "Text")}}], [
        ui("Placeholder", rect((0, 0), (-40, 0), amin=(0, 0), amax=(1, 1)),
           [text("Your name", 36, [0.5, 0.5, 0.55, 1], LEFT)]),
        ui("Text", rect((0, 0), (-40, 0), amin=(0, 0), amax=(1, 1)), [text("", 36, DARK, LEFT, bold=True)]),
    ]),
    ui("AvatarCaption", rect((0, 45), (600, 44)), [text("Pick your picture", 28, WHITE)]),
    # The chosen picture grows to 180: the row keeps clear of the caption and of NEXT when it has.
    ui("Avatars", rect((0, -85), (1000, 200)), [], avatars),
    button("NextBtn", rect((0, 58), (320, 84), amin=(0.5, 0)), "NEXT", GREEN, [call(PROFILE, "SelectProfilePage", "OpenMenu")], 40),
])

# ---------------------------------------------------------------- level grid
# Five entries to a screen of the strip; the page's offsets move the strip by whole screens, and a
# scroll view over the strip's place lets the player drag or wheel it to any level. The strip's pivot
# (its local position) is at the middle of its first screen, where the entries are measured from.
GRID_VIEW = 1280
GRID_PAGE = 1212
GRID_PAGES = 3
GRID_WIDTH = GRID_VIEW + (GRID_PAGES - 1) * GRID_PAGE
GRID_PIVOT = (GRID_VIEW / 2) / GRID_WIDTH
levels = []
for n in range(1, 16):
    page, col = divmod(n - 1, 5)
    x = page * GRID_PAGE + (col - 2) * 220
    levels.append(ui("Level%d" % n, rect((x, 0), (190, 230), amin=(GRID_PIVOT, 0.5)), [
        image(PANEL, "ui_panel", True, type="Sliced"),
        {"type": "Button", "fields": {"onClick": [call(LEVELS, "LevelSelectPage", "SelectLevel", n)]}}], [
        ui("Text", rect((0, 70), (180, 50)), [text("LEVEL  %d" % n, 30, WHITE, bold=True)]),
        ui("Level_Unlock", rect((0, -25), (110, 110)), [image(GOLD, "ui_star")]),
        ui("Level_Lock", rect((0, -25), (90, 90)), [image([0.75, 0.75, 0.8, 1], "ui_lock")], active=False),
    ]))

levels_page = ui("LevelSelect", rect(**FULL), [
    {"type": "LevelSelectPage", "fields": {"LevelsParent": ref(LEVELS + "/Levels"),
                                           "_upgradepage": ref(BUSES, "BusSelectPanel"),
                                           "_menu": ref(MENU, "Menu")}}], [
    background(),
    title("SELECT LEVEL"),
    coins(LEVELS),
    # Drawn under the strip: catches drags between the entries and clips the strip to its place.
    ui("LevelsView", rect((0, -10), (GRID_VIEW, 260)), [
        image([0, 0, 0, 0], None, True),
        {"type": "ScrollRect", "fields": {"content": ref(LEVELS + "/Levels"),
                                          "horizontal": True, "vertical": False}}]),
    ui("Levels", rect((0, -10), (GRID_WIDTH, 260), pivot=(GRID_PIVOT, 0.5)), [], levels),
    button("BackBtn", rect((110, 60), (180, 76), amin=(0, 0)), "BACK", RED,
           [call(LEVELS, "LevelSelectPage", "OpenMenuPage")], 32),
])

# ---------------------------------------------------------------- bus selection
STATS = ["SPEED", "POWER", "GRIP", "BRAKES"]
bars = []
for i, label in enumerate(STATS):
    bars.append(ui("Stat%d" % i, rect((0, 75 - i * 62), (340, 56)), [], [
        ui("Label", rect((10, 12), (200, 30), amin=(0, 0.5), pivot=(0, 0.5)), [text(label, 24, WHITE, LEFT, bold=True)]),
        ui("Track", rect((10, -14), (320, 18), amin=(0, 0.5), pivot=(0, 0.5)), [image([0.05, 0.06, 0.1, 1])]),
        ui("Fill", rect((10, -14), (320, 18), amin=(0, 0.5), pivot=(0, 0.5)),
           [image(GREEN, None, False, type="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=1)]),
    ]))

bus_page = ui("BusSelect", rect(**FULL), [
    {"type": "BusSelectPanel", "fields": {
        "snm": {"asset": "data/SceneName"},
        "_levelselection": ref(LEVELS, "LevelSelectPage"),
        "_menu": ref(MENU, "Menu"),
        "_multiplayerpage": ref(MATCH, "MultiplayerPage"),
        "AllBuses": [ref("Showroom/Bus%d" % i) for i in range(10)],
        "BusDetails": [ref(BUSES + "/Stats/Stat%d/Fill" % i, "Image") for i in range(4)],
        "PlayText": ref(BUSES + "/PlayBtn/PriceTag/PlayText", "Text"),
        "CoinImg": ref(BUSES + "/PlayBtn/PriceTag/CoinImg"),
        "PLAY_BTN": ref(BUSES + "/PlayBtn"),
        "LoadingPage": ref("Canvas/Loading")}}], [
    # No backdrop: the bus in the showroom shows through the middle of this page.
    ui("TopBar", rect((0, 0), (0, 130), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)), [image([0.05, 0.07, 0.12, 0.85])]),
    title("SELECT BUS"),
    coins(BUSES),
    ui("Stats", rect((220, -70), (380, 280), amin=(0, 0.5)), [image([0.05, 0.07, 0.12, 0.8], "ui_panel", False, type="Sliced")],
       bars),
    # The arrows frame the bus: one clear of the stats panel, the other held to the right edge.
    button("PrevBtn", rect((475, 0), (100, 100), amin=(0, 0.5)), "<", PANEL, [call(BUSES, "BusSelectPanel", "PrevClick")], 60, WHITE),
    button("NextBtn", rect((-80, 0), (100, 100), amin=(1, 0.5)), ">", PANEL, [call(BUSES, "BusSelectPanel", "NextClick")], 60, WHITE),
    button("PlayBtn", rect((60, 75), (340, 100), amin=(0.5, 0)), "PLAY", GREEN,
           [call(BUSES, "BusSelectPanel", "SelectBus")], 44, extra_children=[
               # Covers the play label while the bus on display is locked.
               ui("PriceTag", rect(**FULL), [image(ORANGE, "ui_button", False, type="Sliced")], [
                   ui("CoinImg", rect((50, 0), (56, 56), amin=(0, 0.5)), [image(WHITE, "ui_coin")]),
                   ui("PlayText", rect((30, 0), (220, 80)), [text("", 42, DARK, bold=True)]),
               ], active=False)]),
    button("ShareBtn", rect((-160, 75), (270, 80), amin=(1, 0)), "SHARE TO UNLOCK", BLUE,
           [call(BUSES, "BusSelectPanel", "ShareToUnlock")], 24),
    button("BackBtn", rect((110, 60), (180, 76), amin=(0, 0)), "BACK", RED,
           [call(BUSES, "BusSelectPanel", "OpenLevelselection")], 32),
    # On the right below the arrow, clear of the bus, the arrows and the share button.
    free_coins(395, -130),
])

# ---------------------------------------------------------------- stakes
stakes = []
for i, (name, amount, color, method) in enumerate([("BRONZE", 500, [0.8, 0.5, 0.25, 1], "BronzeMode"),
                                                    ("SILVER", 1000, [0.78, 0.8, 0.85, 1], "SilverMode"),
                                                    ("GOLD", 2500, [1, 0.8, 0.2, 1], "GoldMode")]):
    stakes.append(ui(name.capitalize(), rect(((i - 1) * 340, -20), (290, 330)), [
        image(color, "ui_panel", True, type="Sliced"),
        {"type": "Button", "fields": {"onClick": [call(BET, "BetModePage", method)]}}], [
        ui("Name", rect((0, 110), (260, 60)), [text(name, 44, DARK, bold=True)]),
        ui("Coin", rect((0, 10), (100, 100)), [image(WHITE, "ui_coin")]),
        ui("Amount", rect((0, -80), (260, 60)), [text(str(amount), 48, DARK, bold=True)]),
        ui("Caption", rect((0, -130), (260, 40)), [text("WIN %d" % (2 * amount), 26, DARK)]),
    ]))

bet_page = ui("BetMode", rect(**FULL), [{"type": "BetModePage"}], [
    background(),
    title("CHOOSE YOUR STAKE"),
    coins(BET),
    ui("Stakes", rect((0, 0), (1100, 400)), [], stakes),
    button("BackBtn", rect((110, 60), (180, 76), amin=(0, 0)), "BACK", RED, [call(BET, "BetModePage", "Back")], 32),
])

# ---------------------------------------------------------------- race match
MATCH_BG = [0.1, 0.13, 0.22, 1]
CARD = [0.16, 0.22, 0.36, 1]
RIVALS = [("ui_star", [1, 0.45, 0.3, 1]), ("ui_circle", [0.6, 0.4, 1, 1]), ("ui_ring", [0.3, 0.9, 0.8, 1]),
          ("ui_coin", [1, 0.7, 0.7, 1]), ("ui_lock", [0.9, 0.9, 0.4, 1])]
# The rival's picture window is a column 200 high at (300, 110); the strip slides through it, and
# covers in the card's and the page's colours hide the pictures outside it (drawn after the strip).
WIN_X, WIN_Y, WIN = 300, 110, 200
CARD_TOP, CARD_BOTTOM = 222, -210


def card_cover(name, top, bottom, color):
    return ui(name, rect((WIN_X, (top + bottom) / 2), (WIN + 20, top - bottom)), [image(color)])


def card(name, x):
    return ui(name, rect((x, (CARD_TOP + CARD_BOTTOM) / 2), (420, CARD_TOP - CARD_BOTTOM)),
              [image(CARD)])


def stat_line(name, y, x, caption, size=32, color=WHITE):
    return [ui(name + "Caption", rect((x, y + 36), (380, 28)), [text(caption, 22, [0.7, 0.75, 0.85, 1])]),
            ui(name, rect((x, y), (380, 42)), [text("", size, color, bold=True)])]


match_page = ui("RaceMatch", rect(**FULL), [
    {"type": "MultiplayerPage", "fields": {
        "AllPics": [s for s, _ in AVATARS],
        "AllAiPics": ref(MATCH + "/RivalPic/AllAiPics"),
        "PlayerPic": ref(MATCH + "/PlayerPic", "Image"),
        "PlayerName": ref(MATCH + "/PlayerName", "Text"),
        "PlayerRank": ref(MATCH + "/PlayerRank", "Text"),
        "PlayerAmount": ref(MATCH + "/PlayerAmount", "Text"),
        "AiName": ref(MATCH + "/AiName", "Text"),
        "AiRank": ref(MATCH + "/AiRank", "Text"),
        "AiAmount": ref(MATCH + "/AiAmount", "Text"),
        "TotalBetAmount": ref(MATCH + "/TotalBetAmount", "Text"),
        "LetsRaceBtn": ref(MATCH + "/LetsRaceBtn"),
        "LoadingPage": ref("Canvas/Loading")}}], [
    ui("Background", rect(**FULL), [image(MATCH_BG, None, True)]),
    card("PlayerCard", -300),
    card("RivalCard", WIN_X),
    ui("RivalPic", rect((WIN_X, WIN_Y), (WIN, WIN)), [], [
        ui("AllAiPics", rect((0, 0), (WIN, WIN)), [
            {"type": "Animation", "fields": {"wrapMode": 1, "playAutomatically": True, "keys": [
                {"time": 0, "position": [0, 0, 0]}, {"time": 0.5, "position": [0, 800, 0]}]}}],
           [ui("Rival%d" % i, rect((0, -WIN * i), (170, 170)), [image(c, s)]) for i, (s, c) in enumerate(RIVALS)]),
    ]),
    card_cover("CoverAbove", CARD_TOP, WIN_Y + WIN / 2, CARD),
    card_cover("CoverBelow", WIN_Y - WIN / 2, CARD_BOTTOM, CARD),
    card_cover("CoverTop", 1400, CARD_TOP, MATCH_BG),
    card_cover("CoverBottom", CARD_BOTTOM, -1400, MATCH_BG),
    title("RACE MATCH"),
    ui("Versus", rect((0, 40), (160, 100)), [text("VS", 72, GOLD, bold=True)]),
    ui("PlayerPic", rect((-300, WIN_Y), (170, 170)), [image([1, 1, 1, 1], AVATARS[0][0])]),
    *stat_line("PlayerName", -20, -300, "DRIVER", 34, GOLD),
    *stat_line("PlayerRank", -95, -300, "RANK"),
    *stat_line("PlayerAmount", -170, -300, "STAKE"),
    *stat_line("AiName", -20, WIN_X, "RIVAL", 34, GOLD),
    *stat_line("AiRank", -95, WIN_X, "RANK"),
    *stat_line("AiAmount", -170, WIN_X, "STAKE"),
    ui("PotCaption", rect((0, -75), (200, 30)), [text("TOTAL BET", 22, [0.7, 0.75, 0.85, 1])]),
    ui("TotalBetAmount", rect((0, -115), (220, 50)), [text("", 40, GOLD, bold=True)]),
    button("LetsRaceBtn", rect((0, 58), (360, 90), amin=(0.5, 0)), "LET'S RACE", GREEN,
           [call(MATCH, "MultiplayerPage", "StartRace")], 42),
])

# ---------------------------------------------------------------- sound settings
# Entry 0 of the icons after sound was switched off, entry 1 after it was switched on.
SOUND_ICONS = ["ui_speaker_off", "ui_speaker"]
settings_page = ui("Settings", rect(**FULL), [
    {"type": "SoundSettingsPanel", "fields": {"SoundText": ref(SETTINGS + "/Box/SoundBtn/Label", "Text"),
                                              "soundClosePic": ref(SETTINGS + "/Box/SoundIcon", "Image"),
                                              "SoundCloseSprite": SOUND_ICONS}}], [
    background(),
    title("SETTINGS"),
    ui("Box", rect((0, 0), (640, 300)), [image(PANEL, "ui_panel", False, type="Sliced")], [
        ui("Caption", rect((0, 95), (560, 50)), [text("SOUND", 36, WHITE, bold=True)]),
        ui("SoundIcon", rect((-170, -30), (110, 110)), [image(GOLD, SOUND_ICONS[1])]),
        button("SoundBtn", rect((70, -30), (300, 92)), "SOUND OFF", GREEN,
               [call(SETTINGS, "SoundSettingsPanel", "OnSoundClick")], 36),
    ]),
    button("CloseBtn", rect((110, 60), (180, 76), amin=(0, 0)), "BACK", RED,
           [call(SETTINGS, "SoundSettingsPanel", "Close")], 32),
])

# ---------------------------------------------------------------- social rewards
# Hidden until its button opens it; waking it on load would open it (and move its channel on) each time.
social_panel = {"prefab": "prefabs/kit/social/SocialRewardPanel", "overrides": {"active": False}}

# ---------------------------------------------------------------- canvas, navigator, overlay
pages = ui("Pages", rect(**FULL), [
    {"type": "MenuPageNavigator", "fields": {
        "_menu": ref(MENU, "Menu"),
        "_selectProfile": ref(PROFILE, "SelectProfilePage"),
        "_levelselectionpage": ref(LEVELS, "LevelSelectPage"),
        "_upgradepage": ref(BUSES, "BusSelectPanel"),
        "_selectmultilevel": ref(BET, "BetModePage")}}],
    [menu_page, profile_page, levels_page, bus_page, bet_page, match_page, settings_page, social_panel])

# A plain object that the bus page and the race match page show while the race scene loads.
loading = ui("Loading", rect(**FULL), [image(PAGE_BG, "ui_gradient", True)], [
    ui("Label", rect((0, 0), (600, 80)), [text("Loading...", 44, WHITE, bold=True)])], active=False)

# The menu ad last, so that it is drawn over every page.
canvas = ui("Canvas", rect(**FULL), [
    {"type": "Canvas", "fields": {"referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortingOrder": 0}}],
    [pages, loading, {"prefab": "prefabs/kit/promo/MenuAdPopup"}])

# ---------------------------------------------------------------- showroom
# The buses on show are the buses of the race, bus index by bus index (tools/busmodels.py).
def part(name, mesh, pos, scale, color, rot=(0, 0, 0), texture=None, comps=()):
    m = {"color": list(color)}
    if texture:
        m["texture"] = texture
    return obj3d(name, pos, rot, scale, [{"type": "MeshFilter", "fields": {"mesh": mesh}},
                                         {"type": "MeshRenderer", "fields": {"materials": [m]}}] + list(comps))


def bus(i):
    kids = busmodels.body(busmodels.COLORS[i])
    for name, x, z in busmodels.WHEELS:
        kids.append(obj3d(name, (x, 0, z), children=[busmodels.wheel_mesh()]))
    # Stood on its wheels: the hubs are a wheel's radius above the floor.
    return obj3d("Bus%d" % i, (0, busmodels.WHEEL_RADIUS, 0), (0, 0, 0), (1, 1, 1), children=kids, active=(i == 0))


showroom = obj3d("Showroom", children=[
    part("Ground", "Plane", (0, -0.02, 0), (8, 1, 8), [0.22, 0.24, 0.3, 1]),
    part("Turntable", "Cylinder", (0, 0, 0), (12, 0.02, 12), [0.45, 0.47, 0.55, 1]),
] + [bus(i) for i in range(len(busmodels.COLORS))])


def look(cam, target):
    dx, dy, dz = (target[k] - cam[k] for k in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return (round(pitch, 2), round(yaw % 360, 2), 0)


def to_local(v, rot):
    """v in the frame of a rig turned by rot (pitch, yaw, 0): the inverse of yaw after pitch."""
    p, y = math.radians(rot[0]), math.radians(rot[1])
    x, yy, z = v
    x, z = x * math.cos(y) - z * math.sin(y), x * math.sin(y) + z * math.cos(y)
    yy, z = yy * math.cos(p) + z * math.sin(p), -yy * math.sin(p) + z * math.cos(p)
    return (round(x, 3), round(yy, 3), round(z, 3))


# The camera hangs on a rig over the turntable: a finger (or the mouse) dragged across the bus page
# turns the rig round the bus, a pinch zooms. Set up so the first view is the page's framing.
CAM = (-13, 6, 12.5)
RIG = (0, 1.2, 0)
VIEW = look(CAM, (1.6, 1.0, 1.8))
camera = obj3d("Main Camera", to_local([CAM[k] - RIG[k] for k in range(3)], VIEW), tag="MainCamera", comps=[
    {"type": "Camera", "fields": {"fieldOfView": 40, "clearFlags": "SolidColor", "backgroundColor": [0.1, 0.13, 0.22, 1]}}])
rig = obj3d("ShowroomRig", RIG, VIEW, comps=[{"type": "OrbitTouchCamera", "fields": {"response": 0.15}}],
            children=[camera])
sun = obj3d("Sun", (0, 10, 0), (45, 150, 0), comps=[{"type": "Light", "fields": {"type": 1, "intensity": 1.1}}])

# ---------------------------------------------------------------- the town the main menu flies over
# Far from the showroom, so neither camera sees the other's world.
TOWN = (0, 0, 2000)


def town_at(x, y, z):
    return (TOWN[0] + x, TOWN[1] + y, TOWN[2] + z)


def turbine(name, pos, speed):
    blades = [part("Blade%d" % k, "Cube", (11 * math.cos(math.radians(120 * k)), 11 * math.sin(math.radians(120 * k)), 0),
                   (1.2, 22, 0.3), [0.95, 0.95, 0.97, 1], (0, 0, 120 * k - 90)) for k in range(3)]
    return obj3d(name, pos, children=[
        part("Tower", "Cylinder", (0, 13, 0), (1.6, 13, 1.6), [0.92, 0.92, 0.94, 1]),
        obj3d("Rotor", (0, 26, -1.3), comps=[{"type": "AxisRotator", "fields": {"ZRotate": True, "Rodatespeed": speed}}],
              children=[part("Hub", "Sphere", (0, 0, 0), (1.4, 1.4, 1.4), [0.85, 0.85, 0.88, 1])] + blades)])


def town():
    # Plain colours but for the river: under software GL, textures over the whole screen cost the
    # menu half its frame rate.
    kids = [part("Grass", "Plane", (0, 0, 0), (60, 1, 60), [0.3, 0.5, 0.24, 1])]
    # Two crossing avenues and a ring of blocks between them.
    for name, rot in (("AvenueNS", 0), ("AvenueEW", 90)):
        kids.append(part(name, "Cube", (0, 0.05, 0), (14, 0.1, 560), [0.3, 0.3, 0.33, 1], (0, rot, 0)))
    # The river runs along the east edge, drifting south.
    river = part("River", "Cube", (200, 0.06, 0), (40, 0.1, 600), [0.3, 0.55, 0.9, 1], texture="water",
                 comps=[{"type": "TextureScroller", "fields": {"AnimationSpeed": 0.04, "front": True, "backward": True}}])
    river["components"][1]["fields"]["materials"][0]["scale"] = [2, 30]
    kids.append(river)
    k = 0
    for bx in range(-3, 4):
        for bz in range(-3, 4):
            if bx == 0 or bz == 0:
                continue
            k += 1
            # Taller towards the centre: tower blocks, then houses at the edge.
            hgt = 10 + (4 - max(abs(bx), abs(bz))) * 14 + (k * 7) % 11
            shade = [0.62 + (k % 3) * 0.08, 0.6 + (k % 2) * 0.05, 0.56, 1]
            kids.append(part("Block%d" % k, "Cube", (bx * 50, hgt / 2, bz * 50), (24, hgt, 24), shade))
    for t, (x, z) in enumerate(((-230, -180), (-250, 40), (-220, 220))):
        kids.append(turbine("Turbine%d" % t, (x, 0, z), 5 + 2 * t))
    # The town's sign turns over the crossing.
    kids.append(obj3d("Sign", (0, 0, 0), children=[
        part("Post", "Cylinder", (0, 4, 0), (0.5, 4, 0.5), [0.4, 0.4, 0.45, 1]),
        obj3d("Board", (0, 9.5, 0), comps=[{"type": "Rotate", "fields": {"speed": 1, "yRotation": 40}}], children=[
            part("Face", "Cube", (0, 0, 0), (12, 3, 0.4), GOLD),
            obj3d("Label", (0, 0, -0.25), comps=[{"type": "TextMesh", "fields": {"text": "BUS RACE", "characterSize": 0.25,
                                                                                   "color": DARK}}]),
            obj3d("LabelBack", (0, 0, 0.25), (0, 180, 0), comps=[
                {"type": "TextMesh", "fields": {"text": "BUS RACE", "characterSize": 0.25, "color": DARK}}])])]))
    return obj3d("Town", TOWN, children=kids)


# The fly-over loops round the town above the roofs; the path holder is its first point.
FLY_PATH = [(-150, 20, -150), (0, 20, -200), (150, 20, -150), (200, 20, 0), (150, 20, 150), (0, 20, 200),
            (-150, 20, 150), (-200, 20, 0)]
fly_path = obj3d("FlyOverPath", town_at(*FLY_PATH[0]), comps=[{"type": "WaypointCam"}], children=[
    obj3d("P%d" % i, tuple(FLY_PATH[i][k] - FLY_PATH[0][k] for k in range(3))) for i in range(1, len(FLY_PATH))])
# The fly-over camera belongs to the main menu page: it is on, and draws over the showroom's view,
# only while that page is shown.
fly_camera = obj3d("FlyOverCamera", town_at(-200, 20, -60), look(FLY_PATH[-1], FLY_PATH[0]), comps=[
    {"type": "Camera", "fields": {"fieldOfView": 55, "clearFlags": "SolidColor", "backgroundColor": [0.55, 0.7, 0.88, 1], "depth": 1,
                                  "farClipPlane": 700}},
    {"type": "FlyCam", "fields": {"moveSpeed": 14, "rotateSpeed": 1.2, "magnitudeMax": 25}}])
menu_page["children"].insert(0, fly_camera)
# The main menu's backdrop lets the town through, most above the buttons; the other pages stay opaque.
menu_page["children"][1]["components"][0]["fields"]["color"] = [0.04, 0.05, 0.09, 0.4]
menu_page["children"].insert(2, ui("LowerShade", rect(amin=(0, 0), amax=(1, 0.45), size=(0, 0)),
                                   [image([0.04, 0.05, 0.09, 0.7])]))

scene = {"objects": [rig, sun, showroom, town(), fly_path, canvas,
                     {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
                     obj3d("EventSystemGuard", comps=[{"type": "EventSystemChecker"}]),
                     {"prefab": "prefabs/sound/SoundManager"}]}

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", names.scene_file("Menu") + ".json")


def flat(v):
    return not isinstance(v, (list, dict)) or (isinstance(v, list) and all(not isinstance(x, (list, dict)) for x in v))


def dump(v, ind=0):
    # Lists of plain values and small flat objects stay on one line.
    pad = " " * ind
    if isinstance(v, list):
        if all(flat(x) and not isinstance(x, list) for x in v) or (v and all(isinstance(x, dict) and len(json.dumps(x)) < 90 and all(flat(y) for y in x.values()) for x in v) and len(json.dumps(v)) < 110):
            return json.dumps(v)
        if not v:
            return "[]"
        return "[\n" + ",\n".join(pad + " " + dump(x, ind + 1) for x in v) + "\n" + pad + "]"
    if isinstance(v, dict):
        if all(flat(x) for x in v.values()) and len(json.dumps(v)) < 100:
            return json.dumps(v)
        return "{\n" + ",\n".join(pad + " " + json.dumps(k) + ": " + dump(x, ind + 1) for k, x in v.items()) + "\n" + pad + "}"
    return json.dumps(v)


with open(out, "w") as f:
    f.write(dump(scene) + "\n")
