"""Emblems drawn on the card faces: one per major arcanum, the four suit
signs and the four court marks. Every function returns SVG markup centred on
(0, 0). Majors fit in about 160 x 230 units, suit signs and court marks in a
100 x 100 box, so callers place them with a translate/scale.

`G` is the dict of gradient fills from svgkit.std_grads plus the extra ones
that deck.py adds (wood, water, stone, glow).
"""

import math

from svgkit import (CREAM, CREAM_L, CRIMSON, CRIMSON_D, CRIMSON_L, GOLD, GOLD_D, GOLD_DD, GOLD_L,
                    INK, NIGHT_D, NIGHT_L, PURPLE_D, SILVER_D, SILVER_L, circle, crescent, el, g,
                    n, path, pts, rect, sparkle, star_path, text)

OUT = GOLD_DD          # outline of gold pieces
SW = 1.3               # default outline width


def P(d, fill, stroke=OUT, sw=SW, **kw):
    return path(d, fill=fill, stroke=stroke, stroke_width=n(sw),
                stroke_linejoin="round", **kw)


def S(d, stroke, sw=3, **kw):
    return path(d, fill="none", stroke=stroke, stroke_width=n(sw),
                stroke_linecap="round", stroke_linejoin="round", **kw)


def mirror(body):
    return g(body, transform="scale(-1 1)")


def both(body):
    return body + mirror(body)


def poly(points, fill, stroke=OUT, sw=SW, **kw):
    return el("polygon", points=pts(points), fill=fill, stroke=stroke,
              stroke_width=n(sw), stroke_linejoin="round", **kw)


def rays(G, r0, r1, count, width, op=0.55, rot=0, fill=None):
    out = []
    for i in range(count):
        a = math.radians(rot + i * 360.0 / count)
        ca, sa = math.cos(a), math.sin(a)
        px, py = -sa * width / 2, ca * width / 2
        out.append("M%s %sL%s %sL%s %sZ" % (
            n(r0 * ca + px), n(r0 * sa + py), n(r1 * ca), n(r1 * sa),
            n(r0 * ca - px), n(r0 * sa - py)))
    return path("".join(out), fill=fill or G["gold"], opacity=n(op), fill_rule="nonzero")


def lemniscate(G, w=44, h=16, sw=4.5):
    a, b = w / 2, h
    d = ("M0 0C%s %s %s %s %s 0C%s %s %s %s 0 0C%s %s %s %s %s 0C%s %s %s %s 0 0Z" % (
        n(a * 0.35), n(-b), n(a), n(-b), n(a), n(a), n(b), n(a * 0.35), n(b),
        n(-a * 0.35), n(-b), n(-a), n(-b), n(-a), n(-a), n(b), n(-a * 0.35), n(b)))
    return (path(d, fill="none", stroke=GOLD_DD, stroke_width=n(sw + 2), stroke_linejoin="round")
            + path(d, fill="none", stroke=G["goldh"], stroke_width=n(sw), stroke_linejoin="round"))


def crown(G, w=60, h=40, points=5, tips="ball", cross=False, band_gems=True):
    """A crown standing on y = 0, rising to -h."""
    hw = w / 2
    d = ["M%s 0" % n(-hw)]
    steps = points - 1
    for i in range(points):
        x = -hw + w * i / steps
        d.append("L%s %s" % (n(x), n(-h)))
        if i < steps:
            xm = x + w / steps / 2
            d.append("L%s %s" % (n(xm), n(-h * 0.45)))
    d.append("L%s 0Z" % n(hw))
    out = [P("".join(d), G["gold"])]
    out.append(rect(-hw - 2, -9, w + 4, 11, rx=2, fill=G["goldh"], stroke=OUT, stroke_width=n(SW)))
    for i in range(points):
        x = -hw + w * i / steps
        if tips == "ball":
            out.append(circle(x, -h - 3.5, 4, fill=CREAM_L, stroke=OUT, stroke_width="1"))
        elif tips == "fleur":
            out.append(P("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
                n(x), n(-h - 9), n(x + 5), n(-h - 3), n(x), n(-h + 1),
                n(x - 5), n(-h - 3), n(x), n(-h - 9)), G["gold"], sw=1))
    if cross:
        out.append(P("M-2.5 %sh5v-7h6v-5h-6v-7h-5v7h-6v5h6z" % n(-h - 1), G["gold"], sw=1))
    if band_gems:
        for i, x in enumerate((-hw * 0.62, 0, hw * 0.62)):
            out.append(circle(x, -3.5, 3.4 if i == 1 else 2.6,
                              fill=CRIMSON if i == 1 else NIGHT_L, stroke=GOLD_L, stroke_width="0.8"))
    return g(out)


# ================================================================ suit signs
def wand(G):
    """A budding staff, laid along the box diagonal (lower left to upper right)."""
    body = [
        P("M-46.2 37.8L37.2 -42.8L42.8 -37.2L-37.8 46.2Z", G["wood"], stroke="#5A3512", sw=1.2),
        path("M-43 40L38 -39", stroke="#FFE2A8", stroke_width="1.4", opacity="0.55"),
    ]
    # knots and grain
    for t in (0.25, 0.52, 0.78):
        x, y = -42 + 82 * t, 41 - 81 * t
        body.append(el("ellipse", cx=n(x), cy=n(y), rx="3.2", ry="1.7",
                       transform="rotate(-45 %s %s)" % (n(x), n(y)),
                       fill=GOLD_DD, opacity="0.75"))
    leaf = "M0 0C5 -8 15 -10 23 -9C18 -2 9 3 0 0Z"
    for (x, y, r) in ((-14, 12, -100), (8, -10, 20), (22, -24, -95), (36, -40, -20)):
        body.append(g(P(leaf, G["leaf"], stroke="#4E6B2E", sw=0.9),
                      transform="translate(%s %s) rotate(%s)" % (n(x), n(y), n(r))))
    body.append(circle(41, -41, 4.5, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="1"))
    body.append(circle(-43, 42, 3.5, fill=G["gold"], stroke=OUT, stroke_width="1"))
    return g(body)


def sword(G):
    """A straight sword along the box diagonal, point to the upper right."""
    out = [
        # blade
        P("M44 -44L35 -25L-12 22L-22 12L25 -35Z", G["silver"], stroke=SILVER_D, sw=1.1),
        path("M42 -42L-17 17", stroke=SILVER_D, stroke_width="1.2", opacity="0.8"),
        # cross guard
        P("M-33 8L-8 33L-3 28L-28 3Z", G["gold"], sw=1.1),
        circle(-30.5, 5.5, 3.4, fill=G["gold"], stroke=OUT, stroke_width="1"),
        circle(-5.5, 30.5, 3.4, fill=G["gold"], stroke=OUT, stroke_width="1"),
        # grip
        P("M-21 24L-34 37L-30 41L-17 28Z", CRIMSON_D, stroke="#4A0B0F", sw=1),
        path("M-23 27l3 3M-26 30l3 3M-29 33l3 3", stroke=CRIMSON_L, stroke_width="1", opacity="0.8"),
        # pommel
        circle(-35, 39, 6, fill=G["gold"], stroke=OUT, stroke_width="1.1"),
        circle(-35, 39, 2.6, fill=CRIMSON),
    ]
    return g(out)


def cup(G):
    out = [
        # foot
        P("M-22 43Q-22 34 -7 32L7 32Q22 34 22 43Z", G["gold"]),
        # stem and knot
        P("M-4.5 6L4.5 6L5.5 32L-5.5 32Z", G["goldh"], sw=1.1),
        el("ellipse", cx="0", cy="19", rx="8", ry="4.5", fill=G["gold"], stroke=OUT, stroke_width="1.1"),
        # bowl
        P("M-33 -38Q-34 2 0 7Q34 2 33 -38Z", G["gold"]),
        path("M-28 -20Q0 -12 28 -20", fill="none", stroke=CRIMSON, stroke_width="4", opacity="0.9"),
        circle(0, -16, 4.2, fill=CRIMSON, stroke=GOLD_L, stroke_width="1"),
        # rim
        el("ellipse", cx="0", cy="-38", rx="33", ry="6.5", fill=G["goldh"], stroke=OUT, stroke_width=n(SW)),
        el("ellipse", cx="0", cy="-38", rx="27", ry="3.8", fill=NIGHT_D, opacity="0.85"),
        path("M-24 -30Q-24 -6 -8 0", fill="none", stroke=CREAM_L, stroke_width="2.5",
             stroke_linecap="round", opacity="0.55"),
    ]
    return g(out)


def pentacle(G):
    return g([
        circle(0, 0, 41, fill=G["gold"], stroke=OUT, stroke_width=n(SW)),
        circle(0, 0, 34, fill=G["night"], stroke=OUT, stroke_width="1"),
        path(star_path(0, 0, 31, 12.5, 5), fill=G["gold"], stroke=OUT, stroke_width="1"),
        circle(0, 0, 5, fill=CRIMSON, stroke=GOLD_L, stroke_width="0.8"),
        circle(0, 0, 37.5, fill="none", stroke=GOLD_L, stroke_width="0.8", opacity="0.8"),
    ])


SUIT_SIGNS = {"Asa": wand, "Kılıç": sword, "Kupa": cup, "Tılsım": pentacle}


# ================================================================ court marks
def mark_page(G):
    """Uşak: a young page's beret with a long plume."""
    return g([
        P("M-18 2C-34 -16 -44 -36 -40 -56C-30 -40 -18 -24 -8 -2Z", G["crimson"], stroke=CRIMSON_D, sw=1.1),
        path("M-14 -2C-28 -20 -36 -36 -38 -52", fill="none", stroke=CREAM_L, stroke_width="1", opacity="0.7"),
        el("ellipse", cx="6", cy="-6", rx="44", ry="15", transform="rotate(-8 6 -6)", fill=G["purple"],
           stroke=PURPLE_D, stroke_width="1.3"),
        path("M-30 -10Q6 -26 44 -16", fill="none", stroke="#8E73CC", stroke_width="1.5", opacity="0.8"),
        P("M-26 4Q0 -4 26 2L27 16Q0 10 -27 18Z", G["goldh"], sw=1.1),
        circle(-14, 8, 5, fill=CRIMSON, stroke=GOLD_L, stroke_width="1"),
        circle(0, 22, 1, fill="none"),
    ], transform="translate(0 8)")


def mark_knight(G):
    """Şövalye: a closed helm with a plume."""
    return g([
        P("M0 -38C14 -52 34 -50 40 -38C28 -42 16 -38 6 -30Z", G["crimson"], stroke=CRIMSON_D, sw=1),
        P("M-28 30L-30 -6C-30 -30 -16 -40 0 -40C16 -40 30 -30 30 -6L28 30Q0 36 -28 30Z", G["silver"],
          stroke=SILVER_D, sw=1.3),
        P("M-3 -40L3 -40L3 32L-3 32Z", G["gold"], sw=0.8),
        rect(-24, -8, 48, 7, rx=3.5, fill=NIGHT_D),
        path("M-15 8h6M-15 15h6M9 8h6M9 15h6", stroke=NIGHT_D, stroke_width="2.4", stroke_linecap="round"),
        P("M-30 26Q0 34 30 26L31 36Q0 44 -31 36Z", G["gold"], sw=1.1),
    ])


def mark_queen(G):
    """Kraliçe: a rounded tiara with pearls."""
    out = [P("M-36 14L-38 -6Q-28 -2 -22 -16Q-12 -2 0 -30Q12 -2 22 -16Q28 -2 38 -6L36 14Z", G["gold"])]
    out.append(rect(-38, 8, 76, 12, rx=3, fill=G["goldh"], stroke=OUT, stroke_width=n(SW)))
    for x, y in ((-38, -9), (-22, -20), (0, -34), (22, -20), (38, -9)):
        out.append(circle(x, y, 4.2, fill=CREAM_L, stroke=OUT, stroke_width="0.9"))
    out.append(circle(0, 14, 4, fill=CRIMSON, stroke=GOLD_L, stroke_width="0.8"))
    out.append(circle(-20, 14, 2.8, fill=NIGHT_L, stroke=GOLD_L, stroke_width="0.7"))
    out.append(circle(20, 14, 2.8, fill=NIGHT_L, stroke=GOLD_L, stroke_width="0.7"))
    out.append(path(star_path(0, -8, 8, 3.5, 5), fill=CRIMSON, stroke=GOLD_L, stroke_width="0.7"))
    return g(out, transform="translate(0 6)")


def mark_king(G):
    """Kral: a tall crown with a cross."""
    return g(crown(G, w=78, h=40, points=5, tips="fleur", cross=True), transform="translate(0 24)")


COURT_MARKS = [mark_page, mark_knight, mark_queen, mark_king]


# ================================================================ majors
def m_adalet(G):  # Justice: sword and scales
    out = []
    # sword, point up
    out += [P("M0 -104L7 -88L6 52L-6 52L-7 -88Z", G["silver"], stroke=SILVER_D, sw=1.1),
            path("M0 -96L0 50", stroke=SILVER_D, stroke_width="1.2"),
            P("M-30 52Q0 46 30 52L30 60Q0 55 -30 60Z", G["gold"], sw=1.1),
            P("M-5 60L5 60L5 86L-5 86Z", CRIMSON_D, stroke="#4A0B0F", sw=1),
            circle(0, 92, 8, fill=G["gold"], stroke=OUT, stroke_width="1.2"),
            circle(0, 92, 3.5, fill=CRIMSON)]
    # beam
    out += [P("M-66 -58Q0 -70 66 -58L66 -53Q0 -64 -66 -53Z", G["goldh"], sw=1.1),
            circle(0, -62, 7, fill=G["gold"], stroke=OUT, stroke_width="1.2"),
            circle(0, -62, 2.6, fill=CRIMSON)]
    for s in (-1, 1):
        x = 62 * s
        out += [S("M%s -56L%s 0M%s -56L%s 0M%s -56L%s 0" % (n(x), n(x - 24), n(x), n(x + 24), n(x), n(x)),
                  GOLD_L, sw=1.2),
                P("M%s 0Q%s 22 %s 22Q%s 22 %s 0Z" % (n(x - 27), n(x - 24), n(x), n(x + 24), n(x + 27)), G["gold"]),
                el("ellipse", cx=n(x), cy="0", rx="27", ry="4", fill=G["goldh"], stroke=OUT, stroke_width="1")]
    return g(out, transform="translate(0 6)")


def wing(G):
    """Right wing, root at (0, 0), spreading up and right."""
    d = ("M0 0C10 -22 34 -44 74 -58C70 -44 64 -34 56 -27C62 -24 64 -20 64 -16"
         "C56 -14 50 -12 44 -8C48 -4 48 0 46 4C36 4 26 4 16 8Z")
    return g([P(d, G["gold"]),
              S("M8 -4C24 -20 40 -34 66 -50", GOLD_DD, sw=1),
              S("M16 2C30 -8 42 -14 56 -20", GOLD_DD, sw=1),
              S("M20 5C30 0 38 -4 44 -6", GOLD_DD, sw=1)])


def spoked_wheel(G, r, spokes, hub, ring_w=7):
    out = [circle(0, 0, r, fill=G["gold"], stroke=OUT, stroke_width=n(SW)),
           circle(0, 0, r - ring_w, fill=G["night"], stroke=OUT, stroke_width="1")]
    d = []
    for i in range(spokes):
        a = math.radians(i * 360.0 / spokes)
        d.append("M%s %sL%s %s" % (n(hub * math.cos(a)), n(hub * math.sin(a)),
                                   n((r - ring_w) * math.cos(a)), n((r - ring_w) * math.sin(a))))
    out.append(path("".join(d), stroke=GOLD_DD, stroke_width="6.5", stroke_linecap="round"))
    out.append(path("".join(d), stroke=G["gold"], stroke_width="4.2", stroke_linecap="round"))
    out.append(circle(0, 0, hub, fill=G["gold"], stroke=OUT, stroke_width=n(SW)))
    return out


def m_savas_arabasi(G):  # Chariot: winged wheel beneath a star canopy
    out = [g(wing(G), transform="translate(28 8) scale(0.84)"),
           mirror(g(wing(G), transform="translate(28 8) scale(0.84)"))]
    out += [g(spoked_wheel(G, 42, 12, 10), transform="translate(0 24)"),
            circle(0, 24, 4, fill=CRIMSON)]
    out.append(P("M-52 -52Q0 -78 52 -52L46 -42Q0 -62 -46 -42Z", G["crimson"], stroke=CRIMSON_D, sw=1))
    for x in (-30, 0, 30):
        out.append(path(star_path(x, -58 - (6 if x == 0 else 0), 6, 2.5, 5), fill=GOLD_L))
    out.append(path(star_path(0, -94, 12, 5, 6), fill=G["gold"], stroke=OUT, stroke_width="1"))
    out.append(path("M-48 86Q0 96 48 86", fill="none", stroke=GOLD, stroke_width="2", opacity="0.7"))
    return g(out)


def heart_d(s):
    return ("M0 %sC%s %s %s %s %s %sC%s %s 0 %s 0 %sC0 %s %s %s %s %sC%s %s %s %s 0 %sZ" % (
        n(0.9 * s), n(-0.55 * s), n(0.5 * s), n(-1.05 * s), n(0.1 * s), n(-1.0 * s), n(-0.4 * s),
        n(-0.95 * s), n(-0.9 * s), n(-0.75 * s), n(-0.55 * s),
        n(-0.75 * s), n(0.95 * s), n(-0.9 * s), n(1.0 * s), n(-0.4 * s),
        n(1.05 * s), n(0.1 * s), n(0.55 * s), n(0.5 * s), n(0.9 * s)))


def m_asiklar(G):  # Lovers: two hearts under a radiant sun
    out = [g(rays(G, 18, 40, 16, 5, op=0.6), transform="translate(0 -74)"),
           circle(0, -74, 17, fill=G["gold"], stroke=OUT, stroke_width=n(SW)),
           circle(0, -74, 9, fill=GOLD_L, opacity="0.9")]
    out.append(g(P(heart_d(40), G["crimson"], stroke=CRIMSON_D, sw=1.4), transform="translate(-20 24)"))
    out.append(g(P(heart_d(40), G["gold"]), transform="translate(20 24)", opacity="0.92"))
    out.append(g(path(heart_d(40), fill="none", stroke=CRIMSON_D, stroke_width="1.4"), transform="translate(-20 24)"))
    out.append(path("M-56 86Q-30 72 0 84Q30 96 56 80", fill="none", stroke=GOLD_L, stroke_width="2.2",
                    stroke_linecap="round", opacity="0.8"))
    return g(out)


def m_asilan_adam(G):  # Hanged Man: figure hanging by one foot from a living beam
    out = []
    # frame: two posts and a beam, with leaves
    out += [P("M-60 -88L-50 -88L-50 104L-60 104Z", G["wood"], sw=1.1),
            P("M50 -88L60 -88L60 104L50 104Z", G["wood"], sw=1.1),
            P("M-68 -96L68 -96L68 -84L-68 -84Z", G["wood"], sw=1.1)]
    leaf = "M0 0C4 -6 12 -8 18 -7C14 -2 7 2 0 0Z"
    for (x, y, r) in ((-40, -96, -150), (-22, -97, -30), (24, -96, -150), (42, -97, -30),
                      (-55, -60, -120), (55, 40, 60), (-55, 60, -100), (55, -40, 80)):
        out.append(g(P(leaf, G["leaf"], stroke="#4E6B2E", sw=0.8),
                     transform="translate(%s %s) rotate(%s)" % (n(x), n(y), n(r))))
    # rope
    out.append(S("M0 -84L0 -66", CREAM, sw=2.5))
    # halo around the head (bottom)
    out.append(g(rays(G, 14, 30, 18, 3.2, op=0.7), transform="translate(0 68)"))
    out.append(circle(0, 68, 20, fill="none", stroke=G["gold"], stroke_width="3"))
    # body: straight leg from the rope, the other bent behind it
    out.append(S("M0 -66L0 -14", CREAM, sw=8))
    out.append(S("M0 -40L22 -30L6 -14", CREAM, sw=7.5))
    out.append(P("M-13 -16L13 -16L11 40L-11 40Z", G["crimson"], stroke=CRIMSON_D, sw=1.2))
    out.append(S("M-11 32L-18 12L-6 -8M11 32L18 12L6 -8", CREAM_L, sw=5.5))
    out.append(circle(0, 56, 12, fill=CREAM_L, stroke=GOLD_DD, stroke_width="1.2"))
    return g(out)


def m_ay(G):  # Moon: crescent, falling dew and two towers
    out = [circle(0, -36, 58, fill=GOLD_L, opacity="0.08"),
           circle(0, -36, 46, fill=GOLD_L, opacity="0.1"),
           P(crescent(0, -36, 52, 24, -14, 44), G["moon"], stroke=GOLD_D, sw=1.4)]
    for i, (x, y) in enumerate(((-40, 30), (-14, 44), (12, 36), (36, 48))):
        out.append(P("M%s %sQ%s %s %s %sA4.6 4.6 0 1 1 %s %sQ%s %s %s %sZ" % (
            n(x), n(y - 9), n(x + 1), n(y - 3), n(x + 4), n(y + 1), n(x - 4), n(y + 1),
            n(x - 1), n(y - 3), n(x), n(y - 9)), G["gold"], sw=0.8))
    for s in (-1, 1):
        x = 56 * s
        out.append(P("M%s 104L%s 66L%s 56L%s 56L%s 66L%s 104Z" % (
            n(x - 13), n(x - 11), n(x - 14), n(x + 14), n(x + 11), n(x + 13)), G["stone"], stroke=GOLD_D, sw=1.1))
        out.append(P("M%s 56L%s 50L%s 56L%s 50L%s 56L%s 50L%s 56" % (
            n(x - 14), n(x - 14), n(x - 7), n(x - 7), n(x), n(x + 7), n(x + 14)), "none", stroke=GOLD_D, sw=1.1))
        out.append(rect(x - 3, 72, 6, 10, rx=3, fill=GOLD_L, opacity="0.9"))
    out.append(path("M-36 100Q-18 88 0 100Q18 112 36 100", fill="none", stroke=G["water"], stroke_width="3",
                    stroke_linecap="round"))
    return g(out)


def key(G, fill):
    """A key lying along +y (bow at the top)."""
    return g([
        circle(0, -52, 15, fill=fill, stroke=OUT, stroke_width=n(SW)),
        circle(0, -52, 7, fill=NIGHT_D),
        P("M-4 -38L4 -38L4 48L-4 48Z", fill),
        P("M4 26L18 26L18 34L12 34L12 40L18 40L18 48L4 48Z", fill),
        circle(0, -38, 6, fill=fill, stroke=OUT, stroke_width="1"),
    ])


def m_bas_rahip(G):  # Hierophant: crossed keys under the triple crown
    out = [g(key(G, G["gold"]), transform="translate(0 22) rotate(-32)"),
           g(key(G, G["silver"]), transform="translate(0 22) rotate(32) scale(-1 1)")]
    out.append(circle(0, 22, 6, fill=CRIMSON, stroke=GOLD_L, stroke_width="1"))
    # triple tiara
    t = []
    t.append(P("M-24 0Q-26 -46 0 -58Q26 -46 24 0Z", G["gold"]))
    for y in (-6, -22, -38):
        w = 24 - (abs(y) - 6) * 0.28
        t.append(rect(-w - 1, y - 4, 2 * w + 2, 7, rx=2.5, fill=G["crimson"], stroke=CRIMSON_D, stroke_width="0.9"))
    t.append(P("M-2 -58h4v-8h6v-4h-6v-6h-4v6h-6v4h6z", G["gold"], sw=0.8))
    out.append(g(t, transform="translate(0 -50)"))
    return g(out)


def m_bas_rahibe(G):  # High Priestess: two pillars, triple moon, scroll
    out = []
    for s, fill, letter, ink in ((-1, G["stone"], "B", GOLD_L), (1, G["cream"], "J", INK)):
        x = 50 * s
        out += [P("M%s -76L%s -76L%s 98L%s 98Z" % (n(x - 11), n(x + 11), n(x + 12), n(x - 12)), fill, stroke=GOLD_D),
                rect(x - 16, -88, 32, 12, rx=2, fill=G["gold"], stroke=OUT, stroke_width="1"),
                rect(x - 17, 96, 34, 10, rx=2, fill=G["gold"], stroke=OUT, stroke_width="1"),
                text(x, -50, letter, "bold", 17, ink)]
    # triple moon crown
    out += [circle(0, -76, 14, fill=G["moon"], stroke=GOLD_D, stroke_width="1.1"),
            P("M-22 -90A15 15 0 0 0 -22 -62A19 19 0 0 1 -22 -90Z", G["moon"], stroke=GOLD_D, sw=1),
            P("M22 -90A15 15 0 0 1 22 -62A19 19 0 0 0 22 -90Z", G["moon"], stroke=GOLD_D, sw=1)]
    # scroll
    out += [P("M-20 -30L20 -30L20 58L-20 58Z", G["cream"], stroke=GOLD_D, sw=1.1),
            el("ellipse", cx="0", cy="-30", rx="22", ry="6", fill=G["goldh"], stroke=OUT, stroke_width="1"),
            el("ellipse", cx="0", cy="58", rx="22", ry="6", fill=G["goldh"], stroke=OUT, stroke_width="1"),
            path("M-12 -14h24M-12 -4h20M-12 6h24M-12 16h16M-12 26h24M-12 36h18", stroke=GOLD_D,
                 stroke_width="1.6", opacity="0.8"),
            path(star_path(0, 78, 9, 4, 6, 0), fill=G["gold"])]
    return g(out)


def m_buyucu(G):  # Magician: lemniscate, raised wand, the four suit signs
    out = [g(lemniscate(G, 60, 20, 5), transform="translate(0 -84)")]
    out += [g(rays(G, 10, 34, 12, 3.5, op=0.5), transform="translate(0 -48)"),
            P("M-4.5 -44L4.5 -44L5.5 56L-5.5 56Z", G["cream"], stroke=GOLD_D, sw=1.2),
            circle(0, -48, 8, fill=G["gold"], stroke=OUT, stroke_width="1.2"),
            circle(0, 58, 7, fill=G["gold"], stroke=OUT, stroke_width="1.2")]
    out.append(P("M-70 72L70 72L66 80L-66 80Z", G["wood"], sw=1))
    for i, f in enumerate((cup, pentacle, sword, wand)):
        x = -54 + 36 * i
        out.append(g(f(G), transform="translate(%s 94) scale(0.3)" % n(x)))
    for s in (-1, 1):
        out.append(path(star_path(46 * s, -30, 7, 2.8, 4, -90), fill=GOLD_L, opacity="0.8"))
        out.append(path(star_path(54 * s, 24, 5, 2, 4, -90), fill=GOLD_L, opacity="0.6"))
    return g(out)


def m_denge(G):  # Temperance: water poured from one cup into another
    out = [path("M-28 -36C-6 -30 18 -6 24 30", fill="none", stroke=G["water"], stroke_width="9",
                stroke_linecap="round", opacity="0.95"),
           path("M-26 -36C-6 -30 14 -8 20 26", fill="none", stroke=SILVER_L, stroke_width="2",
                stroke_linecap="round", opacity="0.8")]
    out.append(g(cup(G), transform="translate(-40 -56) rotate(38) scale(0.72)"))
    out.append(g(cup(G), transform="translate(40 58) rotate(-8) scale(0.72)"))
    out.append(g(rays(G, 12, 26, 12, 3, op=0.5), transform="translate(44 -84)"))
    out.append(P("M44 -100L58 -76L30 -76Z", "none", stroke=G["gold"], sw=2.4))
    out.append(rect(-58, 70, 28, 28, fill="none", stroke=G["gold"], stroke_width="2.4"))
    out.append(path(star_path(-44, 84, 7, 3, 4), fill=GOLD_L))
    return g(out)


def laurel_leaf(G, x, y, ang, s=1.0):
    return g(P("M0 0C5 -5 13 -5 18 0C13 5 5 5 0 0Z", G["leaf"], stroke="#4E6B2E", sw=0.8),
             transform="translate(%s %s) rotate(%s) scale(%s)" % (n(x), n(y), n(ang), n(s)))


def m_dunya(G):  # World: laurel wreath around a globe
    out = [el("ellipse", cx="0", cy="0", rx="58", ry="92", fill="none", stroke=GOLD_DD, stroke_width="4"),
           el("ellipse", cx="0", cy="0", rx="58", ry="92", fill="none", stroke=G["gold"], stroke_width="2.4")]
    for i in range(28):
        t = (i + 0.5) / 28 * 2 * math.pi
        x, y = 58 * math.cos(t), 92 * math.sin(t)
        tang = math.degrees(math.atan2(92 * math.cos(t), -58 * math.sin(t)))
        out.append(laurel_leaf(G, x, y, tang + (30 if i % 2 else -30) + 180, 1.05))
    # ribbons at top and bottom
    for sy in (-1, 1):
        out.append(g(P("M-10 -6L10 6M-10 6L10 -6", "none", stroke=CRIMSON, sw=6)
                     + P("M-12 -5L12 5L12 -5L-12 5Z", G["crimson"], stroke=CRIMSON_D, sw=1),
                     transform="translate(0 %s)" % n(92 * sy)))
    # globe
    out += [circle(0, 0, 36, fill=G["night"], stroke=G["gold"], stroke_width="2.5"),
            el("ellipse", cx="0", cy="0", rx="14", ry="36", fill="none", stroke=GOLD, stroke_width="1.3"),
            el("ellipse", cx="0", cy="0", rx="28", ry="36", fill="none", stroke=GOLD, stroke_width="1.1", opacity="0.7"),
            path("M-36 0H36M-31 -18H31M-31 18H31", stroke=GOLD, stroke_width="1.2"),
            sparkle(0, 0, 9, GOLD_L)]
    return g(out)


def m_ermis(G):  # Hermit: lantern with a star inside
    out = [circle(0, 6, 70, fill=GOLD_L, opacity="0.06"),
           circle(0, 6, 52, fill=GOLD_L, opacity="0.08"),
           circle(0, 6, 38, fill=GOLD_L, opacity="0.1")]
    out += [circle(0, -88, 9, fill="none", stroke=G["gold"], stroke_width="3.5"),
            P("M-30 -54L-12 -76L12 -76L30 -54Z", G["gold"]),
            rect(-34, -56, 68, 9, rx=3, fill=G["goldh"], stroke=OUT, stroke_width="1.1"),
            P("M-30 -47L30 -47L36 52L-36 52Z", G["glow"], stroke=GOLD_DD, sw=1.6),
            path("M-10 -47L-12 52M10 -47L12 52", stroke=GOLD_DD, stroke_width="1.4", opacity="0.8"),
            path(star_path(0, 4, 22, 10, 6, -90), fill=CREAM_L, stroke=GOLD_D, stroke_width="1"),
            rect(-40, 52, 80, 10, rx=3, fill=G["goldh"], stroke=OUT, stroke_width="1.1"),
            P("M-28 62L28 62L18 76L-18 76Z", G["gold"]),
            circle(0, 84, 6, fill=G["gold"], stroke=OUT, stroke_width="1")]
    return g(out)


def m_guc(G):  # Strength: lion's head under the lemniscate
    out = [g(lemniscate(G, 54, 17, 4.5), transform="translate(0 -96)")]
    mane1 = star_path(0, 0, 74, 54, 16, -90)
    mane2 = star_path(0, 0, 62, 44, 16, -90 + 11.25)
    face = "M0 -42C24 -42 36 -22 36 0C36 26 22 46 0 50C-22 46 -36 26 -36 0C-36 -22 -24 -42 0 -42Z"
    lion = [path(mane1, fill=G["mane"], stroke=GOLD_DD, stroke_width="1.2", stroke_linejoin="round"),
            path(mane2, fill=G["gold"], stroke=GOLD_DD, stroke_width="1", stroke_linejoin="round"),
            circle(-27, -32, 10, fill=G["gold"], stroke=OUT, stroke_width="1.1"),
            circle(27, -32, 10, fill=G["gold"], stroke=OUT, stroke_width="1.1"),
            circle(-27, -32, 5, fill=GOLD_DD, opacity="0.7"),
            circle(27, -32, 5, fill=GOLD_DD, opacity="0.7"),
            P(face, G["face"], sw=1.2),
            # brow, eyes
            S("M-24 -14Q-14 -20 -5 -12M24 -14Q14 -20 5 -12", GOLD_DD, sw=2),
            P("M-22 -6Q-14 -12 -6 -6Q-14 -2 -22 -6Z", NIGHT_D, stroke="none"),
            P("M22 -6Q14 -12 6 -6Q14 -2 22 -6Z", NIGHT_D, stroke="none"),
            circle(-13, -6.5, 1.8, fill=GOLD_L),
            circle(13, -6.5, 1.8, fill=GOLD_L),
            # nose bridge and nose
            S("M-5 -8Q-6 6 -9 12M5 -8Q6 6 9 12", GOLD_D, sw=1.6),
            P("M-11 12Q0 8 11 12Q6 22 0 22Q-6 22 -11 12Z", "#5A3420", stroke="#3A1E10", sw=1),
            # muzzle and mouth
            circle(-9, 28, 10, fill=CREAM_L, stroke=GOLD_D, stroke_width="0.9"),
            circle(9, 28, 10, fill=CREAM_L, stroke=GOLD_D, stroke_width="0.9"),
            S("M0 22L0 30M-14 38Q0 44 14 38", "#5A3420", sw=1.6),
            circle(-12, 26, 1.2, fill=GOLD_D), circle(-6, 30, 1.2, fill=GOLD_D),
            circle(12, 26, 1.2, fill=GOLD_D), circle(6, 30, 1.2, fill=GOLD_D)]
    out.append(g(lion, transform="translate(0 14)"))
    return g(out)


def m_gunes(G):  # Sun: a blazing disc with two rings of rays
    out = [circle(0, -4, 92, fill=GOLD_L, opacity="0.06"),
           g(rays(G, 40, 92, 12, 15, op=0.95, rot=15), transform="translate(0 -4)"),
           g(rays(G, 40, 74, 12, 9, op=0.9, rot=0, fill=G["crimson"]), transform="translate(0 -4)"),
           circle(0, -4, 46, fill=G["sun"], stroke=GOLD_DD, stroke_width="1.6"),
           circle(0, -4, 36, fill="none", stroke=GOLD_D, stroke_width="1.2", opacity="0.8")]
    out.append(path(star_path(0, -4, 18, 8, 8, -90), fill=CREAM_L, opacity="0.85"))
    for s in (-1, 1):
        out.append(g(P("M0 0C-4 -8 -4 -14 0 -18C4 -14 4 -8 0 0Z", G["leaf"], stroke="#4E6B2E", sw=0.8)
                     + circle(0, -24, 6, fill=G["gold"], stroke=OUT, stroke_width="1"),
                     transform="translate(%s 104) rotate(%s)" % (n(50 * s), n(10 * s))))
    return g(out)


def m_imparator(G):  # Emperor: crowned stone throne with ram's horns and the Aries sign
    out = [P("M-46 -24L46 -24L52 96L-52 96Z", G["stone"], stroke=GOLD_D, sw=1.4),
           rect(-58, 90, 116, 12, rx=2, fill=G["goldh"], stroke=OUT, stroke_width="1.1"),
           rect(-50, -30, 100, 10, rx=2, fill=G["goldh"], stroke=OUT, stroke_width="1.1")]
    # ram horns at the top corners
    horn = ("M0 0C-18 -6 -30 6 -26 20C-22 32 -6 32 -4 20C-2 12 -12 8 -16 14"
            "C-12 6 -2 4 4 10")
    out.append(g(S(horn, GOLD_DD, sw=8) + S(horn, G["gold"], sw=5.5), transform="translate(-40 -14)"))
    out.append(mirror(g(S(horn, GOLD_DD, sw=8) + S(horn, G["gold"], sw=5.5), transform="translate(-40 -14)")))
    # Aries sign engraved on the throne
    aries = "M0 62L0 20M0 24C-4 4 -28 2 -28 20C-28 30 -18 34 -12 28M0 24C4 4 28 2 28 20C28 30 18 34 12 28"
    out.append(S(aries, GOLD_DD, sw=7) + S(aries, G["gold"], sw=4.5))
    out.append(g(crown(G, w=70, h=42, points=5, tips="ball", cross=True), transform="translate(0 -40)"))
    return g(out)


def m_imparatorice(G):  # Empress: heart shield with the Venus sign, crown of stars
    out = []
    for i in range(12):
        a = math.radians(200 + i * (140.0 / 11))
        out.append(path(star_path(70 * math.cos(a), -24 + 70 * math.sin(a), 6, 2.6, 6),
                        fill=G["gold"], stroke=GOLD_DD, stroke_width="0.6"))
    out.append(g(P(heart_d(58), G["cream"], stroke=GOLD_DD, sw=1.6)
                 + path(heart_d(50), fill="none", stroke=G["gold"], stroke_width="2.5"),
                 transform="translate(0 24)"))
    venus = "M0 6L0 52M-14 34L14 34"
    out += [circle(0, -10, 17, fill="none", stroke=CRIMSON_D, stroke_width="9"),
            circle(0, -10, 17, fill="none", stroke=G["crimson"], stroke_width="6"),
            S(venus, CRIMSON_D, sw=9), S(venus, G["crimson"], sw=6)]
    for s in (-1, 1):
        wheat = []
        for k in range(5):
            wheat.append(el("ellipse", cx=n(-4 if k % 2 else 4), cy=n(-k * 9), rx="3.4", ry="6",
                            transform="rotate(%s %s %s)" % (n(-25 if k % 2 else 25), n(-4 if k % 2 else 4), n(-k * 9)),
                            fill=G["gold"], stroke=GOLD_DD, stroke_width="0.7"))
        wheat.append(S("M0 4L0 36", GOLD_D, sw=2))
        out.append(g(wheat, transform="translate(%s 70) rotate(%s)" % (n(62 * s), n(-18 * s))))
    return g(out)


def m_joker(G):  # Fool: jester's cap with bells, a small white rose
    out = [path("M-46 36Q0 22 46 36L44 54Q0 42 -44 54Z", fill=G["goldh"], stroke=OUT, stroke_width=n(SW),
                stroke_linejoin="round")]
    lobes = [("M-40 36C-62 10 -74 -20 -68 -52C-46 -34 -28 -6 -20 30Z", G["crimson"], CRIMSON_D, (-68, -56)),
             ("M-22 30C-24 -10 -14 -52 0 -82C14 -52 24 -10 22 30Z", G["purple"], PURPLE_D, (0, -86)),
             ("M40 36C62 10 74 -20 68 -52C46 -34 28 -6 20 30Z", G["crimson"], CRIMSON_D, (68, -56))]
    for d, f, st, (bx, by) in lobes:
        out.append(P(d, f, stroke=st, sw=1.3))
        out.append(circle(bx, by, 8, fill=G["gold"], stroke=OUT, stroke_width="1.1"))
        out.append(path("M%s %sh6" % (n(bx - 3), n(by + 2)), stroke=GOLD_DD, stroke_width="1.4"))
    for x in (-28, 0, 28):
        out.append(path("M%s 36L%s 42L%s 48L%s 42Z" % (n(x), n(x + 6), n(x), n(x - 6)), fill=CRIMSON,
                        stroke=GOLD_L, stroke_width="0.6", transform="translate(0 -1)"))
    # white rose below
    rose = []
    for i in range(5):
        a = i * 72
        rose.append(el("ellipse", cx="0", cy="-7", rx="6.5", ry="8", transform="rotate(%d)" % a,
                       fill=CREAM_L, stroke=GOLD_D, stroke_width="0.8"))
    rose.append(circle(0, 0, 4.5, fill=GOLD, stroke=GOLD_D, stroke_width="0.6"))
    out.append(g(rose, transform="translate(0 86)"))
    out.append(g(P("M0 0C5 -5 13 -5 18 0C13 5 5 5 0 0Z", G["leaf"], stroke="#4E6B2E", sw=0.8),
                 transform="translate(12 92) rotate(20)"))
    out.append(g(P("M0 0C5 -5 13 -5 18 0C13 5 5 5 0 0Z", G["leaf"], stroke="#4E6B2E", sw=0.8),
                 transform="translate(-12 92) rotate(160)"))
    out.append(path(star_path(52, 78, 8, 3, 4), fill=GOLD_L, opacity="0.8"))
    out.append(path(star_path(-52, 78, 8, 3, 4), fill=GOLD_L, opacity="0.8"))
    return g(out, transform="translate(0 4)")


def m_kader_carki(G):  # Wheel of Fortune: ringed wheel with T A R O
    out = [g(rays(G, 66, 96, 24, 5, op=0.45), transform="translate(0 0)"),
           circle(0, 0, 68, fill=G["gold"], stroke=OUT, stroke_width=n(SW)),
           circle(0, 0, 60, fill=G["night"], stroke=OUT, stroke_width="1"),
           circle(0, 0, 44, fill=G["gold"], stroke=OUT, stroke_width="1"),
           circle(0, 0, 38, fill=G["night"], stroke=OUT, stroke_width="1")]
    for i, ch in enumerate("TARO"):
        a = math.radians(-90 + 90 * i)
        x, y = 52 * math.cos(a), 52 * math.sin(a)
        out.append(g(text(0, 5.5, ch, "bold", 15, GOLD_L), transform="translate(%s %s) rotate(%s)" % (
            n(x), n(y), n(90 * i))))
    for i in range(4):
        a = math.radians(-45 + 90 * i)
        out.append(path(star_path(52 * math.cos(a), 52 * math.sin(a), 5.5, 2.2, 4, -45 + 90 * i),
                        fill=CRIMSON_L))
    d = []
    for i in range(8):
        a = math.radians(i * 45)
        d.append("M%s %sL%s %s" % (n(9 * math.cos(a)), n(9 * math.sin(a)), n(38 * math.cos(a)), n(38 * math.sin(a))))
    out.append(path("".join(d), stroke=GOLD_DD, stroke_width="5.5", stroke_linecap="round"))
    out.append(path("".join(d), stroke=G["gold"], stroke_width="3.4", stroke_linecap="round"))
    out += [circle(0, 0, 12, fill=G["gold"], stroke=OUT, stroke_width="1.2"),
            circle(0, 0, 5, fill=CRIMSON)]
    for s in (-1, 1):
        out.append(path(star_path(62 * s, -92 * s, 8, 3, 4), fill=GOLD_L, opacity="0.85"))
        out.append(path(star_path(-62 * s, -92 * s, 5, 2, 4), fill=GOLD_L, opacity="0.6"))
    return g(out)


def m_kule(G):  # Tower: struck by lightning, its crown knocked off
    out = [P("M-30 104L-24 -46L24 -46L30 104Z", G["stone"], stroke=GOLD_D, sw=1.4),
           P("M-30 -46L-30 -62L-20 -62L-20 -54L-10 -54L-10 -62L0 -62L0 -54L10 -54L10 -62L20 -62"
             "L20 -54L30 -54L30 -46Z", G["stone"], stroke=GOLD_D, sw=1.2)]
    for y in (-24, 28, 72):
        out.append(path("M-27 %sH27" % n(y), stroke=GOLD_D, stroke_width="1", opacity="0.6"))
    for (x, y) in ((-10, -30), (10, -30), (0, 10), (-10, 50), (10, 50)):
        out.append(P("M%s %sL%s %sA5 5 0 0 1 %s %sL%s %sZ" % (
            n(x - 5), n(y + 12), n(x - 5), n(y), n(x + 5), n(y), n(x + 5), n(y + 12)), G["fire"], stroke=GOLD_DD, sw=0.8))
    out.append(rect(-6, 88, 12, 16, fill=NIGHT_D, stroke=GOLD_D, stroke_width="0.8"))
    out.append(g(crown(G, w=42, h=24, points=4, tips="ball"), transform="translate(34 -72) rotate(28)"))
    bolt = "M-76 -112L-30 -80L-44 -74L-4 -50L-24 -52L-6 -30L-56 -62L-40 -66L-80 -100Z"
    out.append(P(bolt, G["gold"], stroke=CRIMSON_D, sw=1.2))
    for (x, y, r) in ((-50, 2, 5), (48, 18, 4), (-56, 54, 4), (54, 70, 5), (-44, 86, 3)):
        out.append(path(star_path(x, y, r + 2, r * 0.4, 4), fill=G["fire"]))
    return g(out)


def m_uyanis(G):  # Judgement: trumpet with its banner, rays behind
    out = [g([rays(G, 26, 74, 18, 9, op=0.35), circle(0, 0, 30, fill=GOLD_L, opacity="0.12"),
              circle(0, 0, 16, fill=GOLD_L, opacity="0.2")], transform="translate(34 -46)")]
    horn = [P("M-78 -10L-72 -16L40 -40L44 -30Z", G["gold"]),
            P("M38 -42C54 -50 66 -62 72 -74L86 -10C72 -14 58 -20 44 -28Z", G["gold"]),
            el("ellipse", cx="79", cy="-42", rx="7", ry="32", transform="rotate(-12 79 -42)",
               fill=G["goldh"], stroke=OUT, stroke_width="1.2"),
            circle(-78, -13, 5, fill=G["gold"], stroke=OUT, stroke_width="1")]
    out.append(g(horn, transform="translate(-8 20) scale(0.86)"))
    # banner
    flag = "M-36 4L36 -12L40 70L8 56L-28 82Z"
    out.append(P(flag, G["cream"], stroke=GOLD_D, sw=1.4))
    out.append(P("M-4 4L6 2L10 70L0 70Z", G["crimson"], stroke="none", sw=0))
    out.append(P("M-32 32L38 18L38 28L-32 42Z", G["crimson"], stroke="none", sw=0))
    out.append(path("M-36 4L36 -12", stroke=GOLD_DD, stroke_width="2.5", stroke_linecap="round"))
    # clouds at the bottom
    for s in (-1, 1):
        out.append(g([circle(0, 0, 14, fill=SILVER_L, opacity="0.85"),
                      circle(16, 4, 11, fill=SILVER_L, opacity="0.85"),
                      circle(-15, 5, 10, fill=SILVER_L, opacity="0.85")],
                     transform="translate(%s %s)" % (n(46 * s), n(98 if s > 0 else -96))))
    return g(out)


def m_olum(G):  # Death: scythe and the white rose
    out = [P("M-54 98L-44 102L54 -82L46 -88Z", G["wood"], sw=1.2),
           P("M42 -90C18 -108 -30 -104 -66 -74C-30 -86 8 -82 40 -70Z", G["silver"], stroke=SILVER_D, sw=1.3),
           path("M36 -80C8 -92 -24 -90 -54 -76", fill="none", stroke=SILVER_D, stroke_width="1", opacity="0.8"),
           rect(38, -84, 16, 9, rx=2, fill=G["gold"], stroke=OUT, stroke_width="1",
                transform="rotate(-62 46 -80)"),
           P("M-14 30L-8 34L-16 44L-22 40Z", G["gold"], sw=0.9)]
    rose = []
    for i in range(5):
        rose.append(el("ellipse", cx="0", cy="-11", rx="10", ry="12.5", transform="rotate(%d)" % (i * 72),
                       fill=CREAM_L, stroke=GOLD_D, stroke_width="1"))
    for i in range(5):
        rose.append(el("ellipse", cx="0", cy="-6", rx="6", ry="7", transform="rotate(%d)" % (i * 72 + 36),
                       fill=CREAM, stroke=GOLD_D, stroke_width="0.8"))
    rose.append(circle(0, 0, 5, fill=G["gold"], stroke=GOLD_D, stroke_width="0.8"))
    out.append(g(rose, transform="translate(30 48)"))
    for (x, y, r) in ((52, 64, 30), (10, 62, 150)):
        out.append(g(P("M0 0C6 -6 16 -6 22 0C16 6 6 6 0 0Z", G["leaf"], stroke="#4E6B2E", sw=0.8),
                     transform="translate(%s %s) rotate(%s)" % (n(x), n(y), n(r))))
    return g(out)


def m_seytan(G):  # Devil: horns over an inverted pentagram, broken chains
    out = []
    horn = "M-14 -52C-30 -60 -48 -80 -46 -108C-38 -90 -26 -80 -6 -72Z"
    out.append(P(horn, G["crimson"], stroke=CRIMSON_D, sw=1.3))
    out.append(mirror(P(horn, G["crimson"], stroke=CRIMSON_D, sw=1.3)))
    out += [circle(0, -10, 52, fill=G["night"], stroke=G["gold"], stroke_width="4"),
            circle(0, -10, 44, fill="none", stroke=GOLD, stroke_width="1.2"),
            path(star_path(0, -10, 42, 16, 5, 90), fill="none", stroke=GOLD_DD, stroke_width="5",
                 stroke_linejoin="round"),
            path(star_path(0, -10, 42, 16, 5, 90), fill="none", stroke=G["goldh"], stroke_width="3",
                 stroke_linejoin="round"),
            circle(0, -10, 5, fill=CRIMSON)]
    for s in (-1, 1):
        ch = []
        for k in range(4):
            ch.append(el("ellipse", cx="0", cy=n(k * 13), rx=n(4.5 if k % 2 else 6.5), ry="8",
                         fill="none", stroke=G["silver"], stroke_width="3"))
        out.append(g(ch, transform="translate(%s 48) rotate(%s)" % (n(30 * s), n(-14 * s))))
    return g(out, transform="translate(0 6)")


def m_yildiz(G):  # Star: a great eight-pointed star among seven small ones, water below
    out = [circle(0, -22, 64, fill=GOLD_L, opacity="0.07"),
           path(star_path(0, -22, 62, 16, 8), fill=G["gold"], stroke=GOLD_DD, stroke_width="1.3",
                stroke_linejoin="round"),
           path(star_path(0, -22, 40, 14, 8, -90 + 22.5), fill=G["goldh"], stroke=GOLD_DD, stroke_width="1",
                stroke_linejoin="round", opacity="0.9"),
           circle(0, -22, 8, fill=CREAM_L)]
    for i, (x, y) in enumerate(((-64, -88), (64, -88), (-72, -18), (72, -18), (-56, 44), (56, 44), (0, 62))):
        out.append(path(star_path(x, y, 11, 3.6, 8), fill=CREAM_L, stroke=GOLD_D, stroke_width="0.7"))
    for k, y in enumerate((84, 96)):
        out.append(path("M-60 %sQ-45 %s -30 %sQ-15 %s 0 %sQ15 %s 30 %sQ45 %s 60 %s" % (
            n(y), n(y - 8), n(y), n(y + 8), n(y), n(y - 8), n(y), n(y + 8), n(y)),
            fill="none", stroke=G["water"], stroke_width="3", stroke_linecap="round", opacity=n(1 - 0.3 * k)))
    return g(out)


# id order of the app's deck (ids 1..22) with the traditional number of each arcanum
MAJORS = [
    ("Adalet", 11, m_adalet),
    ("Savaş Arabası", 7, m_savas_arabasi),
    ("Aşıklar", 6, m_asiklar),
    ("Asılan Adam", 12, m_asilan_adam),
    ("Ay", 18, m_ay),
    ("Baş rahip", 5, m_bas_rahip),
    ("Baş Rahibe", 2, m_bas_rahibe),
    ("Büyücü", 1, m_buyucu),
    ("Denge", 14, m_denge),
    ("Dünya", 21, m_dunya),
    ("Ermiş", 9, m_ermis),
    ("Güç", 8, m_guc),
    ("Güneş", 19, m_gunes),
    ("İmparator", 4, m_imparator),
    ("İmparatoriçe", 3, m_imparatorice),
    ("Joker", 0, m_joker),
    ("Kader Çarkı", 10, m_kader_carki),
    ("Kule", 16, m_kule),
    ("Uyanış", 20, m_uyanis),
    ("Ölüm", 13, m_olum),
    ("Şeytan", 15, m_seytan),
    ("Yıldız", 17, m_yildiz),
]
