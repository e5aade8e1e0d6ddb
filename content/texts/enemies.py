"""The names and descriptions of the regular and elite enemies."""

from bestiary import EVERY_KIND
from tablekit import write

write(
    {"key": f"Enemy_{part}_{kind.uid}", "en": text}
    for kind in EVERY_KIND
    for part, text in (("Name", kind.name), ("Desc", kind.desc), ("Trait", kind.trait))
)
