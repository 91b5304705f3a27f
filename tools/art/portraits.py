"""Portraits of the story's cast who wear no suit of the wardrobe, for the briefing's cards.

Drawn as the wardrobe portraits are: the fighter on a round-cornered backdrop, 400x400 px.
"""

import boss
import fighters
from svgkit import PALETTE

P = PALETTE

# Master Hara: grey robes under a wide straw hat, a white sash for the teacher of the dojo.
HARA = dict(name="hara", suit="#8d8f9c", face=P["skin"], band="#2b2b3a", belt="#5b5d6a", feet="#5b5d6a",
            glove="#6b6d7a", eye="#2b2b3a", tails=0, extras=["kasa", "sash"], sash=P["snow"],
            backdrop=P["jade"])


def build(root):
    fighters.portrait(HARA).save(root, "portraits/hara")
    fighters.portrait(boss.ECLIPSE).save(root, "portraits/eclipse")
