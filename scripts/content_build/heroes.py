"""Paints the heroes from tables/Hero/HeroLooks.csv, each a glyph over a glow, and the frames of the four rarities."""

from .painting import glyph_body, rows, svg, theme_colors

COLOR_OF_RARITY = {"normal": "common", "rarity": "rare", "epic": "epic", "legend": "legend"}
LOOKS = "tables/Hero/HeroLooks.csv"
GLYPH_SIZE = 512
SQUARE = '<rect width="200" height="200" fill="url(#glow)"/>'
DISC = '<circle cx="100" cy="100" r="100" fill="url(#glow)"/>'


def build(source, output):
    if not (source / LOOKS).exists():
        return
    colors = theme_colors(source)

    def write(key, picture):
        output.write(f"art/{key}.svg", picture.encode())

    looks = rows(source / LOOKS)
    aliases = []
    for look in looks:
        hero, skin, glyph, hue = look["HeroId"], int(look["SkinId"]), look["Glyph"], look["Hue"]
        write(f"heroes/head/{hero}_{skin}", _head(glyph, hue, SQUARE, colors))
        write(f"heroes/round_head/{hero}_{skin}", _head(glyph, hue, DISC, colors))
        write(f"heroes/portrait/{hero}_{skin}", _portrait(glyph, hue, colors))
        name = f"_{hero}_{skin:02}" if skin else f"_{hero}"
        aliases.append(f'<Sprite name="HeroPortrait_Sprite{name}[Hero{name}]" source="heroes/portrait/{hero}_{skin}"/>')
        template = f'<Use name="portrait" template="heroes/portrait" glyph="{glyph}" hue="{hue}"/>\n'
        output.write(f"templates/HeroPortrait_GameObject{name}.xml", template.encode())
    output.write("art/heroes/portraits.xml", "\n".join(["<Sprites>", *aliases, "</Sprites>\n"]).encode())
    write("heroes/head/unknown", _head("cowled", "steel", SQUARE, colors))
    write("heroes/round_head/unknown", _head("cowled", "steel", DISC, colors))

    for rarity, color_name in COLOR_OF_RARITY.items():
        for kind, picture in _rarity_pictures(colors[color_name], colors).items():
            write(f"heroes/{kind}/{rarity}", picture)


def _glow(radius, *stops):
    tags = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>' for at, color, alpha in stops)
    return f'<defs><radialGradient id="glow" cx="50%" cy="48%" r="{radius}%">{tags}</radialGradient></defs>'


def glyph_picture(name, left, top, size, colors):
    body = glyph_body(name, "")

    def copy(y, fill, opacity):
        place = f"translate({left} {y}) scale({size / GLYPH_SIZE})"
        return f'<g transform="{place}" opacity="{opacity}">{body.replace("#fff", fill)}</g>'

    stops = f'<stop offset="0" stop-color="{colors["ivory"]}"/><stop offset="1" stop-color="{colors["ivory-dark"]}"/>'
    paint = f'<defs><linearGradient id="ivory" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient></defs>'
    return paint + copy(top + size * 0.03, "#000", 0.45) + copy(top, "url(#ivory)", 1)


def _head(glyph, hue, ground, colors):
    glow = _glow(58, (0, colors[f"{hue}-glow"], 1), (1, colors[f"{hue}-deep"], 1))
    # A square head sits a little high, clear of the number along a card's foot.
    left, top, size = (38, 27, 124) if ground == SQUARE else (32, 30, 136)
    return svg(200, 200, glow + ground + glyph_picture(glyph, left, top, size, colors))


def _portrait(glyph, hue, colors):
    bright, deep = colors[f"{hue}-glow"], colors[f"{hue}-deep"]
    glow = _glow(48, (0, bright, 1), (0.55, bright, 0.5), (1, deep, 0))
    return svg(600, 600, glow + '<rect width="600" height="600" fill="url(#glow)"/>' + glyph_picture(glyph, 100, 92, 400, colors))


def _rarity_pictures(color, colors):
    def outline(inset, width, stroke, extra=""):
        place = f'x="{inset}" y="{inset}" width="{150 - 2 * inset}" height="{200 - 2 * inset}" rx="{14 - inset}"'
        return f'<rect {place} fill="none" stroke="{stroke}" stroke-width="{width}" {extra}/>'

    ground = outline(4, 8, colors["outline"])
    frame = ground + outline(3.5, 5, color) + outline(2, 1, "#fff", 'stroke-opacity="0.4"')
    clone = ground + outline(3.5, 5, color, 'stroke-dasharray="12 7"')
    # An evolved frame has gilded corners.
    corner = f'<path d="M1 38V14Q1 1 14 1H38L30 10H18Q10 10 10 18V30Z" fill="{colors["gold"]}" stroke="{colors["gold-lip"]}"/>'
    flips = ["scale(1 1)", "translate(150 0) scale(-1 1)", "translate(0 200) scale(1 -1)", "translate(150 200) scale(-1 -1)"]
    gilding = outline(8, 2, colors["gold"]) + "".join(f'<g transform="{flip}">{corner}</g>' for flip in flips)
    shade = f'<rect x="4" y="4" width="142" height="192" rx="10" fill="{colors["well"]}" fill-opacity="0.65"/>'
    gem = (f'<path d="M32 3L58 32L32 61L6 32Z" fill="{color}" stroke="{colors["outline"]}" stroke-width="4"/>'
           '<path d="M32 9L32 32L11 32Z" fill="#fff" fill-opacity="0.5"/>'
           '<path d="M32 55L32 32L53 32Z" fill="#000" fill-opacity="0.25"/>')
    cards = {"frame": frame, "clone_frame": clone, "evolved_frame": frame + gilding,
             "evolved_clone_frame": clone + gilding, "not_owned": shade + frame}
    return {kind: svg(150, 200, body) for kind, body in cards.items()} | {"gem": svg(64, 64, gem)}
