"""Paints the chests from tables/Chest/ChestLooks.csv and the ranks' shields from tables/Arena/ArenaLooks.csv."""

from .heroes import glyph_picture
from .painting import gradient, rows, svg, theme_colors

CHESTS = "tables/Chest/ChestLooks.csv"
RANKS = "tables/Arena/ArenaLooks.csv"
NO_GLYPH = "-"
LID = "M18 98V76Q18 34 62 34H138Q182 34 182 76V98Z"
BODY = "M22 98H178V164Q178 174 168 174H32Q22 174 22 164Z"
SHIELD = "M100 10Q134 28 172 26V96Q172 154 100 188Q28 154 28 96V26Q66 28 100 10Z"
STAR = "M0 -15L4.6 -5.4L15 -4.2L7.4 3L9.3 13.4L0 8.3L-9.3 13.4L-7.4 3L-15 -4.2L-4.6 -5.4Z"


def build(source, output):
    if not (source / CHESTS).exists():
        return
    colors = theme_colors(source)
    for look in rows(source / CHESTS):
        output.write(f"art/chests/{look['Kind']}.svg", _svg(_chest(look, colors)))
    for look in rows(source / RANKS):
        output.write(f"art/ranks/{look['Rank']}.svg", _svg(_shield(look, colors)))


def _svg(body):
    return svg(200, 200, body).encode()


def _path(outline, fill, rim=None, width=4):
    stroke = f' stroke="{rim}" stroke-width="{width}" stroke-linejoin="round"' if rim else ""
    return f'<path d="{outline}" fill="{fill}"{stroke}/>'


def _chest(look, colors):
    wood, trim, ink = look["Wood"], look["Trim"], colors["outline"]
    parts = [
        gradient("lid", colors[wood], colors[f"{wood}-dark"]),
        gradient("body", colors[f"{wood}-dark"], colors[f"{wood}-lip"]),
        gradient("trim", colors[trim], colors[f"{trim}-dark"]),
        '<ellipse cx="100" cy="177" rx="90" ry="10" fill="#000" fill-opacity="0.35"/>',
        _path(BODY, "url(#body)", ink, 6),
        _path(LID, "url(#lid)", ink, 6),
        '<path d="M21 72H179M34 52H166M25 128H175M25 150H175" fill="none" stroke="#000" stroke-opacity="0.2" stroke-width="2.5"/>',
        '<path d="M62 40H138V50H62Z" fill="#fff" fill-opacity="0.35"/>',
        _path("M36 177V70Q36 38 54 31H72Q56 40 56 70V177Z", "url(#trim)", ink),
        _path("M164 177V70Q164 38 146 31H128Q144 40 144 70V177Z", "url(#trim)", ink),
        _path("M14 90H186V108H14Z", "url(#trim)", ink),
        *(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{colors[f"{trim}-lip"]}"/>' for x in (46, 154) for y in (72, 126, 160)),
    ]
    if look["Glyph"] == NO_GLYPH:
        parts += [_path("M80 82H120V116Q120 130 100 136Q80 130 80 116Z", "url(#trim)", ink),
                  f'<circle cx="100" cy="102" r="7" fill="{ink}"/>', _path("M97 104H103L105 121H95Z", ink)]
    else:
        parts += [f'<circle cx="100" cy="104" r="37" fill="url(#trim)" stroke="{ink}" stroke-width="4"/>',
                  f'<circle cx="100" cy="104" r="30" fill="{colors[f"{wood}-lip"]}"/>',
                  glyph_picture(look["Glyph"], 77, 80, 46, colors)]
    return "".join(parts)


def _shield(look, colors):
    hue, metal, ink = look["Hue"], look["Metal"], colors["outline"]
    stars = int(look["Stars"])
    parts = [
        gradient("field", colors[f"{hue}-glow"], colors[f"{hue}-deep"]),
        gradient("metal", colors[metal], colors[f"{metal}-dark"]),
        _path(SHIELD, "url(#metal)", ink, 6),
        f'<g transform="translate(14 14) scale(0.86)">{_path(SHIELD, "url(#field)", colors[f"{metal}-lip"])}</g>',
        glyph_picture(look["Glyph"], 54, 44, 92, colors),
    ]
    for star in range(stars):
        offset = star - (stars - 1) / 2
        place = f"translate({100 + 33 * offset} {176 - 10 * abs(offset)}) scale(1.15)"
        parts.append(f'<g transform="{place}">{_path(STAR, "url(#metal)", ink, 3)}</g>')
    return "".join(parts)
