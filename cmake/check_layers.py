"""Fails when a layer includes a later one, or a third-party header that it has no business with.

    check_layers.py SRC_FOLDER LOWEST_LAYER ... HIGHEST_LAYER
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include (["<])([^">]+)[">]', re.M)
MAY_USE_ANY_LIBRARY = {"base", "engine", "platform", "storage", "local_server"}
FOR_EVERYONE = ("fmt/", "glm/")


def is_library(header):
    return ("/" in header or "." in header) and not header.startswith(FOR_EVERYONE)


def faults(src, layers):
    for rank, layer in enumerate(layers):
        for path in sorted((src / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text()
            for match in INCLUDE.finditer(text):
                quote, header = match.groups()
                if quote == '"':
                    allowed = header.split("/")[0] in layers[: rank + 1]
                else:
                    parses_options = layer == "app" and header.startswith("CLI/")
                    allowed = layer in MAY_USE_ANY_LIBRARY or parses_options or not is_library(header)
                if not allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    yield f"{path}:{line}: error: {layer} may not include {header}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]), sys.argv[2:])) or None)
