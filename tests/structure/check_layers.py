#!/usr/bin/env python3
"""Fails when a source file includes outside its layer's allowance.

Usage: check_layers.py SOURCE_ROOT QT_INCLUDE_ROOT

Project headers are named by their path from the source root
("engine/Analysis.h"); Qt headers ("<QWidget>") are found in the module
folders below QT_INCLUDE_ROOT to tell which Qt module a file uses.
"""
import pathlib
import re
import sys

# Folder (or file prefix) -> project folders it may include, Qt modules it
# may use ("*" for any). The first matching prefix wins, so the platform
# part of the framework comes before the rest of it.
RULES = [
    ("knowledge/", {"knowledge"}, set()),
    ("engine/", {"knowledge", "engine"}, set()),
    ("cli/", {"knowledge", "engine", "cli"}, set()),
    ("framework/platform/", {"framework/platform"}, {"QtCore", "QtNetwork"}),
    ("framework/", {"framework"}, {"*"}),
    ("res/", {"framework", "res"}, {"*"}),
    ("form/", {"knowledge", "engine", "framework", "res", "form"}, {"*"}),
    ("app/", {"knowledge", "engine", "framework", "res", "form", "app"}, {"*"}),
    ("launcher/", {"framework/platform"}, {"QtCore", "QtNetwork"}),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def qt_module(header, qt_root):
    for module in qt_root.iterdir():
        if (module / header).is_file():
            return module.name
    return None


def allowed(path, rules):
    for prefix, project, qt in rules:
        if path.startswith(prefix):
            return project, qt
    return None


def main():
    root = pathlib.Path(sys.argv[1])
    qt_root = pathlib.Path(sys.argv[2])
    modules = {}
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or "build" in source.relative_to(root).parts[:1]:
            continue
        rel = source.relative_to(root).as_posix()
        rule = allowed(rel, RULES)
        if rule is None:
            continue
        project, qt = rule
        for kind, header in INCLUDE.findall(source.read_text(errors="replace")):
            if kind == '"':
                if not any(header == p or header.startswith(p + "/") for p in project):
                    faults.append(f"{rel}: includes \"{header}\" outside its layer")
            elif header.startswith("Q") and "*" not in qt:
                if header not in modules:
                    modules[header] = qt_module(header, qt_root)
                module = modules[header]
                if module is not None and module not in qt:
                    faults.append(f"{rel}: includes <{header}> from {module}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} include(s) outside their layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
