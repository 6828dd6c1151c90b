#!/usr/bin/env python3
"""Fails when a source file includes outside its layer's allowance.

Usage: check_layers.py SOURCE_ROOT QT_INCLUDE_ROOT

Project headers are named by their path from the source root
("engine/Analysis.h"), in quotes or angle brackets alike; Qt headers
("<QWidget>") are found in the module folders below QT_INCLUDE_ROOT to tell
which Qt module a file uses. A quoted name without a folder ("AppRun.h") is
a header beside the including file or of tests/support.

The framework's folders are layers of their own, bottom to top in the
order DRAVONTILE_FRAMEWORK_ORDER of framework/CMakeLists.txt (which the
build's lists use too): a folder includes itself and the folders below it,
and core/ includes no other folder at all. Tests and benchmarks keep their
layer's rule: a test under tests/<layer>/ (tests/framework/<folder>/)
includes what that layer includes, and tests/support (the shared test
infrastructure) besides. A source file in a folder that no rule places
fails, with where to place its folder.
"""
import pathlib
import re
import sys

# The framework's folders, bottom to top, are listed once, as
# DRAVONTILE_FRAMEWORK_ORDER in this file (the build's list of them).
FRAMEWORK_LIST = "framework/CMakeLists.txt"
FRAMEWORK_SET = re.compile(r"^\s*set\(\s*DRAVONTILE_FRAMEWORK_ORDER\b([^)]*)\)", re.M)


def framework_order(root):
    text = (root / FRAMEWORK_LIST).read_text()
    found = FRAMEWORK_SET.search(text)
    if found is None:
        sys.exit(f"{FRAMEWORK_LIST}: no set(DRAVONTILE_FRAMEWORK_ORDER ...)")
    body = re.sub(r"#[^\n]*", "", found.group(1)).split()
    if not body or not all(re.fullmatch(r"[a-z]+", folder) for folder in body):
        sys.exit(f"{FRAMEWORK_LIST}: DRAVONTILE_FRAMEWORK_ORDER is no plain list of folders")
    return body


# The only includes that point upward: (including file, included header,
# why). Documents, views and frames need each other in both directions; the
# windows side keeps to the .cpp files, so that no window header knows the
# document/view classes beyond their names.
EXCEPTIONS = [
    ("framework/windows/FrameWnd.cpp", "framework/docview/View.h",
     "a frame creates its views by runtime class and routes commands to the active one"),
    ("framework/windows/FrameWnd.cpp", "framework/docview/Document.h",
     "a frame's title and initial update come from its active document"),
    ("framework/windows/MDIChildWnd.cpp", "framework/docview/View.h",
     "a child frame activates its view and routes commands to it"),
    ("framework/windows/MDIChildWnd.cpp", "framework/docview/Document.h",
     "a child frame's title counts its document's windows"),
    ("framework/windows/MDIFrameWnd.cpp", "framework/docview/Document.h",
     "the main frame's title names the active document, and Window > New Window asks it for"
     " another frame"),
]

QT_ANY = {"*"}
QT_CORE = {"QtCore"}
# Any module but Qt's print support, which only the print service
# (framework/printsupport, loaded on first print) uses.
QT_NO_PRINT = {"*", "-QtPrintSupport"}
PRINT_SUPPORT = "framework/printsupport"


def framework_rules(order):
    rules = []
    for rank, folder in enumerate(order):
        if folder == "core":
            below = {"framework/core"}
        else:
            below = {"framework/" + f for f in order[: rank + 1]}
        if folder == "platform":
            qt = QT_CORE
        elif "framework/" + folder == PRINT_SUPPORT:
            qt = QT_ANY
        else:
            qt = QT_NO_PRINT
        rules.append(("framework/" + folder + "/", below, qt))
    return rules


PROGRAM = {"knowledge", "engine", "framework", "res", "form", "app"}


# Folder -> project folders it may include, Qt modules it may use ("*" for
# any). The first matching prefix wins.
def layer_rules(order):
    return [
        ("knowledge/", {"knowledge"}, set()),
        ("engine/", {"knowledge", "engine"}, set()),
        ("cli/", {"knowledge", "engine", "cli"}, set()),
        *framework_rules(order),
        ("res/", {"framework", "res"}, QT_NO_PRINT),
        ("form/", {"knowledge", "engine", "framework", "res", "form"}, QT_NO_PRINT),
        ("app/", PROGRAM, QT_NO_PRINT),
        ("launcher/", {"framework/platform"}, QT_CORE),
    ]


SUPPORT = "tests/support"

# Test folders without a layer of the same name.
TEST_RULES = [
    # Shared test infrastructure: included by every layer's tests, so it
    # includes no program layer.
    # The stub documents, views, frames, resources and shell over the whole
    # framework: the doubles that framework tests drive windows with. They
    # name no program layer above the framework.
    (SUPPORT + "/Stub", {SUPPORT, "framework"}, QT_ANY),
    (SUPPORT + "/", {SUPPORT}, QT_ANY),
    # The whole programs, run from outside.
    ("tests/e2e/", PROGRAM, QT_ANY),
    ("tests/fuzz/", {"framework/platform"}, QT_CORE),
    ("tests/structure/", set(), set()),
]


def test_rules(layers):
    rules = list(TEST_RULES)
    for prefix, project, qt in layers:
        # Tests may use QtTest besides their layer's modules. Those that
        # use the window classes link the print service in (its printers
        # stand in for the system's) and may use it and Qt's print support.
        if "*" in qt:
            rules.append(("tests/" + prefix,
                          project | {SUPPORT, "tests/" + prefix.rstrip("/"), PRINT_SUPPORT},
                          QT_ANY))
        else:
            rules.append(("tests/" + prefix, project | {SUPPORT, "tests/" + prefix.rstrip("/")},
                          qt | {"QtTest"}))
    return rules


def all_rules(order):
    layers = layer_rules(order)
    return test_rules(layers) + layers + [
        ("bench/", PROGRAM | {"cli", SUPPORT, "bench"}, QT_ANY),
    ]


def unplaced(rel):
    """Why a source file that no rule places fails, and where to place it."""
    parts = rel.split("/")
    if parts[0] == "tests" and len(parts) > 2 and parts[1] == "framework":
        if len(parts) == 3:
            return (f"{rel}: a framework test belongs in tests/framework/<folder>/, the folder "
                    f"of what it tests (one of DRAVONTILE_FRAMEWORK_ORDER in {FRAMEWORK_LIST})")
        return (f"{rel}: tests/framework/{parts[2]}/ mirrors no framework folder; add "
                f"{parts[2]} to the framework's order (DRAVONTILE_FRAMEWORK_ORDER in "
                f"{FRAMEWORK_LIST}), or move the test to its folder's tests")
    if parts[0] == "framework":
        if len(parts) == 2:
            return (f"{rel}: framework sources belong in a folder of the framework's order "
                    f"(DRAVONTILE_FRAMEWORK_ORDER in {FRAMEWORK_LIST})")
        return (f"{rel}: framework/{parts[1]}/ is no known layer; add the folder to the "
                f"framework's order (DRAVONTILE_FRAMEWORK_ORDER in {FRAMEWORK_LIST})")
    if len(parts) == 1:
        return f"{rel}: sources belong in a layer's folder"
    folder = "/".join(parts[:2 if parts[0] == "tests" else 1]) + "/"
    return (f"{rel}: {folder} is no known layer; add its rule to layer_rules or TEST_RULES in "
            f"tests/structure/check_layers.py")


def not_sources(top):
    """True for the top folders that hold no sources of the project: build
    folders (build/, build-*/, as .gitignore has them) and hidden ones."""
    return top == "build" or top.startswith("build-") or top.startswith(".")


PROJECT_TOPS = {"knowledge", "engine", "cli", "framework", "res", "form", "app", "launcher",
                "tests", "bench"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def qt_module(header, qt_root):
    for module in qt_root.iterdir():
        if (module / header).is_file():
            return module.name
    return None


def allowed(rules, path):
    for prefix, project, qt in rules:
        if path.startswith(prefix):
            return project, qt
    return None


def project_path(root, source, kind, header):
    """The include's path from the source root, or None when it names no
    project header (a system or Qt header)."""
    if "/" in header:
        return header if header.split("/", 1)[0] in PROJECT_TOPS else None
    if kind != '"':
        return None
    beside = source.parent / header
    if beside.is_file():
        return beside.relative_to(root).as_posix()
    if (root / SUPPORT / header).is_file():
        return SUPPORT + "/" + header
    return None


def main():
    root = pathlib.Path(sys.argv[1])
    qt_root = pathlib.Path(sys.argv[2])
    rules = all_rules(framework_order(root))
    exceptions = {(source, header) for source, header, _ in EXCEPTIONS}
    modules = {}
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or not_sources(source.relative_to(root).parts[0]):
            continue
        rel = source.relative_to(root).as_posix()
        rule = allowed(rules, rel)
        if rule is None:
            faults.append(unplaced(rel))
            continue
        project, qt = rule
        for kind, header in INCLUDE.findall(source.read_text(errors="replace")):
            path = project_path(root, source, kind, header)
            if path is not None:
                if (rel, path) in exceptions:
                    continue
                if not any(path == p or path.startswith(p + "/") for p in project):
                    close = '"' if kind == '"' else ">"
                    faults.append(f"{rel}: includes {kind}{header}{close} outside its layer")
            elif kind == '"':
                faults.append(f"{rel}: includes \"{header}\", which is no project header")
            elif header.startswith("Q") and qt != QT_ANY:
                if header not in modules:
                    modules[header] = qt_module(header, qt_root)
                module = modules[header]
                refused = "-" + str(module) in qt if "*" in qt else module not in qt
                if module is not None and refused:
                    faults.append(f"{rel}: includes <{header}> from {module}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} include(s) or file(s) outside their layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
