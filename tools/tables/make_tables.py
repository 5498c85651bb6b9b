#!/usr/bin/env python3
"""Builds the game's table file data/Sheetlo/allInOne.json from the readable
sources in tools/tables/source/ (one JSON array of rows per table).

The index maps ("IntKeys", "StringKeys") are computed here, so they always
match the rows. The output is deterministic: tables in registration order,
row members in schema order, 2-space indentation, UTF-8.

Usage: python3 tools/tables/make_tables.py [--source DIR] [--out FILE] [--check]
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# Field types: int, long, float, double, bool, string, a list [type] for
# arrays, or the name of a nested record in RECORDS.
RECORDS = {
    "TableItemChinese": [("StringValue", "string")],
    "TableItemEnglish": [("StringValue", "string")],
    "TableItemVector3": [("X", "float"), ("Y", "float"), ("Z", "float")],
    "TableItemVector3Array": [("Vector3", ["TableItemVector3"])],
}

LOCAL_FILE = [("Id", "int"), ("Name", "string"), ("LoadPath", "string"), ("InAALable", "string")]

# The 21 tables in registration order.
TABLES = [
    ("AAKey", [("Id", "int"), ("Name", "string"), ("UrlPath", "string"), ("DefOrder", "string")]),
    ("AwardGift", [("Id", "int"), ("Key", "string"), ("Finish", "int"), ("Idx", "int")]),
    ("PostData", [("Id", "int"), ("Name", "string")] + [(f, "float") for f in (
        "BloomAmount", "BloomDiffuse", "BloomThreshold", "BloomSoftness", "Contrast",
        "Brightness", "Saturation", "Exposure", "Gamma", "Sharpness")]),
    ("AwardConfig", [("Id", "int"), ("Name", "string"), ("CoinNum", "int")]),
    ("Weapons", [("Index", "int"), ("NameID", "int"), ("UnlockType", "string"), ("UnlockNeed", "int"),
                 ("Level", "string"), ("AddNum", "float")]),
    ("Cloths", [("Index", "int"), ("NameID", "int"), ("UnlockType", "string"), ("UnlockNeed", "int"),
                ("Level", "string"), ("AddNum", "float"), ("ModelType", "string")]),
    ("Face", [("Index", "int"), ("NameID", "int"), ("UnlockType", "string"), ("UnlockNeed", "int"),
              ("Level", "string"), ("AddNum", "int"), ("IsDouble", "bool")]),
    ("WebUrlPath", [("Id", "int"), ("Name", "string"), ("Localpath", "string"), ("Webpath", "string")]),
    ("localClip", LOCAL_FILE),
    ("localCover", LOCAL_FILE),
    ("localMusicJson", LOCAL_FILE),
    ("MusicTable", [("Id", "int"), ("Name", "string"), ("Pt", "string"), ("Localpath", "string")]),
    ("ComTest", [("Id", "int"), ("Name", "string"), ("Config1", "string")]),
    ("valueExample", [("Id", "int"), ("Name", "string"), ("IntValue", "int"), ("FloatValue", "float"),
                      ("BoolValue", "bool"), ("StringValue", "string"), ("LongValue", "long"),
                      ("DoubleValue", "double")]),
    ("arrayExample", [("Id", "int"), ("Name", "string"), ("IntArray", ["int"]), ("FloatArray", ["float"]),
                      ("BoolArray", ["bool"]), ("StringArray", ["string"]), ("LongArray", ["long"]),
                      ("DoubleArray", ["double"])]),
    ("enumExample", [("Id", "int"), ("Name", "string"), ("EnumName", "string")]),
    ("linkExample", [("Id", "int"), ("Name", "string"), ("ValueExample", "string"),
                     ("ArrayExample", "string"), ("EnumExample", "string")]),
    ("objectExample", [("Id", "int"), ("Name", "string"), ("Vector3", "TableItemVector3"),
                       ("Vector3Array", "TableItemVector3Array")]),
    ("MoveBlockNum", [("Id", "int"), ("Name", "string"), ("MinCount", "int"), ("MaxCount", "int")]),
    ("languageType", [("Id", "int"), ("Name", "string"), ("EnumName", "string")]),
    ("language", [("Id", "int"), ("Name", "string"), ("Chinese", "TableItemChinese"),
                  ("English", "TableItemEnglish")]),
]

INT32 = (-(2 ** 31), 2 ** 31 - 1)
INT64 = (-(2 ** 63), 2 ** 63 - 1)


class SourceError(Exception):
    pass


def check_value(value, ftype, where):
    """Checks one value against its type and answers it in schema order."""
    if isinstance(ftype, list):
        if not isinstance(value, list):
            raise SourceError(f"{where}: expected an array")
        return [check_value(v, ftype[0], f"{where}[{i}]") for i, v in enumerate(value)]
    if ftype in RECORDS:
        if not isinstance(value, dict):
            raise SourceError(f"{where}: expected an object ({ftype})")
        return check_row(value, RECORDS[ftype], where)
    if ftype == "bool":
        if not isinstance(value, bool):
            raise SourceError(f"{where}: expected true or false")
        return value
    if ftype == "string":
        if not isinstance(value, str):
            raise SourceError(f"{where}: expected a string")
        return value
    if ftype in ("int", "long"):
        low, high = INT32 if ftype == "int" else INT64
        if isinstance(value, bool) or not isinstance(value, int) or not low <= value <= high:
            raise SourceError(f"{where}: expected a {ftype} integer")
        return value
    if ftype in ("float", "double"):
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            raise SourceError(f"{where}: expected a number")
        return value
    raise SourceError(f"{where}: unknown type {ftype!r} in the schema")


def check_row(row, fields, where):
    names = [name for name, _ in fields]
    unknown = [k for k in row if k not in names]
    if unknown:
        raise SourceError(f"{where}: unknown member(s) {', '.join(unknown)}; expected {', '.join(names)}")
    missing = [n for n in names if n not in row]
    if missing:
        raise SourceError(f"{where}: missing member(s) {', '.join(missing)}")
    return {name: check_value(row[name], ftype, f"{where}.{name}") for name, ftype in fields}


def index(rows, field, table, stringy):
    """Key -> row position for one column; blank string keys are not indexed."""
    keys = {}
    for pos, row in enumerate(rows):
        key = row[field]
        if stringy:
            if key.strip() == "":
                continue
        else:
            key = str(key)
        if key in keys:
            raise SourceError(f"{table}: {field} {key!r} appears in rows {keys[key]} and {pos}")
        keys[key] = pos
    return keys


def build_table(name, fields, rows):
    if not isinstance(rows, list):
        raise SourceError(f"{name}: the source must be a JSON array of rows")
    data = []
    for i, row in enumerate(rows):
        if not isinstance(row, dict):
            raise SourceError(f"{name}[{i}]: a row must be an object")
        data.append(check_row(row, fields, f"{name}[{i}]"))
    names = [n for n, _ in fields]
    int_keys, string_keys = {}, {}
    if "Id" in names:
        int_keys["id"] = index(data, "Id", name, False)
    if "Index" in names:
        int_keys["index"] = index(data, "Index", name, False)
    if "Name" in names:
        string_keys["name"] = index(data, "Name", name, True)
    return {"Data": data, "IntKeys": int_keys, "StringKeys": string_keys}


def build(source_dir):
    out = {}
    for name, fields in TABLES:
        path = os.path.join(source_dir, name + ".json")
        if not os.path.exists(path):
            raise SourceError(f"{path}: missing (every table needs a source, [] for no rows)")
        with open(path, encoding="utf-8") as f:
            try:
                rows = json.load(f)
            except json.JSONDecodeError as e:
                raise SourceError(f"{path}: {e}")
        out[name] = build_table(name, fields, rows)
    extra = sorted(set(os.path.splitext(n)[0] for n in os.listdir(source_dir) if n.endswith(".json"))
                   - set(n for n, _ in TABLES))
    if extra:
        raise SourceError(f"{source_dir}: no table is named {', '.join(extra)}")
    return json.dumps(out, ensure_ascii=False, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", default=os.path.join(HERE, "source"))
    parser.add_argument("--out", default=os.path.join(ROOT, "data", "Sheetlo", "allInOne.json"))
    parser.add_argument("--check", action="store_true",
                        help="only compare with the existing file; exit 1 when it is out of date")
    args = parser.parse_args()
    try:
        text = build(args.source)
    except SourceError as e:
        print(f"make_tables: {e}", file=sys.stderr)
        return 2
    if args.check:
        try:
            with open(args.out, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print(f"make_tables: {args.out} is out of date; run tools/tables/make_tables.py", file=sys.stderr)
            return 1
        return 0
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, args.out)
    print(f"make_tables: wrote {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
