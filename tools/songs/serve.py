#!/usr/bin/env python3
"""Serves the songs of the delivery server (data-remote/) over HTTP on
127.0.0.1, for trying downloads by hand. Only that folder is served and only
this machine can connect.

    python3 tools/songs/serve.py [--port 8765]

Point the game at it with the setting "song_cdn" in
$XDG_CONFIG_HOME/beatlane/settings.json: {"song_cdn": "http://127.0.0.1:8765"}.
"""
import argparse
import functools
import os
import sys
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data-remote"))


class SongHandler(SimpleHTTPRequestHandler):
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map,
                      ".mp3": "audio/mpeg", ".png": "image/png", ".json": "application/json"}

    def list_directory(self, path):
        # The game only asks for files; a listing would only show what exists.
        self.send_error(404, "No such file")
        return None


def main():
    parser = argparse.ArgumentParser(description="Serve data-remote/ on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8765)
    args = parser.parse_args()
    if not os.path.isdir(ROOT):
        sys.exit("no %s: run tools/songs/make_songs.py first" % ROOT)
    handler = functools.partial(SongHandler, directory=ROOT)
    with ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print("serving %s at http://127.0.0.1:%d/ (Ctrl+C stops)" % (ROOT, args.port), flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
