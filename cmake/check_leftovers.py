#!/usr/bin/env python3
"""Fails when a test left in its private folders what the program removes itself.

  check_leftovers.py HOMES     HOMES: the folder of the tests' private homes

Run by ctest after every other test. A private home is a folder under HOMES with a
"runtime" folder. Its "tmp" folder holds what the test left in its temporary folder
(TMPDIR, kept there by tests/support/with-private-tmp.sh): the working folders of units
closed or dropped, packing temporaries, packed files, the program's shared-memory keys and
socket names, anything at all, since every program cleans its temporary files up. In the
rest of the home, beside the files a test saved, the packing temporaries (".name.obx.XXXXXX")
of saves that did not finish are looked for.
"""
import os
import re
import stat
import sys

# What a packing leaves beside its destination until it renames the complete file over it.
PACKING_TEMPORARY = re.compile(r"^\..+\.[A-Za-z0-9]{6}$")


def kind(path):
    mode = os.lstat(path).st_mode
    if stat.S_ISLNK(mode):
        return "link"
    if stat.S_ISDIR(mode):
        return "folder"
    if stat.S_ISSOCK(mode):
        return "socket"
    return "file"


def what(name):
    """A word on what a leftover is, for the one who reads the failure."""
    if re.match(r"^[a-z0-9_-]+-[A-Za-z0-9]{6}$", name):
        return "a temporary folder or a unit's working folder, not removed"
    if PACKING_TEMPORARY.match(name):
        return "a packing temporary, never renamed or removed"
    if name.startswith("qipc_"):
        return "a shared-memory or semaphore key of an application object never destroyed"
    if name.endswith(".obx"):
        return "a packed unit left in the temporary folder"
    return "left in the temporary folder"


def leftovers(home):
    found = []
    tmp = os.path.join(home, "tmp")
    if os.path.isdir(tmp):
        for name in sorted(os.listdir(tmp)):
            path = os.path.join(tmp, name)
            found.append((os.path.relpath(path, home), kind(path), what(name)))
    for dirpath, dirnames, filenames in os.walk(home):
        if dirpath == home:
            dirnames[:] = [d for d in dirnames if d != "tmp"]
        for name in dirnames + filenames:
            if PACKING_TEMPORARY.match(name):
                path = os.path.join(dirpath, name)
                found.append((os.path.relpath(path, home), kind(path), what(name)))
    return found


def main():
    root = sys.argv[1]
    if not os.path.isdir(root):
        print(f"no private homes under {root}")
        return 0
    failures = 0
    for dirpath, dirnames, _ in os.walk(root):
        if "runtime" not in dirnames:
            continue
        dirnames[:] = []  # a home's own folders are walked by leftovers()
        test = os.path.relpath(dirpath, root)
        for path, entry_kind, note in leftovers(dirpath):
            print(f"{test}: {path} ({entry_kind}): {note}")
            failures += 1
    if failures:
        print(f"{failures} leftovers in the tests' private folders ({root})")
        return 1
    print("nothing left in the tests' private folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
