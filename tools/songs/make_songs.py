#!/usr/bin/env python3
"""Generates the game's songs: audio (mp3), cover (PNG) and beat map (JSON)
for every song of songlist.py, the song catalogue, the local content pack and
the files of the delivery server.

Each song is composed once as a list of notes on a 16th-note grid; the audio
is rendered from those notes and the beat map is written from the same notes,
so every beat-map time is a time at which the audio plays a note or a drum.

Writes (paths from the repository root):
  data/MusicData/allmusic.json            the catalogue (MusicTable row "all")
  data/FreeMidi/EN001.mp3, EN001fm.png     the built-in new-player song
  data/musicjson/EN001qbtr.json
  data/AA/{Clip,Cover,MusicJson}/<id>.*   songs of a local content pack
  data/AA/fenbao/<region>.txt              the marker of each region's pack
  data/AA/catalog.json                     their entries (others are kept)
  data-remote/bgm/<id>.mp3, fm/<id>.png,   every catalogue song, laid out as
  data-remote/musicjson/<region>/<id>.json the delivery server serves them
  tools/tables/source/local{Clip,Cover,MusicJson}.json, then the table file

Needs Python 3 and lame (apt-get install lame). The output is committed; the
build never runs this. Usage: python3 tools/songs/make_songs.py [--jobs N]
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cover  # noqa: E402
import songlist  # noqa: E402
import synth  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "data")
REMOTE = os.path.join(ROOT, "data-remote")
TABLE_SOURCE = os.path.join(ROOT, "tools", "tables", "source")

BITRATE_KBPS = 64
TAIL_S = 1.5
STEPS = 16  # grid steps per bar (16th notes)
LEVEL = {"": 0, "hard": 1, "superhard": 2}

SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10]}
# Chord roots as scale degrees, one chord per bar.
PROGRESSIONS = {"major": [[0, 4, 5, 3], [0, 5, 3, 4], [0, 3, 4, 4], [5, 3, 0, 4]],
                "minor": [[0, 5, 2, 6], [0, 3, 4, 0], [0, 6, 5, 4], [0, 5, 3, 4]]}

# Melody rhythms of one bar as (step, length in steps), by density:
# 0 quarters and halves, 1 with eighths, 2 with sixteenth pairs.
RHYTHMS = {
    0: [[(0, 4), (4, 4), (8, 4), (12, 4)], [(0, 4), (4, 4), (8, 8)], [(0, 8), (8, 4), (12, 4)],
        [(0, 4), (8, 4), (12, 4)], [(0, 6), (8, 4), (12, 4)], [(0, 4), (4, 4), (12, 4)]],
    1: [[(0, 2), (2, 2), (4, 4), (8, 2), (10, 2), (12, 4)], [(0, 4), (4, 2), (6, 2), (8, 4), (12, 2), (14, 2)],
        [(0, 3), (3, 3), (6, 2), (8, 4), (12, 4)], [(0, 2), (4, 2), (6, 2), (8, 2), (10, 2), (12, 4)],
        [(0, 4), (6, 2), (8, 2), (10, 2), (12, 4)]],
    2: [[(0, 2), (2, 1), (3, 1), (4, 2), (6, 2), (8, 2), (10, 1), (11, 1), (12, 2), (14, 2)],
        [(0, 1), (1, 1), (2, 2), (4, 2), (6, 2), (8, 1), (9, 1), (10, 2), (12, 2), (14, 2)],
        [(0, 2), (2, 2), (4, 2), (6, 2), (8, 2), (10, 2), (12, 2), (14, 1), (15, 1)],
        [(0, 2), (3, 1), (4, 2), (6, 1), (7, 1), (8, 2), (10, 2), (12, 1), (13, 1), (14, 2)]],
}
CHAIN_STEP, CHAIN_LEN = 8, 6     # the held note of a block's last bar: steps 8..14
HEAVY_P = {0: 0.15, 1: 0.25, 2: 0.35}  # chance of a heavy note on the snare beats
BANGS = {0: 1, 1: 3, 2: 5}       # bombs written into the map
LRMOVES = {0: 2, 1: 4, 2: 6}     # sideways blocks written into the map

LEAD_AMP, BASS_AMP, PAD_AMP = 0.22, 0.2, 0.07
DRUM_GAIN = {"kick": 0.85, "snare": 0.45, "hat": 0.12, "ohat": 0.1, "crash": 0.25}


# ---------------------------------------------------------------- composing

def sections(song):
    """Section of each four-bar block: A and B verses, H high passages."""
    out, have_high = [], False
    for b in range(song["blocks"]):
        kind = "ABH"[b % 3]
        if kind == "H" and LEVEL[song["level"]] == 0 and have_high:
            kind = "B"  # easy songs have one high passage
        have_high |= kind == "H"
        out.append(kind)
    return out


def phrase(rng, section, density, mode, progression):
    """Four bars of melody: (step in block, steps, scale degree, heavy). The
    last bar holds its second half for a chain."""
    low, high = (3, 12) if section == "H" else (0, 9)
    degree = rng.randint(low + 2, low + 4)
    notes = []
    for bar in range(4):
        chord = [progression[bar] + k for k in (0, 2, 4)]
        rhythm = rng.choice(RHYTHMS[density])
        if bar == 3:
            rhythm = [(s, min(n, CHAIN_STEP - s)) for s, n in rhythm if s < CHAIN_STEP] + [(CHAIN_STEP, CHAIN_LEN)]
        for step, length in rhythm:
            if step % 4 == 0:  # strong steps take the nearest chord tone
                tones = [c + 7 * o for c in chord for o in (-1, 0, 1, 2) if low <= c + 7 * o <= high]
                degree = min(tones, key=lambda t: (abs(t - degree), t))
            else:
                degree = max(low, min(high, degree + rng.choice((-2, -1, 1, 2))))
            heavy = (bar == 0 and step == 0) or (step in (4, 12) and rng.random() < HEAVY_P[density])
            notes.append((bar * STEPS + step, length, degree, heavy))
    return notes


def compose(song):
    """The song's notes and beat-map items on the global step grid."""
    rng = random.Random(zlib.crc32(song["id"].encode()))
    level = LEVEL[song["level"]]
    progression = rng.choice(PROGRESSIONS[song["mode"]])
    plan = sections(song)
    phrases = {kind: phrase(rng, kind, min(2, level + (kind == "H")), song["mode"], progression) for kind in "ABH"}
    bars = 4 * song["blocks"] + 4
    notes, items = [], {}  # notes: (step, steps, degree, kind); items: step -> key

    def put(step, key):
        assert step not in items, (song["id"], step, key, items.get(step))
        items[step] = key

    for b, kind in enumerate(plan):
        base = (2 + 4 * b) * STEPS
        chain_heavy = kind == "H" or b % 2 == 1
        promote = False
        for step, length, degree, heavy in phrases[kind]:
            s = base + step
            if kind == "H" and step == 0:
                put(s, "startHigh")  # the crash that opens the passage; its first note moves on
                promote = heavy
                continue
            if step == 3 * STEPS + CHAIN_STEP:
                put(s, "startLong" if chain_heavy else "startLightLong")
                put(s + length, "endLong" if chain_heavy else "endLightLong")
                notes.append((s, length, degree, "chainH" if chain_heavy else "chainL"))
                continue
            heavy = heavy or promote
            promote = False
            put(s, "heavy" if heavy else "light")
            notes.append((s, length, degree, "heavy" if heavy else "light"))
        if kind == "H":
            put(base + 3 * STEPS + 15, "endHigh")

    outro = (bars - 2) * STEPS
    put(outro, "heavy")
    notes.append((outro, STEPS, progression[0], "final"))

    # Bombs on the verses' snare beats: where the melody rests, else in place
    # of a light note there; the outro when neither exists.
    taken = sorted(items)
    rests, lights = [], []
    for b, kind in enumerate(plan):
        if kind == "H":
            continue
        for bar in range(3):
            for step in (4, 12):
                s = (2 + 4 * b + bar) * STEPS + step
                if all(abs(s - t) > 2 for t in taken):
                    rests.append(s)
                elif items.get(s) == "light":
                    lights.append(s)
    wanted = BANGS[level]
    bangs = rng.sample(rests, min(wanted, len(rests)))
    bangs += rng.sample(lights, min(wanted - len(bangs), len(lights)))
    for s in bangs or [outro + 8]:
        items.pop(s, None)
        put(s, "bang")

    # Sideways blocks: light notes with room before and after them.
    order = sorted(items)
    wanted = LRMOVES[level]
    for room in (4, 2):
        lights = [order[i] for i in range(1, len(order) - 1)
                  if items[order[i]] == "light" and order[i] - order[i - 1] >= room and order[i + 1] - order[i] >= 2]
        if len(lights) >= wanted:
            break
    for s in sorted(rng.sample(lights, min(wanted, len(lights)))):
        items[s] = "lrmove"

    return {"bars": bars, "plan": plan, "progression": progression, "notes": notes, "items": items}


# ---------------------------------------------------------------- rendering

def render(song, score, wav_path):
    scale = SCALES[song["mode"]]
    step_samples = synth.RATE * 15.0 / song["bpm"]
    bars, plan = score["bars"], score["plan"]

    def at(step):
        return int(round(step * step_samples))

    def pitch(degree, octave=0):
        return song["key"] + 12 * (degree // 7 + octave) + scale[degree % 7]

    mix = synth.Mix(at(bars * STEPS) + int(TAIL_S * synth.RATE))
    drums = synth.DRUMS

    def hit(name, step, gain=1.0):
        mix.add(at(step), drums[name], DRUM_GAIN[name] * gain)

    def bass(step, length, degree):
        mix.tone(at(step), int(length * step_samples * 0.8), synth.midi_hz(pitch(degree, -2)), synth.TABLES["tri"],
                 BASS_AMP, decay=0.05, sustain=0.7)

    for bar in range(bars):
        s = bar * STEPS
        block = (bar - 2) // 4
        kind = plan[block] if 0 <= block < len(plan) else None
        chord = score["progression"][(bar - 2) % 4]
        if kind is None:  # intro and outro
            if bar == bars - 2:
                hit("kick", s)
                hit("crash", s)
            else:
                for k in (0, 8):
                    hit("kick", s + k)
            if bar == 1 or bar == bars - 1:
                for k in (4, 12) if bar == bars - 1 else (12,):
                    hit("snare", s + k)
                for k in (13, 14, 15):
                    hit("snare", s + k, 0.6)
            for k in range(0, STEPS, 2):
                hit("hat", s + k)
            if bar == 1:
                for k in (0, 4, 8, 12):
                    bass(s + k, 4, chord)
            if bar == bars - 2:
                bass(s, STEPS, chord)
            continue
        kicks = {"A": (0, 8, 10), "B": (0, 6, 8), "H": (0, 4, 8, 12)}[kind]
        for k in kicks:
            hit("kick", s + k)
        for k in (4, 12):
            hit("snare", s + k)
        if kind == "H":
            for k in range(STEPS):
                hit("hat", s + k, 0.7 if k % 2 else 1.0)
            if (bar - 2) % 4 == 0:
                hit("crash", s)
        else:
            for k in range(0, STEPS, 2):
                hit("hat", s + k)
            if kind == "B":
                hit("ohat", s + 14)
        if (bar - 2) % 4 == 3:
            hit("snare", s + 15, 0.6)  # pick-up into the next block
        for k in range(0, STEPS, 2):
            bass(s + k, 2, chord)
    hit("kick", bars * STEPS)
    hit("crash", bars * STEPS)

    table = synth.TABLES[song["timbre"]]
    for step, length, degree, kind in score["notes"]:
        freq = synth.midi_hz(pitch(degree))
        held = kind in ("chainH", "chainL", "final")
        n = int(length * step_samples * (1.0 if held else 0.85))
        amp = LEAD_AMP * (1.3 if kind in ("heavy", "chainH", "final") else 1.0)
        mix.tone(at(step), n, freq, table, amp, sustain=0.75 if held else 0.55)
        if kind in ("chainH", "final"):  # the bar's chord held under heavy chains
            root = score["progression"][(step // STEPS - 2) % 4]
            for k in (0, 2, 4):
                mix.tone(at(step), n, synth.midi_hz(pitch(root + k, -1)), synth.TABLES["sine"],
                         PAD_AMP, attack=0.03, sustain=0.8, release=0.2)
    mix.write_wav(wav_path)
    return len(mix.buf) / synth.RATE


def encode(wav_path, mp3_path):
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(BITRATE_KBPS), "-q", "2", wav_path, mp3_path],
                   check=True)


# ---------------------------------------------------------------- writing

def ms(song, step):
    t = step * 15000.0 / song["bpm"]
    return int(round(t)) if abs(t - round(t)) < 1e-6 else round(t, 3)


def beat_map_text(song, items):
    lines = ['  {"time": %s, "pressKey": "%s"}' % (json.dumps(ms(song, s)), items[s]) for s in sorted(items)]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def catalogue_record(index, song):
    bpm = song["bpm"]
    return {
        "musicId": song["id"],
        "orderNumber": str(index + 1),
        "musicName": song["name"],
        "singerName": song["singer"],
        "coverFile": "{cdn}/fm/%s.png" % song["id"],
        "style": song["genre"],
        "musicFile": "{cdn}/bgm/%s.mp3" % song["id"],
        "unlockType": song["unlockType"],
        "unlockCost": song["unlockCost"],
        "ex_show": "",
        "ex_listen": str(ms(song, 6 * STEPS)),  # the first verse after the opening block
        "ex_level": song["level"],
        "ex_tag1_genre": song["genre"],
        "ex_tag2_speed": "slow" if bpm < 110 else "medium" if bpm < 130 else "fast",
        "ex_tag3_scene": "run",
        "ex_tag4_mood": song["mood"],
        "ex_tag5_language": "instrumental",
        "ex_ItemId": "",
        "ex_copyright": "original, generated",
        "ex_newjson": "",
        "json_qbtr": "%s.json" % song["id"],
    }


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": "\n"})) as f:
        f.write(data)


def make_one(job):
    """Renders one song into a temp folder: (id, mp3 path, png bytes, beat map,
    audio seconds, last beat-map time in ms, key counts)."""
    index, song, tmp = job
    score = compose(song)
    wav = os.path.join(tmp, song["id"] + ".wav")
    mp3 = os.path.join(tmp, song["id"] + ".mp3")
    seconds = render(song, score, wav)
    encode(wav, mp3)
    os.remove(wav)
    items = score["items"]
    keys = {}
    for k in items.values():
        keys[k] = keys.get(k, 0) + 1
    return song["id"], mp3, cover.make_cover(index), beat_map_text(song, items), seconds, ms(song, max(items)), keys


def table_rows(rows):
    return "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"


def update_pack_catalogue(entries, regions):
    """Replaces the song and region-marker entries of data/AA/catalog.json,
    keeping every other entry where it is."""
    path = os.path.join(DATA, "AA", "catalog.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    ours = {e["key"]: e for e in entries}
    markers = {"fenbao/" + r for r in regions}
    assets, used = [], set()
    for e in doc.get("assets", []):
        key = e["key"]
        if key in ours:
            assets.append(ours[key])
            used.add(key)
        elif key.split("/")[0] in ("Clip", "Cover", "MusicJson") or (key.startswith("fenbao/") and key not in markers):
            continue
        else:
            assets.append(e)
    assets += [e for e in entries if e["key"] not in used]
    lines = ["    " + json.dumps(e, ensure_ascii=False) for e in assets]
    remote = json.dumps(doc.get("remote", []), ensure_ascii=False)
    write(path, '{\n  "assets": [\n' + ",\n".join(lines) + '\n  ],\n  "remote": ' + remote + "\n}\n")


def check_tables(catalogue_ids):
    """Every id of a default order must be a catalogue song, and every region
    prefix must have a beat-map folder."""
    with open(os.path.join(TABLE_SOURCE, "AAKey.json"), encoding="utf-8") as f:
        regions = json.load(f)
    with open(os.path.join(TABLE_SOURCE, "WebUrlPath.json"), encoding="utf-8") as f:
        web = {row["Name"] for row in json.load(f)}
    missing = sorted({p for r in regions for p in r["DefOrder"].split(",") if len(p) == 5} - set(catalogue_ids))
    if missing:
        sys.exit("default orders name songs that are not made: " + ", ".join(missing))
    prefixes = sorted({i[:2] for i in catalogue_ids} - web)
    if prefixes:
        sys.exit("no WebUrlPath row for: " + ", ".join(prefixes))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    if not shutil.which("lame"):
        sys.exit("lame is needed: apt-get install lame")
    songs = songlist.CATALOGUE
    check_tables([s["id"] for s in songs])

    with tempfile.TemporaryDirectory() as tmp:
        jobs = [(i, s, tmp) for i, s in enumerate(songs)] + [(len(songs), songlist.BUILT_IN, tmp)]
        with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            results = {r[0]: r for r in pool.map(make_one, jobs)}

        shutil.rmtree(REMOTE, ignore_errors=True)
        for sub in ("Clip", "Cover", "MusicJson"):
            shutil.rmtree(os.path.join(DATA, "AA", sub), ignore_errors=True)
        pack_entries, clip_rows, cover_rows, json_rows, regions = [], [], [], [], []
        for song in songs:
            sid, mp3, png, beat_map, seconds, last_ms, keys = results[song["id"]]
            with open(mp3, "rb") as f:
                audio = f.read()
            write(os.path.join(REMOTE, "bgm", sid + ".mp3"), audio)
            write(os.path.join(REMOTE, "fm", sid + ".png"), png)
            write(os.path.join(REMOTE, "musicjson", sid[:2], sid + ".json"), beat_map)
            region = song["pack"]
            if region:
                write(os.path.join(DATA, "AA", "Clip", sid + ".mp3"), audio)
                write(os.path.join(DATA, "AA", "Cover", sid + ".png"), png)
                write(os.path.join(DATA, "AA", "MusicJson", sid + ".json"), beat_map)
                for kind, ext, rows in (("Clip", ".mp3", clip_rows), ("Cover", ".png", cover_rows),
                                        ("MusicJson", ".json", json_rows)):
                    pack_entries.append({"key": kind + "/" + sid, "file": kind + "/" + sid + ext, "labels": [region]})
                    rows.append({"Id": len(rows) + 1, "Name": sid + ext, "LoadPath": kind + "/" + sid,
                                 "InAALable": region})
                if region not in regions:
                    regions.append(region)
            print("%s  %-18s %-9s %3d bpm %5.1f s  last %6.0f ms  %s%s" % (
                sid, song["name"], song["level"] or "easy", song["bpm"], seconds, last_ms,
                "pack " + region if region else "remote", "  " + json.dumps(keys, sort_keys=True)))

        for region in regions:
            write(os.path.join(DATA, "AA", "fenbao", region + ".txt"), region + "\n")
            pack_entries.append({"key": "fenbao/" + region, "file": "fenbao/%s.txt" % region, "labels": [region]})
        update_pack_catalogue(pack_entries, regions)

        sid, mp3, png, beat_map, seconds, last_ms, _ = results[songlist.BUILT_IN["id"]]
        assert seconds >= songlist.BUILT_IN_LENGTH_S and last_ms < songlist.BUILT_IN_LENGTH_S * 1000
        with open(mp3, "rb") as f:
            write(os.path.join(DATA, "FreeMidi", sid + ".mp3"), f.read())
        write(os.path.join(DATA, "FreeMidi", sid + "fm.png"), png)
        write(os.path.join(DATA, "musicjson", sid + "qbtr.json"), beat_map)
        print("%s  built-in new-player song, %.1f s, last %.0f ms" % (sid, seconds, last_ms))

    records = [catalogue_record(i, s) for i, s in enumerate(songs)]
    write(os.path.join(DATA, "MusicData", "allmusic.json"), json.dumps(records, indent=2, ensure_ascii=False) + "\n")
    write(os.path.join(TABLE_SOURCE, "localClip.json"), table_rows(clip_rows))
    write(os.path.join(TABLE_SOURCE, "localCover.json"), table_rows(cover_rows))
    write(os.path.join(TABLE_SOURCE, "localMusicJson.json"), table_rows(json_rows))
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "tables", "make_tables.py")], check=True)


if __name__ == "__main__":
    main()
