#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/<target>/.

Each seed is a small, valid input of its reader, cut from the application
package that tools/songs and tools/tables generate, or made here (the WAV, PNG
and SQLite seeds). The output is committed; run this again after the formats
change. Python's standard library only.
"""
import base64
import io
import json
import math
import os
import shutil
import sqlite3
import struct
import tempfile
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "data")
OUT = os.path.join(HERE, "corpus")


def read_json(*parts):
    with open(os.path.join(DATA, *parts), encoding="utf-8") as f:
        return json.load(f)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def write(target, name, data):
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def tables():
    full = read_json("Sheetlo", "allInOne.json")
    # A few tables of the real file, each cut to two rows.
    small = {}
    for name in ("AAKey", "language", "WebUrlPath", "Weapons", "linkExample"):
        if name not in full:
            continue
        table = dict(full[name])
        table["Data"] = table.get("Data", [])[:2]
        small[name] = table
    text = compact(small)
    write("tables", "plain.json", text)
    write("tables", "base64.txt", base64.b64encode(text))
    write("tables", "wrong-type.json", compact({"language": {"Data": [{"Id": "x", "Chinese": 5}]}}))


def asset_catalogue():
    write("asset_catalogue", "packs.json", compact({"assets": [
        {"key": "a", "file": "Clip/a.mp3", "labels": ["Sound"]},
        {"key": "b", "file": "Cover/b.png", "labels": ["Cover", "Sound"]},
        {"key": "c", "file": "../outside.txt"},
    ]}))
    write("asset_catalogue", "remote.json", compact({"assets": [], "remote": [
        {"key": "r", "url": "https://songs.example/r.mp3", "labels": ["Sound"]}]}))


def song_catalogue():
    records = read_json("MusicData", "allmusic.json")[:3]
    write("song_catalogue", "three.json", compact(records))
    odd = [dict(records[0], musicId="US900", musicFile="{cdn}/bgm/US900.mp3?v=/US001.mp3",
                json_qbtr="../x.json", unlockCost=5), 7, {"musicId": " "}]
    write("song_catalogue", "odd.json", compact(odd))


def beat_map():
    beats = read_json("AA", "MusicJson", "US001.json")
    write("beat_map", "song.json", compact(beats[:40]))
    write("beat_map", "chains.json", compact([
        {"time": 9000, "pressKey": "light"}, {"time": "9910", "pressKey": "heavy"},
        {"time": 10000, "pressKey": "startLong"}, {"time": 10400, "pressKey": "light"},
        {"time": 10800, "pressKey": "endLong"}, {"time": 10800, "pressKey": "lrmove"},
        {"time": 12000.5, "pressKey": "startLightLong"}]))


def remote_config():
    write("remote_config", "order.json", compact({"rc_musiclist_v133": "US001,US002,US003", "x": 1}))
    write("remote_config", "pairs.json", compact({"rc_musiclist_v133": "BR001US002.US003，EN001"}))
    write("remote_config", "other.json", compact({"rc_other": True}))


def cloud_archive():
    write("cloud_archive", "archive.json", compact({
        "save": {"Key": "save", "Version": 2, "Content": "{\"coins\":300}"},
        "其他": {"Key": "其他", "Version": 1, "Content": ""}}))


def host_messages():
    write("host_messages", "video.txt", b"\x01\x00\x011")
    write("host_messages", "remote.txt", b"\x01\x01\x02" + compact({"rc_musiclist_v133": "US002"}))


def settings():
    write("settings", "settings.json", compact({
        "song_cdn": "http://127.0.0.1:8765/", "web_connect_timeout": 5, "web_stall_timeout": 15,
        "web_max_body_bytes": 1048576, "sdk_http_max_body_bytes": 65536, "offline": False,
        "prefs_key": "k", "sdk_ntp_sites": "http://127.0.0.1:1/"}))


def host_json():
    write("host_json", "host.json", compact({
        "videoFill": 2, "intersFill": "never", "videoReward": True, "videoSeconds": 0.5,
        "replyDelayFrames": 1, "replyDelaySeconds": 0, "remoteConfig": {"rc_musiclist_v133": "US001"},
        "networkType": "WIFI", "country": "us", "supportExit": False}))
    write("host_json", "file.json", compact({"remoteConfigFile": "rc.json", "remoteConfig": None}))


def prefs():
    folder = tempfile.mkdtemp()
    try:
        path = os.path.join(folder, "prefs.sqlite")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=512")
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")
        db.executemany("INSERT INTO prefs VALUES (?, ?, ?)",
                       [("coins", 0, 300), ("volume", 1, 0.5), ("old_win_id", 2, "US002")])
        db.commit()
        db.close()
        with open(path, "rb") as f:
            write("prefs", "prefs.sqlite", f.read())
    finally:
        shutil.rmtree(folder)


def download_bytes():
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(8000)
        w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i / 3))) for i in range(200)))
    write("download_bytes", "tone.wav", out.getvalue())

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"".join(b"\x00" + b"".join(bytes([x * 60, y * 60, 128, 255]) for x in range(4)) for y in range(4))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    write("download_bytes", "tiny.png", png)
    # The encoded tones of the audio tests; of the mp3 its first frames only.
    fixtures = os.path.join(ROOT, "tests", "engine", "audio_fixtures")
    with open(os.path.join(fixtures, "tone.ogg"), "rb") as f:
        write("download_bytes", "tone.ogg", f.read())
    with open(os.path.join(fixtures, "tone.mp3"), "rb") as f:
        write("download_bytes", "tone-start.mp3", f.read()[:2048])


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    for make in (tables, asset_catalogue, song_catalogue, beat_map, remote_config, cloud_archive,
                 host_messages, settings, host_json, prefs, download_bytes):
        make()


if __name__ == "__main__":
    main()
