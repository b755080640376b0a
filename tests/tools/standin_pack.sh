#!/bin/sh
# Checks a stand-in art pack against what the game asks for: the whole walkthrough, played
# headless on the pack, names no missing or unreadable file; a scene background is a
# 960 x 640 JPEG (the 480 x 320 screen at twice its size); a smaller picture is a PNG with
# an alpha channel; a sound under an .mp3 name holds WAV data, as the mixer reads it.
# Usage: standin_pack.sh SHARDKEEP PACK SOURCE_DIR. Exit 0 passed, 1 failed.
set -u
bin=${1:?usage: standin_pack.sh SHARDKEEP PACK SOURCE_DIR}
pack=${2:?usage: standin_pack.sh SHARDKEEP PACK SOURCE_DIR}
src=${3:?usage: standin_pack.sh SHARDKEEP PACK SOURCE_DIR}

fail() {
  echo "FAIL: $*"
  exit 1
}

[ -f "$pack/standin-art.txt" ] || fail "$pack holds no stand-in art pack"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$bin" --script "$src/tests/scripts/walkthrough.sk" --assets "$pack" >"$log" 2>&1 ||
  { tail -n 5 "$log"; fail "the walkthrough does not pass on the pack"; }
if grep -E '^(missing|unreadable) (image|sound)' "$log"; then
  fail "the pack lacks files the walkthrough asks for"
fi

python3 - "$pack" <<'PY' || exit 1
import struct, sys
pack = sys.argv[1]

def jpeg_size(path):
    data = open(path, "rb").read()
    assert data[:2] == b"\xff\xd8", "not a JPEG"
    i = 2
    while i < len(data):
        marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[i + 5:i + 9])
            return w, h
        i += 2 + length
    raise AssertionError("no frame header")

def png_info(path):
    data = open(path, "rb").read(33)
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    w, h, depth, colour = struct.unpack(">IIBB", data[16:26])
    return w, h, colour

faults = []
# (file, kind, width, height): two scene backgrounds, and the HUD's bar (474 x 45 points).
for name, kind, w, h in [("images/bridgealtar.jpg", "jpeg", 960, 640),
                         ("images/kingdombridge.jpg", "jpeg", 960, 640),
                         ("images/uibar.png", "png", 948, 90)]:
    path = f"{pack}/{name}"
    try:
        if kind == "jpeg":
            got = jpeg_size(path)
            if got != (w, h):
                faults.append(f"{name} is {got[0]}x{got[1]}, not {w}x{h}")
        else:
            pw, ph, colour = png_info(path)
            if (pw, ph) != (w, h):
                faults.append(f"{name} is {pw}x{ph}, not {w}x{h}")
            if colour != 6:
                faults.append(f"{name} has no alpha channel (PNG colour type {colour})")
    except (OSError, AssertionError) as e:
        faults.append(f"{name}: {e}")
for name in ["sounds/back.mp3"]:
    try:
        head = open(f"{pack}/{name}", "rb").read(12)
        if head[:4] != b"RIFF" or head[8:12] != b"WAVE":
            faults.append(f"{name} holds no WAV data")
    except OSError as e:
        faults.append(f"{name}: {e}")
for f in faults:
    print("FAIL:", f)
sys.exit(1 if faults else 0)
PY
echo "PASS: the walkthrough finds every file in the pack; pictures and sounds are as named"
