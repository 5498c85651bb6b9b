"""The song set: every catalogue song and the built-in new-player song.

A song is `blocks` four-bar blocks between a two-bar intro and a two-bar
outro, so its length is (4 * blocks + 4) bars of four beats plus a 1.5 s tail.
`level` is the catalogue difficulty text ("" easy, "hard", "superhard") and
sets how dense the beat map is. `pack` names the region whose local content
pack holds the song (None: only on the delivery server). Every song, packed or
not, is also on the server, because a player without that region's pack
downloads it.
"""

# (id, title, artist, bpm, blocks, level, unlockType, unlockCost, key, mode,
#  lead timbre, genre, mood, pack)
_ROWS = [
    ("US001", "Neon Runway", "Lane Kit", 120, 5, "", "Free", "0", 60, "major", "square", "electro", "bright", "US"),
    ("US002", "Copper Skyline", "Pulse Garden", 128, 6, "hard", "Free", "0", 62, "minor", "saw", "synthpop", "driving", "US"),
    ("US003", "Paper Lanterns", "Mira Volt", 100, 4, "", "coin", "200", 65, "major", "organ", "chill", "warm", "US"),
    ("US004", "Overdrive Alley", "Static Parade", 150, 7, "superhard", "coin", "500", 57, "minor", "saw", "drum and bass", "intense", None),
    ("US005", "Morning Circuit", "Lane Kit", 110, 5, "", "video", "0", 64, "major", "tri", "electro", "happy", None),
    ("US006", "Velvet Static", "Harbor Lights", 116, 5, "", "coin,video", "300", 59, "minor", "organ", "synthwave", "dreamy", None),
    ("US007", "Night Ferry", "Pulse Garden", 124, 6, "hard", "coin", "300", 61, "minor", "square", "house", "dark", None),
    ("US008", "Sugar Glider", "Mira Volt", 105, 5, "", "", "", 67, "major", "tri", "pop", "sweet", None),
    ("US009", "Thunder Relay", "Static Parade", 145, 7, "superhard", "coin", "600", 58, "minor", "square", "breakbeat", "epic", None),
    ("US010", "Echo Harbor", "Harbor Lights", 132, 6, "hard", "video", "0", 63, "major", "saw", "trance", "uplifting", None),
    ("BR001", "Coastline Drums", "Rio Static", 118, 4, "", "Free", "0", 62, "major", "organ", "samba beat", "sunny", "BR"),
    ("BR002", "Carnival Signal", "Rio Static", 126, 5, "hard", "coin", "300", 60, "minor", "square", "samba beat", "festive", None),
    ("IN001", "Monsoon Steps", "Saffron Echo", 112, 4, "", "Free", "0", 61, "minor", "tri", "fusion", "calm", None),
    ("IN002", "Spice Market Run", "Saffron Echo", 130, 5, "hard", "coin", "300", 63, "minor", "saw", "fusion", "lively", None),
    ("MX001", "Desert Bloom", "Cactus Radio", 108, 4, "", "Free", "0", 64, "major", "organ", "cumbia beat", "warm", None),
    ("MX002", "Plaza Fireworks", "Cactus Radio", 128, 5, "hard", "video", "0", 62, "major", "square", "cumbia beat", "party", None),
    ("ID001", "Island Breeze", "Reef Avenue", 104, 4, "", "Free", "0", 66, "major", "tri", "tropical", "relaxed", None),
    ("ID002", "Volcano Pulse", "Reef Avenue", 134, 5, "hard", "coin", "400", 57, "minor", "saw", "tropical", "fiery", None),
    ("PH001", "Lagoon Lights", "Bay Lantern", 114, 4, "", "Free", "0", 65, "major", "organ", "pop", "gentle", None),
    ("PH002", "Jeepney Rush", "Bay Lantern", 136, 5, "hard", "coin,video", "300", 60, "major", "square", "pop", "busy", None),
    ("TH001", "Lotus Lane", "Silk Orbit", 106, 4, "", "Free", "0", 63, "minor", "tri", "lounge", "serene", None),
    ("TH002", "Floating Market", "Silk Orbit", 124, 5, "hard", "coin", "300", 61, "major", "organ", "lounge", "playful", None),
    ("VN001", "Lantern River", "Delta Kite", 102, 4, "", "Free", "0", 62, "minor", "organ", "ambient beat", "quiet", None),
    ("VN002", "Delta Sprint", "Delta Kite", 132, 5, "hard", "video", "0", 64, "minor", "saw", "ambient beat", "urgent", None),
    ("FR001", "Boulevard Rain", "Maison Volt", 110, 4, "", "Free", "0", 60, "minor", "tri", "nu disco", "moody", None),
    ("FR002", "Metro Midnight", "Maison Volt", 128, 5, "hard", "coin", "400", 59, "minor", "square", "nu disco", "cool", None),
]

FIELDS = ("id", "name", "singer", "bpm", "blocks", "level", "unlockType", "unlockCost", "key", "mode",
          "timbre", "genre", "mood", "pack")

CATALOGUE = [dict(zip(FIELDS, row)) for row in _ROWS]

# The built-in new-player song ("new_music_id" "001" of the ComTest row
# "newplaymusic"). Its playing length there is 60 s: 28 bars at 112 BPM end at
# exactly 60 s, and the 1.5 s tail keeps the audio a little longer.
BUILT_IN = dict(zip(FIELDS, ("EN001", "First Steps", "Beatlane Studio", 112, 6, "", "Free", "0", 60, "major",
                             "square", "electro", "bright", None)))
BUILT_IN_LENGTH_S = 60
