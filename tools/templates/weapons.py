"""Writes the weapon rigs, projectiles and perk effects into data/templates, and the weapon
catalogue rows into data/catalogue. The numbers that balance the arsenal live here, one row per
weapon; scripts/balance.py measures what they give.

Run from anywhere: python3 tools/templates/weapons.py
With --check it writes nothing and fails when a committed file differs from what it would write.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))
sys.dont_write_bytecode = True

import generated  # noqa: E402
import jsonfmt  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PX = 100.0  # sprite pixels per metre
HINGE = (0.7, 0.2)  # where the fighter's hinge holds the rig, in the fighter's frame
GLINT = 4  # glint frames per piece


def frames(sprite, shift=0):
    names = ["sprite:weapons/%s/frame_%d" % (sprite, (i + shift) % GLINT) for i in range(GLINT)]
    return {"textures": names, "hurt1Tex": "sprite:weapons/%s/hurt" % sprite,
            "hurt2Tex": "sprite:weapons/%s/hurt_2" % sprite}


def weapon_fields(sprite, damage, shift=0, cut="effects/cut"):
    fields = {"damage": damage}
    fields.update(frames(sprite, shift))
    fields.update({"animFrameRate": 8, "cutAnimation": {"template": cut},
                   "shockwave": {"template": "effects/shockwave"}})
    return fields


def collider(shape, size, offset=None, density=0.1, bounciness=None):
    if shape == "circle":
        fields = {"radius": size}
    else:
        fields = {"size": list(size)}
    if offset:
        fields["offset"] = list(offset)
    fields["density"] = density
    if bounciness is not None:
        fields["bounciness"] = bounciness
    return {"type": {"box": "BoxCollider2D", "capsule": "CapsuleCollider2D", "circle": "CircleCollider2D"}[shape],
            "fields": fields}


# ---------------------------------------------------------------- perks

PERK_ICON = "sprite:perks/%s"
PERK_SOUND = "sound:perk_%s"


def perk(kind, charge, **fields):
    """A perk component; kind is the catalogue's perk name."""
    cls = {"projectile": "ProjectilePerk", "precision": "PrecisionPerk", "swiftness": "SwiftnessPerk",
           "recovery": "RecoveryPerk", "dauntless": "DauntlessPerk", "stun": "StunPerk",
           "lightness": "LightnessPerk", "explosion": "ExplosionPerk", "jolt": "JoltPerk",
           "shield": "ShieldPerk", "shadowNinja": "ShadowNinjaPerk"}[kind]
    base = {"chargeTime": charge, "image": PERK_ICON % kind, "sound": PERK_SOUND % kind}
    defaults = {
        "precision": {"cutEffect": {"template": "effects/precise_cut"}},
        "lightness": {"effect": {"template": "effects/lightness"}},
        "explosion": {"explosion": {"template": "projectiles/explosion"},
                      "effect": {"template": "effects/explosion_ready"}},
        "jolt": {"lightningEffect": {"template": "effects/lightning"}},
        "shield": {"effect": {"template": "effects/shield"}},
        "shadowNinja": {"shadowNinjas": [{"template": "fighters/shadow_katana"},
                                         {"template": "fighters/shadow_staff"}],
                        "effect": {"template": "effects/shadow_smoke"}},
    }.get(kind, {})
    base.update(defaults)
    base.update({k: ({"template": v} if k in ("projectile", "explosion") and isinstance(v, str) else v)
                 for k, v in fields.items()})
    return kind, {"type": cls, "fields": base}


# ---------------------------------------------------------------- pieces

def piece(name, sprite, length, colliders, mass, damage, *, grip=0.45, rotation=15, shift=0, sound="hit",
          angular_drag=0.5, drag=0, perk_component=None, sorting=12, cut="effects/cut"):
    """A rig piece: an upright sprite of the given length (m) whose grip sits grip m above its
    lower end. Placed so that the grip rests on the fighter's hinge, leaning by rotation degrees."""
    direction = (-math.sin(math.radians(rotation)), math.cos(math.radians(rotation)))
    reach = length / 2 - grip
    position = [round(HINGE[0] + direction[0] * reach, 3), round(HINGE[1] + direction[1] * reach, 3)]
    components = [{"type": "Rigidbody2D", "fields": {"mass": mass, "angularDrag": angular_drag, **({"drag": drag} if drag else {})}}]
    components += colliders
    components.append({"type": "SpriteRenderer", "fields": {"sprite": "sprite:weapons/%s/frame_0" % sprite,
                                                            "sortingOrder": sorting}})
    components.append({"type": "AudioSource", "fields": {"clip": "sound:" + sound}})
    components.append({"type": "Weapon", "fields": weapon_fields(sprite, damage, shift, cut)})
    if perk_component:
        components.append(perk_component)
    return {"name": name, "layer": "Weapon", "transform": {"position": position, "rotation": rotation},
            "components": components}


def child_piece(name, sprite, local, rotation, colliders, mass, damage, joint, *, shift=2, drag=0.5,
                angular_drag=2, perk_component=None, sound="hit"):
    """A piece hanging from another object of the rig by joint (a joint component)."""
    components = [{"type": "Rigidbody2D", "fields": {"mass": mass, "angularDrag": angular_drag, "drag": drag}}]
    components += colliders
    components.append({"type": "SpriteRenderer", "fields": {"sprite": "sprite:weapons/%s/frame_0" % sprite,
                                                            "sortingOrder": 12}})
    components.append(joint)
    components.append({"type": "AudioSource", "fields": {"clip": "sound:" + sound}})
    components.append({"type": "Weapon", "fields": weapon_fields(sprite, damage, shift)})
    if perk_component:
        components.append(perk_component)
    return {"name": name, "layer": "Weapon", "transform": {"position": list(local), "rotation": rotation},
            "components": components}


def link(name, local, connected, anchor, size=(0.14, 0.38), sprite="weapons/nunchaku/chain"):
    return {"name": name, "layer": "WeaponAttachment", "transform": {"position": list(local)},
            "components": [
                {"type": "Rigidbody2D", "fields": {"mass": 0.015, "angularDrag": 2, "drag": 0.5}},
                collider("box", size, density=0.05),
                {"type": "SpriteRenderer", "fields": {"sprite": "sprite:" + sprite, "sortingOrder": 11}},
                {"type": "HingeJoint2D", "fields": {"connectedBody": {"ref": connected}, "anchor": list(anchor)}}]}


def hinge(connected, anchor, limits=None):
    fields = {"connectedBody": {"ref": connected}, "anchor": list(anchor)}
    if limits:
        fields.update({"useLimits": True, "lowerAngle": limits[0], "upperAngle": limits[1]})
    return {"type": "HingeJoint2D", "fields": fields}


def weld(connected):
    return {"type": "FixedJoint2D", "fields": {"connectedBody": {"ref": connected}}}


def rig(root, children=(), pieces=(".",), perk_pieces=()):
    """The rig object is the first piece; WeaponData lists the pieces and their perks."""
    data = {"weaponScripts": [{"ref": p} for p in pieces]}
    if perk_pieces:
        data["weaponPerks"] = [{"ref": p} for p in perk_pieces]
    root["components"].append({"type": "WeaponData", "fields": data})
    if children:
        root["children"] = list(children)
    return root


# ---------------------------------------------------------------- the arsenal
# Each entry: identifier, template name, display name, rarity, description, rig builder.

def single(name, sprite, length, width, mass, damage, perk_spec=None, shape="box", head=None, **kw):
    """A one-piece weapon: a shaft collider along its length, and an optional head box
    (size, offset) where the striking part is wider."""
    colliders = [collider(shape, (width, length))]
    if head:
        colliders.append(collider("box", head[0], head[1]))
    component = perk_spec[1] if perk_spec else None
    root = piece(name, sprite, length, colliders, mass, damage, perk_component=component, **kw)
    return rig(root, perk_pieces=["."] if component else [])


def chained(name, handle_sprite, handle_len, end_sprite, end_len, links, mass, damages, perk_spec=None,
            end_shape=("capsule", 0.24), end_head=None, end_rotation=180, handle_width=0.24):
    """A handle, a chain of links, and a loose end that whips round (nunchaku, kusarigama, flail)."""
    component = perk_spec[1] if perk_spec else None
    root = piece(name, handle_sprite, handle_len, [collider("capsule", (handle_width, handle_len))], mass[0],
                 damages[0], rotation=10, grip=0.3, perk_component=component)
    children = []
    top = handle_len / 2
    parent = ".."
    y = top + 0.19
    for i in range(links):
        children.append(link("Chain%d" % i, (0, round(y, 3)), parent, (0, -0.19)))
        parent = "../Chain%d" % i
        y += 0.38
    end_y = y - 0.19 + end_len / 2
    end_colliders = [collider(end_shape[0], (end_shape[1], end_len)) if end_shape[0] != "circle"
                     else collider("circle", end_shape[1])]
    if end_head:
        end_colliders.append(collider("box", end_head[0], end_head[1]))
    anchor = (0, end_len / 2) if end_rotation == 180 else (0, -end_len / 2)
    children.append(child_piece("End", end_sprite, (0, round(end_y, 3)), end_rotation, end_colliders, mass[1],
                                damages[1], hinge(parent, anchor)))
    return rig(root, children, pieces=[".", "End"], perk_pieces=["."] if component else [])


def paired(name, sprite, length, width, mass, damages, perk_spec=None, second_sprite=None, angle=150,
           second_perk=None):
    """Two blades: one held forward, a second welded across it pointing back over the shoulder;
    each may carry a perk."""
    component = perk_spec[1] if perk_spec else None
    root = piece(name, sprite, length, [collider("box", (width, length))], mass, damages[0], grip=0.35,
                 perk_component=component)
    grip = (0, -length / 2 + 0.35)
    centre = (grip[0] - math.sin(math.radians(angle)) * length / 2, grip[1] + math.cos(math.radians(angle)) * length / 2)
    back = {"name": "Second", "layer": "Weapon",
            "transform": {"position": [round(centre[0], 3), round(centre[1], 3)], "rotation": angle},
            "components": [
                {"type": "Rigidbody2D", "fields": {"mass": mass, "angularDrag": 0.5}},
                collider("box", (width, length)),
                {"type": "SpriteRenderer", "fields": {"sprite": "sprite:weapons/%s/frame_0" % (second_sprite or sprite),
                                                      "sortingOrder": 11}},
                weld(".."),
                {"type": "AudioSource", "fields": {"clip": "sound:hit"}},
                {"type": "Weapon", "fields": weapon_fields(second_sprite or sprite, damages[1], 2)}]}
    if second_perk:
        back["components"].append(second_perk[1])
    perk_pieces = (["."] if component else []) + (["Second"] if second_perk else [])
    return rig(root, [back], pieces=[".", "Second"], perk_pieces=perk_pieces)


# ---------------------------------------------------------------- projectiles

def projectile(name, sprite, cls, damage, shape, *, speed=10, life=3, spin=0, aim=15, offset=0, mass=0.02,
               bounciness=0.6, extra=None, children=(), animated_rate=12, sorting=13, sprite_root="weapons"):
    fields = {"damage": damage,
              "textures": ["sprite:%s/%s/frame_%d" % (sprite_root, sprite, i) for i in range(GLINT)],
              "hurt1Tex": "sprite:%s/%s/hurt" % (sprite_root, sprite),
              "hurt2Tex": "sprite:%s/%s/hurt_2" % (sprite_root, sprite),
              "animFrameRate": animated_rate, "cutAnimation": {"template": "effects/cut"},
              "shockwave": {"template": "effects/shockwave"},
              "startingVelocity": speed, "lifeTime": life, "rotationSpeed": spin, "aimAssistAngle": aim,
              "startingPosition": offset}
    fields.update(extra or {})
    kind, size = shape
    shape_component = collider(kind, size, density=0.05, bounciness=bounciness)
    template = {"name": name, "layer": "Projectile",
                "components": [
                    {"type": "Rigidbody2D", "fields": {"mass": mass, "gravityScale": 0, "angularDrag": 0,
                                                       "bullet": True}},
                    shape_component,
                    {"type": "SpriteRenderer", "fields": {"sprite": fields["textures"][0], "sortingOrder": sorting}},
                    {"type": cls, "fields": fields}]}
    if children:
        template["children"] = list(children)
    return template


def trail(name, colour, rate=40, size=0.35):
    return {"name": name, "components": [{"type": "ParticleSystem", "fields": {
        "emitting": True, "startColor": colour, "rate": rate, "lifetime": 0.35, "speed": 0.2, "spreadAngle": 360,
        "gravity": 0, "startSize": size, "endSize": 0.05, "maxParticles": 24, "sprite": "sprite:effects/spark",
        "simulationSpace": "world"}}]}


def explosion_frames():
    return ["sprite:effects/explosion_%d" % i for i in range(6)]


PROJECTILES = {
    "arrow": projectile("Arrow", "bow/arrow", "Projectile", 7, ("box", (0.12, 1.3)), speed=26, life=1.6,
                        aim=35, offset=0.6, bounciness=0.2),
    "shuriken": projectile("ThrownStar", "shuriken", "Projectile", 6.5, ("circle", 0.3), speed=18, life=1.8,
                           spin=900, aim=35, offset=0.4),
    "boomerang": projectile("Boomerang", "boomerang", "Boomerang", 7, ("box", (0.9, 0.35)), speed=16, life=0.75,
                            spin=1080, aim=30, offset=0.4,
                            extra={"destructionRadius": 1.0, "trail": {"ref": "Trail"}},
                            children=[trail("Trail", [1, 0.86, 0.5, 0.8])]),
    "spirit_wisp": projectile("SpiritWisp", "spirit_wisp", "TrackingProjectile", 5.5, ("circle", 0.3), speed=9,
                              life=3.5, aim=30, offset=0.4, bounciness=0.9,
                              extra={"maxChangeDirection": 150, "trail": {"ref": "Trail"}},
                              children=[trail("Trail", [0.6, 0.95, 1, 0.8])]),
    "master_star": projectile("MasterStar", "master_shuriken", "MasterShurikenProjectile", 6.5, ("circle", 0.45),
                              speed=14, life=0.45, spin=720, aim=15, offset=0.4,
                              extra={"childProjectile": {"template": "projectiles/shuriken"},
                                     "childProjectileNumber": 3, "childProjectileAngle": 30,
                                     "accountForVelocity": True}),
    "explosion": projectile("Explosion", None, "Projectile", 8, ("circle", 1.8), speed=0, life=0.4, aim=0,
                            mass=0.01, bounciness=0, animated_rate=15, sorting=30),
    "eclipse_sword": projectile("EclipseSword", "eclipse_sword", "Projectile", 10, ("box", (0.3, 3.2)), speed=20,
                                life=2.5, aim=15, offset=1.5, bounciness=0.1),
    "laser": projectile("Laser", "laser", "Projectile", 6, ("box", (0.25, 2.0)), speed=30, life=1.5, aim=8,
                        bounciness=0),
}
# The blast is a ring of fire, not a weapon sprite.
PROJECTILES["explosion"]["components"][3]["fields"].update(
    {"textures": explosion_frames(), "hurt1Tex": "sprite:effects/explosion_5", "hurt2Tex": "sprite:effects/explosion_5"})
PROJECTILES["explosion"]["components"][2]["fields"]["sprite"] = "sprite:effects/explosion_0"
PROJECTILES["explosion"]["transform"] = {"scale": 1.0}


# ---------------------------------------------------------------- perk effects

def sprite_effect(name, sprite, scale=1.0, position=(0, 0), colour=None, sorting=14, components=()):
    fields = {"sprite": "sprite:effects/" + sprite, "sortingOrder": sorting}
    if colour:
        fields["color"] = colour
    return {"name": name, "transform": {"position": list(position), "scale": scale},
            "components": [{"type": "SpriteRenderer", "fields": fields}] + list(components)}


EFFECTS = {
    "shield": sprite_effect("Shield", "shield", scale=1.0, colour=[1, 1, 1, 0.85], sorting=15),
    "lightness": {"name": "Lightness", "components": [{"type": "ParticleSystem", "fields": {
        "emitting": True, "startColor": [0.75, 1, 0.95, 1], "rate": 24, "lifetime": 0.9, "speed": 1.2,
        "spreadAngle": 360, "gravity": -0.6, "startSize": 0.9, "endSize": 0.3, "maxParticles": 30,
        "sprite": "sprite:effects/feather", "simulationSpace": "world"}}]},
    "explosion_ready": {"name": "ExplosionReady", "components": [{"type": "ParticleSystem", "fields": {
        "emitting": True, "startColor": [1, 0.55, 0.15, 0.95], "rate": 24, "lifetime": 0.45, "speed": 0.9,
        "spreadAngle": 360, "gravity": -1.2, "startSize": 0.4, "endSize": 0.05, "maxParticles": 24,
        "sprite": "sprite:effects/ember", "simulationSpace": "world"}}]},
    "lightning": sprite_effect("Lightning", "lightning", scale=1.2, sorting=15,
                               components=[{"type": "RemoveSpeed", "fields": {"time": 1.2}}]),
    "shadow_smoke": {"name": "ShadowSmoke", "components": [{"type": "Shockwave"}], "children": [
        sprite_effect("Ring", "shadow_smoke", scale=0.6, colour=[1, 1, 1, 0.9], sorting=29)]},
}
EFFECTS["shadow_smoke"]["components"][0]["fields"] = {"finalScale": 2.5, "expandTime": 0.6}


def precise_cut():
    cut = {"name": "PreciseCut", "transform": {"scale": 3.0}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprite:effects/cut_0", "color": [1, 0.85, 0.2, 1],
                                              "sortingOrder": 30}},
        {"type": "CutAnimation", "fields": {"textures": ["sprite:effects/cut_%d" % i for i in range(6)],
                                            "frameRate": 30}}]}
    return cut


EFFECTS["precise_cut"] = precise_cut()


# ---------------------------------------------------------------- shadow fighters

def shadow_fighter(name, rig_name):
    """A shadow: the fighter template with the shadow suit, its own rig on its hinge, and the
    simple computer opponent at the controls."""
    body = ["sprite:fighters/shadow/body_%d" % i for i in range(6)]
    return {"name": name, "layer": "Fighter", "components": [
        {"type": "Rigidbody2D", "fields": {"mass": 1, "gravityScale": 1.5, "drag": 0.2, "angularDrag": 5,
                                           "inertia": 2.5}},
        {"type": "CapsuleCollider2D", "fields": {"size": [1.6, 3.4], "friction": 0.8}},
        {"type": "SpriteRenderer", "fields": {"sprite": body[0], "sortingOrder": 9}},
        {"type": "HingeJoint2D", "fields": {"connectedBody": {"ref": "Rig"}, "anchor": [0.7, 0.2],
                                            "useLimits": True, "lowerAngle": -70, "upperAngle": 45}},
        {"type": "ShadowNinja", "fields": {
            "bodyTex": body, "hurt1Tex": "sprite:fighters/shadow/hurt_1", "hurt2Tex": "sprite:fighters/shadow/hurt_2",
            "animFrameRate": 10, "flipDistance": 3, "stunParticles": {"template": "effects/stun"},
            "stunDisplay": {"template": "hud/stun_display"}, "originalTopSpeed": 12, "strength": 22,
            "stability": 1.75, "startingHealth": 20, "weaponData": {"ref": "Rig"}, "deadTime": 1}},
        {"type": "BasicAIController", "fields": {"ninja": {"ref": "."}}}],
        "children": [
            {"name": "GroundSensor", "layer": "Fighter",
             "components": [{"type": "CapsuleCollider2D", "fields": {"size": [1.7, 3.6], "isTrigger": True}}]},
            dict(rig_name, name="Rig")]}


def shadow_rig(sprite, length, width, damage):
    root = piece("Rig", sprite, length, [collider("box", (width, length))], 0.05, damage)
    root = rig(root)
    root["components"][-1]["fields"]["ninja"] = {"ref": ".."}
    return root


# ---------------------------------------------------------------- the catalogue
# (identifier, template, name, rarity, hidden, description, builder)

def arsenal():
    P = perk
    return [
        (0, "katana", "Katana", "common", False,
         "A balanced blade with a long reach. Every ninja starts with one.",
         lambda: single("Katana", "katana", 3.3, 0.26, 0.06, 7)),
        (1, "nunchaku", "Nunchaku", "common", False,
         "Two sticks on a chain. The loose end whips round and strikes from odd angles.",
         lambda: chained("Nunchaku", "nunchaku/stick", 1.44, "nunchaku/stick", 1.44, 2, (0.04, 0.04), (6.5, 7.5),
                         P("lightness", 5))),
        (2, "bo_staff", "Bo Staff", "common", False,
         "A long wooden staff that keeps the enemy at a distance.",
         lambda: single("BoStaff", "bo_staff", 4.7, 0.22, 0.05, 6, P("recovery", 6), shape="capsule", grip=1.2,
                        rotation=10, sound="hit_heavy")),
        (3, "kunai", "Kunai", "common", False,
         "A short, quick blade. Little reach, but it never leaves you open for long.",
         lambda: single("Kunai", "kunai", 1.5, 0.24, 0.03, 8, P("swiftness", 4), grip=0.2)),
        (4, "club", "Club", "rare", False,
         "A heavy wooden club. Slow to swing and hard to stand up after.",
         lambda: single("Club", "club", 3.1, 0.5, 0.09, 7.5, P("dauntless", 3), shape="capsule", grip=0.4,
                        sound="hit_heavy")),
        (5, "spear", "Spear", "rare", False,
         "The longest reach of any weapon, with a point that finds gaps.",
         lambda: single("Spear", "spear", 4.3, 0.2, 0.05, 8.5, P("jolt", 4), grip=1.3, rotation=20)),
        (6, "axe", "Axe", "rare", False,
         "A broad steel head on a short haft that bites deep.",
         lambda: single("Axe", "axe", 2.9, 0.22, 0.08, 7.5, P("dauntless", 3), head=((0.9, 0.9), (0.35, 0.95)),
                        grip=0.3)),
        (7, "hammer", "War Hammer", "epic", False,
         "A block of iron on a pole. Every blow knocks the enemy off balance.",
         lambda: single("WarHammer", "hammer", 3.1, 0.22, 0.1, 8, P("stun", 5, stunTime=1.0),
                        head=((1.3, 0.9), (0, 1.05)), grip=0.3, sound="hit_heavy")),
        (8, "bow", "Bow", "epic", False,
         "Strikes from afar. The limbs still hurt when the enemy comes close.",
         lambda: single("Bow", "bow", 2.9, 0.3, 0.05, 7, P("projectile", 1.5, projectile="projectiles/arrow"),
                        grip=1.45, rotation=0)),
        (9, "shuriken", "Shuriken", "epic", False,
         "A spinning star of blades that cuts whatever it touches.",
         lambda: chained("Shuriken", "kunai", 1.5, "shuriken", 0.64, 1, (0.03, 0.03), (8.5, 9.5),
                         P("projectile", 1.2, projectile="projectiles/shuriken"), end_shape=("circle", 0.32),
                         end_rotation=0)),
        (10, "scythe", "Scythe", "legendary", False,
         "A curved blade on a long shaft that reaps everything within its arc.",
         lambda: single("Scythe", "scythe", 3.3, 0.2, 0.08, 7.5, P("explosion", 4),
                        head=((1.2, 0.6), (0.3, 1.1)), grip=0.35)),
        (11, "tanto", "Tanto", "common", False,
         "A short knife for quick hands. Given a moment to aim, it strikes where it hurts most.",
         lambda: single("Tanto", "tanto", 1.9, 0.24, 0.035, 7, P("precision", 4), grip=0.3)),
        (12, "kusarigama", "Kusarigama", "rare", False,
         "A sickle on a long chain. It swings wide and comes back from behind.",
         lambda: chained("Kusarigama", "kusarigama/sickle", 1.5, "kusarigama/weight", 0.6, 4, (0.04, 0.05),
                         (8.5, 8.5), P("lightness", 4), end_shape=("circle", 0.28), end_rotation=0)),
        (13, "sai", "Twin Sai", "rare", False,
         "Two forked daggers, one held forward and one guarding the back. A shield rises between them.",
         lambda: paired("TwinSai", "sai", 1.9, 0.26, 0.04, (7.5, 7), P("shield", 6))),
        (14, "naginata", "Naginata", "epic", False,
         "A curved blade on a pole that lunges across the arena in a flash.",
         lambda: single("Naginata", "naginata", 4.4, 0.22, 0.06, 7.5, P("jolt", 3.5),
                        head=((0.45, 1.1), (0.05, 1.6)), grip=1.2, rotation=18)),
        (15, "boomerang", "Boomerang", "epic", False,
         "Thrown hard, it curves back to the hand that threw it, cutting on the way out.",
         lambda: single("BoomerangRig", "boomerang", 0.9, 0.9, 0.04, 8.5, P("projectile", 1.6,
                                                                           projectile="projectiles/boomerang"),
                        grip=0.1, rotation=30, shape="box")),
        (16, "meteor_hammer", "Meteor Hammer", "epic", False,
         "An iron ball on a chain. Hard to aim, harder to survive.",
         lambda: chained("MeteorHammer", "meteor_hammer/handle", 1.2, "meteor_hammer/ball", 0.8, 3, (0.04, 0.09),
                         (6, 12), P("stun", 5, stunTime=0.8), end_shape=("circle", 0.4), end_rotation=0)),
        (17, "nodachi", "Nodachi", "legendary", False,
         "A great sword as tall as its bearer. Its focused strike cuts twice as deep.",
         lambda: single("Nodachi", "nodachi", 4.2, 0.28, 0.07, 7, P("precision", 4, multiplierAmount=1.3),
                        grip=0.6, cut="effects/cut")),
        (18, "spirit_staff", "Spirit Staff", "legendary", False,
         "A staff that calls up spirit wisps. They chase the enemy wherever it runs.",
         lambda: single("SpiritStaff", "spirit_staff", 3.6, 0.22, 0.05, 7,
                        P("projectile", 2.2, projectile="projectiles/spirit_wisp"), shape="capsule", grip=0.8)),
        (19, "master_shuriken", "Master Shuriken", "legendary", False,
         "A great star that bursts into a fan of smaller stars in mid-flight.",
         lambda: chained("MasterShuriken", "kunai", 1.5, "master_shuriken", 0.9, 1, (0.03, 0.04), (7, 8.5),
                         P("projectile", 2.2, projectile="projectiles/master_star"), end_shape=("circle", 0.45),
                         end_rotation=0)),
        (20, "shadow_twins", "Shadow Twins", "legendary", False,
         "Two dark blades: one calls a shadow ally to the fight, the other raises a ward.",
         lambda: paired("ShadowTwins", "shadow_katana", 2.6, 0.24, 0.05, (6.5, 5.5), P("shadowNinja", 8),
                        second_perk=P("shield", 7))),
        (21, "eclipse_blade", "Eclipse Blade", "boss", False,
         "The blade of the Eclipse. Shadows answer its call.",
         lambda: single("EclipseBlade", "eclipse_sword", 3.2, 0.3, 0.07, 9, P("shadowNinja", 7), grip=0.45)),
        (22, "void_scythe", "Void Scythe", "boss", False,
         "A scythe of black steel that bursts with every stroke against stone.",
         lambda: single("VoidScythe", "void_scythe", 3.3, 0.2, 0.08, 9, P("explosion", 3),
                        head=((1.2, 0.6), (0.3, 1.1)), grip=0.35)),
        (23, "bamboo_rod", "Bamboo Rod", "common", True,
         "A humble bamboo rod, found only by those who look. Light in the hand, light on the feet.",
         lambda: single("BambooRod", "bamboo_rod", 4.0, 0.2, 0.04, 6.5, P("swiftness", 4), shape="capsule", grip=1.0,
                        rotation=10, sound="hit_heavy")),
        (24, "golden_katana", "Golden Katana", "legendary", True,
         "A katana of gilded steel. Every cut it lands gives back strength.",
         lambda: single("GoldenKatana", "golden_katana", 3.3, 0.26, 0.06, 7.5, P("recovery", 3, recoveryPercentage=0.75))),
    ]


def main(argv):
    generated.begin(argv)
    templates = os.path.join(ROOT, "data", "templates")
    visible, hidden, cards = [], [], []
    for identifier, name, title, rarity, is_hidden, description, build in arsenal():
        jsonfmt.write(os.path.join(templates, "weapons", name + ".json"), build())
        perks = [c["fields"]["image"].split("/")[-1] for c in all_components(build()) if c["type"].endswith("Perk")]
        row = {"identifier": identifier, "weaponData": {"template": "weapons/" + name}, "name": title,
               "rarity": rarity, "perks": perks, "description": description}
        (hidden if is_hidden else visible).append(row)
        cards.append({"identifier": identifier, "card": "sprite:weapons/%s/card" % name})
    for name, template in PROJECTILES.items():
        jsonfmt.write(os.path.join(templates, "projectiles", name + ".json"), template)
    for name, template in EFFECTS.items():
        jsonfmt.write(os.path.join(templates, "effects", name + ".json"), template)
    fighters = os.path.join(templates, "fighters")
    jsonfmt.write(os.path.join(fighters, "shadow_katana.json"),
                  shadow_fighter("ShadowKatana", shadow_rig("shadow_katana", 3.0, 0.24, 5)))
    jsonfmt.write(os.path.join(fighters, "shadow_staff.json"),
                  shadow_fighter("ShadowStaff", shadow_rig("bo_staff", 4.2, 0.22, 4)))
    catalogue = os.path.join(ROOT, "data", "catalogue")
    for file, table in (("weapons.json", visible), ("hidden_weapons.json", hidden), ("weapon_cards.json", cards)):
        generated.write(os.path.join(catalogue, file), jsonfmt.rows(table))
    return generated.finish("tools/templates/weapons.py", owned=["data/templates/weapons"])


def all_components(obj):
    yield from obj.get("components", [])
    for child in obj.get("children", []):
        yield from all_components(child)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
