"""Small helpers shared by the art generators: palette, number formatting,
SVG documents, gradients, common shapes and text metrics read straight from
the app's embedded fonts (so captions are sized to fit without guessing).

Everything here stays inside SVG Tiny 1.2 as Qt's QSvgRenderer reads it:
paths, basic shapes, linear/radial gradients, <g>/<use>/<defs>, transforms,
opacity. No filters, masks, clip paths, CSS or external references.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
FONT_DIR = os.path.join(REPO, "assets", "fonts")

# ---------------------------------------------------------------- palette
NIGHT = "#1E1A4F"       # deep night blue
NIGHT_D = "#110E30"
NIGHT_L = "#2E2870"
PURPLE = "#3B2470"
PURPLE_D = "#24143F"
GOLD = "#E2B857"
GOLD_L = "#F7DF96"
GOLD_D = "#A9782A"
GOLD_DD = "#7A5418"
CREAM = "#F8EED8"
CREAM_L = "#FDF8EC"
CREAM_D = "#EAD9B4"
CRIMSON = "#C1292E"     # the title colour of the app
CRIMSON_L = "#DC4A4E"
CRIMSON_D = "#7E161C"
SILVER_L = "#F3F5FA"
SILVER = "#C9D0E0"
SILVER_D = "#8993AD"
INK = "#2B2540"


def n(v):
    """Compact, deterministic number text."""
    if isinstance(v, int):
        return str(v)
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


def pts(seq):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in seq)


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(**kw)
    head = "<%s%s" % (tag, (" " + a) if a else "")
    if body is None:
        return head + "/>"
    return head + ">" + body + "</%s>" % tag


def g(body, **kw):
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    return el("g", body, **kw)


def tr(x=0, y=0, s=None, r=None, sx=None, sy=None):
    parts = []
    if x or y:
        parts.append("translate(%s %s)" % (n(x), n(y)))
    if r:
        parts.append("rotate(%s)" % n(r))
    if s is not None and s != 1:
        parts.append("scale(%s)" % n(s))
    if sx is not None or sy is not None:
        parts.append("scale(%s %s)" % (n(sx if sx is not None else 1), n(sy if sy is not None else 1)))
    return " ".join(parts) or None


class Svg:
    """One SVG document with its own gradient definitions."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []

    def grad(self, gid, text):
        self.defs.setdefault(gid, text)
        return "url(#%s)" % gid

    def add(self, *parts):
        for p in parts:
            if isinstance(p, (list, tuple)):
                self.add(*p)
            elif p:
                self.body.append(p)

    def text(self):
        defs = "".join(self.defs[k] for k in sorted(self.defs))
        head = ('<svg xmlns="http://www.w3.org/2000/svg" '
                'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
                'baseProfile="tiny" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (n(self.w), n(self.h), n(self.w), n(self.h)))
        return (head + ("<defs>" + defs + "</defs>" if defs else "")
                + "".join(self.body) + "</svg>\n")


def write(path, svg):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = svg.text() if isinstance(svg, Svg) else svg
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(data)


# ---------------------------------------------------------------- gradients
def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        n(o), c, (' stop-opacity="%s"' % n(a)) if a is not None and a != 1 else "")
        for o, c, a in [(s + (None,))[:3] for s in stops])
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, n(x1), n(y1), n(x2), n(y2), st))


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        n(o), c, (' stop-opacity="%s"' % n(a)) if a is not None and a != 1 else "")
        for o, c, a in [(s + (None,))[:3] for s in stops])
    f = ""
    if fx is not None:
        f = ' fx="%s" fy="%s"' % (n(fx), n(fy))
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
            % (gid, n(cx), n(cy), n(r), f, st))


def std_grads(svg):
    """The gradients most pictures share; returns a dict of fill urls."""
    G = {}
    G["gold"] = svg.grad("gold", lin("gold", [(0, GOLD_L), (0.55, GOLD), (1, GOLD_D)]))
    G["goldh"] = svg.grad("goldh", lin("goldh", [(0, GOLD_D), (0.5, GOLD_L), (1, GOLD_D)], 0, 0, 1, 0))
    G["silver"] = svg.grad("silver", lin("silver", [(0, SILVER_L), (0.5, SILVER), (1, SILVER_D)], 0, 0, 1, 1))
    G["crimson"] = svg.grad("crimson", lin("crimson", [(0, CRIMSON_L), (0.5, CRIMSON), (1, CRIMSON_D)]))
    G["night"] = svg.grad("night", rad("night", [(0, NIGHT_L), (0.7, NIGHT), (1, NIGHT_D)], 0.5, 0.45, 0.7))
    G["cream"] = svg.grad("cream", lin("cream", [(0, CREAM_L), (1, CREAM_D)]))
    return G


# ---------------------------------------------------------------- shapes
def star_path(cx, cy, ro, ri, k=5, rot=-90):
    p = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        r = ro if i % 2 == 0 else ri
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in p) + "Z"


def sparkle(cx, cy, r, fill, op=None):
    """Four-pointed twinkle."""
    q = r * 0.22
    d = ("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        n(cx), n(cy - r), n(cx + q), n(cy - q), n(cx + r), n(cy),
        n(cx + q), n(cy + q), n(cx), n(cy + r),
        n(cx - q), n(cy + q), n(cx - r), n(cy),
        n(cx - q), n(cy - q), n(cx), n(cy - r)))
    return el("path", d=d, fill=fill, opacity=op)


def circle(cx, cy, r, **kw):
    return el("circle", cx=n(cx), cy=n(cy), r=n(r), **kw)


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=n(x), y=n(y), width=n(w), height=n(h),
              rx=n(rx) if rx else None, ry=n(rx) if rx else None, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=n(x1), y1=n(y1), x2=n(x2), y2=n(y2), **kw)


def arc_path(cx, cy, r, a0, a1):
    """Open circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s %sA%s %s 0 %d 1 %s %s" % (n(x0), n(y0), n(r), n(r), large, n(x1), n(y1))


def _ang(cx, cy, x, y):
    return math.degrees(math.atan2(y - cy, x - cx)) % 360


def arc_to(cx, cy, r, a_from, a_to, a_via):
    """SVG arc command (no move) along the circle (cx, cy, r) from angle
    a_from to a_to passing through a_via."""
    span_cw = (a_to - a_from) % 360
    via_cw = (a_via - a_from) % 360
    sweep = 1 if via_cw < span_cw else 0
    span = span_cw if sweep else 360 - span_cw
    large = 1 if span > 180 else 0
    x = cx + r * math.cos(math.radians(a_to))
    y = cy + r * math.sin(math.radians(a_to))
    return "A%s %s 0 %d %d %s %s" % (n(r), n(r), large, sweep, n(x), n(y))


def crescent(cx, cy, R, dx, dy, r):
    """Disc (cx, cy, R) less the disc shifted by (dx, dy) with radius r."""
    d = math.hypot(dx, dy)
    ux, uy = dx / d, dy / d
    a = (R * R - r * r + d * d) / (2 * d)
    h = math.sqrt(max(R * R - a * a, 0))
    mx, my = cx + a * ux, cy + a * uy
    p1 = (mx - h * uy, my + h * ux)
    p2 = (mx + h * uy, my - h * ux)
    c2x, c2y = cx + dx, cy + dy
    out = "M%s %s" % (n(p1[0]), n(p1[1]))
    out += arc_to(cx, cy, R, _ang(cx, cy, *p1), _ang(cx, cy, *p2),
                  _ang(cx, cy, cx - R * ux, cy - R * uy))
    out += arc_to(c2x, c2y, r, _ang(c2x, c2y, *p2), _ang(c2x, c2y, *p1),
                  _ang(c2x, c2y, c2x - r * ux, c2y - r * uy))
    return out + "Z"


class Rng:
    """Tiny deterministic generator (LCG) so reruns give identical files."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.s = (1103515245 * self.s + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF

    def uni(self, a, b):
        return a + (b - a) * self.next()


# ---------------------------------------------------------------- text metrics
class FontMetrics:
    """Advance widths of a TrueType/OpenType font (cmap format 4 + hmtx)."""

    def __init__(self, filename):
        with open(os.path.join(FONT_DIR, filename), "rb") as f:
            data = f.read()
        num = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num):
            tag, _, off, ln = struct.unpack(">4sLLL", data[12 + 16 * i: 28 + 16 * i])
            tables[tag.decode("latin-1")] = (off, ln)
        self.upm = struct.unpack(">H", data[tables["head"][0] + 18: tables["head"][0] + 20])[0]
        hhea = tables["hhea"][0]
        n_hm = struct.unpack(">H", data[hhea + 34: hhea + 36])[0]
        hm = tables["hmtx"][0]
        self.adv = [struct.unpack(">H", data[hm + 4 * i: hm + 4 * i + 2])[0] for i in range(n_hm)]
        self.cmap = {}
        co = tables["cmap"][0]
        nsub = struct.unpack(">H", data[co + 2: co + 4])[0]
        for i in range(nsub):
            pid, eid, off = struct.unpack(">HHL", data[co + 4 + 8 * i: co + 12 + 8 * i])
            so = co + off
            if struct.unpack(">H", data[so: so + 2])[0] != 4 or pid not in (0, 3):
                continue
            segx2 = struct.unpack(">H", data[so + 6: so + 8])[0]
            seg = segx2 // 2
            ends = struct.unpack(">%dH" % seg, data[so + 14: so + 14 + segx2])
            starts = struct.unpack(">%dH" % seg, data[so + 16 + segx2: so + 16 + 2 * segx2])
            deltas = struct.unpack(">%dh" % seg, data[so + 16 + 2 * segx2: so + 16 + 3 * segx2])
            ro_off = so + 16 + 3 * segx2
            ranges = struct.unpack(">%dH" % seg, data[ro_off: ro_off + segx2])
            for s in range(seg):
                for c in range(starts[s], ends[s] + 1):
                    if c == 0xFFFF:
                        continue
                    if ranges[s] == 0:
                        gid = (c + deltas[s]) & 0xFFFF
                    else:
                        p = ro_off + 2 * s + ranges[s] + 2 * (c - starts[s])
                        gid = struct.unpack(">H", data[p: p + 2])[0]
                        if gid:
                            gid = (gid + deltas[s]) & 0xFFFF
                    self.cmap.setdefault(c, gid)
            break

    def width(self, text, size):
        tot = 0
        for ch in text:
            gid = self.cmap.get(ord(ch), 0)
            tot += self.adv[min(gid, len(self.adv) - 1)]
        return tot * size / self.upm

    def has(self, text):
        return all(ord(c) in self.cmap for c in text if c not in " \n")


_FONTS = {}


def font(key):
    files = {"bold": "Roboto-Bold.ttf", "regular": "Roboto-Regular.ttf",
             "thin": "Roboto-Thin.ttf", "script": "KaushanScript-Regular.otf"}
    if key not in _FONTS:
        _FONTS[key] = FontMetrics(files[key])
    return _FONTS[key]


FAMILY = {"bold": ('Roboto', "700"), "regular": ("Roboto", "400"),
          "thin": ("Roboto Thin", "400"), "script": ("Kaushan Script", "400")}


def fit_size(text, face, max_w, max_size, min_size=6):
    w = font(face).width(text, max_size)
    if w <= max_w:
        return max_size
    return max(min_size, max_size * max_w / w)


def text(x, y, s, face="bold", size=20, fill=INK, anchor="middle", max_w=None, **kw):
    """A <text> line; shrinks the size to stay within max_w when given."""
    assert font(face).has(s), "glyph missing for %r" % s
    if max_w:
        size = fit_size(s, face, max_w, size)
    fam, weight = FAMILY[face]
    return el("text", esc(s), x=n(x), y=n(y), font_family=fam, font_weight=weight,
              font_size=n(size), fill=fill, text_anchor=anchor, **kw)
