#!/usr/bin/env python3
"""Regenerates every picture under assets/art/ and its INVENTORY.md.

    python3 tools/art/make_art.py

Standard library only. The output is deterministic: running it twice gives
byte-identical files. The whole assets/art/ tree is produced here, so the
script clears it before writing.

Layout: a single-frame picture is assets/art/<Owner>/<name>.svg; a picture
with frames is a folder assets/art/<Owner>/<name>/ holding 1.svg, 2.svg, ...
Every SVG's width/height equal its viewBox, in 640 x 1136 design units.
"""

import os
import re
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import deck  # noqa: E402
import screens as S  # noqa: E402
from svgkit import REPO, write  # noqa: E402

ART = os.path.join(REPO, "assets", "art")

HINTS = {
    "krediTips": ("up", 250, "Kredi bakiyen burada", "Günlük fal her gün ücretsiz!"),
    "bedavaKrediTips": ("down", 150, "Bedava kredi kazan!", "Reklam izle, kampanyalara katıl."),
    "falTips": ("down", 150, "Hemen fal baktır!", "Kartlarını seç, yorumun gelsin."),
}


def hint(name):
    side, x, title, line = HINTS[name]
    return S.bubble(300, 110, (side, x), title, [line])


def hint_text(name):
    return "'%s' / '%s'" % HINTS[name][2:]


ROW_KEYS = ["vuro", "ask", "para", "dilek", "psikolojik", "kariyer", "gunluk", "duzovi"]


def pictures():
    """(path, [frame builders], what it shows, where it goes)."""
    P = []

    def one(rel, fn, what, where):
        P.append((rel, [fn], what, where))

    def frames(rel, fns, what, where):
        P.append((rel, list(fns), what, where))

    # shared
    one("Head/backIcon", S.back_icon, "crimson back chevron in a thin ring",
        "head band, left, 20 units from the edge, vertically centred (FalciSec, CardSelect, Help, Kampanya, "
        "Banner, BannerClick), under back_btn")
    one("Head/helpIcon", S.help_icon, "crimson question mark in a thin ring",
        "Welcome head band, left, under help_btn")
    one("Background/bg_mc", S.backdrop, "light cream-to-lavender backdrop with a faint mandala, moon and "
        "constellations; dark text reads on it", "bottom layer; covers the screen at its own proportions "
        "(deviceOptions), placed at (0, 0)")
    one("Loader/bg_mc", S.loader_backdrop, "night-blue dim at about 90 % opacity",
        "busy overlay backdrop, stretched to the full screen")
    one("Loader/load_mc", S.spinner, "ring of gold and white dots fading round, star in the middle; "
        "rotationally uneven so the code can spin it", "busy overlay, scaled by s, centred; message 30 units below")
    frames("Checkbox/check_mc", [lambda: S.checkbox(False), lambda: S.checkbox(True)],
           "1 empty white box with a purple edge, 2 crimson box with a white tick",
           "tick box of the card confirmation panel")
    # card faces and backs
    frames("CardListClip/face", [lambda c=c: deck.face(c) for c in deck.deck()],
           "card face n for card id n: number ribbon on top (Roman numerals with the traditional number for the "
           "majors, pip count, AS or the court rank), motif panel, crimson name ribbon with the card's name",
           "reading views (daily, spread, reader), fitted to their box; turned 180 degrees for a reversed card")
    frames("TarotCardListClip/bg1_mc", [lambda m=m: deck.back(m, False) for m in (1, 2, 3)],
           "face-down back per mode: 1 daily (night blue, sun), 2 spread (violet, moon and stars), "
           "3 reader (wine purple, the seer's eye)", "card grid, scaled to the column width")
    frames("TarotCardListClip/bg2_mc", [lambda m=m: deck.back(m, True) for m in (1, 2, 3)],
           "drawn look per mode: glowing gold edge, crimson inner frame, calm dark oval centre for the "
           "white slot number", "card grid, in place of bg1_mc while the card is drawn")
    # home screen
    one("Welcome/load_mc", S.splash, "splash: night sky, crescent moon, a fan of two backs and the Star card, "
        "'Selvira' in script with 'TAROT FALI'; content kept inside x 60-580, y 150-990 so cropping is safe",
        "home screen splash, covers the screen (deviceOptions), centred, in front of everything")
    one("Welcome/bedava_btn", lambda: S.button(320, 100, "purple"), "violet bar button, no caption",
        "bottom left, half the width; caption 'Kredi Kazan' written over it")
    one("Welcome/fal_btn", lambda: S.button(320, 100, "crimson"), "crimson bar button, no caption",
        "bottom right, half the width; caption 'Fal Baktır' written over it")
    one("Welcome/krediTips", lambda: hint("krediTips"),
        "dark bubble, tail up near its right end (x 250): " + hint_text("krediTips"),
        "just under the balance label, right-aligned with it")
    one("Welcome/falListTips", S.list_hint, "dark panel with three small cards: 'Henüz falın yok' / "
        "'Baktırdığın fallar burada listelenir.' / 'Yorumlandığında sana haber veririz.'",
        "middle of the home screen while there is no reading")
    one("Welcome/bedavaKrediTips", lambda: hint("bedavaKrediTips"),
        "dark bubble, tail down at its centre: " + hint_text("bedavaKrediTips"), "just above bedava_btn, centred on it")
    one("Welcome/falTips", lambda: hint("falTips"),
        "dark bubble, tail down at its centre: " + hint_text("falTips"), "just above fal_btn, centred on it")
    frames("FalListClip/icon_mc", [lambda k=k: S.round_icon(k) for k in ROW_KEYS],
           "round medallions: 1 Vuro (hooded seer), 2 Aşk (heart), 3 Para (coins), 4 Dilek (shooting star), "
           "5 Psikolojik (butterfly), 6 Kariyer (briefcase), 7 Günlük (single card with sun), "
           "8 Duzovi (veiled seer with crystal ball)", "saved-readings row, left")
    frames("PullToRefresh/frame", [lambda k=k: S.pull_frame(k) for k in range(1, S.PULL_FRAMES + 1)],
           "white disc with a crimson arc that fills as the list is pulled; the arrow turns from down to up; "
           "frame 25 (the refresh threshold) is a full gold ring with sparkles",
           "centred just above the list's content top (home list), 50 units above the card grid")
    # reading-kind menu
    frames("FalciSec/bg_mc", [lambda k=k: S.tile(k) for k in ("gunluk", "acilim", "vuro", "duzovi")],
           "rounded-square tiles: 1 daily (card with sun), 2 spread (three fanned cards), 3 Vuro (hooded seer), "
           "4 Duzovi (veiled seer with crystal ball)", "reading-kind row, left")
    one("FalciSec/rightIcon", S.price_tag, "light cream pill with a gold edge and a crimson chevron at its right "
        "end", "reading-kind row, right end; write the price text (dark red) over its left two thirds")
    # card screen
    one("CardSelect/karistirIcon", S.shuffle_icon, "crimson crossing shuffle arrows",
        "card screen head band, right, under karistir_btn")
    frames("CardSelect/card_mc", [lambda k=k: S.spread_icon(k) for k in ("ask", "para", "dilek", "psikolojik",
                                                                          "kariyer")],
           "a small card with the spread's emblem and two cards fanned behind: 1 Aşk heart, 2 Para coins, "
           "3 Dilek shooting star, 4 Psikolojik butterfly, 5 Kariyer briefcase", "spread row, left")
    one("CardSelect/rightIcon", lambda: S.chevron_icon(40), "crimson disc with a cream chevron",
        "spread row, right end")
    one("CardSelect/cardConfirm_onay_btn", lambda: S.button(640, 100, "crimson"), "crimson bar button",
        "confirmation panel, across the bottom; caption 'Gönder'")
    one("CardSelect/checkbg_mc", lambda: S.transparent_pad(84), "fully transparent square",
        "confirmation panel: tap pad round the tick box, centred on it")
    # sending screen
    frames("CardSendSuccess/correct_mc", [lambda: S.result_mark(True), lambda: S.result_mark(False)],
           "1 green disc with a white tick, 2 crimson disc with a white cross; gold rims",
           "result panel, centred in its upper part")
    one("CardSendSuccess/cardSendSuccessClose_btn", lambda: S.button(640, 100, "purple"), "violet bar button",
        "across the bottom; caption 'Pencereyi Kapat'")
    # reading view
    one("FalOku/buyutec_btn", lambda: S.button(140, 100, "night"), "narrow night-blue bar button",
        "bottom row, left; zoom icon centred on it (the three bottom buttons together are 640 wide)")
    one("FalOku/share_btn", lambda: S.button(300, 100, "crimson"), "wide crimson bar button",
        "bottom row, middle; caption 'Kapat'")
    one("FalOku/delete_btn", lambda: S.button(200, 100, "purple"), "violet bar button",
        "bottom row, right; caption 'Sil'")
    one("FalOku/zoomInIcon", lambda: S.zoom_icon(True), "white magnifier with a plus",
        "centred on buyutec_btn")
    one("FalOku/zoomOutIcon", lambda: S.zoom_icon(False), "white magnifier with a minus",
        "centred on buyutec_btn")
    # credits and rewards
    one("DailyBonus/bonus_btn", lambda: S.button(640, 100, "crimson"), "crimson bar button",
        "across the bottom; caption 'Ödülünü Al' or 'Pencereyi Kapat'")
    frames("DailyBonus/bg_mc", [lambda d=d: S.bonus_day(d) for d in range(1, 6)],
           "medallion with a gift box that grows with the day, d stars above it and the day number d in a gold badge",
           "day row (DailyBonusListClip), left")
    one("DailyBonus/checkIcon", S.bonus_check, "green disc with a white tick, gold rim",
        "day row, in place of bg_mc once the day is claimed")
    one("Banner/banner_btn", lambda: S.button(640, 100, "crimson"), "crimson bar button",
        "countdown screen, across the bottom; caption '+1 Kredi Al'")
    one("Kampanya/buy_btn", lambda: S.button(170, 64, "crimson", bar=False), "rounded crimson tablet with a gold edge",
        "campaign row (KampanyaListClip), right end, vertically centred; white label over it")
    one("KampanyaRead/indir_mc", lambda: S.button(600, 96, "crimson", bar=False), "rounded crimson tablet",
        "campaign page, below the picture; caption from btnText")
    one("KampanyaRead/kapat_mc", lambda: S.button(600, 96, "purple", bar=False), "rounded violet tablet",
        "campaign page, below indir_mc; caption 'Kapat'")
    # account and support
    one("Profile/profilSave_btn", lambda: S.button(640, 100, "crimson"), "crimson bar button",
        "profile form, across the bottom; caption 'Kaydet'")
    for key, what in (("yas", "an hourglass (age)"), ("iliski", "two rings (relationship)"),
                      ("egitim", "a mortarboard (education)"), ("is", "a briefcase (work)")):
        one("Profile/%s_icon" % key, lambda k=key: S.profile_icon(k), "crimson disc with %s in white" % what,
            "profile form, right end of its row")
    one("Help/profile_btn", lambda: S.button(320, 100, "purple"), "violet bar button",
        "help, bottom left, half the width; caption 'Bilgilerim'")
    one("Help/helpScreen_ulasim_btn", lambda: S.button(320, 100, "crimson"), "crimson bar button",
        "help, bottom right, half the width; caption 'Bize Ulaşın'")
    one("Agreement/sozlesme_btn", lambda: S.button(640, 100, "crimson"), "crimson bar button",
        "terms of use, across the bottom; caption 'Sözleşmeyi Okudum'")
    one("Versiyon/updateIcon", S.update_icon, "night medallion with a phone and a gold refresh arrow",
        "update screen, below the band, centred, at its design size (not scaled)")
    one("Versiyon/guncelle_btn", lambda: S.button(640, 100, "crimson"), "crimson bar button",
        "update screen, across the bottom; caption 'Güncelle'")
    one("Bakim/bakimIcon", S.bakim_icon, "night medallion with two gold gears, a wrench and a small moon",
        "maintenance screen, below the band, centred, scaled by s")
    return P


def size_of(text):
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', text)
    return "%s × %s" % (m.group(1), m.group(2))


def main():
    if os.path.isdir(ART):
        shutil.rmtree(ART)
    rows = []
    total = 0
    for rel, builders, what, where in pictures():
        texts = [b().text() for b in builders]
        sizes = {size_of(t) for t in texts}
        assert len(sizes) == 1, rel
        if len(texts) == 1:
            write(os.path.join(ART, rel + ".svg"), texts[0])
            shown, fr = "`%s.svg`" % rel, "1"
        else:
            for i, t in enumerate(texts):
                write(os.path.join(ART, rel, "%d.svg" % (i + 1)), t)
            shown, fr = "`%s/1..%d.svg`" % (rel, len(texts)), str(len(texts))
        total += len(texts)
        rows.append("| %s | %s | %s | %s | %s |" % (shown, fr, sizes.pop(), what, where))
    inv = ["# Art inventory", "",
           "Generated by `tools/art/make_art.py`; do not edit by hand. Sizes are in design units "
           "(640 × 1136 design); every SVG's width and height equal its viewBox. Frames count from 1. "
           "Buttons carry no captions: the screens write them. Owner folders name the class or screen "
           "that places the picture.", "",
           "| path | frames | size | shows | placed |", "|---|---|---|---|---|"] + rows + [
           "", "%d files in all." % total, ""]
    write(os.path.join(ART, "INVENTORY.md"), "\n".join(inv))


if __name__ == "__main__":
    main()
