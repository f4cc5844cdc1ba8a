#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

"""Reads quorvant-cli's output back with Python's own parsers and prints what
they read, one line per value, for the tests to compare:

  read_back.py json     JSON Lines from standard input: each line must be one
                        object; prints LINE.PATH=VALUE, numbers exactly as
                        written (Decimal keeps "100000.00").
  read_back.py csv      RFC 4180 from standard input: prints ROW:FIELD|FIELD...
  read_back.py values   the same, with every number in its plain form, so that
                        a spreadsheet's copy compares with the original.
  read_back.py picture  a PNG or SVG picture from standard input: the PNG's
                        chunks with their checksums and its pixel data
                        inflated to the size the header gives, or the SVG
                        parsed as XML; prints "png WxH" or "svg WxH".
"""
import csv
import decimal
import io
import json
import struct
import sys
import xml.etree.ElementTree
import zlib


def refuse_constant(name):
    raise ValueError("not JSON: " + name)


def flatten(path, value, out):
    if isinstance(value, dict):
        for key, item in value.items():
            flatten(path + "." + key, item, out)
    elif isinstance(value, list):
        for index, item in enumerate(value):
            flatten(path + "." + str(index), item, out)
    else:
        out.append(path + "=" + str(value))


def plain(field):
    try:
        number = decimal.Decimal(field)
    except decimal.InvalidOperation:
        return field
    if not number.is_finite():
        return field
    text = format(number.normalize(), "f")
    return "0" if text == "-0" else text


def picture(data):
    if data.startswith(b"\x89PNG\r\n\x1a\n"):
        at, chunks = 8, []
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
            if len(body) != length or zlib.crc32(kind + body) != crc:
                raise ValueError("chunk %r is damaged" % kind)
            chunks.append((kind, body))
            at += 12 + length
        if chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
            raise ValueError("no IHDR first or no IEND last")
        width, height, depth, colour = struct.unpack(">IIBB", chunks[0][1][:10])
        channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
        pixels = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
        if len(pixels) != height * (1 + width * channels * depth // 8):
            raise ValueError("the pixel data does not fill the picture")
        return "png %dx%d" % (width, height)
    root = xml.etree.ElementTree.fromstring(data)
    if root.tag != "{http://www.w3.org/2000/svg}svg":
        raise ValueError("not an SVG picture: " + root.tag)
    return "svg %sx%s" % (root.get("width"), root.get("height"))


def main():
    mode = sys.argv[1]
    data = sys.stdin.buffer.read()
    if mode == "picture":
        sys.stdout.write(picture(data) + "\n")
        return
    text = data.decode("utf-8")
    out = []
    if mode == "json":
        if not text.endswith("\n"):
            raise ValueError("the last line has no line end")
        for number, line in enumerate(text[:-1].split("\n")):
            value = json.loads(line, parse_float=decimal.Decimal, parse_constant=refuse_constant)
            if not isinstance(value, dict):
                raise ValueError("line %d is not an object" % number)
            flatten(str(number), value, out)
    else:
        for number, row in enumerate(csv.reader(io.StringIO(text, newline=""), strict=True)):
            if mode == "values":
                row = [plain(field) for field in row]
            out.append(str(number) + ":" + "|".join(row))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
