#!/usr/bin/env python3
"""Reads quorvant-cli's output back with Python's own parsers and prints what
they read, one line per value, for the tests to compare:

  read_back.py json     JSON Lines from standard input: each line must be one
                        object; prints LINE.PATH=VALUE, numbers exactly as
                        written (Decimal keeps "100000.00").
  read_back.py csv      RFC 4180 from standard input: prints ROW:FIELD|FIELD...
  read_back.py values   the same, with every number in its plain form, so that
                        a spreadsheet's copy compares with the original.
"""
import csv
import decimal
import io
import json
import sys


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


def main():
    mode = sys.argv[1]
    text = sys.stdin.buffer.read().decode("utf-8")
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
