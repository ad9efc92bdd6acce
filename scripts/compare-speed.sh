#!/usr/bin/env bash
# Compare quillmark-cli's speed with ocrad's and gocr's on the same glyphs.
#
# Renders the letters a-z and A-Z at 40, 64 and 96 px from the DejaVu and
# Liberation faces (quillmark-render), converts every glyph to PBM (netpbm's
# bmptopnm), and times, pinned to one core, in several rounds that alternate
# the programs:
#   - a batch in one process: quillmark-cli -j 1 (plain and --json) and
#     ocrad with every file on its command line (gocr reads one image per
#     run, so it has no batch);
#   - one glyph per process, on a sample of the glyphs, for all three.
# Times are CPU times (user + system) of the timed process, so other load on
# the machine disturbs them little; glyphs/s is glyphs per CPU second.
# quillmark-cli reads the PBM files when it accepts them (tried on one),
# else the BMP originals of the same glyphs.
#
# Not part of the tests. Needs python3, netpbm and a build with the tools
# (quillmark-render); ocrad and gocr are timed when installed
# (apt-get install netpbm ocrad gocr).
#
# Usage: scripts/compare-speed.sh [--build DIR] [--rounds N] [--core N]
#                                 [--sample N] [--work DIR]
#   --build DIR   the build holding quillmark-cli and tools/ (default: build)
#   --rounds N    rounds of each timing (default: 5)
#   --core N      the core every program runs on (default: 1, or 0 on a
#                 machine with one core)
#   --sample N    glyphs timed one per process (default: 156)
#   --work DIR    render the glyphs into DIR and keep them (default: a
#                 temporary directory, removed at the end)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
rounds=5
core=$(( $(nproc) > 1 ? 1 : 0 ))
sample=156
work=

usage() { sed -n '2,29p' "$0" | sed 's/^# \{0,1\}//'; }
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --core) core=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "compare-speed: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done

cli=$build/quillmark-cli
render=$build/tools/quillmark-render
[ -x "$cli" ] || { echo "compare-speed: no $cli (build first: scripts/build.sh)" >&2; exit 1; }
[ -x "$render" ] || { echo "compare-speed: no $render (build with -DQUILLMARK_BUILD_TOOLS=ON)" >&2; exit 1; }
command -v bmptopnm >/dev/null || { echo "compare-speed: bmptopnm missing (apt-get install netpbm)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "compare-speed: python3 missing" >&2; exit 1; }

if [ -z "$work" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-speed-XXXXXX")
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/bmp" "$work/pbm"

# The faces: those of fonts-dejavu-core and fonts-liberation2 that are there.
fonts=()
for f in /usr/share/fonts/truetype/dejavu/DejaVu{Sans,Sans-Bold,SansMono,SansMono-Bold,Serif,Serif-Bold}.ttf \
         /usr/share/fonts/truetype/liberation2/Liberation{Sans,Serif,Mono}-{Regular,Bold,Italic,BoldItalic}.ttf; do
  [ -f "$f" ] && fonts+=("$f")
done
[ ${#fonts[@]} -gt 0 ] || { echo "compare-speed: no DejaVu or Liberation fonts (apt-get install fonts-dejavu-core fonts-liberation2)" >&2; exit 1; }

"$render" -q -o "$work/bmp" --sizes 40,64,96 --letters a-zA-Z "${fonts[@]}"
for bmp in "$work"/bmp/*.bmp; do
  name=$(basename "$bmp" .bmp)
  [ -s "$work/pbm/$name.pbm" ] || bmptopnm "$bmp" 2>/dev/null > "$work/pbm/$name.pbm"
done

exec python3 - "$cli" "$work" "$rounds" "$core" "$sample" "${#fonts[@]}" <<'PYTHON'
import os, shutil, statistics, subprocess, sys

cli, work, rounds, core, sample, faces = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5]), sys.argv[6]
names = sorted(f[:-4] for f in os.listdir(os.path.join(work, "bmp")) if f.endswith(".bmp"))
bmp = [os.path.join(work, "bmp", n + ".bmp") for n in names]
pbm = [os.path.join(work, "pbm", n + ".pbm") for n in names]
devnull = os.open(os.devnull, os.O_WRONLY)
os.sched_setaffinity(0, {int(core)})  # every program started from here runs on this core


def cpu_seconds(command):
    """Run a command (output discarded); its CPU time, user plus system."""
    pid = os.posix_spawn(command[0], command, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("compare-speed: failed: " + " ".join(command[:3]) + " ...")
    return usage.ru_utime + usage.ru_stime


# quillmark-cli reads PBM once it can; until then it gets the BMP originals.
probe = subprocess.run([cli, pbm[0]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
quill_files, quill_format = (pbm, "PBM") if probe.returncode == 0 else (bmp, "BMP")

programs = {"quillmark-cli": [cli, "-j", "1"] + quill_files,
            "quillmark-cli --json": [cli, "-j", "1", "--json"] + quill_files}
ocrad = shutil.which("ocrad")
gocr = shutil.which("gocr")
if ocrad:
    programs["ocrad"] = [ocrad] + pbm

batch = {name: [] for name in programs}
for r in range(rounds):
    order = list(programs) if r % 2 == 0 else list(reversed(programs))
    for name in order:
        batch[name].append(cpu_seconds(programs[name]))

# One glyph per process: every k-th glyph, each program in turn on it.
step = max(1, len(names) // max(1, sample))
picked = list(range(0, len(names), step))[:sample]
single = {"quillmark-cli": []}
if ocrad:
    single["ocrad"] = []
if gocr:
    single["gocr"] = []
for r in range(rounds):
    for k, i in enumerate(picked):
        order = list(single) if (r + k) % 2 == 0 else list(reversed(single))
        for name in order:
            if name == "quillmark-cli":
                command = [cli, quill_files[i]]
            elif name == "ocrad":
                command = [ocrad, pbm[i]]
            else:
                command = [gocr, "-i", pbm[i]]
            single[name].append(cpu_seconds(command))

model = "unknown"
try:
    for line in subprocess.run(["lscpu"], capture_output=True, text=True).stdout.splitlines():
        if line.startswith("Model name:"):
            model = line.split(":", 1)[1].strip()
except OSError:
    pass

n = len(names)
print(f"{n} glyphs (a-z, A-Z at 40, 64 and 96 px from {faces} faces), rounds: {rounds}, "
      f"pinned to core {core} ({model}); quillmark-cli read {quill_format}, ocrad and gocr PBM.")
print("Rates are glyphs per CPU second (user + system), medians over the rounds.")
print()
print("Batch, one process:")
print()
print("| program | glyphs/s | CPU per glyph | rate vs ocrad |")
print("|---|---:|---:|---:|")
rate = {name: n / statistics.median(times) for name, times in batch.items()}
for name, r in rate.items():
    ratio = f"{r / rate['ocrad']:.2f} x" if "ocrad" in rate else "-"
    print(f"| {name} | {r:,.0f} | {1e6 / r:.1f} µs | {ratio} |")
if gocr:
    print("| gocr | - | - | reads one image per run |")
print()
print(f"One glyph per process ({len(picked)} glyphs x {rounds} rounds):")
print()
print("| program | CPU per process (median) | CPU vs ocrad |")
print("|---|---:|---:|")
per = {name: statistics.median(times) for name, times in single.items()}
for name, t in per.items():
    ratio = f"{t / per['ocrad']:.2f} x" if "ocrad" in per else "-"
    print(f"| {name} | {t * 1e3:.2f} ms | {ratio} |")
PYTHON
