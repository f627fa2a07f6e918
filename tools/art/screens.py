"""Everything that is not a card: backdrops, splash, buttons, icons, hints,
row pictures, the pull-to-refresh indicator and the result marks.

Buttons carry no captions: the screens write their captions over them in
white script, so the middle of every button face is left calm.
"""

import math

import deck
import emblems as E
from svgkit import (CREAM_L, CRIMSON, CRIMSON_D, CRIMSON_L, GOLD, GOLD_D, GOLD_DD, GOLD_L, NIGHT_D,
                    PURPLE, PURPLE_D, SILVER_D, SILVER_L, Rng, Svg, arc_path, circle, crescent, el,
                    g, lin, n, path, rad, rect, sparkle, star_path, std_grads, text)

GREEN = "#2F9E5E"
GREEN_L = "#5FCB8A"
GREEN_D = "#1B6B3E"


def grads(svg):
    return deck.extra_grads(svg, std_grads(svg))


# ================================================================ buttons
BUTTON_TONES = {
    "crimson": ("#D8434A", CRIMSON, "#8A1A21"),
    "purple": ("#6A4BB0", "#48308A", "#26154D"),
    "night": ("#3A3F8F", "#232566", "#121338"),
}


def button(w, h, tone, bar=True, rx=None):
    """A button face. bar=True: a square-cornered bar meant to sit on a
    screen edge; otherwise a rounded tablet."""
    svg = Svg(w, h)
    hi, mid, lo = BUTTON_TONES[tone]
    fill = svg.grad("btn", lin("btn", [(0, hi), (0.5, mid), (1, lo)]))
    sheen = svg.grad("sheen", lin("sheen", [(0, "#FFFFFF", 0.28), (1, "#FFFFFF", 0)]))
    goldh = svg.grad("goldh", lin("goldh", [(0, GOLD_D), (0.5, GOLD_L), (1, GOLD_D)], 0, 0, 1, 0))
    out = []
    if bar:
        out += [rect(0, 0, w, h, fill=fill),
                rect(0, 0, w, h * 0.45, fill=sheen),
                rect(0, 0, w, 3, fill=goldh),
                rect(0, 6, w, 1, fill=GOLD_L, opacity="0.45"),
                rect(0, h - 1, w, 1, fill=lo)]
        # soft edges so that two bars side by side read as two buttons
        out += [rect(0, 3, 1.5, h - 3, fill="#FFFFFF", opacity="0.18"),
                rect(w - 1.5, 3, 1.5, h - 3, fill="#000000", opacity="0.22")]
    else:
        r = rx if rx is not None else min(h / 2, 18)
        out += [rect(1, 1, w - 2, h - 2, rx=r, fill=fill, stroke=GOLD_D, stroke_width="2"),
                rect(4, 4, w - 8, (h - 8) * 0.48, rx=max(r - 3, 0), fill=sheen),
                rect(5, 5, w - 10, h - 10, rx=max(r - 4, 0), fill="none", stroke=GOLD_L, stroke_width="1",
                     opacity="0.55")]
    # ornaments at both ends, centre left free for the caption
    if w >= 200:
        cy = h / 2 + (2 if bar else 0)
        for s in (-1, 1):
            x = w / 2 + s * (w / 2 - 30)
            out.append(sparkle(x, cy, 9, GOLD_L, op="0.9"))
            out.append(circle(x - s * 16, cy, 2, fill=GOLD_L, opacity="0.7"))
            out.append(circle(x - s * 25, cy, 1.4, fill=GOLD_L, opacity="0.5"))
    svg.add(out)
    return svg


# ================================================================ small icons
def icon_svg(size):
    svg = Svg(size, size)
    return svg, grads(svg)


def back_icon():
    svg, G = icon_svg(48)
    svg.add(circle(24, 24, 21.5, fill="none", stroke=CRIMSON, stroke_width="2.5"),
            path("M28 13L17 24L28 35", fill="none", stroke=CRIMSON, stroke_width="4.5",
                 stroke_linecap="round", stroke_linejoin="round"))
    return svg


def help_icon():
    svg, G = icon_svg(48)
    svg.add(circle(24, 24, 21.5, fill="none", stroke=CRIMSON, stroke_width="2.5"),
            path("M17.5 19C17.5 14.5 20.5 12 24 12C28 12 30.5 14.6 30.5 18C30.5 21.6 27.8 23 26 24.3"
                 "C24.6 25.3 24 26.3 24 28.5", fill="none", stroke=CRIMSON, stroke_width="4",
                 stroke_linecap="round", stroke_linejoin="round"),
            circle(24, 35, 2.8, fill=CRIMSON))
    return svg


def shuffle_icon():
    svg, G = icon_svg(48)
    st = dict(fill="none", stroke=CRIMSON, stroke_width="3.6", stroke_linecap="round", stroke_linejoin="round")
    svg.add(path("M6 15H13C22 15 24 33 33 33H40", **st),
            path("M6 33H13C17 33 19.5 29.5 21.5 26M26.5 22C28.5 18.5 30 15 34 15H40", **st),
            path("M35 9L41 15L35 21", **st),
            path("M35 27L41 33L35 39", **st))
    return svg


def chevron_icon(size=40):
    svg, G = icon_svg(size)
    c = size / 2
    svg.add(circle(c, c, c - 2, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1.5"),
            path("M%s %sL%s %sL%s %s" % (n(c - 4), n(c - 9), n(c + 5), n(c), n(c - 4), n(c + 9)),
                 fill="none", stroke=CREAM_L, stroke_width="3.4", stroke_linecap="round", stroke_linejoin="round"))
    return svg


def price_tag():
    """Light pill at the right end of a reading-kind row; the price is written over its left part."""
    w, h = 170, 60
    svg = Svg(w, h)
    G = grads(svg)
    fill = svg.grad("tag", lin("tag", [(0, "#FFFDF6"), (1, "#F6E8C8")]))
    svg.add(rect(1.5, 1.5, w - 3, h - 3, rx=(h - 3) / 2, fill=fill, stroke=G["goldh"], stroke_width="2.5"),
            rect(6, 6, w - 12, h - 12, rx=(h - 12) / 2, fill="none", stroke=GOLD_D, stroke_width="0.8", opacity="0.6"),
            circle(w - 30, h / 2, 16, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1"),
            path("M%s %sL%s %sL%s %s" % (n(w - 34), n(h / 2 - 7), n(w - 26), n(h / 2), n(w - 34), n(h / 2 + 7)),
                 fill="none", stroke=CREAM_L, stroke_width="3", stroke_linecap="round", stroke_linejoin="round"))
    return svg


def checkbox(ticked):
    svg, G = icon_svg(44)
    box = svg.grad("box", lin("box", [(0, "#FFFFFF"), (1, "#F1ECF7")]))
    svg.add(rect(2, 2, 40, 40, rx=8, fill=box, stroke=PURPLE, stroke_width="2.5"))
    if ticked:
        svg.add(rect(2, 2, 40, 40, rx=8, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="2.5"),
                path("M11 23L19 31L34 14", fill="none", stroke="#FFFFFF", stroke_width="5",
                     stroke_linecap="round", stroke_linejoin="round"))
    return svg


def transparent_pad(size):
    svg = Svg(size, size)
    svg.add(rect(0, 0, size, size, fill="#FFFFFF", fill_opacity="0"))
    return svg


def zoom_icon(plus):
    svg, G = icon_svg(56)
    st = dict(fill="none", stroke="#FFFFFF", stroke_linecap="round")
    svg.add(circle(23, 23, 15, stroke_width="4.5", **st),
            path("M34 34L48 48", stroke_width="7", **st),
            path("M16 23H30" + ("M23 16V30" if plus else ""), stroke_width="4", **st))
    return svg


# ================================================================ spinner
def spinner():
    svg = Svg(120, 120)
    out = []
    for i in range(12):
        a = math.radians(-90 + i * 30)
        x, y = 60 + 42 * math.cos(a), 60 + 42 * math.sin(a)
        op = 0.15 + 0.85 * (i / 11.0)
        r = 5 + 4 * (i / 11.0)
        out.append(circle(x, y, r, fill=GOLD_L if i % 3 else "#FFFFFF", opacity=n(op)))
    out.append(path(star_path(60, 60, 12, 4.5, 4), fill=GOLD_L, opacity="0.9"))
    svg.add(out)
    return svg


# ================================================================ backdrops
def stars_field(rng, count, x0, y0, x1, y1, colour, rmin, rmax, op):
    out = []
    for _ in range(count):
        x, y = rng.uni(x0, x1), rng.uni(y0, y1)
        r = rng.uni(rmin, rmax)
        o = op * rng.uni(0.4, 1.0)
        if r > rmax * 0.8:
            out.append(sparkle(x, y, r * 3.2, colour, op=n(o)))
        else:
            out.append(circle(x, y, r, fill=colour, opacity=n(o)))
    return out


def backdrop():
    """The app-wide backdrop: light and quiet so that dark texts and the
    half-transparent white rows read well over it."""
    w, h = 640, 1136
    svg = Svg(w, h)
    bg = svg.grad("bg", lin("bg", [(0, "#FBF6EC"), (0.55, "#F3ECF3"), (1, "#E7DDF0")]))
    glow = svg.grad("glow", rad("glow", [(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)]))
    out = [rect(0, 0, w, h, fill=bg), el("ellipse", cx="320", cy="600", rx="460", ry="760", fill=glow)]
    # a large quiet mandala in the middle
    m = []
    for r, op, sw in ((250, 0.10, 1.5), (236, 0.07, 1), (180, 0.08, 1.2), (120, 0.07, 1)):
        m.append(circle(0, 0, r, fill="none", stroke=PURPLE, stroke_width=n(sw), opacity=n(op)))
    m.append(path(star_path(0, 0, 236, 150, 12, -90), fill="none", stroke=GOLD_D, stroke_width="1.2", opacity="0.13"))
    m.append(path(star_path(0, 0, 180, 96, 8, -90 + 22.5), fill="none", stroke=PURPLE, stroke_width="1", opacity="0.08"))
    for i in range(24):
        a = math.radians(i * 15)
        m.append(circle(250 * math.cos(a), 250 * math.sin(a), 3, fill=GOLD_D, opacity="0.14"))
    out.append(g(m, transform="translate(320 600)"))
    # moon, top right, and constellations
    out.append(path(crescent(540, 190, 46, 20, -12, 40), fill=GOLD, opacity="0.22"))
    cons = [[(70, 240), (130, 200), (190, 230), (230, 180)],
            [(470, 930), (530, 890), (585, 940), (560, 1010), (490, 1000)],
            [(60, 840), (110, 880), (95, 950)]]
    for c in cons:
        out.append(path("M" + "L".join("%s %s" % (n(x), n(y)) for x, y in c), fill="none",
                        stroke=GOLD_D, stroke_width="1", opacity="0.25"))
        for x, y in c:
            out.append(circle(x, y, 3, fill=GOLD_D, opacity="0.35"))
    out += stars_field(Rng(7), 60, 10, 110, 630, 1130, GOLD_D, 1, 3, 0.3)
    svg.add(out)
    return svg


def loader_backdrop():
    w, h = 640, 1136
    svg = Svg(w, h)
    fill = svg.grad("dim", rad("dim", [(0, "#2A2468", 0.86), (1, NIGHT_D, 0.94)], 0.5, 0.5, 0.75))
    svg.add(rect(0, 0, w, h, fill=fill))
    return svg


def night_sky(svg, w, h, seed, count):
    sky = svg.grad("sky", rad("sky", [(0, "#3B2F86"), (0.5, "#1F1A57"), (1, "#0B0926")], 0.5, 0.42, 0.85))
    out = [rect(0, 0, w, h, fill=sky)]
    out += stars_field(Rng(seed), count, 0, 0, w, h, CREAM_L, 0.6, 2.4, 0.9)
    return out


def splash():
    w, h = 640, 1136
    svg = Svg(w, h)
    G = grads(svg)
    out = night_sky(svg, w, h, 11, 170)
    halo = svg.grad("halo", rad("halo", [(0, GOLD_L, 0.35), (0.5, GOLD_L, 0.08), (1, GOLD_L, 0)]))
    out.append(circle(320, 470, 300, fill=halo))
    # moon over the cards
    out.append(path(crescent(320, 250, 62, 26, -16, 54), fill=G["moon"], stroke=GOLD_D, stroke_width="1.5"))
    out.append(path(star_path(352, 262, 12, 4.5, 4), fill=GOLD_L))
    # a fan of three cards: back, face, back
    for ang, mode in ((-20, 2), (20, 3)):
        back = deck.back(mode, False)
        out.append(g(inline(svg, back, "b%d" % mode), transform="translate(%d 730) rotate(%d) translate(-86 -280) scale(0.72)" % (320 + ang * 2, ang)))
    face = deck.face(deck.deck()[21])   # the Star
    out.append(g(inline(svg, face, "f"), transform="translate(320 710) translate(-93 -300) scale(0.775)"))
    # title
    out.append(text(320, 880, "Selvira", "script", 130, G["gold"], stroke=GOLD_DD, stroke_width="1.5"))
    out.append(text(320, 940, "TAROT FALI", "thin", 36, CREAM_L))
    out.append(path("M190 968H290M350 968H450", stroke=GOLD, stroke_width="1.2", opacity="0.8"))
    out.append(path(star_path(320, 968, 9, 3.4, 4), fill=GOLD_L))
    for s in (-1, 1):
        out.append(sparkle(320 + s * 230, 420, 10, GOLD_L, op="0.9"))
        out.append(sparkle(320 + s * 180, 600, 6, GOLD_L, op="0.8"))
    svg.add(out)
    return svg


def inline(parent, child, prefix):
    """Inline another document's drawing into parent, renaming its gradients."""
    body = "".join(child.body)
    for gid in sorted(child.defs, key=len, reverse=True):
        new = "%s_%s" % (prefix, gid)
        body = body.replace("url(#%s)" % gid, "url(#%s)" % new)
        parent.defs[new] = child.defs[gid].replace('id="%s"' % gid, 'id="%s"' % new, 1)
    return body


# ================================================================ hints
def bubble(w, h, tail, title, lines, title_face="bold", title_size=24):
    """Dark speech bubble with a gold edge. tail: None, ("up", x) or ("down", x)."""
    t = 16 if tail else 0
    top = t if tail and tail[0] == "up" else 0
    svg = Svg(w, h + t)
    G = grads(svg)
    fill = svg.grad("bub", lin("bub", [(0, "#43308A"), (1, "#241A5A")]))
    x0, y0, x1, y1, r = 2, top + 2, w - 2, top + h - 2, 18
    d = "M%s %s" % (n(x0 + r), n(y0))
    if tail and tail[0] == "up":
        tx = tail[1]
        d += "L%s %sL%s %sL%s %s" % (n(tx - 13), n(y0), n(tx), n(y0 - t + 1), n(tx + 13), n(y0))
    d += "L%s %sQ%s %s %s %sL%s %sQ%s %s %s %s" % (
        n(x1 - r), n(y0), n(x1), n(y0), n(x1), n(y0 + r), n(x1), n(y1 - r), n(x1), n(y1), n(x1 - r), n(y1))
    if tail and tail[0] == "down":
        tx = tail[1]
        d += "L%s %sL%s %sL%s %s" % (n(tx + 13), n(y1), n(tx), n(y1 + t - 1), n(tx - 13), n(y1))
    d += "L%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        n(x0 + r), n(y1), n(x0), n(y1), n(x0), n(y1 - r), n(x0), n(y0 + r), n(x0), n(y0), n(x0 + r), n(y0))
    out = [path(d, fill=fill, stroke=G["goldh"], stroke_width="2.5", stroke_linejoin="round")]
    out.append(sparkle(x0 + 14, y0 + 14, 6, GOLD_L, op="0.9"))
    out.append(sparkle(x1 - 14, y1 - 14, 5, GOLD_L, op="0.7"))
    cy = top + h / 2
    total = title_size + 10 + len(lines) * 28
    y = cy - total / 2 + title_size * 0.8
    out.append(text(w / 2, y, title, title_face, title_size, GOLD_L, max_w=w - 60))
    y += 12
    for ln in lines:
        y += 28
        out.append(text(w / 2, y - 6, ln, "regular", 21, CREAM_L, max_w=w - 50))
    svg.add(out)
    return svg


def list_hint():
    """Shown in the middle of the home screen while there is no saved reading."""
    w, h = 520, 330
    svg = Svg(w, h)
    G = grads(svg)
    fill = svg.grad("bub", lin("bub", [(0, "#43308A"), (1, "#241A5A")]))
    out = [rect(2, 2, w - 4, h - 4, rx=24, fill=fill, stroke=G["goldh"], stroke_width="2.5"),
           rect(10, 10, w - 20, h - 20, rx=18, fill="none", stroke=GOLD, stroke_width="0.8", opacity="0.5")]
    # three small cards fanned
    for ang, dx in ((-20, -46), (20, 46), (0, 0)):
        out.append(g([rect(-27, -46, 54, 92, rx=6, fill=G["night"], stroke=G["goldh"], stroke_width="2"),
                      rect(-21, -40, 42, 80, rx=3, fill="none", stroke=GOLD, stroke_width="0.8"),
                      path(star_path(0, 0, 12, 4.5, 4), fill=GOLD_L)],
                     transform="translate(%s 100) rotate(%s)" % (n(w / 2 + dx), n(ang))))
    out.append(text(w / 2, 205, "Henüz falın yok", "script", 40, GOLD_L))
    out.append(text(w / 2, 248, "Baktırdığın fallar burada listelenir.", "regular", 23, CREAM_L, max_w=w - 50))
    out.append(text(w / 2, 280, "Yorumlandığında sana haber veririz.", "regular", 23, CREAM_L, max_w=w - 50))
    for s in (-1, 1):
        out.append(sparkle(w / 2 + s * 200, 60, 9, GOLD_L, op="0.8"))
    svg.add(out)
    return svg


# ================================================================ round pictures
def medallion(G, r, cx, cy):
    return [circle(cx, cy, r, fill=G["goldh"], stroke=GOLD_DD, stroke_width="1.2"),
            circle(cx, cy, r - 4, fill=G["panel"]),
            circle(cx, cy, r - 7, fill="none", stroke=GOLD, stroke_width="0.8", opacity="0.6")]


def em_heart(G):
    return g([E.P(E.heart_d(30), G["crimson"], stroke=CRIMSON_D, sw=1.4),
              path("M-14 -16Q-20 -8 -16 2", fill="none", stroke=CREAM_L, stroke_width="3", stroke_linecap="round",
                   opacity="0.6"),
              sparkle(24, -22, 6, GOLD_L)], transform="translate(0 2)")


def em_coins(G):
    out = []
    for k in range(3):
        y = 20 - k * 9
        out.append(el("ellipse", cx="-12", cy=n(y + 4), rx="18", ry="6", fill=G["goldh"], stroke=GOLD_DD, stroke_width="1"))
    out += [circle(10, 2, 22, fill=G["gold"], stroke=GOLD_DD, stroke_width="1.3"),
            circle(10, 2, 17, fill="none", stroke=GOLD_DD, stroke_width="1"),
            text(10, 11, "₺", "bold", 25, GOLD_DD)]
    return g(out)


def em_wish(G):
    return g([path("M-34 30L2 -2M-26 36L6 6M-36 18L-4 -8", stroke=G["goldh"], stroke_width="3.4",
                   stroke_linecap="round", opacity="0.8"),
              path(star_path(12, -10, 22, 9, 5, -90), fill=G["gold"], stroke=GOLD_DD, stroke_width="1.2",
                   stroke_linejoin="round"),
              sparkle(-20, -22, 6, GOLD_L), sparkle(30, 24, 5, CREAM_L)])


def em_butterfly(G):
    wing = g([path("M2 -4C14 -34 40 -36 36 -12C34 2 16 4 2 0Z", fill=G["purple"], stroke=GOLD_DD, stroke_width="1.2"),
              path("M2 2C18 4 32 12 26 26C20 34 8 24 2 8Z", fill=G["crimson"], stroke=GOLD_DD, stroke_width="1.2"),
              circle(24, -16, 4.5, fill=GOLD_L), circle(16, 16, 3, fill=GOLD_L)])
    return g([wing, g(wing, transform="scale(-1 1)"),
              el("ellipse", cx="0", cy="2", rx="3.4", ry="18", fill=G["gold"], stroke=GOLD_DD, stroke_width="1"),
              path("M-1 -14Q-6 -26 -12 -30M1 -14Q6 -26 12 -30", fill="none", stroke=GOLD_L, stroke_width="1.6",
                   stroke_linecap="round")])


def em_briefcase(G):
    return g([path("M-10 -18V-24Q-10 -28 -6 -28H6Q10 -28 10 -24V-18", fill="none", stroke=GOLD_DD,
                   stroke_width="6"),
              path("M-10 -18V-24Q-10 -28 -6 -28H6Q10 -28 10 -24V-18", fill="none", stroke=G["gold"],
                   stroke_width="3.6"),
              rect(-32, -18, 64, 44, rx=6, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1.4"),
              path("M-32 -2H32", stroke=CRIMSON_D, stroke_width="1.6"),
              rect(-7, -7, 14, 11, rx=2, fill=G["gold"], stroke=GOLD_DD, stroke_width="1"),
              path(star_path(22, -30, 8, 3, 4), fill=GOLD_L)], transform="translate(0 4)")


def em_daily(G):
    return g([rect(-20, -32, 40, 64, rx=5, fill=G["cream"], stroke=G["goldh"], stroke_width="2.5"),
              E.rays(G, 9, 17, 12, 3.4, op=0.95),
              circle(0, 0, 8, fill=G["gold"], stroke=GOLD_DD, stroke_width="1"),
              text(0, -18, "1", "bold", 11, CRIMSON),
              sparkle(28, -26, 6, GOLD_L)], transform="translate(0 1)")


def em_spread(G):
    out = []
    for ang, dx in ((-20, -14), (0, 0), (20, 14)):
        out.append(g([rect(-15, -26, 30, 52, rx=4, fill=G["edge"], stroke=G["goldh"], stroke_width="2"),
                      path(star_path(0, 0, 7, 2.6, 4), fill=GOLD_L)],
                     transform="translate(%s 8) rotate(%s) translate(0 -6)" % (n(dx), n(ang))))
    out.append(g(E.P(E.heart_d(7), G["crimson"], stroke=CRIMSON_D, sw=0.8), transform="translate(0 -30)"))
    return g(out)


def _base(R, y):
    """Half-width of the bust's bottom edge at height y on a circle of radius R."""
    return math.sqrt(R * R - y * y)


def em_vuro(G, R=None):
    """Falcı Vuro: a hooded seer with glowing eyes and a star on the brow.
    R: cut the bust along a circle of radius R (round medallions); None: flat base."""
    top = "M0 -40C24 -40 34 -16 33 8"
    if R:
        yb = 30
        xb = _base(R, yb)
        hood = (top + "C33 18 33 24 %s %sA%s %s 0 0 1 %s %sC-33 24 -33 18 -33 8C-34 -16 -24 -40 0 -40Z"
                % (n(xb), n(yb), n(R), n(R), n(-xb), n(yb)))
        mantle = "M%s %sQ0 16 %s %sA%s %s 0 0 0 %s %sZ" % (n(xb), n(yb), n(-xb), n(yb), n(R), n(R), n(xb), n(yb))
    else:
        hood = top + "C33 18 38 26 46 34L46 44H-46L-46 34C-38 26 -33 18 -33 8C-34 -16 -24 -40 0 -40Z"
        mantle = "M-46 34C-30 30 -22 40 -14 44H14C22 40 30 30 46 34L46 44H-46Z"
    return g([path(hood, fill=G["purple"], stroke=GOLD_DD, stroke_width="1.3"),
              path(mantle, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1"),
              el("ellipse", cx="0", cy="0", rx="18", ry="23", fill=NIGHT_D, stroke=GOLD_DD, stroke_width="1"),
              el("ellipse", cx="-7", cy="-2", rx="4", ry="2.2", fill=GOLD_L),
              el("ellipse", cx="7", cy="-2", rx="4", ry="2.2", fill=GOLD_L),
              path(star_path(0, -28, 6, 2.4, 5), fill=GOLD_L),
              path("M0 -40C-8 -30 -14 -18 -16 -4", fill="none", stroke="#8E73CC", stroke_width="1.4",
                   opacity="0.7")])


def em_duzovi(G, R=None):
    """Falcı Duzovi: a veiled seer behind her crystal ball."""
    skin = "#E9BC8E"
    top = "M0 -44C22 -44 32 -24 32 -6"
    if R:
        yb = 30
        xb = _base(R, yb)
        veil = (top + "C32 10 33 22 %s %sA%s %s 0 0 1 %s %sC-33 22 -32 10 -32 -6C-32 -24 -22 -44 0 -44Z"
                % (n(xb), n(yb), n(R), n(R), n(-xb), n(yb)))
        yd = 34
        xd = _base(R, yd)
        dress = "M%s %sQ20 22 12 22H-12Q-20 22 %s %sA%s %s 0 0 0 %s %sZ" % (
            n(xd), n(yd), n(-xd), n(yd), n(R), n(R), n(xd), n(yd))
    else:
        veil = top + "C32 10 40 22 48 32L48 44H-48L-48 32C-40 22 -32 10 -32 -6C-32 -24 -22 -44 0 -44Z"
        dress = "M-30 44Q-24 28 -12 22H12Q24 28 30 44Z"
    return g([path(veil, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1.3"),
              el("ellipse", cx="0", cy="-10", rx="16", ry="20", fill=skin, stroke="#B5825A", stroke_width="0.9"),
              path("M-14 -22Q0 -32 14 -22", fill="none", stroke=G["gold"], stroke_width="4"),
              circle(-10, -19, 2.3, fill=GOLD_L), circle(0, -23, 2.6, fill=GOLD_L), circle(10, -19, 2.3, fill=GOLD_L),
              path("M-9 -10Q-6 -7 -3 -10M3 -10Q6 -7 9 -10", fill="none", stroke="#5A3420", stroke_width="1.6",
                   stroke_linecap="round"),
              path("M-4 1Q0 3 4 1", fill="none", stroke="#A23A3A", stroke_width="1.8", stroke_linecap="round"),
              path(dress, fill=G["purple"], stroke=PURPLE_D, stroke_width="1"),
              circle(0, 21, 15, fill=G["water"], stroke=SILVER_L, stroke_width="1.5", opacity="0.95"),
              sparkle(-4, 17, 5, "#FFFFFF"), circle(6, 25, 1.6, fill="#FFFFFF"),
              path("M-11 39L-7 33H7L11 39Z", fill=G["gold"], stroke=GOLD_DD, stroke_width="0.9")])


ROW_EMBLEMS = {"vuro": em_vuro, "ask": em_heart, "para": em_coins, "dilek": em_wish,
               "psikolojik": em_butterfly, "kariyer": em_briefcase, "gunluk": em_daily,
               "duzovi": em_duzovi, "acilim": em_spread}


def round_icon(key, size=90):
    svg = Svg(size, size)
    G = grads(svg)
    c = size / 2
    svg.add(medallion(G, c - 1, c, c))
    fn = ROW_EMBLEMS[key]
    body = fn(G, 45) if key in ("vuro", "duzovi") else fn(G)
    svg.add(g(body, transform="translate(%s %s) scale(%s)" % (n(c), n(c), n((c - 6) / 45.0))))
    return svg


def tile(key, size=140):
    """Rounded-square picture of a reading-kind row."""
    svg = Svg(size, size)
    G = grads(svg)
    out = [rect(1, 1, size - 2, size - 2, rx=22, fill=G["goldh"], stroke=GOLD_DD, stroke_width="1.2"),
           rect(5, 5, size - 10, size - 10, rx=18, fill=G["panel"]),
           rect(10, 10, size - 20, size - 20, rx=14, fill="none", stroke=GOLD, stroke_width="0.9", opacity="0.6")]
    r = Rng(len(key) * 31)
    for _ in range(7):
        out.append(circle(r.uni(16, size - 16), r.uni(16, size - 16), r.uni(0.8, 1.8), fill=CREAM_L, opacity="0.6"))
    out.append(g(ROW_EMBLEMS[key](G), transform="translate(%s %s) scale(1.3)" % (n(size / 2), n(size / 2 + 2))))
    svg.add(out)
    return svg


def spread_icon(key, size=120):
    """Spread row icon: a small card carrying the spread's emblem, two more fanned behind it."""
    svg = Svg(size, size)
    G = grads(svg)
    c = size / 2
    out = []
    for ang in (-24, 24):
        out.append(g([rect(-28, -44, 56, 88, rx=7, fill=G["edge"], stroke=G["goldh"], stroke_width="2"),
                      path(star_path(0, -28, 5, 2, 4), fill=GOLD_L)],
                     transform="translate(%s %s) rotate(%s)" % (n(c + ang * 0.5), n(c + 10), n(ang))))
    out.append(g([rect(-32, -50, 64, 100, rx=8, fill=G["panel"], stroke=G["goldh"], stroke_width="2.5"),
                  rect(-27, -45, 54, 90, rx=5, fill="none", stroke=GOLD, stroke_width="0.8", opacity="0.7"),
                  g(ROW_EMBLEMS[key](G), transform="scale(0.74)")],
                 transform="translate(%s %s)" % (n(c), n(c - 4))))
    svg.add(out)
    return svg


# ================================================================ pull indicator
PULL_FRAMES = 25


def pull_frame(k):
    """Frame k of the pull indicator: an arc fills up as the list is pulled;
    at the last frame the ring is full and the arrow points up (release)."""
    svg = Svg(80, 80)
    G = grads(svg)
    p = (k - 1) / float(PULL_FRAMES - 1)
    out = [circle(40, 40, 36, fill="#FFFFFF", opacity="0.85"),
           circle(40, 40, 27, fill="none", stroke=PURPLE, stroke_width="5", opacity="0.15")]
    if p >= 1:
        out.append(circle(40, 40, 27, fill="none", stroke=G["gold"], stroke_width="5"))
        out.append(circle(40, 40, 36, fill="none", stroke=GOLD, stroke_width="1.5"))
    elif p > 0:
        out.append(path(arc_path(40, 40, 27, -90, -90 + 359.9 * p), fill="none", stroke=CRIMSON,
                        stroke_width="5", stroke_linecap="round"))
    arrow = g(path("M0 -12V12M-8 4L0 12L8 4", fill="none", stroke=CRIMSON if p < 1 else GOLD_DD,
                   stroke_width="4", stroke_linecap="round", stroke_linejoin="round"),
              transform="translate(40 40) rotate(%s)" % n(180 * p))
    out.append(arrow)
    if p >= 1:
        for a in (0, 90, 180, 270):
            x = 40 + 36 * math.cos(math.radians(a + 45))
            y = 40 + 36 * math.sin(math.radians(a + 45))
            out.append(sparkle(x, y, 5, GOLD))
    svg.add(out)
    return svg


# ================================================================ result marks
def result_mark(ok):
    svg = Svg(180, 180)
    G = grads(svg)
    if ok:
        body = svg.grad("res", rad("res", [(0, GREEN_L), (1, GREEN_D)], 0.45, 0.4, 0.6))
    else:
        body = svg.grad("res", rad("res", [(0, CRIMSON_L), (1, CRIMSON_D)], 0.45, 0.4, 0.6))
    out = [circle(90, 90, 84, fill=G["goldh"], stroke=GOLD_DD, stroke_width="1.5"),
           circle(90, 90, 76, fill=body),
           circle(90, 90, 70, fill="none", stroke="#FFFFFF", stroke_width="1.2", opacity="0.5")]
    if ok:
        out.append(path("M56 92L80 116L126 66", fill="none", stroke="#FFFFFF", stroke_width="13",
                        stroke_linecap="round", stroke_linejoin="round"))
    else:
        out.append(path("M62 62L118 118M118 62L62 118", fill="none", stroke="#FFFFFF", stroke_width="13",
                        stroke_linecap="round"))
    out.append(sparkle(150, 32, 12, GOLD))
    out.append(sparkle(28, 146, 8, GOLD))
    svg.add(out)
    return svg


# ================================================================ daily bonus
def gift(G, scale):
    return g([rect(-30, -8, 60, 40, rx=3, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1.2"),
              rect(-34, -20, 68, 14, rx=3, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1.2"),
              rect(-6, -20, 12, 52, fill=G["gold"], stroke=GOLD_DD, stroke_width="1"),
              path("M0 -20C-8 -36 -26 -36 -22 -26C-20 -20 -8 -20 0 -20Z", fill=G["gold"], stroke=GOLD_DD,
                   stroke_width="1.1"),
              path("M0 -20C8 -36 26 -36 22 -26C20 -20 8 -20 0 -20Z", fill=G["gold"], stroke=GOLD_DD,
                   stroke_width="1.1")], transform="scale(%s)" % n(scale))


def bonus_day(d):
    svg = Svg(100, 100)
    G = grads(svg)
    out = medallion(G, 48, 50, 50)
    for i in range(d):
        a = math.radians(-90 + (i - (d - 1) / 2.0) * 28)
        out.append(path(star_path(50 + 36 * math.cos(a), 52 + 36 * math.sin(a), 6, 2.4, 5), fill=GOLD_L))
    out.append(g(gift(G, 0.62 + 0.05 * d), transform="translate(50 58)"))
    out.append(circle(80, 80, 15, fill=G["gold"], stroke=GOLD_DD, stroke_width="1.2"))
    out.append(text(80, 86.5, str(d), "bold", 18, CRIMSON_D))
    svg.add(out)
    return svg


def bonus_check():
    svg = Svg(100, 100)
    G = grads(svg)
    body = svg.grad("res", rad("res", [(0, GREEN_L), (1, GREEN_D)], 0.45, 0.4, 0.6))
    svg.add(circle(50, 50, 47, fill=G["goldh"], stroke=GOLD_DD, stroke_width="1.2"),
            circle(50, 50, 42, fill=body),
            path("M30 51L44 65L71 36", fill="none", stroke="#FFFFFF", stroke_width="8",
                 stroke_linecap="round", stroke_linejoin="round"))
    return svg


# ================================================================ profile icons
def profile_icon(kind):
    svg, G = icon_svg(56)
    c = 28
    out = [circle(c, c, 26, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1.2"),
           circle(c, c, 22.5, fill="none", stroke=GOLD_L, stroke_width="1", opacity="0.7")]
    w = "#FFFFFF"
    st = dict(fill="none", stroke=w, stroke_width="2.6", stroke_linecap="round", stroke_linejoin="round")
    if kind == "yas":       # hourglass
        out += [path("M19 14H37M19 42H37M21 14C21 24 35 24 35 28C35 32 21 32 21 42M35 14C35 24 21 24 21 28"
                     "C21 32 35 32 35 42", **st),
                path("M24 38L28 33L32 38Z", fill=w)]
    elif kind == "iliski":  # two rings
        out += [circle(23, 30, 8.5, **st), circle(33, 30, 8.5, **st),
                path(star_path(28, 17, 4.5, 1.8, 4), fill=GOLD_L)]
    elif kind == "egitim":  # mortarboard
        out += [path("M28 15L45 23L28 31L11 23Z", fill=w),
                path("M18 27V34C18 38 38 38 38 34V27", **st),
                path("M45 23V33", **st), circle(45, 35, 2.2, fill=w)]
    else:                   # briefcase
        out += [rect(14, 21, 28, 19, rx=3, **st), path("M23 21V17H33V21M14 29H42", **st)]
    svg.add(out)
    return svg


# ================================================================ update and maintenance
def update_icon():
    svg = Svg(240, 240)
    G = grads(svg)
    out = medallion(G, 116, 120, 120)
    out += [rect(82, 46, 76, 136, rx=12, fill=G["cream"], stroke=G["goldh"], stroke_width="3"),
            rect(90, 60, 60, 100, rx=3, fill=NIGHT_D),
            circle(120, 171, 5, fill=GOLD_D),
            path(arc_path(120, 110, 24, -60, 220), fill="none", stroke=G["gold"], stroke_width="6",
                 stroke_linecap="round")]
    # arrow head at the arc's start (angle -60)
    ax, ay = 120 + 24 * math.cos(math.radians(-60)), 110 + 24 * math.sin(math.radians(-60))
    out.append(path("M%s %sL%s %sL%s %sZ" % (n(ax - 11), n(ay - 5), n(ax + 9), n(ay - 9), n(ax + 2), n(ay + 10)),
                    fill=GOLD_L))
    out.append(path("M120 100V124M110 114L120 124L130 114", fill="none", stroke=CRIMSON_L, stroke_width="5",
                    stroke_linecap="round", stroke_linejoin="round"))
    out.append(sparkle(184, 60, 11, GOLD_L))
    out.append(sparkle(56, 176, 8, GOLD_L))
    svg.add(out)
    return svg


def gear(G, r, teeth, fill):
    d = []
    for i in range(teeth * 2):
        a0 = (i - 0.5) * 180.0 / teeth
        a1 = (i + 0.5) * 180.0 / teeth
        rr = r if i % 2 == 0 else r * 0.8
        for a in (a0 + 4, a1 - 4):
            x, y = rr * math.cos(math.radians(a)), rr * math.sin(math.radians(a))
            d.append("%s %s" % (n(x), n(y)))
    return [path("M" + "L".join(d) + "Z", fill=fill, stroke=GOLD_DD, stroke_width="1.5", stroke_linejoin="round"),
            circle(0, 0, r * 0.34, fill=NIGHT_D, stroke=GOLD_DD, stroke_width="1.5")]


def bakim_icon():
    svg = Svg(240, 240)
    G = grads(svg)
    out = medallion(G, 116, 120, 120)
    out.append(g(gear(G, 50, 10, G["gold"]), transform="translate(96 132)"))
    out.append(g(gear(G, 32, 8, G["goldh"]), transform="translate(160 84) rotate(11)"))
    out.append(path(crescent(150, 170, 20, 9, -6, 17), fill=CREAM_L, opacity="0.9"))
    wrench = ("M-6 -40C-18 -44 -26 -32 -22 -22L-30 -14L-6 10L2 2C12 6 24 -2 20 -14L10 -4L-2 -16Z")
    out.append(g([path("M-4 0L40 44", stroke=CRIMSON_D, stroke_width="13", stroke_linecap="round"),
                  path("M-4 0L40 44", stroke=G["crimson"], stroke_width="9", stroke_linecap="round"),
                  path(wrench, fill=G["silver"], stroke=SILVER_D, stroke_width="1.4", stroke_linejoin="round")],
                 transform="translate(86 80) rotate(-10) scale(0.9)"))
    out.append(sparkle(190, 176, 9, GOLD_L))
    svg.add(out)
    return svg
