"""Paints the playing cards and the skill boards of every skin in cards/, and writes the template that each is loaded by."""

from xml.etree import ElementTree

from .painting import glyph_body, gradient, rows, svg, theme_colors

SUITS = ("Spades", "Hearts", "Diamonds", "Clubs")
ACE, KING = 1, 13
EMBLEM_OF_COURT = {11: "visored-helm", 12: "queen-crown", 13: "imperial-crown"}
WIDTH, HEIGHT = 88, 120
MARGIN = 8  # Around the marks that reach past the card.
GLYPH_SIZE, SUIT_SIZE = 512, 100
GOLD = ("#ffe29a", "#d9952b")


def build(source, output):
    shapes = {path.get("id"): path.get("d") for path in ElementTree.parse(source / "cards/shapes.svg").getroot()}
    theme = theme_colors(source)

    def picture(key, body, width=WIDTH, height=HEIGHT):
        output.write(f"art/{key}.svg", svg(width, height, body).encode())

    def template(kind, skin_id, use):
        output.write(f"templates/{kind}_SceneObject_{int(skin_id):03}.xml", f"<Use {use}/>\n".encode())

    for skin in rows(source / "cards/card_skins.csv"):
        folder = f"cards/{skin['SkinId']}"
        for suit in SUITS:
            for rank in range(ACE, KING + 1):
                picture(f"{folder}/{suit}_{rank}", _face(skin, suit, rank, shapes))
        picture(f"{folder}/back", _back(skin))
        picture(f"{folder}/icon", _fan(skin, shapes), 160, 160)
        template("PokerSkin", skin["SkinId"], f'template="skins/poker_card" skin="{skin["SkinId"]}"')

    picture("cards/blind_mask", _blind_mask())
    for name, body in _marks().items():
        picture(f"cards/{name}", _moved(body, f"translate({MARGIN} {MARGIN})"), WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN)

    for skin in rows(source / "cards/board_skins.csv"):
        picture(f"boards/{skin['SkinId']}", _board_icon(skin, theme), 160, 160)
        use = 'template="skins/skill_board" hue="{Hue}" emblem="{Emblem}" dust="{Dust}"'.format(**skin)
        template("SelfSkillBoardSkin", skin["SkinId"], use + ' near="left"')
        template("OpponentSkillBoardSkin", skin["SkinId"], use + ' near="right"')


def _moved(body, transform):
    return f'<g transform="{transform}">{body}</g>'


def _plate(inset, fill="none", stroke="none", line=1, opacity=1):
    """The card's outline, drawn in by `inset`."""
    return (f'<rect x="{inset}" y="{inset}" width="{WIDTH - 2 * inset}" height="{HEIGHT - 2 * inset}" '
            f'rx="{max(9 - inset, 3)}" fill="{fill}" stroke="{stroke}" stroke-width="{line}" opacity="{opacity}"/>')


def _disc(x, y, radius, fill, stroke, line):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" stroke="{stroke}" stroke-width="{line}"/>'


def _centred(body, own_size, x, y, size):
    return _moved(body, f"translate({x - size / 2} {y - size / 2}) scale({size / own_size})")


def _glyph(name, x, y, size, fill):
    return _centred(glyph_body(name, "cards: ").replace("#fff", fill), GLYPH_SIZE, x, y, size)


def _face(skin, suit, rank, shapes):
    """Rank and suit stand in the left margin too, so that a fanned hand can be read."""
    ink = skin[suit]
    pip = f'<path d="{shapes[suit]}" fill="{ink}"/>'
    pen = f'fill="none" stroke="{ink}" stroke-width="4.1" stroke-linecap="round" stroke-linejoin="round"'
    body = gradient("paper", skin["Paper"], skin["PaperFoot"]) + _plate(0.6, "url(#paper)", skin["Edge"], 1.2)
    if rank == ACE or rank in EMBLEM_OF_COURT:
        body += _plate(4, stroke=skin["Trim"], opacity=0.6)
    if rank in EMBLEM_OF_COURT:
        body += _glyph(EMBLEM_OF_COURT[rank], 61, 26, 33, skin["Trim"])
    body += _moved(f'<path d="{shapes[str(rank)]}" {pen}/>', "translate(11.5 12) scale(1.25)")
    return body + _centred(pip, SUIT_SIZE, 19, 53, 16) + _centred(pip, SUIT_SIZE, 54, 86, 50)


def _back(skin):
    lattice = "".join(f"M{x} {y - 4}l3 4l-3 4l-3 -4Z"
                      for row, y in enumerate(range(15, 106, 9))
                      for x in range(16 + row % 2 * 7, 73, 14))
    return (gradient("cloth", skin["Back"], skin["BackRim"], radial=True) + gradient("gold", *GOLD)
            + _plate(0.6, skin["Paper"], skin["Edge"], 1.2) + _plate(4, "url(#cloth)")
            + f'<path d="{lattice}" fill="{GOLD[0]}" opacity="0.2"/>' + _plate(7.5, stroke="url(#gold)", line=1.4)
            + _disc(WIDTH / 2, HEIGHT / 2, 25, skin["BackRim"], "url(#gold)", 2)
            + _glyph(skin["Emblem"], WIDTH / 2, HEIGHT / 2, 38, "url(#gold)"))


def _fan(skin, shapes):
    """The skin's icon: its back behind its ace of spades."""
    def turned(card, x, degrees):
        return _moved(card, f"translate({x} 80) rotate({degrees}) translate({-WIDTH / 2} {-HEIGHT / 2})")

    return turned(_back(skin), 58, -12) + turned(_face(skin, "Spades", ACE, shapes), 103, 10)


def _blind_mask():
    return (gradient("fog", "#5b4a8c", "#17122e", radial=True) + _plate(0.6, "url(#fog)", "#9f8ad6", 1.2)
            + _plate(5, stroke="#9f8ad6", opacity=0.4) + _glyph("sight-disabled", WIDTH / 2, HEIGHT / 2, 56, "#d9ccff"))


def _marks():
    def halo(color, opacity):
        return "".join(_plate(-reach, color, opacity=opacity) for reach in range(1, 5))

    def rim(color, line):
        glow = "".join(_plate(0, stroke=color, line=line + reach, opacity=0.1) for reach in range(2, 11, 2))
        return glow + _plate(0.5, stroke=color, line=line)

    plus = '<path d="M73 6h12M79 0v12" stroke="#fff" stroke-width="3.4" stroke-linecap="round"/>'
    return {
        "shadow": _moved(halo("#000", 0.1), "translate(0 3)"),
        "frame": rim("#ffc23d", 4.5),
        "nonnative": rim("#3fd0ff", 2.5) + _disc(79, 6, 11, "#1f8fe0", "#e8faff", 2) + plus,
        "blinded_icon": _disc(17, 103, 16, "#2c2154", "#b9a5f0", 2) + _glyph("sight-disabled", 17, 103, 23, "#ece4ff"),
    }


def _board_icon(skin, theme):
    ground = gradient("ground", theme[f"{skin['Hue']}-glow"], theme[f"{skin['Hue']}-deep"], radial=True)
    board = '<rect x="4" y="32" width="152" height="96" rx="14" fill="url(#ground)" stroke="url(#gold)" stroke-width="5"/>'
    return ground + gradient("gold", *GOLD) + board + _glyph(skin["Emblem"], 80, 80, 72, "url(#gold)")
