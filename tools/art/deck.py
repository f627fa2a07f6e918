"""The 78 card faces and the card backs (face-down and drawn looks).

Faces are 240 x 410: night-blue card edge, cream body, a top ribbon with the
number (Roman numerals with the traditional number for the major arcana,
the pip count, "AS" or the court rank for the suits), a night-blue panel
holding the motif, and the crimson name ribbon at the bottom. The layout is
balanced around the card's centre so that a reversed card (turned 180
degrees) still looks composed.
"""

import math

import emblems as E
from svgkit import (CREAM_L, CRIMSON_D, CRIMSON_L, GOLD, GOLD_D, GOLD_DD, GOLD_L, NIGHT, NIGHT_D,
                    NIGHT_L, PURPLE_D, Rng, Svg, circle, el, g, lin, n, path, fit_size, rad, rect,
                    sparkle, star_path, std_grads, text)

W, H = 240, 410
CX, CY = 120, 205

SUITS = ["Asa", "Kılıç", "Kupa", "Tılsım"]
PLURAL = {"Asa": "Asaların", "Kılıç": "Kılıçların", "Kupa": "Kupaların", "Tılsım": "Tılsımların"}
PIP_WORDS = ["İkilisi", "Üçlüsü", "Dörtlüsü", "Beşlisi", "Altılısı", "Yedilisi",
             "Sekizlisi", "Dokuzlusu", "Onlusu"]
COURTS = [("Uşağı", "UŞAK"), ("Şövalyesi", "ŞÖVALYE"), ("Kraliçesi", "KRALİÇE"), ("Kralı", "KRAL")]


def roman(v):
    if v == 0:
        return "0"
    out = ""
    for val, sym in ((10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")):
        while v >= val:
            out += sym
            v -= val
    return out


def deck():
    """[(card id, name, kind, detail)] in the app's id order, 1..78."""
    cards = []
    for i, (name, num, fn) in enumerate(E.MAJORS):
        cards.append((i + 1, name, "major", (num, fn)))
    cid = 23
    for suit in SUITS:
        cards.append((cid, PLURAL[suit] + " Ası", "ace", suit))
        cid += 1
        for k, word in enumerate(PIP_WORDS):
            cards.append((cid, suit + " " + word, "pip", (suit, k + 2)))
            cid += 1
        for r, (word, rank) in enumerate(COURTS):
            cards.append((cid, PLURAL[suit] + " " + word, "court", (suit, r, rank)))
            cid += 1
    assert len(cards) == 78 and cards[-1][0] == 78
    return cards


def extra_grads(svg, G):
    G["wood"] = svg.grad("wood", lin("wood", [(0, "#F2C98A"), (0.45, "#C98B45"), (1, "#8A5424")], 0, 0, 1, 1))
    G["leaf"] = svg.grad("leaf", lin("leaf", [(0, "#B9D48A"), (1, "#6F9142")]))
    G["water"] = svg.grad("water", lin("water", [(0, "#BFE3F5"), (1, "#6FA9D8")]))
    G["stone"] = svg.grad("stone", lin("stone", [(0, "#5B5489"), (1, "#2E2A57")], 0, 0, 1, 0))
    G["glow"] = svg.grad("glow", rad("glow", [(0, "#FFF6D2"), (0.6, GOLD_L), (1, GOLD)]))
    G["moon"] = svg.grad("moon", lin("moon", [(0, CREAM_L), (1, GOLD_L)], 0, 0, 1, 1))
    G["mane"] = svg.grad("mane", rad("mane", [(0, GOLD), (1, "#9C5A1E")]))
    G["face"] = svg.grad("face", rad("face", [(0, "#FBE7B0"), (1, "#E0AE5A")], 0.5, 0.4, 0.6))
    G["sun"] = svg.grad("sun", rad("sun", [(0, "#FFF3C4"), (0.55, GOLD_L), (1, GOLD)], 0.45, 0.4, 0.6))
    G["fire"] = svg.grad("fire", lin("fire", [(0, "#FFE08A"), (1, "#F08A24")]))
    G["purple"] = svg.grad("purple", lin("purple", [(0, "#6A4BB0"), (1, PURPLE_D)]))
    G["panel"] = svg.grad("panel", rad("panel", [(0, "#332C7A"), (0.65, NIGHT), (1, NIGHT_D)], 0.5, 0.5, 0.62))
    G["edge"] = svg.grad("edge", rad("edge", [(0, NIGHT_L), (1, NIGHT_D)], 0.5, 0.5, 0.7))
    return G


def notched(x0, y0, x1, y1, c):
    """Rectangle with concave (cut-in) corners of radius c."""
    return ("M%s %sL%s %sA%s %s 0 0 0 %s %sL%s %sA%s %s 0 0 0 %s %sL%s %sA%s %s 0 0 0 %s %s"
            "L%s %sA%s %s 0 0 0 %s %sZ" % (
                n(x0 + c), n(y0), n(x1 - c), n(y0), n(c), n(c), n(x1), n(y0 + c),
                n(x1), n(y1 - c), n(c), n(c), n(x1 - c), n(y1),
                n(x0 + c), n(y1), n(c), n(c), n(x0), n(y1 - c),
                n(x0), n(y0 + c), n(c), n(c), n(x0 + c), n(y0)))


PANEL = (24, 64, 216, 346)


def card_frame(svg, G):
    """Edge, cream body and the gold lines common to every face."""
    return [
        rect(0, 0, W, H, rx=16, fill=G["edge"]),
        rect(5.5, 5.5, W - 11, H - 11, rx=11, fill="none", stroke=G["goldh"], stroke_width="1.6"),
        rect(11, 11, W - 22, H - 22, rx=8, fill=G["cream"]),
        rect(15, 15, W - 30, H - 30, rx=5, fill="none", stroke=GOLD_D, stroke_width="0.9"),
    ]


def panel(G, seed, big_halo):
    x0, y0, x1, y1 = PANEL
    out = [path(notched(x0, y0, x1, y1, 14), fill=G["panel"], stroke=GOLD_DD, stroke_width="3.2"),
           path(notched(x0, y0, x1, y1, 14), fill="none", stroke=G["goldh"], stroke_width="1.8"),
           path(notched(x0 + 5, y0 + 5, x1 - 5, y1 - 5, 11), fill="none", stroke=GOLD, stroke_width="0.7",
                opacity="0.6")]
    # small corner diamonds of the panel
    for (x, y) in ((x0 + 5, y0 + 5), (x1 - 5, y0 + 5), (x0 + 5, y1 - 5), (x1 - 5, y1 - 5)):
        out.append(path("M%s %sl4 4l-4 4l-4 -4z" % (n(x), n(y - 4)), fill=GOLD_L))
    # a sky of small stars, in pairs mirrored through the centre
    r = Rng(seed)
    for _ in range(9):
        x, y = r.uni(x0 + 14, x1 - 14), r.uni(y0 + 14, y1 - 14)
        size = r.uni(0.8, 2.0)
        for (px, py) in ((x, y), (2 * CX - x, 2 * CY - y)):
            if size > 1.6:
                out.append(sparkle(px, py, size * 2.4, GOLD_L, op="0.75"))
            else:
                out.append(circle(px, py, size, fill=CREAM_L, opacity="0.6"))
    if big_halo:
        out.append(circle(CX, CY, 82, fill="none", stroke=GOLD, stroke_width="0.8", opacity="0.35"))
        out.append(circle(CX, CY, 88, fill="none", stroke=GOLD, stroke_width="0.5", opacity="0.25",
                          stroke_dasharray="2 4"))
    return out


def top_ribbon(G, label, flank):
    """Number ribbon centred at y = 40; flank is markup drawn at both ends."""
    y = 40
    d = "M52 %sL188 %sL198 %sL188 %sL52 %sL42 %sZ" % (n(y - 15), n(y - 15), n(y), n(y + 15), n(y + 15), n(y))
    out = [path(d, fill=G["edge"], stroke=GOLD_DD, stroke_width="2.6", stroke_linejoin="round"),
           path(d, fill="none", stroke=G["goldh"], stroke_width="1.4", stroke_linejoin="round"),
           text(CX, y + 7.2, label, "bold", 20, GOLD_L, max_w=80)]
    for x in (64, 176):
        out.append(g(flank, transform="translate(%s %s)" % (n(x), n(y))))
    return out


def name_ribbon(G, name):
    y = 370
    d = "M18 %sL222 %sL211 %sL222 %sL18 %sL29 %sZ" % (n(y - 18), n(y - 18), n(y), n(y + 18), n(y + 18), n(y))
    size = fit_size(name, "bold", 170, 19)
    return [path(d, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1.4", stroke_linejoin="round"),
            path("M33 %sH207M33 %sH207" % (n(y - 14), n(y + 14)), stroke=GOLD_L, stroke_width="1", opacity="0.9"),
            text(CX, y + size * 0.36, name, "bold", size, CREAM_L)]


def sign_at(G, suit, x, y, size, rot=0):
    s = size / 100.0
    t = "translate(%s %s)" % (n(x), n(y))
    if rot:
        t += " rotate(%s)" % n(rot)
    return g(E.SUIT_SIGNS[suit](G), transform=t + " scale(%s)" % n(s))


# pip layouts: list of (x, y) offsets from the panel centre, and the sign size
PIPS = {
    2: ([(0, -62), (0, 62)], 86),
    3: ([(0, -88), (0, 0), (0, 88)], 74),
    4: ([(-40, -56), (40, -56), (-40, 56), (40, 56)], 70),
    5: ([(-44, -70), (44, -70), (0, 0), (-44, 70), (44, 70)], 62),
    6: ([(-42, -88), (42, -88), (-42, 0), (42, 0), (-42, 88), (42, 88)], 60),
    7: ([(-40, -90), (40, -90), (-56, 0), (0, 0), (56, 0), (-40, 90), (40, 90)], 52),
    8: ([(-40, -100), (40, -100), (-40, -33), (40, -33), (-40, 33), (40, 33), (-40, 100), (40, 100)], 56),
    9: ([(x, y) for y in (-90, 0, 90) for x in (-54, 0, 54)], 50),
    10: ([(-54, -100), (0, -100), (54, -100), (-30, -33), (30, -33), (-30, 33), (30, 33),
          (-54, 100), (0, 100), (54, 100)], 48),
}


def motif(G, kind, detail):
    if kind == "major":
        num, fn = detail
        return [g(fn(G), transform="translate(%s %s)" % (CX, CY))]
    if kind == "ace":
        suit = detail
        return [g([E.rays(G, 40, 92, 32, 4, op=0.45), circle(0, 0, 64, fill=GOLD_L, opacity="0.08"),
                   circle(0, 0, 60, fill="none", stroke=GOLD, stroke_width="1", opacity="0.6")],
                  transform="translate(%s %s)" % (CX, CY)),
                sign_at(G, suit, CX, CY, 150)]
    if kind == "pip":
        suit, count = detail
        spots, size = PIPS[count]
        return [sign_at(G, suit, CX + x, CY + y, size) for (x, y) in spots]
    suit, r, rank = detail
    mark = E.COURT_MARKS[r](G)
    return [g([circle(0, 0, 56, fill=GOLD_L, opacity="0.07"),
               circle(0, 0, 52, fill="none", stroke=GOLD, stroke_width="0.8", opacity="0.5")],
              transform="translate(%s %s)" % (CX, CY + 38)),
            g(mark, transform="translate(%s %s) scale(1.05)" % (CX, CY - 78)),
            sign_at(G, suit, CX, CY + 38, 112)]


def face(card):
    cid, name, kind, detail = card
    svg = Svg(W, H)
    G = extra_grads(svg, std_grads(svg))
    if kind == "major":
        label = roman(detail[0])
        flank = path(star_path(0, 0, 7, 2.8, 4), fill=GOLD_L)
    else:
        suit = detail if kind == "ace" else detail[0]
        label = {"ace": lambda: "AS", "pip": lambda: str(detail[1]), "court": lambda: detail[2]}[kind]()
        flank = g(E.SUIT_SIGNS[suit](G), transform="scale(0.2)")
    svg.add(card_frame(svg, G))
    svg.add(panel(G, cid, kind == "major"))
    svg.add(motif(G, kind, detail))
    svg.add(top_ribbon(G, label, flank))
    svg.add(name_ribbon(G, name))
    return svg


# ================================================================ backs
BACK_TONES = {
    1: ("#2B3A8C", "#16195A", "#0C0D33"),   # daily: night blue
    2: ("#5A3A9E", "#2F1C63", "#170D36"),   # spread: violet
    3: ("#7A2A4E", "#3E1236", "#1A0820"),   # reader: wine purple
}


def back_grads(svg, mode):
    G = std_grads(svg)
    hi, mid, lo = BACK_TONES[mode]
    G["back"] = svg.grad("back%d" % mode, rad("back%d" % mode, [(0, hi), (0.6, mid), (1, lo)], 0.5, 0.5, 0.75))
    G["calm"] = svg.grad("calm", rad("calm", [(0, lo), (0.7, lo, 0.92), (1, mid)], 0.5, 0.5, 0.5))
    G["glowring"] = svg.grad("glowring", rad("glowring", [(0, GOLD_L, 0), (0.75, GOLD_L, 0), (0.88, GOLD_L, 0.5),
                                                           (1, GOLD_L, 0)], 0.5, 0.5, 0.5))
    return G


def lattice(x0, y0, x1, y1, step, stroke, op):
    d = []
    w, h = x1 - x0, y1 - y0
    k = int((w + h) / step) + 2
    for i in range(-k, k + 1):
        c = CX + i * step
        # lines of slope +-1.7 through (c, CY), clipped to the box by hand
        for sgn in (1, -1):
            m = 1.7 * sgn
            pts_ = []
            for x in (x0, x1):
                y = CY + m * (x - c)
                if y0 <= y <= y1:
                    pts_.append((x, y))
            for y in (y0, y1):
                x = c + (y - CY) / m
                if x0 <= x <= x1:
                    pts_.append((x, y))
            pts_ = sorted(set((round(a, 2), round(b, 2)) for a, b in pts_))
            if len(pts_) >= 2:
                (ax, ay), (bx, by) = pts_[0], pts_[-1]
                d.append("M%s %sL%s %s" % (n(ax), n(ay), n(bx), n(by)))
    return path("".join(d), stroke=stroke, stroke_width="1", opacity=n(op), fill="none")


def back_emblem(G, mode, r):
    """Medallion art per reading mode: 1 sun, 2 moon and stars, 3 the seer's eye."""
    out = []
    if mode == 1:
        out += [E.rays(G, r * 0.5, r * 0.95, 16, r * 0.16, op=0.95, rot=11.25),
                E.rays(G, r * 0.5, r * 0.78, 16, r * 0.1, op=0.9, fill=G["crimson"]),
                circle(0, 0, r * 0.5, fill=G["gold"], stroke=GOLD_DD, stroke_width="1.5"),
                circle(0, 0, r * 0.36, fill="none", stroke=GOLD_D, stroke_width="1.2"),
                path(star_path(0, 0, r * 0.22, r * 0.09, 8), fill=CREAM_L)]
    elif mode == 2:
        out += [path("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ" % (
            n(-r * 0.2), n(-r * 0.78), n(r * 0.8), n(r * 0.8), n(r * 0.5), n(r * 0.58),
            n(r * 0.62), n(r * 0.62), n(-r * 0.2), n(-r * 0.78)),
            fill=G["gold"], stroke=GOLD_DD, stroke_width="1.5")]
        out.append(path(star_path(r * 0.22, -r * 0.08, r * 0.3, r * 0.12, 5), fill=CREAM_L,
                        stroke=GOLD_D, stroke_width="1"))
        out.append(path(star_path(r * 0.56, -r * 0.52, r * 0.12, r * 0.05, 4), fill=GOLD_L))
        out.append(path(star_path(r * 0.5, r * 0.36, r * 0.1, r * 0.04, 4), fill=CRIMSON_L))
    else:
        out += [path("M%s 0Q0 %s %s 0Q0 %s %s 0Z" % (n(-r * 0.92), n(-r * 0.95), n(r * 0.92), n(r * 0.95), n(-r * 0.92)),
                     fill=CREAM_L, stroke=GOLD_DD, stroke_width="2"),
                circle(0, 0, r * 0.36, fill=G["crimson"], stroke=GOLD_DD, stroke_width="1.5"),
                circle(0, 0, r * 0.16, fill=NIGHT_D),
                circle(-r * 0.09, -r * 0.1, r * 0.06, fill=CREAM_L)]
        for i in range(9):
            a = math.radians(-160 + i * 17.5)
            out.append(path("M%s %sL%s %s" % (n(r * 0.7 * math.cos(a)), n(r * 0.62 * math.sin(a) - r * 0.02),
                                              n(r * 0.98 * math.cos(a)), n(r * 0.9 * math.sin(a) - r * 0.02)),
                            stroke=G["gold"], stroke_width="2.2", stroke_linecap="round"))
    return g(out)


def back(mode, drawn):
    svg = Svg(W, H)
    G = back_grads(svg, mode)
    out = [rect(0, 0, W, H, rx=16, fill=GOLD_DD),
           rect(2, 2, W - 4, H - 4, rx=14, fill=G["back"])]
    inner = (18, 18, W - 18, H - 18)
    out.append(lattice(inner[0] + 4, inner[1] + 4, inner[2] - 4, inner[3] - 4, 26, GOLD, 0.22))
    out.append(rect(9, 9, W - 18, H - 18, rx=10, fill="none", stroke=G["goldh"], stroke_width="2.4"))
    out.append(path(notched(18, 18, W - 18, H - 18, 16), fill="none", stroke=GOLD, stroke_width="1.2",
                    opacity="0.9"))
    # corner stars and crimson diamonds on the axes
    for (x, y) in ((30, 30), (W - 30, 30), (30, H - 30), (W - 30, H - 30)):
        out.append(path(star_path(x, y, 9, 3, 4), fill=GOLD_L))
    for (x, y) in ((CX, 18), (CX, H - 18), (18, CY), (W - 18, CY)):
        out.append(path("M%s %sl9 9l-9 9l-9 -9z" % (n(x), n(y - 9)), fill=G["crimson"], stroke=GOLD_L,
                        stroke_width="1.2"))
    r = Rng(100 + mode)
    for _ in range(10):
        x, y = r.uni(30, W - 30), r.uni(40, CY - 100)
        for (px, py) in ((x, y), (2 * CX - x, 2 * CY - y)):
            out.append(circle(px, py, r.uni(0.8, 1.8), fill=CREAM_L, opacity="0.55"))
    if not drawn:
        out += [circle(CX, CY, 76, fill=NIGHT_D, opacity="0.45"),
                circle(CX, CY, 76, fill="none", stroke=G["goldh"], stroke_width="3"),
                circle(CX, CY, 68, fill="none", stroke=GOLD, stroke_width="1", stroke_dasharray="3 4"),
                g(back_emblem(G, mode, 58), transform="translate(%s %s)" % (CX, CY))]
        for sy in (-1, 1):
            out.append(g(back_emblem(G, mode, 22), transform="translate(%s %s) rotate(%s)" % (
                CX, n(CY + sy * 132), 0 if sy < 0 else 180)))
            out.append(path("M%s %sL%s %s" % (n(CX - 44), n(CY + sy * 100), n(CX + 44), n(CY + sy * 100)),
                            stroke=GOLD, stroke_width="1", opacity="0.7"))
    else:
        # drawn: a bright gold glow round the edge and a calm dark centre for the slot number
        out += [rect(3, 3, W - 6, H - 6, rx=13, fill="none", stroke=GOLD_L, stroke_width="5"),
                rect(22, 22, W - 44, H - 44, rx=8, fill="none", stroke=CRIMSON_L, stroke_width="3"),
                el("ellipse", cx=n(CX), cy=n(CY), rx="88", ry="108", fill=G["calm"]),
                el("ellipse", cx=n(CX), cy=n(CY), rx="88", ry="108", fill="none", stroke=G["goldh"],
                   stroke_width="3"),
                el("ellipse", cx=n(CX), cy=n(CY), rx="80", ry="100", fill="none", stroke=GOLD,
                   stroke_width="1", opacity="0.7")]
        for sy in (-1, 1):
            out.append(g(back_emblem(G, mode, 22), transform="translate(%s %s) rotate(%s)" % (
                CX, n(CY + sy * 140), 0 if sy < 0 else 180)))
        for a in range(0, 360, 45):
            x = CX + 94 * math.cos(math.radians(a))
            y = CY + 114 * math.sin(math.radians(a))
            out.append(path(star_path(x, y, 6, 2.2, 4), fill=GOLD_L))
    svg.add(out)
    return svg
