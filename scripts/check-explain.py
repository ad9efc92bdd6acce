#!/usr/bin/env python3
"""Check that the journal of the vote changes no result.

Runs quillmark-cli over every .bmp in DIR twice, with --json and with
--explain (on two worker threads, so that each thread keeps its own journal),
and compares the JSON objects key by key once "journal" is set aside. Exits
1 on any difference, naming the first few files.

    scripts/check-explain.py build/quillmark-cli DIR
"""
import json
import subprocess
import sys
from pathlib import Path


def run(cli, args, files):
    out = subprocess.run([cli, *args, *files], capture_output=True, text=True, check=False)
    if out.returncode not in (0, 1):
        sys.exit(f"check-explain: {cli} {' '.join(args)} exited with {out.returncode}: {out.stderr.strip()}")
    return [json.loads(line) for line in out.stdout.splitlines() if line]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    cli, folder = sys.argv[1], Path(sys.argv[2])
    files = sorted(str(p) for p in folder.glob("*.bmp"))
    if not files:
        sys.exit(f"check-explain: no .bmp files in {folder}")
    plain = run(cli, ["--json", "-j", "2"], files)
    explained = run(cli, ["--explain", "-j", "2"], files)
    if len(plain) != len(explained):
        sys.exit(f"check-explain: {len(plain)} lines without the journal, {len(explained)} with it")
    differ = []
    for a, b in zip(plain, explained):
        journal = b.pop("journal", None)
        if a.get("loadStatus") == 0 and not isinstance(journal, list):
            differ.append(f"{a['file']}: no journal")
        elif a != b:
            keys = sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))
            differ.append(f"{a['file']}: {', '.join(keys)}")
    if differ:
        print(f"check-explain: the journal changed {len(differ)} of {len(plain)} outputs:")
        for line in differ[:5]:
            print("  " + line)
        return 1
    print(f"check-explain: {len(plain)} glyphs in {folder}, identical with and without the journal")
    return 0


if __name__ == "__main__":
    sys.exit(main())
